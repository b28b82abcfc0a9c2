#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTest>
#include <limits>
#include <memory>
#include <utility>

#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/ImagenesTeclas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Listas.h"
#include "testing/EntradasDeTexto.h"
#include "testing/ServiciosGuionados.h"

namespace controles_test_cpp {

using namespace plataforma;

TEST(CajaMascara, FechaVaciaSeLeeVaciaYMuestraElRelleno) {
  CajaMascara caja;
  caja.FijeMascara("99/99/9999");
  EXPECT_EQ(caja.Texto(), "__/__/____");
  EXPECT_EQ(caja.TextoSinMascara(), "");
  caja.FijeTexto("12/03/2024");
  EXPECT_EQ(caja.Texto(), "12/03/2024");
  EXPECT_EQ(caja.TextoSinMascara(), "12032024");
  caja.FijeTexto("__/__/____");
  EXPECT_EQ(caja.TextoSinMascara(), "");
}

// Wherever a click left the cursor in an empty date box, the digits fill it from the start; a
// box already partly typed keeps the cursor where the user put it.
TEST(CajaMascara, DigitosEnFechaVaciaEmpiezanEnLaPrimeraPosicion) {
  for (int cursor : {0, 2, 5, 10}) {
    CajaMascara caja;
    caja.FijeMascara("##/##/####");
    caja.setCursorPosition(cursor);
    QTest::keyClicks(&caja, "14122026");
    EXPECT_EQ(caja.Texto(), "14/12/2026") << "cursor " << cursor;
  }
  CajaMascara parcial;
  parcial.FijeMascara("##/##/####");
  QTest::keyClicks(&parcial, "14");
  parcial.setCursorPosition(6);
  QTest::keyClicks(&parcial, "2026");
  EXPECT_EQ(parcial.Texto(), "14/__/2026");
}

TEST(CajaMascara, ValorParcialYLetrasDeLaMascara) {
  CajaMascara caja;
  caja.FijeMascara("99/99/9999");
  QTest::keyClicks(&caja, "1203");
  EXPECT_EQ(caja.Texto(), "12/03/____");
  EXPECT_EQ(caja.TextoSinMascara(), "1203");

  CajaMascara codigo;
  codigo.FijeMascara(">AAA-999");
  QTest::keyClicks(&codigo, "ab1x42");
  EXPECT_EQ(codigo.Texto(), "AB1-42_");
  EXPECT_EQ(codigo.TextoSinMascara(), "AB142");

  CajaMascara libre;
  libre.FijeTexto("texto");
  EXPECT_EQ(libre.Texto(), "texto");
  EXPECT_EQ(libre.TextoSinMascara(), "texto");
}

// A box of a column's width keeps that width when a mask comes and goes.
TEST(CajaMascara, SinMascaraVuelveASuLargo) {
  CajaMascara caja;
  FijeLargoMaximo(&caja, 23);
  caja.FijeMascara(QStringLiteral("#-####-####"));
  EXPECT_EQ(caja.maxLength(), 11);
  caja.FijeMascara(QString());
  caja.FijeMascara(QString());
  EXPECT_EQ(caja.maxLength(), 23);
  QTest::keyClicks(&caja, QString(30, QLatin1Char('9')));
  EXPECT_EQ(caja.text(), QString(23, QLatin1Char('9')));
}

TEST(CajaMascara, PosicionesDeDigitoSoloTomanDigitos) {
  struct Caso {
    const char* mascara;
    const char* tecleado;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"##/##/####", "-1/+2/2024", "1_/2_/2024"},
      {"99/99/9999", "+12-03-2024", "12/03/2024"},
      {"00-000", "a1+2-345", "12-345"},
      {"###.##", "-5", "5__.__"},
  };
  for (const Caso& k : casos) {
    CajaMascara caja;
    caja.FijeMascara(QString::fromLatin1(k.mascara));
    QTest::keyClicks(&caja, QString::fromLatin1(k.tecleado));
    EXPECT_EQ(caja.Texto(), QString::fromLatin1(k.mostrado)) << k.mascara << " " << k.tecleado;
    caja.FijeTexto(QString::fromLatin1(k.tecleado));  // written by the program: no sign either
    EXPECT_FALSE(caja.TextoSinMascara().contains(QRegularExpression(QStringLiteral("[^0-9]"))))
        << k.mascara << " " << k.tecleado;
  }
}

// Shows "<" and ">" around the value, so what was shown and what is read differ.
FormatoVisual Angulos() {
  return {QStringLiteral("<>"), [](const QString& t) { return "<" + t + ">"; }, {}};
}

