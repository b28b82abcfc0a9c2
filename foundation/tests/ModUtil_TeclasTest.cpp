#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "foundation/ModUtil_Teclas.h"
#include "platform/ui/FiltroTeclas.h"
#include "testing/ServiciosGuionados.h"

namespace mod_util_teclas_test_cpp {

using namespace ModUtil;

// Applies AD to one key on a box holding `texto` with the caret at its end; answers the key code.
int Pulse(QLineEdit& caja, int tecla, int banderas) {
  AD(&caja, tecla, banderas);
  return tecla;
}

TEST(AD, TablaDeTeclas) {
  struct Caso {
    const char* texto;
    int largoMaximo;  // 0: none
    int banderas;
    int tecla;
    int esperada;
  };
  const Caso casos[] = {
      {"12345", 8, 2, '.', '.'},
      {"12345.", 8, 2, '6', '6'},
      {"12345.6", 8, 2, '7', '7'},
      {"12345.67", 8, 2, '8', 0},   // third decimal
      {"123456", 8, 2, '.', 0},     // no room for two decimals
      {"123456", 8, 2, '7', 0},     // the point could no longer fit
      {"", 0, 4098, '-', '-'},
      {"1", 0, 4098, '-', 0},       // minus only first
      {"", 0, 2, '-', 0},
      {"1", 0, 0, '.', 0},
      {"1", 0, 0, ',', 0},
      {"1", 0, 2, ',', '.'},        // a comma is the point
      {"1.5", 0, 2, '.', 0},        // a second point
      {"1", 0, 2, '+', 0},
      {"1", 0, 2, 'a', 0},
      {"1", 0, 2, 0x0663, 0},       // a digit of another script
      {"1", 0, 2, 0xFF15, 0},       // a full-width digit
      {"1", 0, 2, 13, 0},
      {"12", 0, 0, 8, 8},
      {"", 0, 0, 8, 8},
      {"", 0, 0, 0, 0},
      {"123", 3, 0, '4', 0},
  };
  for (const Caso& c : casos) {
    pruebas::MensajesGuionados mensajes;
    QLineEdit caja(c.texto);
    if (c.largoMaximo) caja.setMaxLength(c.largoMaximo);
    caja.end(false);
    EXPECT_EQ(Pulse(caja, c.tecla, c.banderas), c.esperada)
        << c.texto << " tecla " << c.tecla << " banderas " << c.banderas;
    EXPECT_EQ(mensajes.Beeps(), c.esperada == 0 && c.tecla != 0 ? 1 : 0) << c.texto << " " << c.tecla;
  }
}

TEST(AD, RetrocesoQueRompeLaRegla) {
  pruebas::MensajesGuionados mensajes;
  // Backspace after the point of "12.34" gives "1234": with room for 5 characters the point
  // could no longer have two decimals after it, so the backspace is refused.
  QLineEdit caja("12.34");
  caja.setMaxLength(5);
  caja.setCursorPosition(3);
  EXPECT_EQ(Pulse(caja, 8, 2), 0);
  EXPECT_EQ(mensajes.Beeps(), 1);
  caja.setSelection(3, 2);  // "34" selected: removing it is fine
  EXPECT_EQ(Pulse(caja, 8, 2), 8);
  caja.setSelection(0, 2);  // typing over a selection
  EXPECT_EQ(Pulse(caja, '9', 2), '9');
}

TEST(AD, ComoFiltroDeLaCaja) {
  pruebas::MensajesGuionados mensajes;
  QLineEdit caja;
  caja.setMaxLength(8);
  plataforma::InstaleFiltroTeclas(&caja, [&](int& k) { AD(&caja, k, 2); });
  QTest::keyClicks(&caja, "12a3,456");
  EXPECT_EQ(caja.text(), "123.45");
  EXPECT_EQ(mensajes.Beeps(), 2);
}

TEST(AD2, AvisaYFiltraComoAD) {
  pruebas::MensajesGuionados mensajes;
  QLineEdit caja("1");
  caja.end(false);
  int tecla = 'x';
  AD2(&caja, tecla, 0);
  EXPECT_EQ(tecla, 0);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "AD2 obsoleto; use AD");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Error interno");
  EXPECT_EQ(mensajes.Cajas()[0].Icono(), plataforma::vbExclamation);
}

TEST(FiltreTeclaCodigo, BlancoASubrayadoYMayusculas) {
  const std::pair<int, int> casos[] = {{' ', '_'}, {'a', 'A'}, {'Z', 'Z'}, {'1', '1'}, {8, 8}, {0x00F1, 0x00D1}};
  for (auto [tecla, esperada] : casos) {
    int k = tecla;
    FiltreTeclaCodigo(k);
    EXPECT_EQ(k, esperada) << tecla;
  }
}

struct Forma : QDialog {
  QLineEdit* a = new QLineEdit(this);
  QLineEdit* b = new QLineEdit(this);
  QLineEdit* c = new QLineEdit(this);
  QPushButton* aceptar = new QPushButton("Aceptar", this);
  explicit Forma(void (*filtro)(int&)) {
    auto* l = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                       static_cast<QWidget*>(aceptar)})
      l->addWidget(w);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    for (QLineEdit* e : {a, b, c}) plataforma::InstaleFiltroTeclas(e, [filtro](int& k) { filtro(k); });
    show();
    QApplication::setActiveWindow(this);
    b->setFocus();
    QApplication::processEvents();
  }
  void Teclee(const char* texto) {
    QTest::keyClicks(QApplication::focusWidget(), texto);
    QApplication::processEvents();
  }
};

TEST(SignosComoTab, MasYMenosMuevenElFocoSinEscribirse) {
  Forma f(SignosComoTab);
  f.Teclee("1+");
  EXPECT_EQ(QApplication::focusWidget(), f.c);
  f.Teclee("2-");
  EXPECT_EQ(QApplication::focusWidget(), f.b);
  f.Teclee("-");
  EXPECT_EQ(QApplication::focusWidget(), f.a);
  EXPECT_EQ(f.b->text(), "1");
  EXPECT_EQ(f.c->text(), "2");
}

TEST(MasComoTab, SoloElMas) {
  Forma f(MasComoTab);
  f.Teclee("-+");
  EXPECT_EQ(QApplication::focusWidget(), f.c);
  EXPECT_EQ(f.b->text(), "-");
}

TEST(SignosComoEnter, MasAceptaYMenosRetrocede) {
  Forma f(SignosComoEnter);
  f.Teclee("-");
  EXPECT_EQ(QApplication::focusWidget(), f.a);
  EXPECT_EQ(f.result(), QDialog::Rejected);
  f.Teclee("+");
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.a->text(), "");
}

}  // namespace mod_util_teclas_test_cpp
