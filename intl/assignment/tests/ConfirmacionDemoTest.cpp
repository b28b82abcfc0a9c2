// A purchase's distribution confirmed, shown and rejected on the demo data of the embedded
// server, each screen opened from its menu item by the user who works with it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "foundation/ModUtil_Sesion.h"
#include "intl/assignment/CIPRASICOM.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"

namespace {

class ConfirmacionDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIPRASCO", AbridoresMenu::VentanaUnica([] {
                              auto* p = new CIPRASICOM;
                              p->Cargue();
                              return static_cast<QWidget*>(p);
                            }));
  }
  // Logs in and opens the purchase assignment screen on an operation.
  CIPRASICOM* Abra(const QString& usuario, const char* operacion) {
    IngreseAlMenu(usuario);
    auto* a = AbraDelMenu<CIPRASICOM>(QStringLiteral("mnuCIPRASCO"));
    if (!a) return nullptr;
    a->txOperacion->setText(QString::fromLatin1(operacion));
    a->ValideOperacion(true);
    EXPECT_TRUE(a->OperacionCargada());
    return a;
  }
  static std::string Valor(const char* sql) { return ModUtil::DevuelvaValor(QString::fromLatin1(sql)).trimmed().toStdString(); }
};

TEST_F(ConfirmacionDemo, ElCorredorConfirmaUnaCompraConUnaLineaComprometida) {
  auto* a = Abra(QStringLiteral("corredor"), "260001000");
  ASSERT_NE(a, nullptr);
  std::vector<QStringList> propuestas;
  a->VinculeOfertas = [&](const QString&, const std::vector<QStringList>& r) {
    propuestas = r;
    return true;
  };
  a->Menu->Boton("confirmar")->trigger();
  EXPECT_TRUE(mensajes_.Textos().empty());
  EXPECT_EQ(propuestas, (std::vector<QStringList>{{"000112", "2", "1000.00", "000260001120", "CUSLI", "CUSLI"}}));
  EXPECT_FALSE(a->OperacionCargada());
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DISTRIBUCION_COMPRA where venta='000260001000' and vendido=2000"),
            "1");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_RELACION_OFERTA where operacion='000260001000'"), "1");
  EXPECT_EQ(Valor("select count(*) from marbohis..CEOPEDENHIS where num_ope='000260001000' and est_asi='A'"), "2");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DENOMINACIONES_TMP"), "0");
}

TEST_F(ConfirmacionDemo, DepositaRechazaLaParteQueRecibio) {
  auto* d = Abra(QStringLiteral("deposita"), "260001007");
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->Menu->Boton("tercero_rechaza")->isVisible());
  mensajes_.Responda(plataforma::vbYes);
  d->Menu->Boton("tercero_rechaza")->trigger();
  EXPECT_EQ(mensajes_.Textos().back(), "La asignación ha sido rechazada");
  EXPECT_FALSE(d->OperacionCargada());
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DISTRIBUCION_COMPRA where venta='000260001007' and dep_rec='DEPAL'"),
            "0");
  EXPECT_EQ(Valor("select count(*) from marbohis..CEOPEDENHIS where num_ope='000260001007' and est_asi='R'"), "1");
}

}  // namespace
