#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/EventosFoco.h"

namespace {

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

}  // namespace
