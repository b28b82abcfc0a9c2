// The custody positions screen on the demo data of the embedded server: the real login form,
// the real rights and main window; the screen is opened from its menu item, as each user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <set>

#include "foundation/Funciones_Varias_Campos.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"
#include "platform/ui/Cuadricula.h"

namespace cimaopecus_demo_test_cpp {

class CustodiaDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers it.
    AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  }
  // The user logged in through the login form, the main window loaded, the screen opened.
  CIMAOPECUS* IngreseYAbra(const QString& usuario) {
    IngreseAlMenu(usuario);
    return AbraDelMenu<CIMAOPECUS>("mnuCIMAOPCU");
  }
  // The depositors and client names of every row of an empty search, each row shown.
  struct Vistos {
    std::set<QString> depositantes, nombres;
  };
  static Vistos BusqueTodo(CIMAOPECUS& p) {
    Vistos v;
    auto& [depositantes, nombres] = v;
    p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
    p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
    p.BarraMenu->Boton(QStringLiteral("vernover"))->trigger();
    for (int f = 0; f < p.Operaciones->CantidadFilas(); ++f) {
      depositantes.insert(p.Operaciones->Texto(f, 0).trimmed() + "/" + p.Operaciones->Texto(f, 1).trimmed());
      p.Operaciones->FijeFilaActual(f, 0);
      nombres.insert(p.txNom_cuenta->text().trimmed());
    }
    return v;
  }
};

TEST_F(CustodiaDemo, ElCorredorVeSoloLasPosicionesDeSuDepositante) {
  CIMAOPECUS* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  const auto [depositantes, nombres] = BusqueTodo(*p);
  EXPECT_EQ(depositantes, (std::set<QString>{"ALDEB/ALDEB"}));
  EXPECT_TRUE(nombres.contains("ROJAS UGALDE JOSE"));
  EXPECT_FALSE(nombres.contains("ACCESO RESTRINGIDO"));
  // The position of two thirds sold or in process, its cost shared out.
  const int fila = Funciones_Varias::BusqueEnCuadricula(*p->Operaciones, 5, "202600000902", false);
  ASSERT_GE(fila, 0);
  p->Operaciones->FijeFilaActual(fila, 0);
  EXPECT_EQ(p->txNom_custodio->text().trimmed(), "CUSTODIA GLOBAL NUEVA YORK");
  EXPECT_EQ(p->txIsin->text().trimmed(), "USTESU016290");
  EXPECT_EQ(p->txNombreMoneda->text().trimmed(), "DOLARES");
  const std::pair<QLineEdit*, const char*> montos[] = {
      {p->txCosto_liquidado, "380.00"}, {p->txCosto_proceso, "95.00"}, {p->txCosto_anotado, "0.00"},
      {p->txSaldo_facial, "500.00"},    {p->txSaldo_costo, "475.00"}};
  for (const auto& [caja, texto] : montos) EXPECT_EQ(caja->text(), texto) << caja->objectName().toStdString();
  // A second click opens a second window.
  CIMAOPECUS* otra = AbraDelMenu<CIMAOPECUS>("mnuCIMAOPCU");
  EXPECT_NE(otra, p);
  EXPECT_EQ(principal_->Escritorio->subWindowList().size(), 2);
}

TEST_F(CustodiaDemo, ElSupervisorVeTodasSinNombresDeClientes) {
  CIMAOPECUS* p = IngreseYAbra(QStringLiteral("supervis"));
  ASSERT_NE(p, nullptr);
  const auto [depositantes, nombres] = BusqueTodo(*p);
  EXPECT_TRUE(depositantes.contains("ALDEB/NORTE"));
  EXPECT_TRUE(depositantes.contains("BOREA/BOREA"));
  EXPECT_TRUE(depositantes.contains("DEPAL/DEPAL"));
  EXPECT_EQ(nombres, (std::set<QString>{"ACCESO RESTRINGIDO"}));
}

}  // namespace cimaopecus_demo_test_cpp
