// Covering sales on the demo data of the embedded server, as the broker does: a regional sale
// opened from the operations' detail and covered with titles of an original operation, and an
// international sale opened from its menu item and covered with one client's operation; each
// assignment is deleted again.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Campos.h"
#include "intl/assignment/CIMAOPEPEN.h"
#include "intl/assignment/CIPRAGROPE.h"
#include "intl/assignment/CIPRAGRTIT.h"
#include "intl/assignment/CIPRASIVEN.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/ImpresionQt.h"

namespace asignacion_ventas_demo_test_cpp {

class AsignacionVentasDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers them.
    AbridoresMenu::Registre("mnuCIMAOPPE", AbridoresMenu::VentanaNueva<CIMAOPEPEN>());
    AbridoresMenu::Registre("mnuCIPRASVE", AbridoresMenu::VentanaUnica([] {
                              auto* p = new CIPRASIVEN;
                              p->Cargue();
                              return static_cast<QWidget*>(p);
                            }));
  }
  static QString Asignaciones(const CIPRASIVEN& a) {
    QString s;
    for (int f = 0; f < a.Operaciones->CantidadFilas(); ++f)
      s += a.Operaciones->Texto(f, CIPRASIVEN::kOperacion) + "/" + a.Operaciones->Texto(f, CIPRASIVEN::kCliente) +
           "/" + a.Operaciones->Texto(f, CIPRASIVEN::kFacial) + "/" + a.Operaciones->Texto(f, CIPRASIVEN::kConversion) +
           ";";
    return s;
  }
  static QString Montos(const CIPRASIVEN& a) {
    return a.txFacial->Texto() + " " + a.txAsignado->Texto() + " " + a.txSaldo->Texto();
  }
  static bool Marque(CIPRAGRTIT& t, int fila) {
    auto& m = t.Titulos->Modelo();
    return m.setData(m.index(fila, CIPRAGRTIT::kMarca), Qt::Checked, Qt::CheckStateRole);
  }
};

TEST_F(AsignacionVentasDemo, ElCorredorCubreUnaVentaRegionalConTitulosDesdeSusOperaciones) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMAOPEPEN>("mnuCIMAOPPE");
  ASSERT_NE(p, nullptr);
  p->BarraMenu->Boton("buscar")->trigger();
  p->BarraMenu->Boton("buscar")->trigger();
  const int fila = Funciones_Varias::BusqueEnCuadricula(*p->Operaciones, 0, "000260001152", false);
  ASSERT_GE(fila, 0);
  p->Operaciones->FijeFilaActual(fila, 0);

  modales_.Guione("CIPRAGRTIT", [](QDialog& d) {
    auto& t = static_cast<CIPRAGRTIT&>(d);
    t.txOperacion->setText("202600001750");
    t.CargueTitulos(false);
    EXPECT_EQ(t.Titulos->CantidadFilas(), 4);
    EXPECT_EQ(t.txSaldo->Texto(), "4000");
    EXPECT_TRUE(t.Condiciones().regional);
    // Two titles of 2,000.00 at 1.25: 1,600.00 each in the sale's terms.
    EXPECT_TRUE(Marque(t, 0));
    EXPECT_TRUE(Marque(t, 1));
    EXPECT_EQ(t.txSaldo->Texto(), "800");
    t.Menu_ButtonClick("confirmar");
    EXPECT_EQ(t.result(), QDialog::Accepted);
    return t.result();
  });
  bool abierta = false;
  modales_.Guione("CIPRASIVEN", [&](QDialog& d) {
    abierta = true;
    auto& a = static_cast<CIPRASIVEN&>(d);
    EXPECT_EQ(a.coFuente->currentIndex(), CIPRASIVEN::kRegional);
    EXPECT_EQ(Montos(a), "4000 0 4000");
    EXPECT_TRUE(a.Menu->Boton("modificar")->isVisible());
    a.Menu_ButtonClick("agregar");
    EXPECT_EQ(Asignaciones(a), "202600001750/000112/4000.00/3200.00;");
    EXPECT_EQ(Montos(a), "4000 3200 800");
    a.Operaciones->FijeFilaActual(0);
    a.Menu_ButtonClick("borrar");
    EXPECT_EQ(Asignaciones(a), "");
    EXPECT_EQ(Montos(a), "4000 0 4000");
    // The server agrees.
    a.CargueVenta();
    EXPECT_EQ(Asignaciones(a), "");
    return 0;
  });
  p->BarraMenu->Boton("detalle")->trigger();
  EXPECT_TRUE(abierta);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{});
}

TEST_F(AsignacionVentasDemo, ElCorredorCubreUnaVentaConLaOperacionDeUnCliente) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* a = AbraDelMenu<CIPRASIVEN>("mnuCIPRASVE");
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->txNem_dep->isEnabled());
  a->txVenta->setText("260001150");
  a->CargueVenta();
  EXPECT_EQ(a->txVenta->text(), "000260001150");
  EXPECT_TRUE(a->coFuente->isEnabled());
  EXPECT_EQ(Montos(*a), "10000 0 10000");
  EXPECT_EQ(a->txFec_pag->text(), "18/03/2027");
  modales_.Guione("CIPRAGROPE", [](QDialog& d) {
    auto& g = static_cast<CIPRAGROPE&>(d);
    g.txOperacion->setText("202600000035");
    g.CargueClientes();
    EXPECT_EQ(g.coCliente->count(), 1);
    EXPECT_TRUE(g.coCliente->currentText().endsWith("  [000000]")) << g.coCliente->currentText().toStdString();
    g.txFacial->FijeTexto("2500");
    g.Menu_ButtonClick("confirmar");
    EXPECT_EQ(g.coCliente->count(), 0);
    return 0;
  });
  a->Menu_ButtonClick("agregar");
  EXPECT_EQ(Asignaciones(*a), "202600000035/000000/2500.00/;");
  EXPECT_EQ(Montos(*a), "10000 2500 7500");
  // Once assigned, the source is fixed.
  EXPECT_FALSE(a->coFuente->isEnabled());
  a->Operaciones->FijeFilaActual(0);
  a->Menu_ButtonClick("borrar");
  EXPECT_EQ(Montos(*a), "10000 0 10000");
  a->CargueVenta();
  EXPECT_EQ(Asignaciones(*a), "");
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{});
}

// A user without the right finds the item disabled.
TEST_F(AsignacionVentasDemo, SinElDerechoElItemNoSeHabilita) {
  IngreseAlMenu(QStringLiteral("emisor"));
  QAction* item = principal_->findChild<QAction*>("mnuCIPRASVE");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled() && item->isVisible());
}

}  // namespace asignacion_ventas_demo_test_cpp
