// The local-market screens on the demo data of the embedded server: the real login form, rights
// and main window; each screen is opened from its menu item, as each user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <set>

#include "foundation/Funciones_Varias_Campos.h"
#include "intl/assignment/CIMAOPEPEN.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/FormaDivision.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace asignacion_demo_test_cpp {

using C = CIPRASICOM;

class AsignacionDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers them.
    AbridoresMenu::Registre("mnuCIMAOPPE", AbridoresMenu::VentanaNueva<CIMAOPEPEN>());
    AbridoresMenu::Registre("mnuCIPRASCO", AbridoresMenu::VentanaUnica([] {
                              auto* p = new CIPRASICOM;
                              p->Cargue();
                              return static_cast<QWidget*>(p);
                            }));
  }
  // Every operation of an empty search, with its seller and buyer.
  static std::set<std::string> Operaciones(CIMAOPEPEN& p) {
    std::set<std::string> vistas;
    p.BarraMenu->Boton("buscar")->trigger();
    p.BarraMenu->Boton("buscar")->trigger();
    p.BarraMenu->Boton("vernover")->trigger();
    for (int f = 0; f < p.Operaciones->CantidadFilas(); ++f) {
      p.Operaciones->FijeFilaActual(f, 0);
      vistas.insert(p.txVenta->text().trimmed().toStdString() + " " + p.txNem_dep->text().trimmed().toStdString() +
                    "/" + p.txNem_suc->text().trimmed().toStdString() + ">" +
                    p.txPue_com->text().trimmed().toStdString() + "/" + p.txSuc_com->text().trimmed().toStdString());
    }
    return vistas;
  }
  static bool Edite(plataforma::Cuadricula& g, int fila, int columna, const QString& texto) {
    return g.Modelo().setData(g.Modelo().index(fila, columna), texto, Qt::EditRole);
  }
};

TEST_F(AsignacionDemo, ElCorredorDistribuyeUnaCompraDesdeSusOperaciones) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMAOPEPEN>("mnuCIMAOPPE");
  ASSERT_NE(p, nullptr);
  const auto vistas = Operaciones(*p);
  EXPECT_TRUE(vistas.contains("000260001000 BOREA/BOREA>ALDEB/ALDEB"));
  for (const std::string& o : vistas) EXPECT_NE(o.find("ALDEB/ALDEB"), std::string::npos) << o;
  EXPECT_FALSE(p->BarraMenu->Boton("borrar")->isVisible());

  const int fila = Funciones_Varias::BusqueEnCuadricula(*p->Operaciones, 0, "000260001000", false);
  ASSERT_GE(fila, 0);
  p->Operaciones->FijeFilaActual(fila, 0);
  bool abierta = false;
  modales_.Guione("CIUTDIDT", [](QDialog& d) {
    auto& f = static_cast<FormaDivision&>(d);
    EXPECT_EQ(f.pCantTotal, 5);
    EXPECT_EQ(f.pCantVendido, 2);
    EXPECT_TRUE(Edite(*f.Denominaciones, 1, 1, "2"));
    EXPECT_TRUE(Edite(*f.Denominaciones, 1, 2, "1"));
    f.Toolbar1_ButtonClick("aplicar");
    return static_cast<int>(QDialog::Accepted);
  });
  modales_.Guione("CIPRASICOM", [&](QDialog& d) -> int {
    abierta = true;
    auto& a = static_cast<CIPRASICOM&>(d);
    EXPECT_TRUE(a.OperacionCargada());
    EXPECT_EQ(a.txDepositante->text(), "ALDEB");
    EXPECT_EQ(a.txAsignado->Texto(), "10000");
    EXPECT_EQ(a.Denominaciones->CantidadFilas(), 2);
    if (a.Denominaciones->CantidadFilas() != 2) return static_cast<int>(QDialog::Rejected);
    EXPECT_EQ(a.Denominaciones->Texto(1, C::kNombre).trimmed(), "ALFARO QUESADA ANA");
    // Another client on the 5,000 line.
    EXPECT_TRUE(Edite(*a.Denominaciones, 1, C::kCliente, "344"));
    EXPECT_EQ(a.Denominaciones->Texto(1, C::kCliente), "000344");
    EXPECT_FALSE(a.Denominaciones->Texto(1, C::kNombre).trimmed().isEmpty());
    // A denomination the purchase does not hold is refused.
    EXPECT_FALSE(Edite(*a.Denominaciones, 1, C::kCantidad, "2000"));
    // The line committed to a sale offer, split: 2 titles (1 committed) above 3 (1 committed).
    a.Denominaciones->FijeFilaActual(0, 0);
    a.Menu->Boton("dividir")->trigger();
    EXPECT_EQ(a.Denominaciones->CantidadFilas(), 3);
    EXPECT_EQ(a.Denominaciones->Texto(0, C::kTitulos), "2");
    EXPECT_EQ(a.Denominaciones->Texto(0, C::kVendido), "1000");
    EXPECT_EQ(a.Denominaciones->Texto(1, C::kTitulos), "3");
    EXPECT_EQ(a.Denominaciones->Texto(1, C::kVendido), "1000");
    EXPECT_EQ(a.txAsignado->Texto(), "10000");
    return static_cast<int>(QDialog::Rejected);
  });
  p->BarraMenu->Boton("detalle")->trigger();
  EXPECT_TRUE(abierta);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"No se permite cambiar los montos de las denominaciones en "
                                                     "valores físicos"});
}

