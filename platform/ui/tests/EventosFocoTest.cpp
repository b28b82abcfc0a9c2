#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "platform/ui/EventosFoco.h"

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
