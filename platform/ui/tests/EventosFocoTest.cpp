#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/ImagenesTeclas.h"

namespace eventos_foco_test_cpp {

using namespace plataforma;

TEST(EventosFoco, SoloCuentaLaSalidaHaciaOtroControl) {
  const struct {
    Qt::FocusReason razon;
    bool sale;
  } casos[] = {{Qt::TabFocusReason, true},          {Qt::BacktabFocusReason, true},
               {Qt::MouseFocusReason, true},        {Qt::OtherFocusReason, true},
               {Qt::ShortcutFocusReason, true},     {Qt::ActiveWindowFocusReason, false},
               {Qt::PopupFocusReason, false}};
  for (const auto& k : casos) {
    QLineEdit caja;
    int entradas = 0, salidas = 0;
    InstaleEntrada(&caja, [&] { ++entradas; });
    InstaleSalida(&caja, [&] { ++salidas; });
    QFocusEvent sale(QEvent::FocusOut, k.razon);
    QFocusEvent entra(QEvent::FocusIn, k.razon);
    QApplication::sendEvent(&caja, &sale);
    QApplication::sendEvent(&caja, &entra);
    EXPECT_EQ(salidas, k.sale ? 1 : 0) << k.razon;
    EXPECT_EQ(entradas, k.sale ? 1 : 0) << k.razon;  // coming back from a box is no entry either
  }
}

TEST(EventosFoco, UnCambioRealDeFocoEsUnaSalida) {
  QWidget ventana;
  auto* a = new QLineEdit(&ventana);
  auto* b = new QLineEdit(&ventana);
  auto* columna = new QVBoxLayout(&ventana);
  columna->addWidget(a);
  columna->addWidget(b);
  std::vector<QString> sucesos;
  InstaleSalida(a, [&] { sucesos.push_back("sale a"); });
  InstaleEntrada(b, [&] { sucesos.push_back("entra b"); });
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  a->setFocus(Qt::OtherFocusReason);
  b->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(sucesos, (std::vector<QString>{"sale a", "entra b"}));
}

struct TresCajas : ::testing::Test {
  void SetUp() override {
    auto* columna = new QVBoxLayout(&ventana);
    for (QLineEdit* c : {a, b, c}) columna->addWidget(c);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    a->setFocus(Qt::OtherFocusReason);
  }
  QWidget ventana;
  QLineEdit* a = new QLineEdit(&ventana);
  QLineEdit* b = new QLineEdit(&ventana);
  QLineEdit* c = new QLineEdit(&ventana);
  std::vector<QString> sucesos;
};

// The validated leave runs first, even when installed last; refused, the focus stays and
// neither control sees an entry or a leave; accepted, the plain leave and the entry follow.
TEST_F(TresCajas, LaSalidaValidadaPuedeRetenerElFoco) {
  bool acepta = false;
  InstaleSalida(a, [&] { sucesos.push_back("sale a"); });
  InstaleSalidaValidada(a, [&] {
    sucesos.push_back("valida a");
    return acepta;
  });
  InstaleEntrada(a, [&] { sucesos.push_back("entra a"); });
  InstaleEntrada(b, [&] { sucesos.push_back("entra b"); });
  InstaleSalida(b, [&] { sucesos.push_back("sale b"); });
  b->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(sucesos, (std::vector<QString>{"valida a"}));
  EXPECT_EQ(QApplication::focusWidget(), a);
  acepta = true;
  b->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(sucesos, (std::vector<QString>{"valida a", "valida a", "sale a", "entra b"}));
  EXPECT_EQ(QApplication::focusWidget(), b);
}

// A leave handler that sends the focus on to a third control: that control gets the entry, the
// one the user aimed at none.
TEST_F(TresCajas, UnaSalidaQueMueveElFocoLoEntregaAlTercero) {
  InstaleSalida(a, [&] { c->setFocus(Qt::OtherFocusReason); });
  InstaleEntrada(c, [&] { sucesos.push_back("entra c"); });
  InstaleEntrada(b, [&] { sucesos.push_back("entra b"); });
  b->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), c);
  EXPECT_EQ(sucesos, (std::vector<QString>{"entra c"}));
}

