// The title-typing screen on the scripted connection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "local/capture/CETITULO.h"
#include "local/capture/GlobalesTitulos.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"

namespace cetitulo_test_cpp {

// The tests drive the CETITULO form against a scripted connection. Answers are queued in the order
// the form will ask for them, a handler is called or a focus-out event is sent, and the batches
// sent, the boxes recorded and the grids are compared as text. PantallaTitulos opens the form and
// loads an operation in titles mode, GrabarTitulos adds a row ready to save, and LineasCupon loads
// the mode with one row per coupon line. The queue and the batch log are shared by the forms
// opened within one test, so an answer too many or too few shifts the ones after it.
const std::string kFecha = " exec marbo..sp_CUST_fecha_hora 103 ";
const std::string kImpuesto = "exec marbo..sp_CUST_extrae_impuesto 'F'";
// The select list has 35 columns, and Operacion() below gives its values in the same order, so a
// column added here needs a value there. The filter on est_ope '000' is why an operation that is
// not pending comes back as no row at all.
const std::string kOperacion =
    "select p.num_ope, p.pue_ven, p.suc_ven, e.nem_emi, i.nem_ins, convert(char(8),p.fec_ven,112), p.val_fa, "
    "p.des_tit, i.mon_ins, p.est_ope, p.sal_pen, convert(char(8),p.fec_ope,112), p.tas_fac, p.perio, p.ind_mer, "
    "convert(char(8),p.fec_int,112), p.pue_com, p.suc_com, p.nem_ava, p.precio, convert(char(8),p.fec_pla,112), "
    "p.cus_sal, p.sub_sal, p.gar_rec, p.dia_rec, p.ind_paq, p.ind_flu, p.ind_amo, i.ind_cap, i.ind_tit, i.ind_pre, "
    "i.ind_fec, i.for_puja, p.nem_lug, convert(char(8),p.fec_emi,112) from marbo..CEOPENDI p, marbo..CEINSTRU i, "
    "marbo..CEMISORE e where p.nem_ins = i.nem_ins and p.nem_emi = e.nem_emi and p.num_ope = '202601207100' and "
    "p.est_ope = '000' and p.ind_fue = '3'";
// The title's own row is the one whose coupon and amortization numbers are zero. Each twelve-digit
// number is converted in two halves of six digits, since the whole would overflow a SQL int. The
// left join keeps an operation line without titles, which then arrives with blank title columns.
const std::string kTitulos =
    "select p.con_ope, p.can_tit, p.val_fa, p.tit_dig, e.num_tit, e.conse, convert(char(10),e.fec_ven,103), "
    "d.num_ope, p.ind_exe, p.ind_exi, p.cus_ent, p.sub_ent, p.cod_cta, p.cod_sub from marbo..CEOPEDEN p left join "
    "marbo..CETITULO e on e.num_ope = p.num_ope and e.con_ope = p.con_ope and "
    "convert(int,substring(e.num_cup,1,6))+convert(int,substring(e.num_cup,7,6)) = 0 and "
    "convert(int,substring(e.num_amo,1,6))+convert(int,substring(e.num_amo,7,6)) = 0 left join marbo..CEDETITU d "
    "on d.num_ope = p.num_ope where p.num_ope = '202601207100' order by p.con_ope, e.conse";
// Whether a row comes back is what counts: a row means the instrument generates its own titles,
// and an empty answer lets the load finish with deletion enabled.
const std::string kGenerados =
    " select a.nem_ins from marbo..CEOPENDI a, marbo..CEINSVAL b where num_ope = '202601207100' and a.nem_emi = "
    "b.nem_emi and a.nem_ins = b.nem_ins and b.gen_tit = 'S'";

// One operation row as the load reads it; `cambios` replaces columns by their 1-based number.
std::vector<std::string> Operacion(std::vector<std::pair<int, std::string>> cambios = {}) {
  // The figures agree with each other: 500000.00 of face value is five titles of 100000.00, and
  // the 300000.00 still pending is the three not yet typed in the usual load.
  std::vector<std::string> f = {"202601207100", "ALDEB", "ALDEB", "MHAC", "TP", "20270121", "500000.00", "02", "01",
                                "000", "300000.00", "20261214", "9.2000", "4", "S", "20261021", "DEPAL", "DEPAL", "",
                                "98.50", "", "", "", "", "", "N", "N", "N", "N", "T", "N", "S", "", "DOREZ",
                                "20240111"};
  // The number is the position in the select list counted from 1, so {15, "P"} writes index 14,
  // which is ind_mer. Nothing checks the range; it has to stay between 1 and 35.
  for (const auto& [c, v] : cambios) f[static_cast<std::size_t>(c - 1)] = v;
  return f;
}
// The headings are all the same text, so a row queued with them can be told apart only by
// position, and its cells must follow the order of the select list.
std::vector<std::string> Columnas(std::size_t n) { return std::vector<std::string>(n, "c"); }

// Owns the form under test and a mark in the connection's log of batches. Abra sets the mark after
// the form has opened and Nuevos moves it on, so a test compares just what its last action sent.
class PantallaTitulos : public pruebas::EntornoConsola {
 protected:
  // The form is destroyed before the base class takes down its own set-up. Left to the member's
  // destructor it would live on past TearDown, because googletest destroys the fixture afterwards.
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  // Opens a form for the user and company given in the command line text, which has to be in place
  // before the constructor runs. The reference returned is valid until the next call, which
  // replaces the form.
  CETITULO& Abra(const QString& linea) {
    gLineaComandos = linea;
    // The constructor sends two batches, the date and then the tax, so these two answers must be
    // queued before it and in this order. They fix today as 14/12/2026 and the tax rate as 8.
    conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "101500"}});
    conexion_->EncoleFilas({"c"}, {{"8.0000"}});
    // The new form is built before the assignment destroys the old one, so for a moment both
    // exist. From here on, references from an earlier call dangle.
    p_ = std::make_unique<CETITULO>();
    antes_ = conexion_->Lotes().size();
    return *p_;
  }
  // Returns the batches sent since the mark and moves the mark to the end, so a second call
  // straight after gives an empty list. Tests also call it and drop the result, to forget the
  // batches of their preparation.
  std::vector<std::string> Nuevos() {
    const auto& l = conexion_->Lotes();
    std::vector<std::string> r(l.begin() + static_cast<long>(antes_), l.end());
    antes_ = l.size();
    return r;
  }
  std::vector<QString> Textos() const { return mensajes_.Textos(); }
  // Runs the box's leaving code without needing a real window or focus: sendEvent delivers at
  // once, so the handler has finished when this returns. The event can live on the stack because
  // sendEvent does not take ownership. The application's focus widget does not change.
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  // Reads the stored text of the cells, not the text painted. The two differ in titles mode, where
  // a stored 5001 is displayed as 000000005001.
  static std::vector<QString> Fila(const plataforma::Cuadricula* g, int f) {
    std::vector<QString> t;
    for (int c = 0; c < g->CantidadColumnas(); ++c) t.push_back(g->Texto(f, c));
    return t;
  }
  // The ALDEB operation of 5 titles with 2 typed, loaded by a depositant user.
  CETITULO& CargueTipeada() {
    // Queues two answers for a load that sends three batches: the third, kGenerados, gets none and
    // so finds no generated titles. Today's user is from ALDEB, the seller in the operation row,
    // so the ownership check passes.
    CETITULO& p = Abra("-uCORREDOR -tALDEB -eALDEB -iPUEST");
    conexion_->EncoleFilas(Columnas(35), {Operacion()});
    conexion_->EncoleFilas(Columnas(14), {{"1", "5", "100000.00", "2", "000000507101", "1", "21/01/2027",
                                           "202601207100", "N", "S", "CUSLI", "CUSLI", "000", "112"},
                                          {"1", "5", "100000.00", "2", "000000507102", "2", "21/01/2027",
                                           "202601207100", "N", "S", "CUSLI", "CUSLI", "000", "112"}});
    // Setting the text sends nothing; the load starts when the box is left.
    p.NUM_MOV->setText("202601207100");
    Salga(p.NUM_MOV);
    return p;
  }

  std::unique_ptr<CETITULO> p_;
  std::size_t antes_ = 0;
};