// The regional purchase's denominations are the broker's to redefine.
TEST_F(AsignacionDemo, ElCorredorRedefineLasDenominacionesDeUnaCompraRegional) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* a = AbraDelMenu<CIPRASICOM>("mnuCIPRASCO");
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->txDepositante->isEnabled());
  a->txOperacion->setText(QStringLiteral("260001002"));
  a->ValideOperacion(true);
  ASSERT_TRUE(a->OperacionCargada());
  ASSERT_TRUE(a->Menu->Boton("denominaciones")->isVisible());
  a->Menu->Boton("denominaciones")->trigger();
  ASSERT_EQ(a->DenominacionesE->CantidadFilas(), 1);
  EXPECT_EQ(a->DenominacionesE->Texto(0, 0), "2");
  // The instrument's multiple is 100,000.
  EXPECT_FALSE(Edite(*a->DenominacionesE, 0, 1, "50000"));
  EXPECT_TRUE(Edite(*a->DenominacionesE, 0, 0, "1"));
  a->Menu->Boton("agregar")->trigger();
  EXPECT_TRUE(Edite(*a->DenominacionesE, 1, 0, "1"));
  EXPECT_TRUE(Edite(*a->DenominacionesE, 1, 1, "100000"));
  a->Menu->Boton("confirmar")->trigger();
  EXPECT_TRUE(a->ModoDistribucion());
  ASSERT_EQ(a->Matriz().Cantidad(), 1);
  EXPECT_EQ(a->Matriz().Par(1).cantidad, 2);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"El monto del valor debe ser divisible por 100,000."});
}

TEST_F(AsignacionDemo, LaConsultaCargaSoloParaVer) {
  IngreseAlMenu(QStringLiteral("consulta"));
  auto* a = AbraDelMenu<CIPRASICOM>("mnuCIPRASCO");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->txDepositante->isEnabled());
  a->txOperacion->setText(QStringLiteral("260001000"));
  a->ValideOperacion(true);
  ASSERT_TRUE(a->OperacionCargada());
  EXPECT_EQ(a->txDepositante->text(), "ALDEB");
  EXPECT_EQ(a->Denominaciones->Texto(0, C::kNombre), "ACCESO RESTRINGIDO");
  EXPECT_FALSE(a->Denominaciones->isEnabled());
  EXPECT_FALSE(a->Menu->Boton("agregar")->isVisible());
}

TEST_F(AsignacionDemo, ElOperadorBorraUnaOperacionSinAsignar) {
  IngreseAlMenu(QStringLiteral("operador"));
  auto* p = AbraDelMenu<CIMAOPEPEN>("mnuCIMAOPPE");
  ASSERT_NE(p, nullptr);
  const auto vistas = Operaciones(*p);
  EXPECT_TRUE(vistas.contains("000260001009 BOREA/BOREA>DEPAL/DEPAL"));
  const int antes = p->Operaciones->CantidadFilas();
  // An operation with an assigned amount stays.
  mensajes_.Responda(plataforma::vbYes);
  p->Operaciones->FijeFilaActual(Funciones_Varias::BusqueEnCuadricula(*p->Operaciones, 0, "000260001000", false), 0);
  p->BarraMenu->Boton("borrar")->trigger();
  EXPECT_EQ(p->Operaciones->CantidadFilas(), antes);
  mensajes_.Responda(plataforma::vbYes);
  p->Operaciones->FijeFilaActual(Funciones_Varias::BusqueEnCuadricula(*p->Operaciones, 0, "000260001009", false), 0);
  p->BarraMenu->Boton("borrar")->trigger();
  EXPECT_EQ(p->Operaciones->CantidadFilas(), antes - 1);
  EXPECT_LT(Funciones_Varias::BusqueEnCuadricula(*p->Operaciones, 0, "000260001009", false), 0);
}

}  // namespace asignacion_demo_test_cpp