// Two leave checks that each take the focus back end; the later one keeps it.
TEST_F(TresCajas, DosSalidasQueRetienenNoSeLlamanSinFin) {
  int vecesA = 0, vecesB = 0;
  InstaleSalida(a, [&] {
    ++vecesA;
    a->setFocus(Qt::OtherFocusReason);
  });
  InstaleSalida(b, [&] {
    ++vecesB;
    b->setFocus(Qt::OtherFocusReason);
  });
  b->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(vecesA, 1);
  EXPECT_EQ(vecesB, 1);
  EXPECT_EQ(QApplication::focusWidget(), b);
}

// Leaving directly: the handlers run once, here; a refusal or a handler that takes the focus
// back answers false with the focus on the control; a handler may send the focus elsewhere.
TEST(EventosFoco, SalirDirectamente) {
  enum class Manejo { Nada, Rechaza, Devuelve, LlevaAC };
  const struct {
    Manejo manejo;
    bool sale;
    const char* enfocada;
    std::vector<QString> sucesos;
  } casos[] = {
      {Manejo::Nada, true, "b", {"valida a", "sale a"}},
      {Manejo::Rechaza, false, "a", {"valida a"}},
      {Manejo::Devuelve, false, "a", {"valida a", "sale a"}},
      {Manejo::LlevaAC, true, "c", {"valida a", "sale a"}},
  };
  for (const auto& k : casos) {
    QWidget v;
    auto* x = new QLineEdit(&v);
    auto* y = new QLineEdit(&v);
    auto* z = new QLineEdit(&v);
    x->setObjectName("a");
    y->setObjectName("b");
    z->setObjectName("c");
    std::vector<QString> s;
    InstaleSalidaValidada(x, [&] {
      s.push_back("valida a");
      return k.manejo != Manejo::Rechaza;
    });
    InstaleSalida(x, [&] {
      s.push_back("sale a");
      if (k.manejo == Manejo::Devuelve) x->setFocus();
      if (k.manejo == Manejo::LlevaAC) z->setFocus();
    });
    InstaleSalida(y, [&] { s.push_back("sale b"); });
    InstaleEntrada(y, [&] { s.push_back("entra b"); });
    v.show();
    x->setFocus();
    EXPECT_EQ(SalgaHacia(x, y), k.sale);
    EXPECT_EQ(v.focusWidget()->objectName(), QString::fromLatin1(k.enfocada));
    EXPECT_EQ(s, k.sucesos);
    // Towards a control that takes no focus, the same answers.
    y->setEnabled(false);
    x->setFocus();
    s.clear();
    EXPECT_EQ(SalgaHacia(x, y), k.sale);
    EXPECT_EQ(s, k.sucesos);
  }
}

// A form whose leave handler reads its own member: taken down with the focus in its box, the
// handler must not run once the member is gone (the box's own destructor moves the focus).
class FormaConMiembro : public QWidget {
 public:
  FormaConMiembro(int& salidas, QWidget* padre) : QWidget(padre), caja(new QLineEdit(this)), salidas_(salidas) {
    plataforma::InstaleSalida(caja, [this] { salidas_ += *miembro; });
  }
  QLineEdit* caja;
  std::unique_ptr<int> miembro = std::make_unique<int>(1);
  int& salidas_;
};

TEST(EventosFoco, UnaFormaQueSeVaNoOyeSuPropiaSalida) {
  int salidas = 0;
  QWidget ventana;  // the main window the form lives in
  auto* forma = new FormaConMiembro(salidas, &ventana);
  ventana.show();
  ventana.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  forma->caja->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), forma->caja);
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(forma->caja, &sale);
  EXPECT_EQ(salidas, 1);
  delete forma;
  EXPECT_EQ(salidas, 1);
}

