// The typed-titles report on the scripted connection and printer: its layout line for line on a
// small fixture, the page length, and the marking only after a good end of the document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CEREPORT.h"
#include "local/capture/CERETITU.h"
#include "local/movements/CENTRECE.h"
#include "local/movements/EntidadInforme.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"
#include "testing/ImpresoraGuionada.h"

namespace ceretitu_test_cpp {

using Textos = std::vector<std::string>;
using Filas = std::vector<std::vector<std::string>>;

const std::string Z = "000000000000";
const std::string kFechaHora = "select convert(char(10),getdate(),103),convert(char(27),getdate(),109)";
const std::string kConsulta =
    "select c.num_ope, c.num_tit, c.num_amo, c.num_cup, fecha1 = convert(char(10), c.fec_ven, 103), c.val_fa, "
    "c.ind_exi, b.pue_com, b.des_tit, ind_mer, b.pue_ven, d.mon_ins, d.ind_tit, c.ind_ext from marbo..CEOPENDI a, "
    "marbo..CEDETITU b, marbo..CETITULO c, marbo..CEINSTRU d where b.num_ope = a.num_ope and c.num_ope = b.num_ope "
    "and a.est_ope = '000'";
const std::string kOrden = " and d.nem_ins = b.nem_ins order by c.num_ope, c.num_tit, c.num_amo, c.num_cup, c.fec_ven";

// A title and its coupon (which adds to no total: the instrument types titles), a lost title
// going back to its seller, a dollar title of another operation going to the buyer.
Filas Fixture() {
  return {{"202601207401", "000000740101", Z, Z, "15/03/2029", "10000.00", "S", "BOREA", "02", "P", "DEPAL", "01", "T", "N"},
          {"202601207401", "000000740101", Z, "000000000001", "15/03/2029", "500.00", "S", "BOREA", "02", "P", "DEPAL", "01", "T", "N"},
          {"202601207401", "000000740102", Z, Z, "15/03/2029", "10000.00", "S", "BOREA", "03", "P", "DEPAL", "01", "T", "S"},
          {"202601207402", "000000740201", Z, Z, "15/03/2029", "3000.00", "N", "BOREA", "01", "S", "DEPAL", "02", "T", "N"}};
}

const QStringList kEsperado = {
    "                                                      Sistema de Custodia",
    "Sentoria S.A.              D E T A L L E   D E   T I T U L O S   D I G I T A D O S                  Fecha  : 14/12/2026",
    "                                                  DEPOSITARIA DEL ALTIPLANO S.A.                              Hora   :  6:41:35 PM",
    "                                                                                                              Página : 1",
    "__________________________________________________________________________________________________________________________________",
    "Número Oper.  Título Número  Amort. Número  Cupón Número  Fecha Venc.    Valor  Facial  IE  Entr. Depo.  Destino  Mercado  Extrav.",
    "__________________________________________________________________________________________________________________________________",
    "202601207401  000000740101                                15/03/2029         10,000.00  S      BOREA     QVD         P        ",
    "                                            000000000001  15/03/2029            500.00  S      BOREA     QVD         P        ",
    "              000000740102                                15/03/2029         10,000.00  S      DEPAL     Vend.       P        S",
    "202601207402  000000740201                                15/03/2029          3,000.00  N      BOREA     Comp.       S        ",
    "                                                                                                                                  ",
    "                                                                                                                                  ",
    "                                                  Total en Colones:          20,000.00",
    "                                                                                                                                  ",
    "                                                  Total en Dolares:           3,000.00",
};

class ReporteDigitados : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
    modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
    p_ = std::make_unique<CERETITU>();
    p_->Entidad->dep_emi->setText("DEPAL");
    p_->Entidad->Sucursal->setText("DEPAL");
  }
  void TearDown() override {
    p_.reset();
    CEREPORT::Descargue();
    EntornoConsola::TearDown();
  }
  void EncoleCorrida(const Filas& filas) {
    conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026  6:41:35:123PM"}});
    EncoleValor("DEPOSITARIA DEL ALTIPLANO S.A.   ");
    conexion_->EncoleFilas(std::vector<std::string>(14, "c"), filas);
  }
  std::unique_ptr<CERETITU> p_;
  pruebas::ImpresoraGuionada impresora_;
};