// The three kinds of company decide how much of the header is filled in. A depositant gets its
// seller and branch, an issuer gets its own code, and both can go straight to the operation
// number. The exchange starts with an open header and a closed number box, since it must first
// choose an owner.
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
    // Read from the log directly, because Abra has already moved the mark past the opening
    // batches. The last two are taken since the log also holds those of the earlier cases.
    EXPECT_EQ(std::vector<std::string>(conexion_->Lotes().end() - 2, conexion_->Lotes().end()),
              (std::vector<std::string>{kFecha, kImpuesto}));
    EXPECT_EQ(p.VENDEDOR->text(), k.vendedor);
    EXPECT_EQ(p.SUCURSAL->text(), k.vendedor);
    EXPECT_EQ(p.NEM_EMI->text(), k.emisor);
    // At most one of the two codes is filled in each case, so joining them gives the owner
    // expected, or an empty text for the exchange.
    EXPECT_EQ(gDepositanteTitulos, QString(k.vendedor) + k.emisor);
    EXPECT_EQ(p.NUM_MOV->isEnabled(), k.numero);
    EXPECT_EQ(p.VENDEDOR->isEnabled(), k.encabezado);
    EXPECT_EQ(p.PUE_EMI->isEnabled(), k.encabezado);
    EXPECT_EQ(p.PUESTO->isChecked(), k.puesto);
    EXPECT_EQ(p.EMISOR->isChecked(), k.emisorMarcado);
    EXPECT_EQ(p.FechaHoy, "14/12/2026");
    EXPECT_EQ(p.TasaImpuesto, ModUtil::NumeroDecimal(8));
    // The form is never shown here, so isVisible would be false whatever the frame's state.
    // isVisibleTo asks whether the frame would appear if the form did.
    EXPECT_FALSE(p.frame1->isVisibleTo(&p));
    EXPECT_FALSE(p.frame->isVisibleTo(&p));
    for (QPushButton* b : {p.CONSECUTIVOS, p.Titulos, p.Titucupones, p.BORRA_AMORT})
      EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(p.CmdImprimir->isEnabled());
    EXPECT_EQ(p.CmdAceptar->toolTip(), "Aceptar");
    EXPECT_EQ(p.Titulos->toolTip(), "Incluye titulos y cupones  consecutivos");
  }
}

// The print button shows the typed-titles report modally.
TEST_F(PantallaTitulos, ImprimirAbreElReporte) {
  CETITULO& p = Abra("-uOPERADOR -tKTL -eKTL -iBOLSA");
  const auto lotes = conexion_->Lotes().size();
  p.CmdImprimir->click();
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{QStringLiteral("CERETITU")});
  // Opening the report must not send anything on this connection, so the count taken before the
  // click stays the same.
  EXPECT_EQ(conexion_->Lotes().size(), lotes);
}

// Exact decimals: the first twenty add up to 4.54 and all sixty to 100.
TEST_F(PantallaTitulos, TablaAmortizacionSumaCien) {
  CETITULO& p = Abra("-uOPERADOR -tKTL -eKTL -iBOLSA");
  ModUtil::NumeroDecimal veinte, todas;
  // The table is read from 1 to 60, leaving index 0 out, so that the index matches the number of
  // the row.
  for (int i = 1; i <= 60; ++i) {
    if (i <= 20) veinte += p.TablaAmortizacion[static_cast<std::size_t>(i)];
    todas += p.TablaAmortizacion[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(veinte.Texto(), "4.54");
  EXPECT_EQ(todas, ModUtil::NumeroDecimal(100));
  EXPECT_EQ(p.TablaAmortizacion[60].Texto(), "3.69");
}

// Builds the form on its own instead of through Abra, which always queues a rate of 8. Here the
// tax batch is answered with no rows, and the rate must come out as zero instead of failing the
// opening. The local form is gone before TearDown.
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
  // The order matters to the answers queued: the operation first, then its titles, then the check
  // for generated titles. The last one is sent even though nothing was queued for it.
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kOperacion, kTitulos, kGenerados}));
  EXPECT_EQ(Textos(), std::vector<QString>{});
  EXPECT_EQ(p.NUM_MOV->text(), "202601207100");
  EXPECT_EQ(p.NEM_INS->text(), "TP");
  EXPECT_EQ(p.VAL_FA->text(), "500,000.00");
  // The face value box holds the largest amount whole.
  EXPECT_TRUE(p.VAL_FA->property("cajaMonto").toBool());
  // The width is measured with the box's own font, so the check holds whatever font the test
  // machine uses.
  EXPECT_GT(p.VAL_FA->minimumWidth(), p.VAL_FA->fontMetrics().horizontalAdvance(QStringLiteral("-12,345,678,901,234.56")));
  EXPECT_EQ(p.FEC_VEN->text(), "21/01/2027");
  EXPECT_TRUE(p.MARBO->isChecked());
  EXPECT_EQ(p.grabado, 1);
  EXPECT_EQ(p.tas_fac, "9.2000");
  // The operation row has this date blank, and the form turns it into 01/01/1900, the value the
  // save later sends as @fec_pla.
  EXPECT_EQ(p.fec_pla, "01/01/1900");
  EXPECT_EQ(p.FechaPeriodo, "21/10/2026");
  EXPECT_FALSE(p.AMORT->isEnabled());
  EXPECT_TRUE(p.CUPON->isEnabled());
  ASSERT_EQ(p.PRINCIPAL->CantidadFilas(), 5);
  // The rate 9.2000 and the periodicity 4 come from the operation row, the rest from the title
  // row. The last column repeats the title number as it was recorded; that column is what tells a
  // saved title from one just typed.
  EXPECT_EQ(Fila(p.PRINCIPAL, 1),
            (std::vector<QString>{"000000507102", "100000.00", "21/01/2027", "9.2000", "4", "1", "2", "N", "S",
                                  "CUSLI", "CUSLI", "000", "112", "000000507102"}));
  // The rows still to type copy the value, maturity and custody data of the line, so just the
  // number is left to enter. Their sequence and recorded number stay blank until the title is
  // saved.
  for (int f = 2; f < 5; ++f)
    EXPECT_EQ(Fila(p.PRINCIPAL, f), (std::vector<QString>{"", "100000.00", "21/01/2027", "9.2000", "4", "1", "", "N",
                                                          "S", "CUSLI", "CUSLI", "000", "112", ""}));
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 0);
  EXPECT_TRUE(p.BORRA_TODO->isEnabled());
}

const std::string kInicio = "begin transaction";
const std::string kConfirme = "commit transaction";
// The test on @@trancount lets the rollback be sent after any failure: if the server has already
// ended the transaction, a bare rollback would raise an error of its own.
const std::string kDeshaga = "if @@trancount > 0 rollback transaction";
const std::string kIsin = "exec marbo..sp_CUST_GeneraIsinTitulo 'CORREDOR','CETITULO','VORTA','ALDEB','202601207100'";
// Asked after the commit to learn the sequence the server gave the new title. The zero coupon and
// amortization numbers select the title itself and not its coupons. The line number 1 of the grid
// goes as '001'.
const std::string kConse =
    "select conse from marbo..CETITULO where num_ope = '202601207100' and con_ope = '001' and num_tit = "
    "'000000507103' and num_cup = '000000000000' and num_amo = '000000000000'";
// The 'T' matches titles mode; the coupon-line tests expect the same call with 'C'.
const std::string kSaldo = "execute marbo..sp_Calcula_Saldo '202601207100','T','N',null,'N'";