// Two screens in a desktop; the first has two boxes, the first of which refuses to be left.
struct DosPantallas : ::testing::Test {
  void SetUp() override {
    auto* columna = new QVBoxLayout(pantalla);
    columna->addWidget(a);
    columna->addWidget(b);
    (new QVBoxLayout(otra))->addWidget(c);
    marco = area.addSubWindow(pantalla);
    area.addSubWindow(otra);
    InstaleSalidaValidada(a, [this] {
      ++cheques;
      return false;
    });
    InstaleSalida(a, [this] { ++salidas; });
    area.resize(600, 400);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(marco);
    a->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), a);
  }
  QMdiArea area;
  QWidget* pantalla = new QWidget;
  QWidget* otra = new QWidget;
  QLineEdit* a = new QLineEdit(pantalla);
  QLineEdit* b = new QLineEdit(pantalla);
  QLineEdit* c = new QLineEdit(otra);
  QPointer<QMdiSubWindow> marco;
  int cheques = 0, salidas = 0;
};

// Within the screen the box's check holds the user; the focus going to another screen or to the
// screen's own frame does not leave the box, and the check runs when the user comes back and
// moves within the screen.
TEST_F(DosPantallas, SoloSeSaleDeLaCajaDentroDeSuPantalla) {
  b->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(cheques, 1);
  EXPECT_EQ(QApplication::focusWidget(), a);
  c->setFocus(Qt::MouseFocusReason);
  marco->setFocus(Qt::MouseFocusReason);
  a->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(cheques, 1);
  EXPECT_EQ(salidas, 0);
  b->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(cheques, 2);
  EXPECT_EQ(QApplication::focusWidget(), a);
}

// The screen going away with the cursor in the box that refuses: its exit key closing the form,
// its window closed, the desktop closing its screens as it goes down: it closes, and nothing is
// checked.
TEST_F(DosPantallas, LaPantallaQueSeVaNoRevisaSusCajas) {
  pantalla->close();
  QApplication::processEvents();
  EXPECT_FALSE(pantalla->isVisible());
  EXPECT_EQ(cheques + salidas, 0);

  auto* tercera = new QWidget;
  auto* d = new QLineEdit(tercera);
  (new QVBoxLayout(tercera))->addWidget(d);
  InstaleSalidaValidada(d, [this] { return ++cheques, false; });
  QPointer<QMdiSubWindow> otroMarco = area.addSubWindow(tercera);
  tercera->show();
  area.setActiveSubWindow(otroMarco);
  d->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), d);
  otroMarco->close();
  QApplication::processEvents();
  EXPECT_FALSE(otroMarco && otroMarco->isVisible());
  // The desktop going down with the cursor in a box that refuses: its screens closed at once,
  // the focus moving on within the desktop's window as the box's screen goes (a window's own
  // deactivation leaves no box), then the window.
  c->setFocus(Qt::MouseFocusReason);
  InstaleSalidaValidada(c, [this] { return ++cheques, false; });
  area.closeAllSubWindows();
  QApplication::processEvents();
  EXPECT_TRUE(area.subWindowList().isEmpty());
  area.close();
  EXPECT_FALSE(area.isVisible());
  EXPECT_EQ(cheques, 0);
}

}  // namespace eventos_foco_test_cpp