TEST_F(ReporteDigitados, ImpresoraLineaPorLineaYMarcaAlFinal) {
  EncoleCorrida(Fixture());
  p_->GenereReporte(QStringLiteral("IMPRESORA"));
  EXPECT_EQ(impresora_.lineas, kEsperado);
  EXPECT_EQ(impresora_.saltos, 1);  // the closing form feed
  EXPECT_TRUE(impresora_.terminado);
  const std::string condiciones = " and b.pue_ven = 'DEPAL' and b.suc_ven = 'DEPAL'";
  EXPECT_EQ(Lotes(), (Textos{kFechaHora, "select nom_dep from marbo..CEDEPOSI where nem_dep = 'DEPAL'",
                             kConsulta + condiciones + kOrden, "begin transaction",
                             "update marbo..CETITULO set ind_imp = '1' from marbo..CEOPENDI a, marbo..CEDETITU b, "
                             "marbo..CETITULO c where b.num_ope = a.num_ope and c.num_ope = b.num_ope and "
                             "a.est_ope = '000'" + condiciones + " and c.ind_imp = '0'",
                             "commit transaction"}));
}

// The viewer never marks, nor "Impresos"; a printer that fails marks nothing.
TEST_F(ReporteDigitados, SinMarcas) {
  QStringList vistas;
  modales_.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int i = 0; i < visor.CantidadPaginas(); ++i) vistas += visor.TextoPagina(i).split("\r\n");
    return int(QDialog::Accepted);
  });
  p_->MP->setChecked(true);
  p_->NoImpresos->setChecked(true);
  EncoleCorrida(Fixture());
  p_->GenereReporte(QStringLiteral("PANTALLA"));
  EXPECT_EQ(Lotes()[2], kConsulta + " and a.ind_mer = 'P' and b.pue_ven = 'DEPAL' and b.suc_ven = 'DEPAL' and "
                                    "c.ind_imp = '0'" + kOrden);
  EXPECT_EQ(Lotes().size(), 3u);
  EXPECT_EQ(vistas.mid(0, kEsperado.size()), kEsperado);
  EXPECT_EQ(vistas.size(), 65 + 1);  // blank lines to 65 on the viewer
  p_->Impresos->setChecked(true);
  EncoleCorrida(Fixture());
  p_->GenereReporte(QStringLiteral("IMPRESORA"));
  EXPECT_EQ(Lotes().size(), 6u);
  impresora_.fallaTrasLineas = 5;
  p_->NoImpresos->setChecked(true);
  EncoleCorrida(Fixture());
  p_->GenereReporte(QStringLiteral("IMPRESORA"));
  EXPECT_EQ(Lotes().size(), 9u);
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Error en la impresión, revise la impresora");
}

// 83 details a page; a last page past line 55 gets blanks to 65 and a new heading before the totals.
TEST_F(ReporteDigitados, LargoDePagina) {
  Filas filas(84, Fixture()[0]);
  EncoleCorrida(filas);
  p_->GenereReporte(QStringLiteral("IMPRESORA"));
  ASSERT_GE(impresora_.lineas.size(), 98);
  EXPECT_EQ(impresora_.lineas[90], kEsperado[0]);
  EXPECT_EQ(impresora_.lineas[93], QString(110, ' ') + "Página : 2");
  impresora_.lineas.clear();
  impresora_.saltos = 0;
  EncoleCorrida(Filas(50, Fixture()[0]));
  p_->GenereReporte(QStringLiteral("IMPRESORA"));
  ASSERT_EQ(impresora_.lineas.size(), 7 + 50 + 8 + 7 + 5);
  EXPECT_EQ(impresora_.lineas[57], QString(130, ' '));
  EXPECT_EQ(impresora_.lineas[65], kEsperado[0]);
  EXPECT_EQ(impresora_.saltos, 1);
}

TEST_F(ReporteDigitados, FaltanDatos) {
  p_->Entidad->Sucursal->clear();
  conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026  6:41:35:123PM"}});
  p_->GenereReporte(QStringLiteral("IMPRESORA"));
  EXPECT_EQ(mensajes_.Cajas().back().titulo + "|" + mensajes_.Cajas().back().texto, "Sentoria| Debe de Digitar la Sucursal");
  EXPECT_FALSE(impresora_.terminado);
  p_->Entidad->Sucursal->setText("DEPAL");
  EncoleCorrida({});
  p_->GenereReporte(QStringLiteral("PANTALLA"));
  EXPECT_EQ(mensajes_.Cajas().back().texto, "No hay titulos digitados para esta entidad, favor verifique");
  EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbCritical);
  p_->Entidad->ElijaEmisor();
  p_->GenereReporte(QStringLiteral("PANTALLA"));
  EXPECT_EQ(mensajes_.Cajas().back().texto, " Debe de Digitar el Emisor");
}