// The text must match to the space, including the double ones. Dates go as month/day/year, so the
// grid's 21/01/2027 becomes 01/21/2027. Blank texts such as nem_ava go as null, while the blank
// gar_rec goes as 0. The parameter is the number the title was recorded under before, twelve zeros
// for a new one.
std::string LlamadaTitulo(const std::string& numAnt = "000000000000") {
  return "execute marbo..sp_Encabezado @num_ope = '202601207100',@pue_ven = 'ALDEB',@suc_ven = 'ALDEB',"
         "@nem_emi = 'MHAC',@nem_ins = 'TP',@pue_com = 'DEPAL',@suc_com = 'DEPAL',@nem_ava = null,"
         "@tas_fac = 9.2000,@precio  = 98.50,@perio   = 4,@fec_pla = '01/01/1900',@mon_liq = '01',@cus_sal = null,"
         "@sub_sal = null,@gar_rec = 0,@dia_rec = null,@ind_paq = 'N',@ind_flu = 'N',@ind_amo = 'N',"
         "@des_tit = '02',@ind_dev = 'N',@por_pre = 0,@nem_lug = 'DOREZ',@fec_int = '10/21/2026',@can_amo = 0,"
         "@fec_pri = null,@fec_emi = '01/11/2024',@num_tit = '000000507103',@num_amo = '000000000000',"
         "@num_cup = '000000000000',@con_ope = '001',@fec_ven = '01/21/2027',@val_fa  = 100000.00,"
         "@con_dev = '000',@ind_exi = 'S',@ind_exe = 'S',@cus_ent = 'CUSLI',@sub_ent = 'CUSLI',@cod_cta = '000',"
         "@cod_sub = '112',@ind_ext = null,@ind_imp = '0',@num_ent = '0000000000',@num_lot = '0000000000',"
         "@nom_rep = '',@nom_rev = '',@nom_cus = '',@est_tit = '000',@grabado = 1,@num_ant = '" + numAnt +
         "',@argt = 'ALDEB',@usuario = 'CORREDOR'";
}

// The @vec_ arguments are fixed-width fields joined without separators: 12 digits per coupon
// number, 3 per sequence, 10 characters per date, 18 per amount and 1 for the indicator. Two
// coupons therefore give 24, 6, 20, 36 and 2 characters, and @cuantos says how many fields to
// read.
std::string LoteCupones(const std::string& cup, const std::string& con, const std::string& fec,
                        const std::string& val, const std::string& exi, int cuantos) {
  return "execute marbo..sp_CUPONES @num_ope = '202601207100',@num_tit = '000000507103',@vec_cup = '" + cup +
         "',@con_ope = '001',@vec_con = '" + con + "',@vec_fec = '" + fec + "',@vec_val = '" + val +
         "',@vec_exi = '" + exi + "',@ind_exe = 'S',@cus_ent = 'CUSLI',@sub_ent = 'CUSLI',@cod_cta = '000',"
         "@cod_sub = '112',@cuantos = " + std::to_string(cuantos) +
         ",@nem_emi = 'MHAC',@nem_ins = 'TP',@argt = 'ALDEB',@usuario = 'CORREDOR'";
}

// Adds to the load a row ready to be saved and the queue of answers for a complete save.
class GrabarTitulos : public PantallaTitulos {
 protected:
  // The loaded operation with a title number typed in the first row still to type.
  CETITULO& Prepare() {
    // Row 2 is the first of the three without a recorded number, as rows 0 and 1 hold the two
    // titles already typed.
    CETITULO& p = CargueTipeada();
    p.PRINCIPAL->FijeFilaActual(2, 0);
    // Typed short on purpose: the save has to send it as 000000507103.
    p.PRINCIPAL->FijeTexto(2, CETITULO::kNumTit, "507103");
    // The load left an N here. With the cell blank, the tests can see that the save sends S and
    // writes it back into the grid once committed.
    p.PRINCIPAL->FijeTexto(2, CETITULO::kIndExe, "");
    // An empty coupon grid lets each test decide exactly which rows are sent, and dropping the
    // load's batches leaves Nuevos with those of the save.
    p.CUPON->Limpie();
    Nuevos();
    return p;
  }
  static void Cupones(CETITULO& p, int n) {
    // The maturity of 21/04/2027 is later than the scripted today, 14/12/2026, so these rows pass
    // the check on expired coupons. The numbers run from 1 and are unpadded, as a user would type
    // them.
    for (int i = 0; i < n; ++i)
      p.CUPON->AgregueFila({QString::number(i + 1), "2300.00", "21/04/2027", "S"});
  }
  // Queues the answers in the order the save consumes them. `lotes` must be the number of coupon
  // and amortization batches, or the later answers reach the wrong statement. `nuevo` adds the
  // answer with the sequence, which is asked for when the title is recorded for the first time.
  void EncoleGrabacion(const std::string& saldo, int lotes, bool nuevo = true) {
    EncoleVacio();                               // begin
    conexion_->EncoleFilas({"c"}, {{"0"}});      // the title call
    for (int i = 0; i < lotes; ++i) EncoleVacio();
    EncoleVacio();                               // commit
    if (nuevo) conexion_->EncoleFilas({"conse"}, {{"3"}});
    conexion_->EncoleFilas({"c"}, {{"0"}});      // ISIN
    // A balance other than zero keeps the operation on screen after the save; a zero would clear
    // the form and with it the cells the tests go on to check.
    conexion_->EncoleFilas({"c"}, {{saldo}});    // balance
  }
};

// The whole save of a title with one coupon: the call, the batch, the ISIN request, the balance
// and the cursor on the next row.
TEST_F(GrabarTitulos, TituloConUnCupon) {
  CETITULO& p = Prepare();
  Cupones(p, 1);
  // Number and position are made to differ: the coupon is number 2 but the first row, so the batch
  // must carry 000000000002 with sequence 000.
  p.CUPON->FijeTexto(0, CETITULO::kNumCup, "000000000002");
  EncoleGrabacion("200000.00", 1);
  p.CmdAceptar_Click();
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kInicio, LlamadaTitulo(),
                                                LoteCupones("000000000002", "000", "04/21/2027", "000000000002300.00",
                                                            "S", 1),
                                                kConfirme, kConse, kIsin, kSaldo}));
  EXPECT_EQ(Textos(), std::vector<QString>{" Operación queda con saldo pendiente de: 200,000.00"});
  EXPECT_EQ(mensajes_.Cajas().back().titulo, "VORTA");
  EXPECT_EQ(p.PRINCIPAL->Texto(2, CETITULO::kTitDig), "000000507103");
  EXPECT_EQ(p.PRINCIPAL->Texto(2, CETITULO::kIndExe), "S");
  // The 3 is the answer queued for the sequence query, so the cell comes from the server and not
  // from counting rows.
  EXPECT_EQ(p.PRINCIPAL->Texto(2, CETITULO::kConse), "3");
  EXPECT_EQ(p.BarraAvisos->TextoPanel(1), "Título 000000507103 grabado con 1 cupón(es) y 0 amortización(es)");
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 3);
  // Moving on to the next title starts its coupons afresh with one blank row, the indicator
  // already set to S.
  ASSERT_EQ(p.CUPON->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"", "", "", "S"}));
  // Saved again: the number it was recorded under goes along.
  p.PRINCIPAL->FijeFilaActual(2, 0);
  p.CUPON->Limpie();
  EncoleGrabacion("200000.00", 0, false);
  p.CmdAceptar_Click();
  const auto otra = Nuevos();
  // One batch fewer than a first save without coupons: begin, the call, commit, the ISIN request
  // and the balance, without the sequence query.
  ASSERT_EQ(otra.size(), 5u);
  EXPECT_EQ(otra[1], LlamadaTitulo("000000507103"));
}

// Batches of twenty, numbered in the order sent.
TEST_F(GrabarTitulos, CuponesEnLotesDeVeinte) {
  // The sizes are the ones expected per batch. 45 coupons go as 20 and then the remaining 25, 21
  // as 20 and 1, and with no coupons there is no coupon batch at all.
  const struct {
    int cupones;
    std::vector<int> lotes;
  } casos[] = {{45, {20, 25}}, {20, {20}}, {21, {20, 1}}, {1, {1}}, {0, {}}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.cupones);
    CETITULO& p = Prepare();
    Cupones(p, k.cupones);
    EncoleGrabacion("200000.00", static_cast<int>(k.lotes.size()));
    p.CmdAceptar_Click();
    const auto lotes = Nuevos();
    // The six fixed batches are begin, the title call, commit, the sequence query, the ISIN
    // request and the balance.
    ASSERT_EQ(lotes.size(), 6 + k.lotes.size());
    int desde = 0;
    for (std::size_t i = 0; i < k.lotes.size(); ++i) {
      std::string cup, con, fec, val, exi;
      for (int r = desde; r < desde + k.lotes[i]; ++r) {
        char n[16];
        // Row r carries coupon number r + 1 and sequence r, and both run on from one batch to the
        // next: the second batch of 45 coupons starts with 000000000021 and 020. The buffer of 16
        // holds the twelve digits and the terminator.
        std::snprintf(n, sizeof n, "%012d", r + 1);
        cup += n;
        std::snprintf(n, sizeof n, "%03d", r);
        con += n;
        fec += "04/21/2027";
        val += "000000000002300.00";
        exi += "S";
      }
      // Indexes 0 and 1 are begin and the title call, so the coupon batches start at 2. The commit
      // has to follow the last of them, which keeps title and coupons in one transaction.
      EXPECT_EQ(lotes[2 + i], LoteCupones(cup, con, fec, val, exi, k.lotes[i]));
      desde += k.lotes[i];
    }
    EXPECT_EQ(lotes[2 + k.lotes.size()], kConfirme);
  }
}