TEST(CajaMascara, FormatoAlMostrarQueNoSeLee) {
  QWidget ventana;
  auto* otra = new QLineEdit(&ventana);
  auto* caja = new CajaMascara(&ventana);
  caja->move(0, 40);
  caja->FijeFormato(Angulos());
  QStringList cambios;
  QObject::connect(caja, &QLineEdit::textChanged, [&] { cambios << caja->Texto(); });
  caja->FijeTexto(QStringLiteral("1234.5"));
  EXPECT_EQ(caja->text(), QStringLiteral("<1234.5>"));
  EXPECT_EQ(caja->Texto(), QStringLiteral("1234.5"));
  EXPECT_EQ(caja->TextoSinMascara(), QStringLiteral("1234.5"));
  EXPECT_EQ(cambios, QStringList{QStringLiteral("1234.5")});  // the change sees the value

  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  caja->setFocus();  // edited as it is, without the format
  EXPECT_EQ(caja->text(), QStringLiteral("1234.5"));
  caja->selectAll();
  QTest::keyClicks(caja, "77");
  EXPECT_EQ(caja->Texto(), QStringLiteral("77"));
  otra->setFocus();
  EXPECT_EQ(caja->text(), QStringLiteral("<77>"));
  EXPECT_EQ(caja->Texto(), QStringLiteral("77"));
  EXPECT_EQ(cambios.size(), 3);  // two typed keys; showing and hiding the format are no change

  // With an input mask the mask rules, and the format waits until the mask is emptied.
  caja->FijeMascara(QStringLiteral("99"));
  caja->FijeTexto(QStringLiteral("12"));
  EXPECT_EQ(caja->Texto(), QStringLiteral("12"));
  caja->FijeMascara(QString());
  caja->FijeTexto(QStringLiteral("5"));
  EXPECT_EQ(caja->text(), QStringLiteral("<5>"));
}

TEST(CasillaVerificacion, TresValoresYElClicNoLlevaAlGris) {
  CasillaVerificacion casilla("x");
  EXPECT_EQ(ValorCasilla(&casilla), vbUnchecked);
  FijeValorCasilla(&casilla, vbGrayed);
  EXPECT_EQ(ValorCasilla(&casilla), vbGrayed);
  casilla.click();
  EXPECT_EQ(ValorCasilla(&casilla), vbChecked);
  casilla.click();
  EXPECT_EQ(ValorCasilla(&casilla), vbUnchecked);
  casilla.click();
  EXPECT_EQ(ValorCasilla(&casilla), vbChecked);
  FijeValorCasilla(&casilla, vbUnchecked);
  EXPECT_EQ(ValorCasilla(&casilla), vbUnchecked);

  // A plain check box, once it was grey and then given a value, also takes one click to tick.
  QCheckBox simple("y");
  FijeValorCasilla(&simple, vbGrayed);
  FijeValorCasilla(&simple, vbUnchecked);
  simple.click();
  EXPECT_EQ(ValorCasilla(&simple), vbChecked);
  simple.click();
  EXPECT_EQ(ValorCasilla(&simple), vbUnchecked);
}

TEST(Listas, ComboSimpleYEditableConDatos) {
  std::unique_ptr<QComboBox> lista(CreeCombo(vbComboDropdownList));
  std::unique_ptr<QComboBox> editable(CreeCombo(vbComboDropdown));
  EXPECT_EQ(EstiloCombo(lista.get()), vbComboDropdownList);
  EXPECT_EQ(EstiloCombo(editable.get()), vbComboDropdown);
  for (QComboBox* c : {lista.get(), editable.get()}) {
    EXPECT_EQ(AgregueItem(c, "uno", 10), 0);
    EXPECT_EQ(AgregueItem(c, "dos", 20), 1);
    EXPECT_EQ(IndiceElegido(c), -1) << "adding items chooses none";
    EXPECT_EQ(DatoItem(c, 1), 20);
    ElijaIndice(c, 1);
    EXPECT_EQ(c->currentText(), "dos");
    ElijaIndice(c, -1);
    EXPECT_EQ(IndiceElegido(c), -1);
    EXPECT_EQ(c->currentText(), "");
  }
}

TEST(Listas, ListaConDatosYSinEleccion) {
  QListWidget lista;
  AgregueItem(&lista, "a", 7);
  AgregueItem(&lista, "b", 8);
  EXPECT_EQ(IndiceElegido(&lista), -1);
  ElijaIndice(&lista, 1);
  EXPECT_EQ(IndiceElegido(&lista), 1);
  EXPECT_EQ(DatoItem(&lista, IndiceElegido(&lista)), 8);
  EXPECT_EQ(DatoItem(&lista, 5), 0);
  ElijaIndice(&lista, -1);
  EXPECT_EQ(IndiceElegido(&lista), -1);
}