// The entity by company type: an issuer fixed to its code in the primary market; a broker's
// branch editable here but locked on the delivery letter.
class EntidadPorTipo : public pruebas::EntornoConsola {};

TEST_F(EntidadPorTipo, EmisorYCorredor) {
  gLineaComandos = QStringLiteral("-uEMISOR -tFENIX -eFENIX -iEMISO");
  CERETITU emisor;
  EXPECT_TRUE(emisor.Entidad->emisor->isChecked());
  EXPECT_FALSE(emisor.Entidad->dep_emi->isEnabled() || emisor.Entidad->depositante->isEnabled());
  EXPECT_EQ(emisor.Entidad->dep_emi->text(), "FENIX");
  EXPECT_EQ(emisor.Entidad->NOMBRE->text(), "Emisor:");
  EXPECT_FALSE(emisor.Entidad->Sucursal->isVisibleTo(&emisor));
  EXPECT_TRUE(emisor.MP->isChecked() && !emisor.MS->isEnabled() && !emisor.AMBOS->isEnabled());
  gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eNORTE -iPUEST");
  CERETITU reporte;
  EXPECT_EQ(reporte.Entidad->dep_emi->text() + reporte.Entidad->Sucursal->text(), "ALDEBNORTE");
  EXPECT_FALSE(reporte.Entidad->dep_emi->isEnabled());
  EXPECT_TRUE(reporte.Entidad->Sucursal->isEnabled());
  EXPECT_TRUE(reporte.AMBOS->isChecked());
  EncoleVacio();
  CENTRECE carta;
  EXPECT_EQ(carta.Entidad->Sucursal->text(), "NORTE");
  EXPECT_FALSE(carta.Entidad->Sucursal->isEnabled());
}

// Leaving a known depositant puts its code into the branch; an unknown one empties both.
TEST_F(EntidadPorTipo, SalidaDelCodigo) {
  gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
  CERETITU p;
  p.Entidad->dep_emi->setText("depal");
  EncoleValor("DEPAL");
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(p.Entidad->dep_emi, &sale);
  EXPECT_EQ(Lotes().back(), "select nem_dep from marbo..CEDEPOSI where nem_dep  = 'DEPAL'");
  EXPECT_EQ(p.Entidad->Sucursal->text(), "DEPAL");
  p.Entidad->dep_emi->setText("NADIE");
  EncoleVacio();
  QApplication::sendEvent(p.Entidad->dep_emi, &sale);
  EXPECT_EQ(p.Entidad->dep_emi->text() + p.Entidad->Sucursal->text(), "");
  EXPECT_EQ(mensajes_.Cajas().back().titulo + "|" + mensajes_.Cajas().back().texto, "Sentoria| Depositante no Existe !");
}

// The issuer and the branch are looked up in the session's working database.
TEST_F(EntidadPorTipo, EmisorYSucursalSinNombrarLaBase) {
  gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
  CERETITU p;
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  p.Entidad->dep_emi->setText("DEPAL");
  p.Entidad->Sucursal->setText("norte");
  EncoleVacio();
  QApplication::sendEvent(p.Entidad->Sucursal, &sale);
  EXPECT_EQ(Lotes().back(), "select nem_dep from CEDEPOSI where nem_dep  = 'DEPAL' and nem_suc = 'NORTE'");
  EXPECT_EQ(p.Entidad->Sucursal->text(), "");
  EXPECT_EQ(mensajes_.Cajas().back().texto, " Sucursal no Corresponde al Depositante !");
  p.Entidad->ElijaEmisor();
  p.Entidad->dep_emi->setText("fenix");
  EncoleValor("FENIX");
  QApplication::sendEvent(p.Entidad->dep_emi, &sale);
  EXPECT_EQ(Lotes().back(), "select nem_emi from CEMISORE where nem_emi = 'FENIX'");
  EXPECT_EQ(p.Entidad->dep_emi->text(), "FENIX");
  p.Entidad->dep_emi->setText("NADIE");
  EncoleVacio();
  QApplication::sendEvent(p.Entidad->dep_emi, &sale);
  EXPECT_EQ(p.Entidad->dep_emi->text(), "");
  EXPECT_EQ(mensajes_.Cajas().back().texto, " Emisor no Existe !");
}

}  // namespace ceretitu_test_cpp