// Only complete rows go, numbered as sent: an incomplete row does not push out the last one.
TEST_F(GrabarTitulos, AmortizacionesSoloFilasCompletas) {
  CETITULO& p = Prepare();
  // The load of this operation leaves the amortization grid disabled, so the test opens it before
  // adding rows.
  p.AMORT->setEnabled(true);
  p.AMORT->AgregueFila({"1", "50000.00", "21/01/2026"});
  p.AMORT->AgregueFila({"2", "", "21/01/2026"});
  p.AMORT->AgregueFila({"3", "50000.00", "21/01/2027"});
  EncoleGrabacion("200000.00", 1);
  p.CmdAceptar_Click();
  const auto lotes = Nuevos();
  ASSERT_EQ(lotes.size(), 7u);
  // The two counts differ: @can_amo is 3, the rows in the grid, while @cuantos in the batch is 2,
  // the rows complete enough to send. The numbers 1 and 3 are kept as typed, but the sequences
  // close up to 000 and 001.
  EXPECT_NE(lotes[1].find(",@can_amo = 3,"), std::string::npos);
  EXPECT_EQ(lotes[2],
            "execute marbo..sp_AMORTIZA @num_ope = '202601207100',@num_tit = '000000507103',"
            "@vec_amo = '000000000001000000000003',@con_ope = '001',@vec_con = '000001',"
            "@vec_fec = '01/21/202601/21/2027',@vec_val = '000000000050000.00000000000050000.00',@ind_exe = 'S',"
            "@cus_ent = 'CUSLI',@sub_ent = 'CUSLI',@cod_cta = '000',@cod_sub = '112',@cuantos = 2,"
            "@nem_emi = 'MHAC',@nem_ins = 'TP',@argt = 'ALDEB',@usuario = 'CORREDOR'");
}

// A number already in custody undoes the call and resets the screen; a server error undoes it
// and leaves the screen as it was.
TEST_F(GrabarTitulos, DuplicadoYErrorDeshacenTodo) {
  CETITULO& p = Prepare();
  Cupones(p, 1);
  EncoleVacio();
  // The title call answers with a code: 0 lets the save go on, and 100 means the number is already
  // held.
  conexion_->EncoleFilas({"c"}, {{"100"}});
  p.CmdAceptar_Click();
  // The reset reads the form's values again.
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kInicio, LlamadaTitulo(), kDeshaga, kFecha, kImpuesto}));
  EXPECT_EQ(Textos(), std::vector<QString>{" Este título ya está en la Custodia de la Sentoria, puede tratarse de "
                                           "un título DUPLICADO, Comunicarse con el Director de la Central."});
  EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbQuestion);
  EXPECT_EQ(p.PRINCIPAL->CantidadFilas(), 0);

  // A second form replaces the first, so p must not be used from here on.
  CETITULO& q = Prepare();
  Cupones(q, 1);
  EncoleVacio();
  conexion_->EncoleFilas({"c"}, {{"0"}});
  // Queued third, the error reaches the coupon batch: begin and the title call succeed first. That
  // gives the four batches expected, the last being the rollback.
  conexion_->EncoleMensaje(50000, 16, "El título no está digitado.");
  q.CmdAceptar_Click();
  const auto lotes = Nuevos();
  ASSERT_EQ(lotes.size(), 4u);
  EXPECT_EQ(lotes.back(), kDeshaga);
  EXPECT_EQ(q.PRINCIPAL->Texto(2, CETITULO::kTitDig), "");
  EXPECT_EQ(q.PRINCIPAL->Texto(2, CETITULO::kIndExe), "");  // the grid changes only once committed
  EXPECT_EQ(q.PRINCIPAL->FilaActual(), 2);
  EXPECT_EQ(q.CUPON->CantidadFilas(), 1);
  EXPECT_EQ(q.BarraAvisos->TextoPanel(1), "");  // nothing was saved
}

// Each statement of the save failing, at once or after its first result (the coupons' call
// raising after its first answer): nothing after it but the rollback, only the server's box, and
// the grid as it was.
TEST_F(GrabarTitulos, CadaSentenciaFallidaDeshaceTodo) {
  // A pointer, because each preparation builds a new form and the later lambdas must reach that
  // one instead of a destroyed one.
  CETITULO* p = nullptr;
  // The list ends at the commit. The sequence query, the ISIN request and the balance come after
  // it, when there is nothing left to roll back.
  PruebeCadaFalla(
      {},
      {kInicio, LlamadaTitulo(), LoteCupones("000000000001", "000", "04/21/2027", "000000000002300.00", "S", 1),
       kConfirme},
      [&] {
        p = &Prepare();
        Cupones(*p, 1);
      },
      [&] { p->CmdAceptar_Click(); },
      [&](const std::vector<QString>& cajas) {
        EXPECT_EQ(cajas, std::vector<QString>{kLlaveDuplicada});
        EXPECT_EQ(p->PRINCIPAL->Texto(2, CETITULO::kTitDig), "");
        EXPECT_EQ(p->PRINCIPAL->FilaActual(), 2);
        EXPECT_EQ(p->CUPON->CantidadFilas(), 1);
      });
}

TEST_F(GrabarTitulos, RevisionesAntesDeEnviar) {
  // Both cases put a good coupon first and the faulty one second, so the cursor on row 1 shows
  // that the faulty row was found. A cell with just a space counts as blank and sends the cursor
  // to column 0; 13/12/2026 is one day before the scripted today and sends it to column 2.
  const struct {
    const char* caso;
    std::vector<QString> cupon;
    const char* mensaje;
    int columna;
  } casos[] = {
      {"celda en blanco", {"1", "2300.00", " ", "S"}, "No se han digitado cupones para este título", 0},
      {"vencido", {"1", "2300.00", "13/12/2026", "S"},
       " Fecha de vencimiento del cupón no puede ser menor a la fecha de hoy", 2},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    CETITULO& p = Prepare();
    Cupones(p, 1);
    p.CUPON->AgregueFila(QStringList(k.cupon.begin(), k.cupon.end()));
    p.CmdAceptar_Click();
    // Nothing goes out, not even the begin, because the checks come before the transaction is
    // opened.
    EXPECT_EQ(Nuevos(), std::vector<std::string>{});
    EXPECT_EQ(mensajes_.Cajas().back().texto, k.mensaje);
    EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbCritical);
    EXPECT_EQ(mensajes_.Cajas().back().titulo, "Sentoria");
    EXPECT_EQ(p.CUPON->FilaActual(), 1);
    EXPECT_EQ(p.CUPON->ColumnaActual(), k.columna);
  }
  // A premium instrument without its percentage opens the premium frame.
  CETITULO& p = Prepare();
  // The operation was loaded with N here; set to S and with no percentage typed, the save stops
  // and asks for it.
  p.ind_pre = "S";
  p.CmdAceptar_Click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{});
  EXPECT_TRUE(p.frame1->isVisibleTo(&p));
  // Without periodicity the coupons are not checked; a blank title number sends nothing but
  // the cursor moves on.
  p.ind_pre = "N";
  // With periodicity 0 the incomplete coupon row added next would otherwise stop the save with a
  // box. The blank title number then makes the form move to row 3 without sending anything.
  p.perio = 0;
  p.CUPON->AgregueFila({"", "", "", "S"});
  p.PRINCIPAL->FijeTexto(2, CETITULO::kNumTit, "");
  p.CmdAceptar_Click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{});
  EXPECT_FALSE(p.frame1->isVisibleTo(&p));
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 3);
}

