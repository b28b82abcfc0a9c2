// The title-typing screen on the scripted connection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "local/capture/CETITULO.h"
#include "local/capture/GlobalesTitulos.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"

namespace {

const std::string kFecha = " exec marbo..sp_CUST_fecha_hora 103 ";
const std::string kImpuesto = "exec marbo..sp_CUST_extrae_impuesto 'F'";
const std::string kOperacion =
    "select p.num_ope, p.pue_ven, p.suc_ven, e.nem_emi, i.nem_ins, convert(char(8),p.fec_ven,112), p.val_fa, "
    "p.des_tit, i.mon_ins, p.est_ope, p.sal_pen, convert(char(8),p.fec_ope,112), p.tas_fac, p.perio, p.ind_mer, "
    "convert(char(8),p.fec_int,112), p.pue_com, p.suc_com, p.nem_ava, p.precio, convert(char(8),p.fec_pla,112), "
    "p.cus_sal, p.sub_sal, p.gar_rec, p.dia_rec, p.ind_paq, p.ind_flu, p.ind_amo, i.ind_cap, i.ind_tit, i.ind_pre, "
    "i.ind_fec, i.for_puja, p.nem_lug, convert(char(8),p.fec_emi,112) from marbo..CEOPENDI p, marbo..CEINSTRU i, "
    "marbo..CEMISORE e where p.nem_ins = i.nem_ins and p.nem_emi = e.nem_emi and p.num_ope = '202601207100' and "
    "p.est_ope = '000' and p.ind_fue = '3'";
const std::string kTitulos =
    "select p.con_ope, p.can_tit, p.val_fa, p.tit_dig, e.num_tit, e.conse, convert(char(10),e.fec_ven,103), "
    "d.num_ope, p.ind_exe, p.ind_exi, p.cus_ent, p.sub_ent, p.cod_cta, p.cod_sub from marbo..CEOPEDEN p left join "
    "marbo..CETITULO e on e.num_ope = p.num_ope and e.con_ope = p.con_ope and "
    "convert(int,substring(e.num_cup,1,6))+convert(int,substring(e.num_cup,7,6)) = 0 and "
    "convert(int,substring(e.num_amo,1,6))+convert(int,substring(e.num_amo,7,6)) = 0 left join marbo..CEDETITU d "
    "on d.num_ope = p.num_ope where p.num_ope = '202601207100' order by p.con_ope, e.conse";
const std::string kGenerados =
    " select a.nem_ins from marbo..CEOPENDI a, marbo..CEINSVAL b where num_ope = '202601207100' and a.nem_emi = "
    "b.nem_emi and a.nem_ins = b.nem_ins and b.gen_tit = 'S'";

// One operation row as the load reads it; `cambios` replaces columns by their 1-based number.
std::vector<std::string> Operacion(std::vector<std::pair<int, std::string>> cambios = {}) {
  std::vector<std::string> f = {"202601207100", "ALDEB", "ALDEB", "MHAC", "TP", "20270121", "500000.00", "02", "01",
                                "000", "300000.00", "20261214", "9.2000", "4", "S", "20261021", "DEPAL", "DEPAL", "",
                                "98.50", "", "", "", "", "", "N", "N", "N", "N", "T", "N", "S", "", "DOREZ",
                                "20240111"};
  for (const auto& [c, v] : cambios) f[static_cast<std::size_t>(c - 1)] = v;
  return f;
}
std::vector<std::string> Columnas(std::size_t n) { return std::vector<std::string>(n, "c"); }

class PantallaTitulos : public pruebas::EntornoConsola {
 protected:
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  CETITULO& Abra(const QString& linea) {
    gLineaComandos = linea;
    conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "101500"}});
    conexion_->EncoleFilas({"c"}, {{"8.0000"}});
    p_ = std::make_unique<CETITULO>();
    antes_ = conexion_->Lotes().size();
    return *p_;
  }
  std::vector<std::string> Nuevos() {
    const auto& l = conexion_->Lotes();
    std::vector<std::string> r(l.begin() + static_cast<long>(antes_), l.end());
    antes_ = l.size();
    return r;
  }
  std::vector<QString> Textos() const { return mensajes_.Textos(); }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static std::vector<QString> Fila(const plataforma::Cuadricula* g, int f) {
    std::vector<QString> t;
    for (int c = 0; c < g->CantidadColumnas(); ++c) t.push_back(g->Texto(f, c));
    return t;
  }
  // The ALDEB operation of 5 titles with 2 typed, loaded by a depositant user.
  CETITULO& CargueTipeada() {
    CETITULO& p = Abra("-uCORREDOR -tALDEB -eALDEB -iPUEST");
    conexion_->EncoleFilas(Columnas(35), {Operacion()});
    conexion_->EncoleFilas(Columnas(14), {{"1", "5", "100000.00", "2", "000000507101", "1", "21/01/2027",
                                           "202601207100", "N", "S", "CUSLI", "CUSLI", "000", "112"},
                                          {"1", "5", "100000.00", "2", "000000507102", "2", "21/01/2027",
                                           "202601207100", "N", "S", "CUSLI", "CUSLI", "000", "112"}});
    p.NUM_MOV->setText("202601207100");
    Salga(p.NUM_MOV);
    return p;
  }

  std::unique_ptr<CETITULO> p_;
  std::size_t antes_ = 0;
};

