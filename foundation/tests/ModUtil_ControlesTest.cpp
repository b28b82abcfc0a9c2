/*
 * Checks the helpers that fill, read and adjust form controls, and those that compute and rewrite
 * dates. The control tests build their own widgets, call a helper and read the result back from
 * the widget. Where a box or a beep may come up, a MensajesGuionados object has to exist before
 * the call: it records what was shown and gives the answers queued with Responda.
 */
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Fechas.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Listas.h"
#include "testing/ServiciosGuionados.h"

namespace mod_util_controles_test_cpp {

using namespace ModUtil;

// The order of the items matters: "BNCR Nacional" stands before "BN Otro", so a search for the
// prefix "BN" has two candidates and must stop at index 1. The caller owns the combo.
std::unique_ptr<QComboBox> Combo(int estilo) {
  std::unique_ptr<QComboBox> combo(plataforma::CreeCombo(estilo));
  plataforma::AgregueItem(combo.get(), "BCR Banco", 10);
  plataforma::AgregueItem(combo.get(), "BNCR Nacional", 20);
  plataforma::AgregueItem(combo.get(), "BN Otro", 30);
  return combo;
}

TEST(ValorCombo, EligeElPrimeroQueEmpiezaConElValor) {
  for (int estilo : {plataforma::vbComboDropdown, plataforma::vbComboDropdownList}) {
    auto combo = Combo(estilo);
    ValorCombo(combo.get(), "BN   ");
    EXPECT_EQ(combo->currentIndex(), 1) << estilo;
    // An empty text is a prefix of every item, yet it has to clear the choice instead of picking
    // index 0.
    ValorCombo(combo.get(), "");
    EXPECT_EQ(combo->currentIndex(), -1);
  }
}

TEST(ValorCombo, SinCoincidenciaElEditableMuestraElValor) {
  auto editable = Combo(plataforma::vbComboDropdown);
  ValorCombo(editable.get(), "XYZ");
  EXPECT_EQ(editable->currentIndex(), -1);
  EXPECT_EQ(editable->currentText(), "XYZ");
  auto lista = Combo(plataforma::vbComboDropdownList);
  ValorCombo(lista.get(), "XYZ");
  EXPECT_EQ(lista->currentIndex(), -1);
  EXPECT_EQ(lista->currentText(), "");
  QListWidget vacia;
  ValorCombo(&vacia, "A");
  EXPECT_EQ(plataforma::IndiceElegido(&vacia), -1);
}

TEST(ItemData, EligeYLeePorDato) {
  auto combo = Combo(plataforma::vbComboDropdownList);
  // Filling the combo chooses nothing, so the answer is 0 and not the 10 of the first item; 0
  // therefore also stands for no choice.
  EXPECT_EQ(ItemData(combo.get()), 0);
  ValorItemData(combo.get(), 30);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(ItemData(combo.get()), 30);
  ValorItemData(combo.get(), 99);
  EXPECT_EQ(combo->currentIndex(), -1);
  QListWidget lista;
  plataforma::AgregueItem(&lista, "a", 5);
  ValorItemData(&lista, 5);
  EXPECT_EQ(ItemData(&lista), 5);
}

TEST(ListasMalLlamadas, MuestranElErrorInterno) {
  pruebas::MensajesGuionados mensajes;
  QLineEdit caja;
  ValorCombo(&caja, "x");
  ValorItemData(&caja, 1);
  EXPECT_EQ(ItemData(&caja), 0);
  QPushButton boton;
  Sel(&boton);
  const auto textos = mensajes.Textos();
  ASSERT_EQ(textos.size(), 4u);
  EXPECT_TRUE(textos[0].startsWith("ValorCombo debe invocarse con un control tipo ListBox o ComboBox"));
  EXPECT_TRUE(textos[1].startsWith("ValorItemData debe invocarse con un control tipo ListBox o ComboBox"));
  EXPECT_TRUE(textos[2].startsWith("ItemData debe invocarse con un control tipo ListBox o ComboBox"));
  EXPECT_TRUE(textos[3].startsWith("Sel Debe llamarse por un TextBox"));
}

TEST(Casillas, ValorCheckYFijeCheck) {
  plataforma::CasillaVerificacion casilla;
  // Anything but S or N, the empty text included, reads back as I. One box serves all the cases,
  // so each value after the first must also replace the one before it.
  const std::pair<const char*, const char*> casos[] = {{"S", "S"}, {"N", "N"}, {"X", "I"}, {"", "I"}};
  for (auto [fijado, leido] : casos) {
    FijeCheck(&casilla, fijado);
    EXPECT_EQ(ValorCheck(&casilla), leido) << fijado;
  }
}

TEST(Controles, PrimerCaracterSelSoloLecturaYReemplace) {
  auto combo = Combo(plataforma::vbComboDropdownList);
  EXPECT_EQ(PrimerCaracterCombo(combo.get()), "");
  combo->setCurrentIndex(1);
  EXPECT_EQ(PrimerCaracterCombo(combo.get()), "B");

  QLineEdit caja("hola");
  caja.setCursorPosition(2);
  Sel(&caja);
  EXPECT_EQ(caja.selectedText(), "hola");
  EXPECT_EQ(caja.cursorPosition(), 0);  // a text longer than the box shows its start
  SoloLectura(&caja, true);
  EXPECT_TRUE(caja.isReadOnly());

  QString texto = "1,,2";
  Reemplace(texto, ",", ".");
  EXPECT_EQ(texto, "1..2");
  texto = "aa";
  // The replacement contains the text searched for. One pass turns each a into aa, giving four
  // letters; scanning the inserted text again would never end.
  Reemplace(texto, "a", "aa");
  EXPECT_EQ(texto, "aaaa");
  Reemplace(texto, "", "x");
  EXPECT_EQ(texto, "aaaa");
}

TEST(Controles, AnchoDesplazamientoDevuelveLaExtension) {
  QListWidget lista;
  lista.resize(120, 50);
  // The factor goes in and the extension comes out in the same variable: 0 counts as twice the
  // width, 2 x 120 = 240. It has to be set again before the second call, where 3 x 120 = 360.
  double factor = 0;
  AnchoDesplazamiento(&lista, factor);
  EXPECT_EQ(factor, 240);
  EXPECT_EQ(plataforma::ExtensionHorizontal(&lista), 240);
  factor = 3;
  AnchoDesplazamiento(&lista, factor);
  EXPECT_EQ(plataforma::ExtensionHorizontal(&lista), 360);
}

TEST(Controles, CentreHorizontalConservaLaAltura) {
  QWidget contenedor;
  contenedor.resize(300, 200);
  QPushButton boton(&contenedor);
  boton.setGeometry(5, 40, 100, 20);
  CentreHorizontal(&boton);
  EXPECT_EQ(boton.geometry(), QRect(100, 40, 100, 20));
}

TEST(Pite, PasaPorElServicio) {
  pruebas::MensajesGuionados mensajes;
  Pite();
  EXPECT_EQ(mensajes.Beeps(), 1);
}

TEST(SumeDias, CruzaMesesYAnios) {
  // 2024 is a leap year: 29 days reach 29 February and the thirtieth lands on 1 March. A starting
  // day that does not exist gives an empty text.
  EXPECT_EQ(SumeDias("31012024", 30), "01032024");
  EXPECT_EQ(SumeDias("31122023", 1), "01012024");
  EXPECT_EQ(SumeDias("01032023", -1), "28022023");
  EXPECT_EQ(SumeDias("31022024", 1), "");
}

TEST(AnioCompleto, VentanaDeDosDigitos) {
  EXPECT_EQ(AnioCompleto(0), 2000);
  EXPECT_EQ(AnioCompleto(29), 2029);
  EXPECT_EQ(AnioCompleto(30), 1930);
  EXPECT_EQ(AnioCompleto(99), 1999);
  EXPECT_EQ(AnioCompleto(2024), 2024);
}

TEST(ValideCampoFecha, ReescribeSegunElLargo) {
  struct Caso {
    const char* texto;
    // The box's limit also picks the form of the date: 11 leaves out the time, while 8 and 6 keep
    // just month and day, since the year would not fit whole.
    int largo;  // 0: none
    const char* esperado;
  };
  const Caso casos[] = {
      {"15/01/2023", 0, "Jan 15 2023 12:00AM"},
      {"15012023", 11, "Jan 15 2023"},
      {"150123", 11, "Jan 15 2023"},
      {" 15   01  2023 ", 0, "Jan 15 2023 12:00AM"},
      {"Jan 15 2023 12:00AM", 0, "Jan 15 2023 12:00AM"},
      {"15 ene 23", 0, "Jan 15 2023 12:00AM"},
      {"15-1-23", 8, "Jan 15"},
      {"29/2/24", 11, "Feb 29 2024"},
      {"1/2", 6, "Feb 01"},
      {"   ", 0, ""},
  };
  for (const Caso& c : casos) {
    pruebas::MensajesGuionados mensajes;
    QLineEdit caja;
    if (c.largo) caja.setMaxLength(c.largo);
    caja.setText(c.texto);
    ValideCampoFecha(&caja);
    EXPECT_EQ(caja.text(), c.esperado) << c.texto;
    EXPECT_TRUE(mensajes.Cajas().empty()) << c.texto;
  }
}

TEST(ValideCampoFecha, FechaInvalidaPreguntaYCancelarVacia) {
  pruebas::MensajesGuionados mensajes;
  QLineEdit caja("31/02/2024");
  // OK leaves the bad text in the box and Cancel empties it. The second call asks again because
  // the text is still the bad one.
  mensajes.Responda(plataforma::vbOK);
  ValideCampoFecha(&caja);
  EXPECT_EQ(caja.text(), "31/02/2024");
  mensajes.Responda(plataforma::vbCancel);
  ValideCampoFecha(&caja);
  EXPECT_EQ(caja.text(), "");
  ASSERT_EQ(mensajes.Cajas().size(), 2u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Fecha '31/02/2024' inválida.");
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbCritical | plataforma::vbOKCancel);
}

}  // namespace mod_util_controles_test_cpp