// The operation always belongs to seller ALDEB and issuer MHAC. In the last cases FENIX is refused
// because the issuer differs, even when ind_mer is P, while MHAC matches the issuer and is refused
// because ind_mer is S.
TEST_F(PantallaTitulos, RechazosDeLaCarga) {
  const struct {
    const char* linea;
    bool puesto;
    const char* encabezado;
    std::vector<std::pair<int, std::string>> cambios;
    bool sinFila;
    const char* mensaje;
  } casos[] = {
      {"-uCORREDOR -tALDEB -eALDEB -iPUEST", true, "ALDEB", {}, true, " Operación No se encuentra pendiente "},
      {"-uCORREDOR -tALDEB -eALDEB -iPUEST", true, "ALDEB", {{2, "BOREA"}}, false,
       " Operación No pertenece a su Depositante ó Sucursal"},
      {"-uOPERADOR -tKTL -eKTL -iBOLSA", true, "BOREA", {}, false,
       " Operación No pertenece a su Depositante ó Sucursal !"},
      {"-uOPERADOR -tKTL -eKTL -iBOLSA", false, "FENIX", {}, false, " Operación No pertenece al Emisor FENIX !"},
      {"-uOPERADOR -tKTL -eKTL -iBOLSA", false, "MHAC", {}, false, " Operación Pertenece a Mercado Secundario !"},
      {"-uEMISOR -tFENIX -eFENIX -iEMISO", false, "FENIX", {{15, "P"}}, false,
       " Operación No pertenece al Emisor FENIX !"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.mensaje);
    CETITULO& p = Abra(k.linea);
    (k.puesto ? p.PUESTO : p.EMISOR)->setChecked(true);
    (k.puesto ? p.VENDEDOR : p.NEM_EMI)->setText(k.encabezado);
    // Writing into the box from code does not run its check on leaving, so the chosen owner, which
    // that check would store, is set by hand.
    gDepositanteTitulos = k.encabezado;
    if (k.sinFila)
      conexion_->EncoleFilas(Columnas(35), {});
    else
      conexion_->EncoleFilas(Columnas(35), {Operacion(k.cambios)});
    p.NUM_MOV->setText("7100");
    p.NUM_MOV->setText("202601207100");
    Salga(p.NUM_MOV);
    // A refusal stops after the first query: the titles are never asked for. The number box is
    // emptied as well, so a new number can be typed.
    EXPECT_EQ(Nuevos(), std::vector<std::string>{kOperacion});
    EXPECT_EQ(mensajes_.Cajas().back().texto, k.mensaje);
    EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbQuestion);
    EXPECT_EQ(mensajes_.Cajas().back().titulo, "Sentoria");
    EXPECT_TRUE(p.CargaRechazada);
    EXPECT_EQ(p.NUM_MOV->text(), "");
    EXPECT_EQ(p.PRINCIPAL->CantidadFilas(), 0);
  }
}

// A short number is looked up with its leading zeros.
TEST_F(PantallaTitulos, NumeroCortoConCeros) {
  CETITULO& p = Abra("-uCORREDOR -tALDEB -eALDEB -iPUEST");
  // The empty answer makes the load end in a refusal, which does not matter here: the padding is
  // seen in the first batch sent.
  conexion_->EncoleFilas(Columnas(35), {});
  p.NUM_MOV->setText("123");
  Salga(p.NUM_MOV);
  EXPECT_NE(Nuevos().front().find("p.num_ope = '000000000123'"), std::string::npos);
}

TEST_F(PantallaTitulos, SaldoMuestraOReinicia) {
  CETITULO& p = CargueTipeada();
  conexion_->EncoleFilas({"c"}, {{"1234567.5"}});
  p.MuestreSaldo();
  EXPECT_EQ(Textos(), std::vector<QString>{" Operación queda con saldo pendiente de: 1,234,567.50"});
  EXPECT_EQ(p.PRINCIPAL->CantidadFilas(), 5);
  // A balance of zero means the operation is complete, so the form clears itself without a box.
  // The count of texts therefore stays at 1, the one from the first balance.
  conexion_->EncoleFilas({"c"}, {{"0.00"}});
  p.MuestreSaldo();
  EXPECT_EQ(Textos().size(), 1u);
  EXPECT_EQ(p.PRINCIPAL->CantidadFilas(), 0);
  EXPECT_EQ(p.NUM_MOV->text(), "");
  EXPECT_EQ(p.VENDEDOR->text(), "ALDEB");  // refilled from the user's company
}

// Leaves out the title itself, whose coupon number is zero, and the amortizations. The title is
// the one in grid row 0, where the cursor rests after the load.
const std::string kRecargaCupones =
    "select num_cup,val_fa,convert(char(10),fec_ven,103),ind_exi from marbo..CETITULO  where num_ope = "
    "'202601207100' and con_ope = '001' and num_amo='000000000000' and num_cup!='000000000000' and num_tit = "
    "'000000507101'";

// A coupon of a saved title: deleted with the title's sequence, audited, the later sequences
// lowered and the coupons read again; none left gives one blank row.
TEST_F(PantallaTitulos, BorraCuponDeTituloGrabado) {
  // The title in row 0 is recorded with sequence 1, sent as '001'. The update lowers the sequences
  // above 1, so a 3 becomes 2 and is padded again to '002'. No answer is queued, so the reload
  // finds no coupons and the grid keeps a single blank row.
  CETITULO& p = CargueTipeada();
  p.CUPON->AgregueFila({"000000000001", "2300.00", "21/10/2026", "S"});
  p.CUPON->FijeFilaActual(0, 1);
  Nuevos();
  p.BORRA_LINEA_Click();
  EXPECT_EQ(Nuevos(),
            (std::vector<std::string>{
                "delete marbo..CETITULO where num_ope = '202601207100' and num_tit = '000000507101' and "
                "num_amo='000000000000' and num_cup = '000000000001' and con_ope = '001' and conse   = '001'",
                "insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values "
                "('DORUN','CETITULO',getdate(),substring(convert(char(8),getdate(),108),1,2)+"
                "substring(convert(char(8),getdate(),108),4,2)+substring(convert(char(8),getdate(),108),7,2),"
                "'ALDEB','CORREDOR','BORRAR num_ope=''202601207100'',num_tit=''000000507101'',con_ope=''001''"
                "num_cup=''000000000001''conse=''001'' elimina un cupón ')",
                "update marbo..CETITULO set conse = right('000' + convert(varchar(3),(convert(int,conse) - 1)),3) "
                "where num_ope = '202601207100' and num_tit = '000000507101' and num_amo='000000000000' and "
                "num_cup!='000000000000' and con_ope = '001' and convert(int,conse)   > 1",
                kRecargaCupones}));
  ASSERT_EQ(p.CUPON->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"", "", "", "S"}));
  // The coupons left are shown as stored.
  p.CUPON->Limpie();
  p.CUPON->AgregueFila({"000000000001", "2300.00", "21/10/2026", "S"});
  p.CUPON->FijeFilaActual(0, 0);
  // The three empty answers cover the delete, the audit insert and the update, so that the row
  // queued after them reaches the reload.
  for (int i = 0; i < 3; ++i) EncoleVacio();
  conexion_->EncoleFilas(Columnas(4), {{"000000000002", "2300.5", "21/01/2027", "N"}});
  p.BORRA_LINEA_Click();
  EXPECT_EQ(Nuevos().back(), kRecargaCupones);
  ASSERT_EQ(p.CUPON->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"000000000002", "2300.50", "21/01/2027", "N"}));
}