namespace eventos_foco_test_cpp {

// A dialog with a date box whose check refuses anything but a date of ten characters and whose
// plain leave writes "03022026" as "03/02/2026", a second box, and every kind of key: a toolbar
// key, a picture key, a plain button, the default button, and the keys that leave.
struct DialogoConTeclas : ::testing::Test {
  void SetUp() override {
    auto* columna = new QVBoxLayout(&dialogo);
    barra->AgregueBoton(QStringLiteral("visualizar"), QStringLiteral("Visualizar"));
    barra->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Salir"));
    QObject::connect(barra, &BarraHerramientas::BotonPulsado, [this](const QString& k) { Actua(k); });
    columna->addWidget(barra);
    for (QWidget* w : std::initializer_list<QWidget*>{fecha, otra, imagen, boton, aceptar, cancelar, imagenCancelar})
      columna->addWidget(w);
    for (QPushButton* b : {imagen, boton, aceptar, cancelar, imagenCancelar})
      QObject::connect(b, &QPushButton::clicked, [this, b] { Actua(b->objectName()); });
    aceptar->setDefault(true);
    InstaleSalidaValidada(fecha, [this] {
      ++cheques;
      return fecha->text().size() == 10 || fecha->text().size() == 8;
    });
    InstaleSalida(fecha, [this] {
      const QString t = fecha->text();
      if (t.size() == 8) fecha->setText(t.left(2) + '/' + t.mid(2, 2) + '/' + t.mid(4));
    });
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
  }
  void Actua(const QString& clave) { actuaron.push_back(clave + '=' + fecha->text()); }
  // The box holds `valor` and the cursor, as the user left it after typing.
  void Escriba(const char* valor) {
    fecha->setFocus(Qt::MouseFocusReason);
    fecha->setText(QString::fromLatin1(valor));
    cheques = 0;
    actuaron.clear();
  }
  QWidget* TeclaBarra(const char* clave) { return barra->widgetForAction(barra->Boton(QString::fromLatin1(clave))); }