TEST(BarraHerramientas, BotonesConClaveAyudaEImagen) {
  ListaImagenes imagenes;
  QPixmap punto(4, 4);
  punto.fill(Qt::red);
  EXPECT_EQ(imagenes.Agregue("buscar", QIcon(punto)), 1);
  BarraHerramientas barra;
  barra.FijeImagenes(&imagenes);
  barra.AgregueBoton("buscar", "Buscar", "buscar");
  barra.AgregueSeparador();
  barra.AgregueBoton("grabar", "Grabar");
  EXPECT_EQ(barra.CantidadBotones(), 3);  // the separator counts as a button
  EXPECT_EQ(barra.ClaveBoton(2), "");
  EXPECT_EQ(barra.ClaveBoton(3), "grabar");
  EXPECT_EQ(barra.Boton(""), nullptr);
  EXPECT_EQ(barra.Boton("buscar")->toolTip(), "Buscar");
  EXPECT_EQ(barra.Boton("buscar")->icon().cacheKey(), imagenes.Imagen("buscar").cacheKey());
  // Without a picture of the screen's list a button shows its key's own, never its help text.
  EXPECT_EQ(barra.Boton("grabar")->icon().cacheKey(), ImagenTecla("grabar").cacheKey());
  EXPECT_EQ(barra.toolButtonStyle(), Qt::ToolButtonIconOnly);
  EXPECT_EQ(barra.Boton("nada"), nullptr);
  EXPECT_EQ(barra.Boton(4), nullptr);
  QSignalSpy pulsados(&barra, &BarraHerramientas::BotonPulsado);
  barra.Boton("grabar")->trigger();
  ASSERT_EQ(pulsados.count(), 1);
  EXPECT_EQ(pulsados.at(0).at(0).toString(), "grabar");
}

TEST(BarraEstado, PanelesNumeradosDesdeUno) {
  BarraEstado barra(3);
  barra.FijeTextoPanel(1, "Listo");
  barra.FijeTextoPanel(3, "forma");
  barra.FijeTextoPanel(4, "ignorado");
  EXPECT_EQ(barra.TextoPanel(1), "Listo");
  EXPECT_EQ(barra.TextoPanel(2), "");
  EXPECT_EQ(barra.TextoPanel(3), "forma");
  EXPECT_EQ(barra.TextoPanel(0), "");
  EXPECT_EQ(barra.AgreguePanel("nuevo"), 4);
}

TEST(Controles, SoloLecturaEnCajasYComboEditable) {
  QLineEdit caja;
  std::unique_ptr<QComboBox> editable(CreeCombo(vbComboDropdown));
  std::unique_ptr<QComboBox> lista(CreeCombo(vbComboDropdownList));
  QListWidget otra;
  EXPECT_TRUE(FijeSoloLectura(&caja, true));
  EXPECT_TRUE(caja.isReadOnly());
  QTest::keyClicks(&caja, "x");
  EXPECT_EQ(caja.text(), "");
  EXPECT_TRUE(FijeSoloLectura(editable.get(), true));
  EXPECT_TRUE(editable->lineEdit()->isReadOnly());
  EXPECT_FALSE(FijeSoloLectura(lista.get(), true));
  EXPECT_FALSE(FijeSoloLectura(&otra, true));
  FijeSoloLectura(&caja, false);
  EXPECT_FALSE(caja.isReadOnly());
}

// A text the program writes shows from its first character, before and after the box is shown,
// also in a read-only box that has the focus and in a masked box that formats its value; what the
// user types keeps the cursor where the typing left it.
TEST(Controles, TextoDelProgramaSeMuestraDesdeSuInicio) {
  const QString largo = QStringLiteral("PUESTO DE BOLSA ALDEBARAN VALORES S.A.");
  QWidget ventana;
  auto* capa = new QVBoxLayout(&ventana);
  auto* nombre = new QLineEdit(largo);
  auto* tecleada = new QLineEdit;
  auto* monto = new CajaMascara;
  monto->FijeFormato(Angulos());
  for (QLineEdit* caja : {nombre, tecleada, static_cast<QLineEdit*>(monto)}) {
    caja->setFixedWidth(60);
    capa->addWidget(caja);
  }
  nombre->setReadOnly(true);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  EXPECT_EQ(nombre->cursorPosition(), 0);
  nombre->setText(largo + largo);
  EXPECT_EQ(nombre->cursorPosition(), 0);
  nombre->setText(largo + largo);  // the same text again
  EXPECT_EQ(nombre->cursorPosition(), 0);
  nombre->setFocus();
  nombre->setText(largo);
  EXPECT_EQ(nombre->cursorPosition(), 0);
  monto->FijeTexto(QStringLiteral("123456789012.5"));
  EXPECT_EQ(monto->cursorPosition(), 0);
  monto->setFocus();
  monto->end(false);
  nombre->setFocus();  // left, the box shows its format again
  EXPECT_EQ(monto->text(), QStringLiteral("<123456789012.5>"));
  EXPECT_EQ(monto->cursorPosition(), 0);
  tecleada->setText(largo);
  EXPECT_EQ(tecleada->cursorPosition(), 0);
  tecleada->setFocus();
  tecleada->end(false);
  QTest::keyClicks(tecleada, "XYZ");
  EXPECT_EQ(tecleada->cursorPosition(), largo.size() + 3);
}