// Unsaved: only the grid loses the row; a blank coupon number deletes nothing.
TEST_F(PantallaTitulos, BorraCuponSinGrabarSoloEnLaCuadricula) {
  // Row 2 has no recorded number, which makes its coupons unsaved: deleting one must not send
  // anything.
  CETITULO& p = CargueTipeada();
  p.PRINCIPAL->FijeFilaActual(2, 0);
  p.CUPON->AgregueFila({"1", "2300.00", "21/10/2026", "S"});
  p.CUPON->AgregueFila({"2", "2300.00", "21/01/2027", "S"});
  p.CUPON->AgregueFila({"", "", "", "S"});
  Nuevos();
  p.CUPON->FijeFilaActual(2, 1);
  p.BORRA_LINEA_Click();
  EXPECT_EQ(p.CUPON->CantidadFilas(), 3);
  // The row below moves up after a deletion, so setting the cursor to row 0 twice removes coupons
  // 1 and 2 and leaves the blank one.
  p.CUPON->FijeFilaActual(0, 1);
  p.BORRA_LINEA_Click();
  p.CUPON->FijeFilaActual(0, 1);
  p.BORRA_LINEA_Click();
  ASSERT_EQ(p.CUPON->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"", "", "", "S"}));
  EXPECT_EQ(Nuevos(), std::vector<std::string>{});
}

TEST_F(PantallaTitulos, BorraTodoGrabadoYSinGrabar) {
  CETITULO& p = CargueTipeada();
  p.PRINCIPAL->FijeFilaActual(1, 0);
  Nuevos();
  // The answers follow the batches: the code from the delete procedure, the balance, the operation
  // and its titles. The balance is not zero, so the operation is loaded again instead of the
  // screen being cleared.
  conexion_->EncoleFilas({"c"}, {{"0"}});
  conexion_->EncoleFilas({"c"}, {{"300000.00"}});
  conexion_->EncoleFilas(Columnas(35), {Operacion()});
  conexion_->EncoleFilas(Columnas(14), {{"1", "5", "100000.00", "1", "000000507101", "1", "21/01/2027",
                                         "202601207100", "N", "S", "CUSLI", "CUSLI", "000", "112"}});
  p.BORRA_TODO_Click();
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{
                          "execute marbo..sp_Borra_Todo @num_ope = '202601207100',@num_tit = '000000507102',"
                          "@con_ope = '001',@argt = 'ALDEB',@usuario = 'CORREDOR'",
                          kSaldo, kOperacion, kTitulos, kGenerados}));
  EXPECT_EQ(Textos(), std::vector<QString>{" Operación queda con saldo pendiente de: 300,000.00"});
  // An unsaved row only loads the operation again; a blank one does nothing.
  conexion_->EncoleFilas(Columnas(35), {Operacion()});
  conexion_->EncoleFilas(Columnas(14), {{"1", "5", "100000.00", "0", "", "", "", "", "N", "S", "CUSLI", "CUSLI",
                                         "000", "112"}});
  p.PRINCIPAL->FijeFilaActual(1, 0);
  p.PRINCIPAL->FijeTexto(1, CETITULO::kNumTit, "507109");
  p.BORRA_TODO_Click();
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kOperacion, kTitulos, kGenerados}));
  EXPECT_EQ(p.PRINCIPAL->CantidadFilas(), 5);
  EXPECT_EQ(p.PRINCIPAL->Texto(1, CETITULO::kNumTit), "");
  p.PRINCIPAL->FijeFilaActual(1, 0);
  p.BORRA_TODO_Click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{});
}

// An instrument that generates its own titles keeps its titles from being deleted here.
TEST_F(PantallaTitulos, TitulosGeneradosDeshabilitanBorraTodo) {
  CETITULO& p = Abra("-uCORREDOR -tALDEB -eALDEB -iPUEST");
  conexion_->EncoleFilas(Columnas(35), {Operacion()});
  conexion_->EncoleFilas(Columnas(14), {{"1", "1", "100000.00", "0", "", "", "", "", "N", "S", "CUSLI", "CUSLI",
                                         "000", "112"}});
  // A row in answer to the third batch is what marks the instrument as one that generates its
  // titles.
  conexion_->EncoleFilas({"c"}, {{"TP"}});
  p.NUM_MOV->setText("202601207100");
  Salga(p.NUM_MOV);
  EXPECT_FALSE(p.BORRA_TODO->isEnabled());
  Nuevos();
  p.CmdAceptar_Click();  // says why nothing is saved, and sends nothing
  EXPECT_EQ(Textos(), std::vector<QString>{
                          " No puede digitar títulos en esta operación, ya que son generados automáticamente"});
  EXPECT_TRUE(Nuevos().empty());
  // Clearing the screen has to lift the block, or the next operation would inherit it.
  p.LimpiePantalla();
  EXPECT_TRUE(p.BORRA_TODO->isEnabled());
}

// Unlike kTitulos, the join does not filter by coupon number, so each coupon line arrives as a row
// of its own. Two columns are added at the end, the coupon number and its indicator, which makes
// 16.
const std::string kLineas =
    "select p.con_ope, p.can_tit, p.val_fa, p.tit_dig, e.num_tit, e.conse, convert(char(10),e.fec_ven,103), "
    "d.num_ope, p.ind_exe, p.ind_exi, p.cus_ent, p.sub_ent, p.cod_cta, p.cod_sub, e.num_cup, e.ind_exi from "
    "marbo..CEOPEDEN p left join marbo..CETITULO e on e.num_ope = p.num_ope and e.con_ope = p.con_ope and "
    "convert(int,substring(e.num_amo,1,6))+convert(int,substring(e.num_amo,7,6)) = 0 left join marbo..CEDETITU d "
    "on d.num_ope = p.num_ope where p.num_ope = '202601207100' order by p.con_ope, e.conse";

// Loads an operation in coupon-line mode, where row n of the title grid and row n of the coupon
// grid describe the same line.
class LineasCupon : public PantallaTitulos {
 protected:
  // The operation row changes the instrument and sets ind_tit to C in place of T, and the form
  // then sends kLineas instead of kTitulos. The rows passed in need 16 cells for that query.
  CETITULO& CargueLineas(std::vector<std::vector<std::string>> filas) {
    CETITULO& p = Abra("-uCORREDOR -tALDEB -eALDEB -iPUEST");
    conexion_->EncoleFilas(Columnas(35), {Operacion({{5, "TPTBA"}, {30, "C"}})});
    conexion_->EncoleFilas(Columnas(16), std::move(filas));
    p.NUM_MOV->setText("202601207100");
    Salga(p.NUM_MOV);
    return p;
  }
};

// In titles mode a typed title number shows its twelve digits, a blank one stays blank; amounts
// show their separators on the right, as stored for the save; coupon lines keep plain digits.
TEST_F(PantallaTitulos, NumerosYMontosComoSeMuestran) {
  CETITULO& p = CargueTipeada();
  p.PRINCIPAL->FijeTexto(2, CETITULO::kNumTit, "5001");
  const auto& m = p.PRINCIPAL->Modelo();
  const auto mostrado = [&m](int fila, int columna) { return m.data(m.index(fila, columna), Qt::DisplayRole).toString(); };
  // The zeros belong to the display alone: the cell still holds 5001 as typed. Code that compares
  // or sends numbers has to pad the stored text itself.
  EXPECT_EQ(mostrado(2, CETITULO::kNumTit), "000000005001");
  EXPECT_EQ(p.PRINCIPAL->Texto(2, CETITULO::kNumTit), "5001");
  EXPECT_EQ(mostrado(3, CETITULO::kNumTit), "");
  EXPECT_EQ(mostrado(2, CETITULO::kValorFacial), "100,000.00");
  EXPECT_EQ(m.data(m.index(2, CETITULO::kValorFacial), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(mostrado(2, CETITULO::kVencimiento), "21/01/2027");
}

// One row pair per row read; the cursor stays within a grid of one row.
TEST_F(LineasCupon, CargaUnaFilaPorLinea) {
  CETITULO& p = CargueLineas({{"1", "3", "100000.00", "0", "", "", "", "", "N", "S", "CUSLI", "CUSLI", "000",
                               "112", "", ""}});
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kOperacion, kLineas, kGenerados}));
  // The line counts three titles, yet one row was read and one row is shown: this mode does not
  // add rows still to type. The coupon's date falls back to the operation's maturity, 21/01/2027,
  // as the line has none.
  ASSERT_EQ(p.PRINCIPAL->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"", "100000.00", "21/01/2027", ""}));
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 0);
  EXPECT_EQ(p.CUPON->FilaActual(), 0);
  CETITULO& q = CargueLineas({{"1", "3", "100000.00", "2", "000000000501", "1", "21/04/2027", "202601207100", "N",
                               "S", "CUSLI", "CUSLI", "000", "112", "000000000007", "S"},
                              {"1", "3", "100000.00", "2", "000000000502", "2", "21/07/2027", "202601207100", "N",
                               "S", "CUSLI", "CUSLI", "000", "112", "000000000008", "S"}});
  ASSERT_EQ(q.PRINCIPAL->CantidadFilas(), 2);
  // Value, maturity, rate and periodicity stay blank in the title grid, since value and date are
  // shown in the coupon grid. The number loses its leading zeros, both stored and displayed,
  // unlike in titles mode.
  EXPECT_EQ(Fila(q.PRINCIPAL, 1), (std::vector<QString>{"502", "", "", "", "", "1", "2", "N", "S", "CUSLI", "CUSLI",
                                                        "000", "112", ""}));
  EXPECT_EQ(q.PRINCIPAL->Modelo().data(q.PRINCIPAL->Modelo().index(1, 0), Qt::DisplayRole).toString(), "502");
  EXPECT_EQ(Fila(q.CUPON, 1), (std::vector<QString>{"8", "100000.00", "21/07/2027", "S"}));
  EXPECT_EQ(q.PRINCIPAL->FilaActual(), 1);
  EXPECT_EQ(q.grabado, 1);
}