  QDialog dialogo;
  BarraHerramientas* barra = new BarraHerramientas(&dialogo);
  QLineEdit* fecha = new QLineEdit(&dialogo);
  QLineEdit* otra = new QLineEdit(&dialogo);
  QPushButton* imagen = BotonImagen(&dialogo, QStringLiteral("grabar"), QStringLiteral("grabar"), QStringLiteral("Grabar"));
  QPushButton* boton = new QPushButton(QStringLiteral("&Procesar"), &dialogo);
  QPushButton* aceptar = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
  QPushButton* cancelar = new QPushButton(QStringLiteral("Cancelar"), &dialogo);
  QPushButton* imagenCancelar =
      BotonImagen(&dialogo, QStringLiteral("cancela"), QStringLiteral("cancelar"), QStringLiteral("Abandonar"));
  int cheques = 0;
  std::vector<QString> actuaron;
};

// Each key pressed with the cursor still in the box: with a value the box refuses, its check runs
// and the key does nothing, the cursor staying in the box; with a value it takes, its leave
// rewrites the value before the key reads it.
TEST_F(DialogoConTeclas, AntesDeCadaTeclaSeSaleDeLaCaja) {
  boton->setObjectName(QStringLiteral("procesar"));
  aceptar->setObjectName(QStringLiteral("aceptar"));
  const struct {
    const char* clave;
    std::function<void()> pulse;
  } teclas[] = {
      {"visualizar", [this] { QTest::mouseClick(TeclaBarra("visualizar"), Qt::LeftButton); }},
      {"grabar", [this] { QTest::mouseClick(imagen, Qt::LeftButton); }},
      {"procesar", [this] { QTest::mouseClick(boton, Qt::LeftButton); }},
      // The shortcut clicks the button as an animation, once the button has shown itself down.
      {"procesar",
       [this] {
         QTest::keyClick(&dialogo, Qt::Key_P, Qt::AltModifier);
         static_cast<void>(QTest::qWaitFor([this] { return !actuaron.empty(); }, 500));
       }},
      {"aceptar", [this] { QTest::keyClick(fecha, Qt::Key_Return); }},
  };
  for (const auto& t : teclas) {
    Escriba("31/02");
    t.pulse();
    QApplication::processEvents();
    EXPECT_EQ(cheques, 1) << t.clave;
    EXPECT_TRUE(actuaron.empty()) << t.clave << ": " << (actuaron.empty() ? "" : actuaron[0].toStdString());
    EXPECT_EQ(QApplication::focusWidget(), fecha) << t.clave;

    Escriba("03022026");
    t.pulse();
    QApplication::processEvents();
    EXPECT_EQ(cheques, 1) << t.clave;
    EXPECT_EQ(actuaron, (std::vector<QString>{QString::fromLatin1(t.clave) + "=03/02/2026"})) << t.clave;
  }
}

// The keys whose job is to leave act at once, without the box's check: the exit key of the
// toolbar, a dialog's "Cancelar", a picture key that cancels.
TEST_F(DialogoConTeclas, LasTeclasQueSalenNoRevisanLaCaja) {
  const struct {
    const char* clave;
    std::function<QWidget*()> tecla;
  } teclas[] = {
      {"salir", [this] { return TeclaBarra("salir"); }},
      {"Cancelar", [this] { return static_cast<QWidget*>(cancelar); }},
      {"cancela", [this] { return static_cast<QWidget*>(imagenCancelar); }},
  };
  cancelar->setObjectName(QStringLiteral("Cancelar"));
  for (const auto& t : teclas) {
    Escriba("31/02");
    QTest::mouseClick(t.tecla(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(cheques, 0) << t.clave;
    const QString esperada = QString::fromLatin1(t.clave) + "=31/02";
    EXPECT_EQ(actuaron, std::vector<QString>{esperada}) << t.clave;
  }
  EXPECT_TRUE(EsTeclaDeSalida(cancelar));
  EXPECT_FALSE(EsTeclaDeSalida(aceptar));
  EXPECT_FALSE(EsTeclaDeSalida(boton));
}

// A box whose check was skipped because the user went to another screen or to the screen's
// frame: the check runs at the user's next move within the screen (a click in another box, or a
// key of the screen), not when the user comes back to the box itself.
TEST_F(DosPantallas, ElChequeSaltadoCorreAlVolverALaPantalla) {
  auto* tecla = new QPushButton(QStringLiteral("Procesar"), pantalla);
  pantalla->layout()->addWidget(tecla);
  tecla->show();
  int actuo = 0;
  QObject::connect(tecla, &QPushButton::clicked, [&actuo] { ++actuo; });
  const struct {
    const char* como;
    std::function<void()> vuelve;
    int cheques;
    QWidget* enfocada;
  } casos[] = {
      {"clic en otra caja", [this] { QTest::mouseClick(b, Qt::LeftButton); }, 1, a},
      {"clic en una tecla", [&tecla] { QTest::mouseClick(tecla, Qt::LeftButton); }, 1, a},
      {"vuelta a la misma caja", [this] { QTest::mouseClick(a, Qt::LeftButton); }, 0, a},
  };
  // The user clicks into another screen, or on the screen's frame, or opens another window.
  const struct {
    const char* desde;
    std::function<void()> va;
  } idas[] = {
      {"otra pantalla", [this] { QTest::mouseClick(c, Qt::LeftButton); }},
      {"el marco", [this] { marco->setFocus(Qt::MouseFocusReason); }},
      {"una ventana nueva",
       [this] {
         auto* nueva = new QWidget;
         (new QVBoxLayout(nueva))->addWidget(new QLineEdit(nueva));
         area.addSubWindow(nueva)->show();
       }},
  };
  for (const auto& k : casos)
    for (const auto& ida : idas) {
      area.setActiveSubWindow(marco);
      a->setFocus(Qt::MouseFocusReason);
      cheques = 0;
      ida.va();
      QApplication::processEvents();
      EXPECT_EQ(cheques, 0) << k.como << ", a " << ida.desde;
      k.vuelve();
      QApplication::processEvents();
      EXPECT_EQ(cheques, k.cheques) << k.como << ", desde " << ida.desde;
      EXPECT_EQ(QApplication::focusWidget(), k.enfocada) << k.como << ", desde " << ida.desde;
      EXPECT_EQ(actuo, 0) << k.como;
    }
  // Back in the box, the check runs when the user leaves it, as always.
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(cheques, 1);
}

}  // namespace eventos_foco_test_cpp