TEST_F(PantallaTitulos, AperturaSegunTipoDeEmpresa) {
  const struct {
    const char* linea;
    const char* vendedor;
    const char* emisor;
    bool numero, encabezado, puesto, emisorMarcado;
  } casos[] = {
      {"-uCORREDOR -tALDEB -eALDEB -iPUEST", "ALDEB", "", true, false, true, false},
      {"-uEMISOR -tFENIX -eFENIX -iEMISO", "", "FENIX", true, false, false, true},
      {"-uOPERADOR -tKTL -eKTL -iBOLSA", "", "", false, true, false, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    CETITULO& p = Abra(k.linea);
    EXPECT_EQ(p.windowTitle(), "Digitación de Títulos y Cupones");
    EXPECT_EQ(std::vector<std::string>(conexion_->Lotes().end() - 2, conexion_->Lotes().end()),
              (std::vector<std::string>{kFecha, kImpuesto}));
    EXPECT_EQ(p.VENDEDOR->text(), k.vendedor);
    EXPECT_EQ(p.SUCURSAL->text(), k.vendedor);
    EXPECT_EQ(p.NEM_EMI->text(), k.emisor);
    EXPECT_EQ(gDepositanteTitulos, QString(k.vendedor) + k.emisor);
    EXPECT_EQ(p.NUM_MOV->isEnabled(), k.numero);
    EXPECT_EQ(p.VENDEDOR->isEnabled(), k.encabezado);
    EXPECT_EQ(p.PUE_EMI->isEnabled(), k.encabezado);
    EXPECT_EQ(p.PUESTO->isChecked(), k.puesto);
    EXPECT_EQ(p.EMISOR->isChecked(), k.emisorMarcado);
    EXPECT_EQ(p.FechaHoy, "14/12/2026");
    EXPECT_EQ(p.TasaImpuesto, ModUtil::NumeroDecimal(8));
    EXPECT_FALSE(p.frame1->isVisibleTo(&p));
    EXPECT_FALSE(p.frame->isVisibleTo(&p));
    for (QPushButton* b : {p.CONSECUTIVOS, p.Titulos, p.Titucupones, p.BORRA_AMORT, p.CmdImprimir})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(p.CmdAceptar->toolTip(), "Aceptar");
    EXPECT_EQ(p.Titulos->toolTip(), "Incluye titulos y cupones  consecutivos");
  }
}

// Exact decimals: the first twenty add up to 4.54 and all sixty to 100.
TEST_F(PantallaTitulos, TablaAmortizacionSumaCien) {
  CETITULO& p = Abra("-uOPERADOR -tKTL -eKTL -iBOLSA");
  ModUtil::NumeroDecimal veinte, todas;
  for (int i = 1; i <= 60; ++i) {
    if (i <= 20) veinte += p.TablaAmortizacion[static_cast<std::size_t>(i)];
    todas += p.TablaAmortizacion[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(veinte.Texto(), "4.54");
  EXPECT_EQ(todas, ModUtil::NumeroDecimal(100));
  EXPECT_EQ(p.TablaAmortizacion[60].Texto(), "3.69");
}

TEST_F(PantallaTitulos, SinImpuestoLaTasaEsCero) {
  gLineaComandos = "-uOPERADOR -tKTL -eKTL -iBOLSA";
  conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "101500"}});
  conexion_->EncoleFilas({"c"}, {});
  CETITULO p;
  EXPECT_TRUE(p.TasaImpuesto.EsCero());
}

// Two typed titles of five: they, then three rows to type with empty number, sequence and
// recorded number.
TEST_F(PantallaTitulos, CargaTitulosTipeadosYFilasPorTipear) {
  CETITULO& p = CargueTipeada();
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kOperacion, kTitulos, kGenerados}));
  EXPECT_EQ(Textos(), std::vector<QString>{});
  EXPECT_EQ(p.NUM_MOV->text(), "202601207100");
  EXPECT_EQ(p.NEM_INS->text(), "TP");
  EXPECT_EQ(p.VAL_FA->text(), "500,000.00");
  EXPECT_EQ(p.FEC_VEN->text(), "21/01/2027");
  EXPECT_TRUE(p.MARBO->isChecked());
  EXPECT_EQ(p.grabado, 1);
  EXPECT_EQ(p.tas_fac, "9.2000");
  EXPECT_EQ(p.fec_pla, "01/01/1900");
  EXPECT_EQ(p.FechaPeriodo, "21/10/2026");
  EXPECT_FALSE(p.AMORT->isEnabled());
  EXPECT_TRUE(p.CUPON->isEnabled());
  ASSERT_EQ(p.PRINCIPAL->CantidadFilas(), 5);
  EXPECT_EQ(Fila(p.PRINCIPAL, 1),
            (std::vector<QString>{"000000507102", "100000.00", "21/01/2027", "9.2000", "4", "1", "2", "N", "S",
                                  "CUSLI", "CUSLI", "000", "112", "000000507102"}));
  for (int f = 2; f < 5; ++f)
    EXPECT_EQ(Fila(p.PRINCIPAL, f), (std::vector<QString>{"", "100000.00", "21/01/2027", "9.2000", "4", "1", "", "N",
                                                          "S", "CUSLI", "CUSLI", "000", "112", ""}));
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 0);
  EXPECT_TRUE(p.BORRA_TODO->isEnabled());
}

}  // namespace