// A line goes in one call; deleting one uses its own sequence and lowers the count only by the
// rows deleted.
TEST_F(LineasCupon, GrabaYBorraUnaLinea) {
  // The save of a line is four batches: begin, one call that carries title and coupon together,
  // commit and the balance. There is no separate coupon batch, sequence query or ISIN request.
  CETITULO& p = CargueLineas({{"1", "3", "100000.00", "1", "000000000501", "1", "21/04/2027", "202601207100", "N",
                               "S", "CUSLI", "CUSLI", "000", "112", "000000000007", "S"}});
  p.perio = 0;
  p.PRINCIPAL->FijeFilaActual(0, 0);
  p.CUPON->FijeFilaActual(0, 0);
  Nuevos();
  EncoleVacio();
  conexion_->EncoleFilas({"c"}, {{"0"}});
  EncoleVacio();
  conexion_->EncoleFilas({"c"}, {{"200000"}});
  p.CmdAceptar_Click();
  const auto lotes = Nuevos();
  ASSERT_EQ(lotes.size(), 4u);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the call. The loop after it looks for the arguments that set a line apart from a title.
  EXPECT_EQ(lotes[1].rfind("execute marbo..sp_Encabezado_Cupon @num_ope = '202601207100',@pue_ven", 0), 0u);
  for (const char* parte : {",@perio   = 0,", ",@num_tit = '000000000501',", ",@num_cup = '000000000007',",
                            ",@fec_ven = '04/21/2027',", ",@val_fa  = 100000.00,", ",@ind_exi = 'S',",
                            ",@num_ant = '000000000000',"})
    EXPECT_NE(lotes[1].find(parte), std::string::npos) << parte;
  EXPECT_EQ(lotes[3], "execute marbo..sp_Calcula_Saldo '202601207100','C','N',null,'N'");
  EXPECT_EQ(p.PRINCIPAL->Texto(0, CETITULO::kTitDig), "000000000501");

  p.CUPON->FijeFilaActual(0, 0);
  // Nothing is left to show after the deletion, since no rows are queued for the reload; the title
  // grid ends up disabled.
  conexion_->EncoleFilas(Columnas(16), {});
  p.BORRA_LINEA_Click();
  // The deletion is one batch so that the count of rows deleted can steer the rest. If no row was
  // deleted, neither update runs. Otherwise tit_dig drops by that count and stops at 0: with 1
  // typed and 1 deleted, 1 > 1 is false and the result is 0.
  EXPECT_EQ(Nuevos(),
            (std::vector<std::string>{
                "declare @borradas int delete marbo..CETITULO where num_ope = '202601207100' and num_tit = "
                "'000000000501' and convert(int,SUBSTRING(num_amo,1,6))+convert(int,SUBSTRING(num_amo,7,6)) = 0 and "
                "num_cup = '000000000007' and con_ope = '001' and conse   = '001' select @borradas = @@rowcount if "
                "@borradas > 0 begin update marbo..CEOPEDEN set tit_dig = case when convert(int,tit_dig) > @borradas "
                "then convert(int,tit_dig) - @borradas else 0 end where CEOPEDEN.num_ope = '202601207100' and   "
                "CEOPEDEN.con_ope ='001' update marbo..CETITULO set conse = right('000' + convert(varchar(3),"
                "(convert(int,conse) - 1)),3) where num_ope = '202601207100' and num_amo='000000000000' and "
                "num_cup!='000000000000' and con_ope = '001' and convert(int,conse)   > 1 end",
                kLineas, "execute marbo..sp_Calcula_Saldo '202601207100','C','N',null,'N'"}));
  EXPECT_FALSE(p.PRINCIPAL->isEnabled());
}

// The exchange picks the owner: unknown codes are refused and emptied; a known depositant and
// branch, or issuer, open the operation number.
TEST_F(PantallaTitulos, EncabezadoDeLaBolsa) {
  CETITULO& p = Abra("-uOPERADOR -tKTL -eKTL -iBOLSA");
  p.PUESTO->click();
  EXPECT_TRUE(p.VENDEDOR->isEnabled());
  EXPECT_FALSE(p.NEM_EMI->isEnabled());
  // The cases depend on their order. The seller accepted in the second is the BOREA that the
  // branch queries of the third and fourth carry, and the operation number opens only when the
  // branch has been accepted too.
  const struct {
    QLineEdit* caja;
    const char* texto;
    bool existe;
    const char* sql;
    const char* mensaje;
    bool numero;
  } casos[] = {
      {p.VENDEDOR, "zorro", false, "select nem_dep from marbo..CEDEPOSI where nem_dep  = 'ZORRO'",
       " Depositante no Existe !", false},
      {p.VENDEDOR, "borea", true, "select nem_dep from marbo..CEDEPOSI where nem_dep  = 'BOREA'", nullptr, false},
      {p.SUCURSAL, "norte", false,
       "select nem_dep from marbo..CEDEPOSI where nem_dep  = 'BOREA' and nem_suc = 'NORTE'",
       " Sucursal no Corresponde al Depositante !", false},
      {p.SUCURSAL, "borea", true,
       "select nem_dep from marbo..CEDEPOSI where nem_dep  = 'BOREA' and nem_suc = 'BOREA'", nullptr, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    const std::size_t cajas = mensajes_.Cajas().size();
    k.caja->setText(k.texto);
    // A returned row is enough to accept the code. Its value is X on purpose: the box must keep
    // the typed code in capitals and not take over the answer.
    if (k.existe) conexion_->EncoleFilas({"c"}, {{"X"}});
    else EncoleVacio();
    Salga(k.caja);
    EXPECT_EQ(Nuevos(), std::vector<std::string>{k.sql});
    if (k.mensaje) {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes_.Cajas().back().texto, k.mensaje);
      EXPECT_EQ(k.caja->text(), "");
    } else {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
      EXPECT_EQ(k.caja->text(), QString(k.texto).toUpper());
    }
    EXPECT_EQ(p.NUM_MOV->isEnabled(), k.numero);
  }
  EXPECT_EQ(gDepositanteTitulos, "BOREA");
  EXPECT_EQ(gSucursalTitulos, "BOREA");
  EXPECT_EQ(p.SUCURSAL->text(), "BOREA");
  // By issuer: everything chosen is forgotten.
  p.EMISOR->click();
  EXPECT_EQ(gDepositanteTitulos, "");
  EXPECT_EQ(p.VENDEDOR->text(), "");
  EXPECT_FALSE(p.NUM_MOV->isEnabled());
  EXPECT_TRUE(p.NEM_EMI->isEnabled());
  EXPECT_FALSE(p.VENDEDOR->isEnabled());
  p.NEM_EMI->setText("fenix");
  conexion_->EncoleFilas({"c"}, {{"FENIX"}});
  Salga(p.NEM_EMI);
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"select nem_emi from marbo..CEMISORE where nem_emi = 'FENIX'"});
  EXPECT_EQ(gDepositanteTitulos, "FENIX");
  EXPECT_TRUE(p.NUM_MOV->isEnabled());
}