// A window opens with the cursor in the first box the user types in, and Tab passes a read-only
// box by; a click still enters it, and once unlocked it is a stop again.
TEST(Controles, CajaDeSoloLecturaNoTomaElPrimerFocoNiElTab) {
  QWidget ventana;
  auto* capa = new QVBoxLayout(&ventana);
  auto* nombre = new QLineEdit(QStringLiteral("NOMBRE"));
  auto* codigo = new QLineEdit;
  auto* otro = new QLineEdit;
  nombre->setReadOnly(true);
  for (QLineEdit* caja : {nombre, codigo, otro}) capa->addWidget(caja);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  EXPECT_EQ(QApplication::focusWidget(), codigo);
  QTest::keyClick(codigo, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), otro);
  QTest::keyClick(otro, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), codigo);
  QTest::mouseClick(nombre, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), nombre);
  nombre->setReadOnly(false);
  EXPECT_EQ(nombre->focusPolicy(), Qt::StrongFocus);
  otro->setFocus();
  QTest::keyClick(otro, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), nombre);

  // A desktop's child window gives its first control the focus, read-only or not.
  QMdiArea escritorio;
  auto* pantalla = new QWidget;
  auto* filas = new QVBoxLayout(pantalla);
  auto* nombreHija = new QLineEdit(QStringLiteral("NOMBRE"));
  auto* codigoHija = new QLineEdit;
  nombreHija->setReadOnly(true);
  filas->addWidget(nombreHija);
  filas->addWidget(codigoHija);
  escritorio.addSubWindow(pantalla)->show();
  escritorio.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&escritorio));
  nombreHija->setFocus();
  EnfoquePrimeraEntrada(pantalla);
  EXPECT_EQ(pantalla->focusWidget(), codigoHija);
}

