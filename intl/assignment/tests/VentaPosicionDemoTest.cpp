// The sale of a repurchase position on the demo data of the embedded server, opened from its
// menu item as the broker would: proposed, registered, shown again as registered, deleted.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "intl/assignment/CIPRVEPO.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace venta_posicion_demo_test_cpp {

class VentaPosicionDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers it.
    AbridoresMenu::Registre("mnuCIPRVEPO",
                            AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(new CIPRVEPO); }));
  }
  static QString Partes(const CIPRVEPO& p) {
    QString s;
    for (int f = 0; f < p.Detalle->CantidadFilas(); ++f)
      s += p.Detalle->Texto(f, 1) + "/" + p.Detalle->Texto(f, 4) + ";";
    return s;
  }
  static void CargueVenta(CIPRVEPO& p) {
    p.txVenta->setText("260001158");
    p.CargueVentaPosicion();
  }
};

TEST_F(VentaPosicionDemo, ElCorredorRegistraYEliminaLaVentaDePosicion) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIPRVEPO>("mnuCIPRVEPO");
  ASSERT_NE(p, nullptr);
  CargueVenta(*p);
  ASSERT_TRUE(p->txOperacion->isEnabled());
  EXPECT_EQ(p->txFacialVendido->text(), "500,000.00");
  p->txOperacion->setText("260001159");
  p->ValideRecompra();
  EXPECT_EQ(p->txPorcentaje->text(), "50.00%");
  EXPECT_EQ(p->txFacial->text(), "400,000.00");
  EXPECT_EQ(Partes(*p), "300000/300000;200000/100000;300000/0;");
  p->Menu->Boton("confirmar")->trigger();
  EXPECT_TRUE(mensajes_.Textos().empty());
  EXPECT_EQ(p->txVenta->text(), "");

  // Loaded again, the relation is registered; then it is deleted.
  CargueVenta(*p);
  EXPECT_EQ(p->txOperacion->text(), "000260001159");
  EXPECT_FALSE(p->txOperacion->isEnabled());
  EXPECT_EQ(p->txAsignado->text(), "400,000.00");
  EXPECT_EQ(Partes(*p), "300000/300000;200000/100000;300000/0;");
  mensajes_.Responda(plataforma::vbYes);
  p->Menu->Boton("eliminar")->trigger();
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<QString>{"Eliminará el registro de esta venta de posición, ¿desea continuar?"}));
  EXPECT_EQ(p->txVenta->text(), "");
  CargueVenta(*p);
  EXPECT_TRUE(p->txOperacion->isEnabled());
  EXPECT_EQ(p->Detalle->CantidadFilas(), 0);
}

// A user without the right finds the item disabled.
TEST_F(VentaPosicionDemo, SinElDerechoElItemNoSeHabilita) {
  IngreseAlMenu(QStringLiteral("deposita"));
  QAction* item = principal_->findChild<QAction*>("mnuCIPRVEPO");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled() && item->isVisible());
}

}  // namespace venta_posicion_demo_test_cpp