// Options do nothing for a depositant: its header is fixed.
TEST_F(PantallaTitulos, OpcionesSoloParaLaBolsa) {
  CETITULO& p = Abra("-uCORREDOR -tALDEB -eALDEB -iPUEST");
  // Called directly, as the handler itself has to ignore the option for a user whose company is
  // fixed.
  p.EMISOR_Click();
  EXPECT_EQ(p.VENDEDOR->text(), "ALDEB");
  EXPECT_EQ(gDepositanteTitulos, "ALDEB");
}

TEST_F(PantallaTitulos, SalirConCambioPendiente) {
  CETITULO& p = CargueTipeada();
  p.show();
  // The pending change and its row are set by hand to reach the question without going through the
  // typing.
  p.CambioPendiente = 1;
  p.FilaCambio = 3;
  // With No the form stays open and the cursor returns to the row of the pending change, 3. With
  // Yes, further down, the form closes and the mark is cleared.
  mensajes_.Responda(plataforma::vbNo);
  p.CmdSalir_Click();
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  const auto& caja = mensajes_.Cajas().back();
  EXPECT_EQ(caja.texto, " La información no ha sido almacenada. Desea Continuar..");
  EXPECT_EQ(caja.titulo, "MARBO");
  EXPECT_EQ(caja.Botones(), plataforma::vbYesNo);
  EXPECT_EQ(caja.Icono(), plataforma::vbCritical);
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 3);
  mensajes_.Responda(plataforma::vbYes);
  p.CmdSalir_Click();
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(p.CambioPendiente, 0);
}

// The amount goes to every coupon with a number, never above the title's face value.
TEST_F(PantallaTitulos, MontoDeLosCupones) {
  // The current title's face value, 100000.00, is the ceiling for the amounts tried below.
  CETITULO& p = CargueTipeada();
  p.show();
  p.PRINCIPAL->FijeFilaActual(0, 0);
  p.CUPON->AgregueFila({"", "", "", "S"});
  p.CUPON->FijeFilaActual(0, 0);
  p.MONTOS_Click();
  EXPECT_FALSE(p.frame->isVisible());  // no coupon number in the current row
  p.CUPON->FijeTexto(0, CETITULO::kNumCup, "1");
  p.CUPON->AgregueFila({"2", "", "", "S"});
  p.MONTOS_Click();
  EXPECT_TRUE(p.frame->isVisible());
  // One hundredth above the face value is enough to be refused. The box is emptied and the coupons
  // keep their blank values, so a refused amount changes nothing.
  p.monto->setText("100000.01");
  p.EnterMonto();
  EXPECT_EQ(Textos(), std::vector<QString>{" El monto de los Cupones no puede ser mayor al valor del título"});
  EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbQuestion);
  EXPECT_EQ(mensajes_.Beeps(), 1);
  EXPECT_EQ(p.monto->text(), "");
  EXPECT_EQ(p.CUPON->Texto(0, CETITULO::kValorCupon), "");
  p.monto->setText("2300");
  p.EnterMonto();
  EXPECT_EQ(p.CUPON->Texto(0, CETITULO::kValorCupon), "2,300.00");
  EXPECT_EQ(p.CUPON->Texto(1, CETITULO::kValorCupon), "2,300.00");
  EXPECT_EQ(p.CUPON->Texto(2, CETITULO::kValorCupon), "");
  p.SalgaMonto();
  EXPECT_FALSE(p.frame->isVisible());
  EXPECT_EQ(p.monto->text(), "");
}

TEST_F(PantallaTitulos, PorcentajeDelPremio) {
  CETITULO& p = CargueTipeada();
  p.show();
  // Shown by hand, because this operation has ind_pre N and the save would not open the frame.
  // Leaving the box rewrites 2.5 with three decimals and closes it.
  p.frame1->show();
  p.Porcentaje->setText("2.5");
  Salga(p.Porcentaje);
  EXPECT_EQ(p.Porcentaje->text(), "2.500");
  EXPECT_FALSE(p.frame1->isVisible());
}

// Aceptar before an operation is loaded names the first header box still empty, in the screen's
// order (by depositant the seller and its branch, by issuer the issuer, then the operation), and
// puts the cursor there; nothing is sent.
TEST_F(PantallaTitulos, AceptarSinOperacionNombraLaCajaQueFalta) {
  const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
  const char* const kDepositante = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
  // The seller chosen and checked as the exchange does, its box left before Aceptar takes the cursor.
  auto vendedor = [this](CETITULO& p) {
    p.PUESTO->click();
    p.CmdAceptar->setFocus();
    p.VENDEDOR->setText("BOREA");
    conexion_->EncoleFilas({"c"}, {{"BOREA"}});
    Salga(p.VENDEDOR);
  };
  // The box is given as a pointer to member, since the form it belongs to does not exist until the
  // loop opens one for the case.
  const struct {
    const char* caso;
    const char* linea;
    std::function<void(CETITULO&)> prepare;
    const char* aviso;
    QLineEdit* CETITULO::*caja;
  } casos[] = {
      {"la Bolsa sin encabezado", kBolsa, [](CETITULO&) {}, " Debe de Digitar el Vendedor", &CETITULO::VENDEDOR},
      {"la Bolsa con el vendedor y la sucursal borrada", kBolsa,
       [&](CETITULO& p) {
         vendedor(p);
         // Emptied after the seller was accepted, so the seller passes and the branch is the first
         // box missing.
         p.SUCURSAL->clear();
       },
       " Debe de Digitar la Sucursal", &CETITULO::SUCURSAL},
      {"la Bolsa por emisor", kBolsa, [](CETITULO& p) { p.EMISOR->click(); }, " Debe de Digitar el Emisor",
       &CETITULO::NEM_EMI},
      {"la Bolsa con depositante y sucursal", kBolsa,
       [&](CETITULO& p) {
         vendedor(p);
         // The branch is accepted by the row queued here, which opens the operation number and
         // leaves it as the only box still to fill.
         conexion_->EncoleFilas({"c"}, {{"BOREA"}});
         Salga(p.SUCURSAL);
         ASSERT_TRUE(p.NUM_MOV->isEnabled());
       },
       " Debe de Digitar el Número de Operación", &CETITULO::NUM_MOV},
      {"un depositante", kDepositante, [](CETITULO&) {}, " Debe de Digitar el Número de Operación", &CETITULO::NUM_MOV},
      {"un emisor", "-uEMISOR -tFENIX -eFENIX -iEMISO", [](CETITULO&) {}, " Debe de Digitar el Número de Operación",
       &CETITULO::NUM_MOV},
      {"una operación rechazada", kDepositante,
       [this](CETITULO& p) {
         p.NUM_MOV->setText("999");
         EncoleVacio();
         Salga(p.NUM_MOV);
         // A failed ASSERT inside a lambda leaves the lambda, not the test, so the checks after
         // the preparation would still run.
         ASSERT_EQ(p.NUM_MOV->text(), "");
       },
       " Debe de Digitar el Número de Operación", &CETITULO::NUM_MOV},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    CETITULO& p = Abra(k.linea);
    p.show();
    p.activateWindow();
    // Qt reports a focus widget only for the active window, so the check at the end of the loop
    // needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    k.prepare(p);
    p.CmdAceptar->setFocus();
    // Forgets the queries sent by the preparation, so that the empty list after Aceptar speaks for
    // that click alone. The boxes and beeps add up over the cases and are compared with the counts
    // taken here instead.
    Nuevos();
    const std::size_t cajas = mensajes_.Cajas().size();
    const int beeps = mensajes_.Beeps();
    p.CmdAceptar_Click();
    EXPECT_EQ(Nuevos(), std::vector<std::string>{});
    ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
    const auto& caja = mensajes_.Cajas().back();
    EXPECT_EQ(caja.texto, k.aviso);
    EXPECT_EQ(caja.titulo, "Sentoria");
    EXPECT_EQ(caja.estilo, plataforma::vbQuestion);
    EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
    EXPECT_EQ(QApplication::focusWidget(), p.*k.caja);
  }
}

}  // namespace cetitulo_test_cpp