// Tab leaves a comment box for the next field and Shift+Tab for the previous one, the text
// untouched; Ctrl+Tab writes the tab and keeps the focus.
TEST(Controles, CajaComentarioTabuladorNavegaYControlTabEscribe) {
  QWidget ventana;
  auto* antes = new QLineEdit(&ventana);
  auto* comentario = new QPlainTextEdit(&ventana);
  auto* despues = new QLineEdit(&ventana);
  auto* columna = new QVBoxLayout(&ventana);
  for (QWidget* w : {static_cast<QWidget*>(antes), static_cast<QWidget*>(comentario), static_cast<QWidget*>(despues)})
    columna->addWidget(w);
  FijeCajaComentario(comentario);
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  comentario->setFocus();
  QTest::keyClicks(comentario, "nota");
  QTest::keyClick(comentario, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(comentario->toPlainText(), "nota\t");
  EXPECT_TRUE(comentario->hasFocus());
  QTest::keyClick(comentario, Qt::Key_Tab);
  EXPECT_TRUE(despues->hasFocus());
  comentario->setFocus();
  QTest::keyClick(comentario, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(antes->hasFocus());
  EXPECT_EQ(comentario->toPlainText(), "nota\t");
}

// A box takes no more than its column's width, typed or pasted; other controls are left alone.
TEST(Controles, LargoMaximoRechazaLoQueSobra) {
  QLineEdit caja;
  QPlainTextEdit texto;
  QListWidget otra;
  EXPECT_TRUE(FijeLargoMaximo(&caja, 5));
  EXPECT_TRUE(FijeLargoMaximo(&texto, 5));
  EXPECT_FALSE(FijeLargoMaximo(&otra, 5));
  QTest::keyClicks(&caja, "abcdefg");
  EXPECT_EQ(caja.text(), "abcde");
  QTest::keyClicks(&texto, "abcdefg");
  EXPECT_EQ(texto.toPlainText(), "abcde");
  texto.clear();
  texto.insertPlainText("ab");
  texto.moveCursor(QTextCursor::Start);
  texto.insertPlainText("1234");  // pasted in front: only what fits goes in, the rest stays
  EXPECT_EQ(texto.toPlainText(), "123ab");
}

// A multi-line box holds no more than its limit however the text comes in: what does not fit is
// left out with a beep (one a refused key), an undo gives back the text the paste replaced, whole,
// and a redo the cut text.
TEST(Controles, LargoMaximoDelComentarioPorCadaVia) {
  pruebas::MensajesGuionados mensajes;
  const QString previo = QStringLiteral("nota previa");
  const QString texto = QStringLiteral("comentario pegado de otra ventana");
  for (const int largo : {12, 20, 60})
    for (const pruebas::ViaDeEntrada via : pruebas::kViasDeEntrada) {
      QPlainTextEdit caja;
      FijeLargoMaximo(&caja, largo);
      const int pitidos = mensajes.Beeps();
      EXPECT_EQ(pruebas::Ingrese(caja, via, previo, texto), pruebas::LoQueCabe(via, previo, texto, largo))
          << pruebas::NombreVia(via) << ", largo " << largo;
      const int sobrantes = pruebas::Sobrantes(via, previo, texto, largo);
      EXPECT_EQ(mensajes.Beeps() - pitidos, via == pruebas::ViaDeEntrada::Tecleada ? sobrantes : (sobrantes > 0 ? 1 : 0))
          << pruebas::NombreVia(via) << ", largo " << largo;
    }
}

// A key that would pass the limit of a full comment box is refused before it writes, Ctrl+Tab's tab
// as well whichever was set first: the text stays, one beep sounds, and an undo takes back what was
// typed, as nothing else went in.
TEST(Controles, TeclaEnComentarioLlenoSeRechaza) {
  pruebas::MensajesGuionados mensajes;
  const std::pair<Qt::Key, Qt::KeyboardModifiers> teclas[] = {
      {Qt::Key_S, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Tab, Qt::ControlModifier}};
  for (const bool largoPrimero : {true, false})
    for (const auto& [tecla, modificadores] : teclas) {
      QPlainTextEdit caja;
      if (largoPrimero) FijeLargoMaximo(&caja, 4);
      FijeCajaComentario(&caja);
      if (!largoPrimero) FijeLargoMaximo(&caja, 4);
      const int pitidos = mensajes.Beeps();
      QTest::keyClicks(&caja, "nota");
      QTest::keyClick(&caja, tecla, modificadores);
      EXPECT_EQ(caja.toPlainText(), "nota") << tecla << " " << largoPrimero;
      EXPECT_EQ(mensajes.Beeps() - pitidos, 1) << tecla << " " << largoPrimero;
      caja.undo();
      EXPECT_EQ(caja.toPlainText(), "") << tecla << " " << largoPrimero;
    }
}

// What each control lets the user type, as a check over the screens reads it.
TEST(Controles, LargoMaximoDeCadaControl) {
  QLineEdit caja, fecha;
  QPlainTextEdit texto, libre;
  QComboBox combo, lista;
  QTextEdit rico;
  QListWidget otra;
  combo.setEditable(true);
  FijeLargoMaximo(&caja, 12);
  FijeLargoMaximo(&texto, 255);
  FijeLargoMaximo(combo.lineEdit(), 6);
  fecha.setInputMask(QStringLiteral("99/99/9999"));
  const std::pair<const QWidget*, int> casos[] = {
      {&caja, 12}, {&fecha, 10}, {&texto, 255}, {&combo, 6}, {&lista, -1}, {&otra, -1},
      {&libre, std::numeric_limits<int>::max()}, {&rico, std::numeric_limits<int>::max()}};
  for (const auto& [control, largo] : casos)
    EXPECT_EQ(LargoMaximo(control), largo) << control->metaObject()->className();
}

TEST(Controles, ExtensionHorizontalDeLaLista) {
  QListWidget lista;
  lista.resize(100, 80);
  AgregueItem(&lista, "corto");
  FijeExtensionHorizontal(&lista, 400);
  lista.show();
  QApplication::processEvents();
  EXPECT_EQ(ExtensionHorizontal(&lista), 400);
  EXPECT_GT(lista.horizontalScrollBar()->maximum(), 250);
  FijeExtensionHorizontal(&lista, 0);
  QApplication::processEvents();
  EXPECT_EQ(lista.horizontalScrollBar()->maximum(), 0);
}

}  // namespace controles_test_cpp
