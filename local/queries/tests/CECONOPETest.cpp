// The query by operation number on the scripted connection: the callers, the operation's dates,
// header and titles with the exact statements, the paging of a long result, the month's history
// tables and the query by title.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "local/movements/PaginadorOperacion.h"
#include "local/movements/tests/EntornoOrdenes.h"
#include "local/queries/CECONOPE.h"
#include "local/queries/ConsultaTitulo.h"
#include "local/queries/PeriodoHistorico.h"
#include "platform/ui/Cuadricula.h"

namespace ceconope_test_cpp {

using Filas = std::vector<std::vector<std::string>>;
using Textos = std::vector<std::string>;

// A participant, fixed to company and branch ALDEB. Activada compares the whole text with this
// constant before queuing the lookups of depositant and branches.
const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
// The exchange, whose messages carry the title KTL. Until an operation is found it looks for dates
// with KTL as company and branch.
const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
// First statement of the opening, answered in AbraConsulta with a date as yyyymmdd and a time.
const std::string kFechaHora = "exec marbo..sp_CUST_fecha_hora 112";
// Second statement of the opening. Its answer, COLONES unless a test gives another, is the local
// currency name.
const std::string kMoneda = "select des_mon from marbo..CEMONEDA where cod_mon = '01'";
const std::string kNumero = "000000001234";
// The date is the first one of the list, 01/12/2026, turned into 20261201. Company and branch are
// the broker's own.
const std::string kEncabezadoCorredor =
    "exec marbo..sp_CUST_consulta_operacion @usuario = 'CORREDOR', @num_ope = '000000001234', @fec_ope = "
    "'20261201', @central = null, @depositante = 'ALDEB', @sucursal = 'ALDEB'";

std::string Titulo(int i) {
  // Twelve digits and the closing zero byte: Titulo(999) is 000000900999.
  char t[13];
  std::snprintf(t, sizeof t, "%012d", 900000 + i);
  return t;
}
// A title row of today's procedure (19 columns).
std::vector<std::string> FilaTitulo(int i, const std::string& numero = {}) {
  // The number can be replaced to try a title that looks like a refusal mark. The second to fourth
  // columns, two runs of zeros and 001, are the parts that Llave joins to the title.
  return {numero.empty() ? Titulo(i) : numero, "000000000000", "000000000000", "001", "10000.00", "10000.00",
          "21/01/2027", "000", "112", "QVD", "QVD", "", "N", "N", "0", "S", "01/12/2026", "", "KTMHAC010373"};
}
// Consecutive titles from position desde, so Titulos(1000, 1) is the single title 000000901000.
// Zero rows give an empty answer.
Filas Titulos(int desde, int cuantos) {
  Filas f;
  for (int i = desde; i < desde + cuantos; ++i) f.push_back(FilaTitulo(i));
  return f;
}
// Key of a row for paging: title, 001, then twelve zeros each for coupon and amortization, 39
// characters in the order in which the month's select sorts its rows.
std::string Llave(int i) { return Titulo(i) + "001" + std::string(24, '0'); }

// The header row: 24 columns.
std::vector<std::string> Encabezado(const char* moneda = "01", const char* manVal = "N", const char* estado = "0",
                                    const char* fecInt = "20270121") {
  // The parameters are the cells that decide what the screen says or draws: the date at index 12,
  // currency at 15, and the two at 16 and 19 that bring the rate warnings. Dates come as yyyymmdd
  // here, unlike in the title rows.
  return {"0",        "0",    "",   "MHAC", "TP", "BNCR", "9.2000", "99.2500", "4",        "N",  "S",  "1.5000",
          fecInt,     "2",    "20280925", moneda, manVal, "P",  "0",    estado,   "20230315", "",   "",   "15000000.00"};
}

// Answers are consumed in the order queued, so the helpers follow the order of the screen:
// opening, activation, dates of the number, header, titles. A test that skips one shifts every
// answer after it.
class ConsultaOperacion : public pruebas::EntornoOrdenes {
 protected:
  CECONOPE* AbraConsulta(const char* linea = kCorredor, const char* moneda = "COLONES") {
    // The opening itself sends these two statements, so their answers must be on the connection
    // before Abra builds the screen.
    conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    EncoleValor(moneda);
    return Abra<CECONOPE>(linea);
  }
  // Opened and activated by a broker: its depositant and branches looked up.
  CECONOPE* Activada(const char* linea = kCorredor) {
    // The lookups of the activation are queued after the opening has used its own answers. Only
    // the broker needs them.
    CECONOPE* p = AbraConsulta(linea);
    if (std::string(linea) == kCorredor) {
      conexion_->EncoleFilas({"d", "n"}, {{"ALDEB", "ALDEBARAN VALORES"}});
      conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "PRINCIPAL"}, {"NORTE", "SUCURSAL NORTE"}});
    }
    p->Form_Activate();
    return p;
  }
  // The operation typed and its date left: dates, header and first page answered.
  CECONOPE* ConOperacion(const Filas& titulos, std::vector<std::string> encabezado = Encabezado()) {
    CECONOPE* p = Activada();
    // Two dates for one number; the first is the one used for the header and the page.
    conexion_->EncoleFilas({"f", "d", "s"}, {{"01/12/2026", "ALDEB", "ALDEB"}, {"02/12/2026", "ALDEB", "ALDEB"}});
    conexion_->EncoleFilas(Columnas(24), {std::move(encabezado)});
    conexion_->EncoleFilas(Columnas(19), titulos);
    // This overload types the number and then leaves both it and the date, which runs the three
    // statements just answered.
    Digite(p->txtope_at, p->cboFec_Ope, "1234");
    return p;
  }
  static std::vector<std::string> Columnas(int n) {
    std::vector<std::string> c;
    for (int i = 1; i <= n; ++i) c.push_back("c" + std::to_string(i));
    return c;
  }
  // The caller brings the quotes of the key, so that a first page can send a bare null. Direction
  // 2 is down and 1 is up.
  static std::string Pagina(const std::string& condicion, const std::string& direccion) {
    return "exec marbo..sp_CUST_datos_de_la_operacion @forma = 'CECONOPE', @usuario = 'CORREDOR', @central = "
           "null, @num_ope = '000000001234', @fec_ope = '20261201', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
           "@condicion = " + condicion + ", @direccion = " + direccion + ", @maxregistros = 1001";
  }
  // Up first, then down. isVisibleTo tells what would be seen if the screen were shown, so the
  // window need not be on display.
  static std::vector<bool> Botones(CECONOPE* p) { return {p->Pageup->isVisibleTo(p), p->Pagedown->isVisibleTo(p)}; }
};

// Every activation decides the caller: a broker is fixed to its company and branch (its
// depositant and branches looked up again), the exchange may choose, anyone else is refused.
TEST_F(ConsultaOperacion, AperturaYLlamadores) {
  CECONOPE* p = Activada();
  // The whole list from the start: date, currency, the company's name and its branches, and
  // nothing else.
  EXPECT_EQ(Lotes(), (Textos{kFechaHora, kMoneda,
                             "select nem_dep, nom_dep from marbo..CEDEPOSI where nem_dep = 'ALDEB'",
                             "select nem_suc, nom_suc from marbo..CEDEPOSI where nem_dep = 'ALDEB' order by nem_suc"}));
  EXPECT_EQ(p->pandepositante->text(), "ALDEB");
  EXPECT_FALSE(p->pandepositante->isEnabled());
  EXPECT_EQ(p->Titulo().Cmb_Sucursal->count(), 2);
  // Two branches were answered, and the caller's own is the one selected.
  EXPECT_EQ(p->Titulo().Cmb_Sucursal->currentText(), "ALDEB  PRINCIPAL                ");
  EXPECT_EQ(p->Titulo().txtnom_Depositante->text(), "ALDEBARAN VALORES");
  EXPECT_TRUE(Cajas().empty());

  // The exchange gets no lookup answers, and its depositant box starts empty and open for typing.
  CECONOPE* b = Activada(kBolsa);
  EXPECT_TRUE(b->Titulo().txtnem_dep->isEnabled());
  EXPECT_TRUE(b->pandepositante->text().isEmpty());

  Activada("-uSUPERVIS -tSUREG -eSUREG -iREGUL");
  // Cajas holds the messages of the whole test, so a single entry also proves that the broker and
  // the exchange were opened without any.
  EXPECT_EQ(Cajas(), (std::vector<QString>{"QUADRIS SENTORIA S.A.|Problemas obteniendo parámetro nemotécnico depositante"}));
}

// Leaving the number finds its dates; leaving the date shows the header and the first page.
TEST_F(ConsultaOperacion, OperacionDeHoyConSuEncabezadoYTitulos) {
  // ConOperacion opens the screen and searches in one call, so no mark can be taken in between.
  // Four is the number of statements of opening and activation.
  const std::size_t antes = 4;
  CECONOPE* p = ConOperacion(Titulos(0, 3));
  // Dates, header and first page, in this order: the header needs the date chosen from the first
  // answer, and the page has no key yet.
  EXPECT_EQ(Desde(antes), (Textos{"exec marbo..sp_CUST_maccert_fecha '000000001234','ALDEB','ALDEB'",
                                  kEncabezadoCorredor, Pagina("null", "null")}));
  EXPECT_EQ(p->txtope_at->text(), "000000001234");
  EXPECT_EQ(p->cboFec_Ope->count(), 2);
  // Each panel has its own format: 9.2000 shows as 9.200, 99.2500 as 99.25, 1.5000 as 1.5,
  // 20280925 as 25/09/2028 and 15000000.00 with thousands separators.
  const std::vector<std::pair<QLineEdit*, const char*>> paneles = {
      {p->pnlemisor, "MHAC"},  {p->pnlnem_ava, "BNCR"},      {p->pnltasa, "9.200"},       {p->pnlprecio, "99.25"},
      {p->pnlperio, "4"},      {p->pnlpor_pre, "1.5"},       {p->pnlfec_int, "21/01/2027"}, {p->pnlcan_amo, "2"},
      {p->pnlfec_pri, "25/09/2028"}, {p->panfec_emi, "15/03/2023"}, {p->pnltotal, "15,000,000.00"}};
  for (const auto& [panel, texto] : paneles) EXPECT_EQ(panel->text(), QString::fromUtf8(texto)) << texto;
  // Currency 01 together with the local name COLONES brings this sign and leaves the other hidden.
  EXPECT_TRUE(p->imgcolones->isVisibleTo(p));
  EXPECT_FALSE(p->imgdolares->isVisibleTo(p));
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 3);
  // Numbers lose their leading zeros in this list, down to a lone 0 for the amortization and
  // coupon of twelve zeros.
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), "900000");
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 1), "0");
  // The cells 000 and 112 of the row, joined.
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 7), "000112");
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 13), "KTMHAC010373");
  // While an operation is on the screen the period cannot be changed; clearing comes first.
  EXPECT_FALSE(p->Periodo().frmtipoconsulta->isEnabled());
  EXPECT_TRUE(Cajas().empty());
}

// What the header's answer makes the screen say: the rate warnings before the header, refusals
// from the code table, no date, no currency sign for a currency the local name does not give.
TEST_F(ConsultaOperacion, RespuestasDelEncabezado) {
  // State 1 warns with the date in the header, 20230315 shown as 15/03/2023, and state 2 about
  // today's rate; both still show the header. A two-column answer is a refusal, and a code not in
  // the table gets the general text.
  const struct {
    std::vector<std::string> respuesta;
    std::vector<QString> cajas;
    bool encabezado;
  } casos[] = {
      {Encabezado("02", "S", "1"),
       {"QUADRIS SENTORIA S.A.| No existe tipo de cambio para la fecha : 15/03/2023, favor verifique "}, true},
      {Encabezado("02", "S", "2"), {"QUADRIS SENTORIA S.A.| No existe tipo de cambio para la fecha actual "}, true},
      {Encabezado("01", "N", "0", "19000101"), {}, true},
      {{"1", "104"}, {"QUADRIS SENTORIA S.A.|La operación no pertenece al depositante especificado"}, false},
      {{"1", "999"}, {"QUADRIS SENTORIA S.A.|Error desconocido "}, false},
  };
  for (const auto& c : casos) {
    CECONOPE* p = Activada();
    conexion_->EncoleFilas({"f", "d", "s"}, {{"01/12/2026", "ALDEB", "ALDEB"}});
    // The width follows the answer, 24 for a header and 2 for a refusal, since that is how the two
    // differ.
    conexion_->EncoleFilas(Columnas(static_cast<int>(c.respuesta.size())), {c.respuesta});
    // A refused header asks for no titles, and an answer left over would reach the next case.
    if (c.encabezado) conexion_->EncoleFilas(Columnas(19), Titulos(0, 1));
    const std::size_t cajas = mensajes_.Cajas().size();
    Digite(p->txtope_at, p->cboFec_Ope, "1234");
    // Kept in one variable so that both iterators below belong to the same vector.
    const std::vector<QString> todas = Cajas();
    EXPECT_EQ(std::vector<QString>(todas.begin() + static_cast<long>(cajas), todas.end()), c.cajas);
    EXPECT_EQ(p->pnlemisor->text().isEmpty(), !c.encabezado);
    // A refusal empties the number, while a warning keeps it along with the header.
    EXPECT_EQ(p->txtope_at->text().isEmpty(), !c.encabezado);
    // A refusal has only two cells, so the indexes below exist only for a header.
    if (c.respuesta.size() == 24) {
      EXPECT_EQ(p->imgdolares->isVisibleTo(p), c.respuesta[15] == "02");
      // 19000101 stands for no date and leaves the panel empty instead of showing 01/01/1900.
      EXPECT_EQ(p->pnlfec_int->text().isEmpty(), c.respuesta[12] == "19000101");
    }
  }
}

// A number without dates: a participant hears a beep; the exchange learns whether it is pending.
TEST_F(ConsultaOperacion, NumeroSinFechas) {
  // The broker gets one statement and a beep, with no word on pending operations. The exchange
  // sends a second statement, and a row in its answer changes the message.
  const struct {
    const char* linea;
    bool pendiente;
    Textos lotes;
    QString caja;
    int beeps;
  } casos[] = {
      {kCorredor, false, {"exec marbo..sp_CUST_maccert_fecha '000000001234','ALDEB','ALDEB'"},
       "No existe Número de Operación : 000000001234", 1},
      {kBolsa, true, {"exec marbo..sp_CUST_maccert_fecha '000000001234','KTL','KTL'",
                      "select 1 from marbo..CEOPENDI where num_ope = '000000001234'"},
       "Operación : 000000001234 no se ha cumplido aún, favor verifique ", 0},
      {kBolsa, false, {"exec marbo..sp_CUST_maccert_fecha '000000001234','KTL','KTL'",
                       "select 1 from marbo..CEOPENDI where num_ope = '000000001234'"},
       "No existe Número de Operación : 000000001234", 0},
  };
  for (const auto& c : casos) {
    CECONOPE* p = Activada(c.linea);
    const std::size_t marca = Posicion();
    const int beeps = mensajes_.Beeps();
    EncoleVacio();
    // The second answer is queued only where the pending operations are looked up: a row means the
    // operation is waiting, an empty result that it does not exist.
    if (c.lotes.size() > 1) c.pendiente ? EncoleValor("1") : EncoleVacio();
    p->txtope_at->setText(QStringLiteral("1234"));
    Salga(p->txtope_at);
    EXPECT_EQ(Desde(marca), c.lotes);
    EXPECT_EQ(UltimaCaja(), c.caja);
    // The counter runs through all the cases, so only the difference belongs to this one.
    EXPECT_EQ(mensajes_.Beeps() - beeps, c.beeps);
    EXPECT_TRUE(p->txtope_at->text().isEmpty());
  }
}

// Pages of 1,000 rows: the rows shown, the buttons, and the page statements with their keys,
// going down, up and down again.
TEST_F(ConsultaOperacion, PaginasDeMilFilas) {
  // 1000 rows fill a page exactly and show no button; 1001 is the first size with a second page,
  // of one row. With 2500 the second page is full too and both buttons appear.
  const struct {
    int filas;
    std::vector<bool> primera;                  // Arriba, Abajo after the first page
    std::vector<int> mostradas;                 // first page, then after Abajo, Arriba, Abajo
    std::vector<std::vector<bool>> botones;     // after each move
  } casos[] = {
      {0, {false, false}, {0}, {}},
      {999, {false, false}, {999}, {}},
      {1000, {false, false}, {1000}, {}},
      {1001, {false, true}, {1000, 1, 1000, 1}, {{true, false}, {false, true}, {true, false}}},
      {2500, {false, true}, {1000, 1000, 1000, 1000}, {{true, true}, {false, true}, {true, true}}},
  };
  for (const auto& c : casos) {
    // Names the number of rows of the case in any failure inside the loop.
    SCOPED_TRACE(c.filas);
    // An answer has at most the 1001 rows the statement asks for, whatever the total.
    CECONOPE* p = ConOperacion(Titulos(0, std::min(c.filas, 1001)));
    EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), c.mostradas[0]);
    EXPECT_EQ(Botones(p), c.primera);
    EXPECT_EQ(c.filas == 0 ? UltimaCaja() : QString(), c.filas == 0 ? "No hay registros con estos parámetros" : "");
    // Cases of one page end here, as they have no moves to try and no buttons to compare.
    if (c.mostradas.size() == 1) continue;
    // Abajo: after the last key of page 1; Arriba: from the first key of page 1; Abajo again.
    const std::size_t marca = Posicion();
    // What is left after the first page: one row of 1001, or the full 1001 when 1500 remain of
    // 2500.
    conexion_->EncoleFilas(Columnas(19), Titulos(1000, std::min(c.filas - 1000, 1001)));
    p->Pagedown->click();
    EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), c.mostradas[1]);
    EXPECT_EQ(Botones(p), c.botones[0]);
    conexion_->EncoleFilas(Columnas(19), Titulos(0, 1001));
    p->Pageup->click();
    EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), c.mostradas[2]);
    EXPECT_EQ(Botones(p), c.botones[1]);
    conexion_->EncoleFilas(Columnas(19), Titulos(1000, std::min(c.filas - 1000, 1001)));
    p->Pagedown->click();
    EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), c.mostradas[3]);
    EXPECT_EQ(Botones(p), c.botones[2]);
    // Going down sends the last row shown, 999, and not the extra row 1000, which would then be
    // skipped. Going up sends the first key of the page returned to, so the screen must remember
    // it.
    EXPECT_EQ(Desde(marca), (Textos{Pagina("'" + Llave(999) + "'", "2"), Pagina("'" + Llave(0) + "'", "1"),
                                    Pagina("'" + Llave(999) + "'", "2")}));
    // The button row closes up around a hidden page button: the first shown stands at the left.
    const int paso = p->CmdReiniciar->x() - p->CmdRefrescar->x();
    // With both page buttons shown the next button stands two steps from the left, with one shown
    // a single step.
    const int delante = (p->Pageup->isHidden() ? 0 : 1) + (p->Pagedown->isHidden() ? 0 : 1);
    EXPECT_EQ(p->CmdRefrescar->x(), delante * paso);
    // The way down is the last of the page buttons: at the left edge when alone, one step in when
    // the way up stands before it.
    if (!p->Pagedown->isHidden()) EXPECT_EQ(p->Pagedown->x(), (delante - 1) * paso);
  }
}

// A page move's refusal is two columns; a title numbered 1 is data.
TEST_F(ConsultaOperacion, RechazoDePaginaYTituloUno) {
  Filas primera = Titulos(0, 1001);
  CECONOPE* p = ConOperacion(primera);
  // A row starting with 1 has the mark of a refusal, but its 19 columns make it a title. Testing
  // the first cell alone would lose the page.
  conexion_->EncoleFilas(Columnas(19), {FilaTitulo(0, "1"), FilaTitulo(0, "000000000001")});
  p->Pagedown->click();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  EXPECT_TRUE(Cajas().empty());
  // The same 1 in a row of two columns is a refusal, with its text taken by code.
  conexion_->EncoleFilas({"e", "c"}, {{"1", "105"}});
  p->Pageup->click();
  EXPECT_EQ(UltimaCaja(), "La operación está en uso exclusivo por otro usuario");
  // The refused move up does not count: the paging stays on page 2, so the next move starts from
  // the right place.
  EXPECT_EQ(p->Paginador().Pagina(), 2);
}

// After a month's query and "Limpiar", today's page move knows a refusal row again.
TEST_F(ConsultaOperacion, RechazoDePaginaTrasUnHistorico) {
  CECONOPE* p = Activada();
  PeriodoHistorico& h = p->Periodo();
  h.ophistorico->click();
  h.txtmes_corte->setText(QStringLiteral("11"));
  Salga(h.txtmes_corte);
  // This screen probes its tables when the year is left, so their answers are queued before that
  // and not before the number.
  EncoleValor("CEME2611");
  EncoleValor("CEMD2611");
  h.txtano_corte->setText(QStringLiteral("2026"));
  Salga(h.txtano_corte);
  conexion_->EncoleFilas({"f", "d", "s"}, {{"10/03/2025", "ALDEB", "ALDEB"}});
  conexion_->EncoleFilas(Columnas(24), {Encabezado()});
  conexion_->EncoleFilas(Columnas(19), Titulos(0, 1));
  Digite(p->txtope_at, p->cboFec_Ope, "1234");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  // Clearing goes back to today's data and must also undo how the month's rows were read; the rest
  // of the test depends on it.
  p->CmdReiniciar->click();
  ASSERT_FALSE(h.EsHistorico());

  conexion_->EncoleFilas({"f", "d", "s"}, {{"01/12/2026", "ALDEB", "ALDEB"}});
  conexion_->EncoleFilas(Columnas(24), {Encabezado()});
  // One row more than a page, so that the move down is offered and its answer can be the refusal.
  conexion_->EncoleFilas(Columnas(19), Titulos(0, 1001));
  Digite(p->txtope_at, p->cboFec_Ope, "1234");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1000);
  const std::size_t cajas = mensajes_.Cajas().size();
  conexion_->EncoleFilas({"e", "c"}, {{"1", "105"}});
  p->Pagedown->click();
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(UltimaCaja(), "La operación está en uso exclusivo por otro usuario");
  // The refusal row is not listed as a title, and the rows of the page before are gone, while the
  // paging still stands on page 1.
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 0);
  EXPECT_EQ(p->Paginador().Pagina(), 1);
}

// The month typed: 5 becomes 05, its tables (2305) are looked up; 13 is refused and kept; a
// master without its detail is told once and the screen goes back to today's data.
TEST_F(ConsultaOperacion, MesesDelHistorico) {
  CECONOPE* p = Activada(kBolsa);
  PeriodoHistorico& h = p->Periodo();
  h.ophistorico->click();
  EXPECT_TRUE(h.panmesano->isVisibleTo(p));
  // The refused month stays in the box here, while the movements screen in CECONMOVTest empties
  // it.
  h.txtmes_corte->setText(QStringLiteral("13"));
  Salga(h.txtmes_corte);
  EXPECT_EQ(UltimaCaja(), "El número digitado no es valido para hacer mención a un mes, favor corrija");
  EXPECT_EQ(h.txtmes_corte->text(), "13");
  // Entering the operation number while the year is missing.
  QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
  // The year is still empty, so entering the number is answered with the message. The event is
  // sent straight to the box, without needing a window in focus.
  QApplication::sendEvent(p->txtope_at, &entra);
  EXPECT_EQ(Cajas().back(), "KTL|Debe digitar el mes-año para realizar un corte en el histórico");
  h.txtmes_corte->setText(QStringLiteral("5"));
  Salga(h.txtmes_corte);
  EXPECT_EQ(h.txtmes_corte->text(), "05");
  const std::size_t marca = Posicion();
  // Queued after the month is left and before the year is, as the year is what sets off the
  // probes. The suffix is year then month: 2023 and 05 give 2305.
  EncoleValor("CEME2305");
  EncoleValor("CEMD2305");
  h.txtano_corte->setText(QStringLiteral("2023"));
  Salga(h.txtano_corte);
  // The master is probed first, because its detail is looked for only when the master exists.
  EXPECT_EQ(Desde(marca), (Textos{"select name from historico..sysobjects where type = 'U' and name = 'CEME2305'",
                                  "select name from historico..sysobjects where type = 'U' and name = 'CEMD2305'"}));
  EXPECT_TRUE(h.EsHistorico());

  // The history dates of a number, then its header and titles from the month's tables.
  conexion_->EncoleFilas({"f", "d", "s"}, {{"05/05/2023", "DEPAL", "DEPAL"}});
  conexion_->EncoleFilas(Columnas(24), {Encabezado()});
  conexion_->EncoleFilas(Columnas(19), Titulos(0, 1));
  const std::size_t consulta = Posicion();
  // Three statements and no probe: the tables were already checked when the year was left.
  Digite(p->txtope_at, p->cboFec_Ope, "1234");
  const Textos lotes = Desde(consulta);
  ASSERT_EQ(lotes.size(), 3u);
  // For the exchange the dates are not limited to a company; the row found tells whose operation
  // it is, here DEPAL, and the next two statements use it.
  EXPECT_EQ(lotes[0], "select convert(char(10),fec_ope,103), nem_dep, nem_suc from historico..CEME2305 where num_ope = "
                      "'000000001234'");
  EXPECT_NE(lotes[1].find("from historico..CEME2305 M, historico..CEMD2305 D, marbo..CEINSTRU I where"),
            std::string::npos);
  // An instrument marked 'T' counts only its rows with coupon and amortization zero, while one
  // marked 'C' counts all of its rows.
  EXPECT_NE(lotes[1].find("and nem_dep = 'DEPAL' and nem_suc = 'DEPAL' and ((I.ind_tit = 'T' and num_cup = "
                          "'000000000000' and num_amo = '000000000000') or I.ind_tit = 'C') group by"),
            std::string::npos);
  // A month's titles come in a single select without key or limit. The constant val_actual = 0
  // keeps the row at the 19 columns of today's, and the date 05/05/2023 goes as 20230505.
  EXPECT_EQ(lotes[2],
            "select d.num_tit, d.num_cup, d.num_amo, d.conse, val_fa, val_actual = 0, convert(char(10),fec_ven,103), "
            "cod_cta, cod_sub, d.nem_cus, d.sub_cus, nem_lug, pig_bol, pig_dep, dia_ven, ope_sal, "
            "convert(char(10),fec_inc,103), est_tit, num_isi from historico..CEME2305 m, historico..CEMD2305 d, "
            "marbo..CECUSTOD c where m.num_ope = d.num_ope and m.fec_ope = d.fec_ope and d.nem_cus = c.nem_cus and "
            "d.sub_cus = c.sub_cus and m.num_ope = '000000001234' and convert(char(8),m.fec_ope,112) = '20230505' "
            "and nem_dep = 'DEPAL' and nem_suc = 'DEPAL' order by d.num_tit + d.conse + d.num_cup + d.num_amo");
  // The owner found with the date fills the panel that was empty when the exchange opened the
  // screen.
  EXPECT_EQ(p->pandepositante->text(), "DEPAL");

  // Another month whose detail is missing.
  p->CmdReiniciar->click();
  h.ophistorico->click();
  h.txtmes_corte->setText(QStringLiteral("08"));
  const std::size_t cajas = mensajes_.Cajas().size();
  // The master CEME2608 answers and its detail does not, so the second probe is the one that
  // fails.
  EncoleValor("CEME2608");
  EncoleVacio();
  h.txtano_corte->setText(QStringLiteral("2026"));
  Salga(h.txtano_corte);
  // One message for the month, even though the failure also clears the screen and its boxes.
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(UltimaCaja(), "Faltan históricos para la fecha correspondiente ");
  EXPECT_FALSE(h.EsHistorico());
  EXPECT_FALSE(h.panmesano->isVisibleTo(p));
  EXPECT_TRUE(h.txtmes_corte->text().isEmpty());
}

// The query by title: empty boxes become zeros, the statement of today and of a month, a
// refusal of two columns against a row of operation 1.
TEST_F(ConsultaOperacion, ConsultaPorTitulo) {
  CECONOPE* p = Activada();
  ConsultaTitulo& t = p->Titulo();
  p->optTitulo->click();
  EXPECT_TRUE(t.frmTitulo->isVisibleTo(p));
  EXPECT_FALSE(p->TITCUPGRID->isVisibleTo(p));
  // With the three boxes empty there is nothing to look for, and the message comes before any
  // statement.
  p->CmdRefrescar->click();
  EXPECT_EQ(UltimaCaja(), "Debe digitar el título, la amortización o el cupón; para desplegar la información");
  t.txtcupon->setText(QStringLiteral("7"));
  const std::size_t marca = Posicion();
  // The operation is number 1 and stands in the first cell, where a refusal has its mark. The 18
  // columns make it data.
  std::vector<std::string> fila = {"000000000001", "01/12/2026", "000000000001", "000000000007", "000000000000",
                                   "001", "500.00", "21/01/2027", "000", "112", "QVD", "QVD", "ALDEB", "ALDEB",
                                   "MHAC", "TP", "01/12/2026", "KTMHAC010373"};
  conexion_->EncoleFilas(Columnas(18), {fila});
  p->CmdRefrescar->click();
  // The query itself completes the boxes: the empty title becomes twelve zeros and the 7 is filled
  // up to twelve digits.
  EXPECT_EQ(t.txttitulo->text(), "000000000000");
  EXPECT_EQ(t.txtcupon->text(), "000000000007");
  EXPECT_EQ(Desde(marca),
            (Textos{"exec marbo..sp_CUST_consulta_maeshistorico @forma = 'CECONTIT', @usuario = 'CORREDOR', "
                    "@central = null, @num_tit = '000000000000', @num_amo = '000000000000', @num_cup = "
                    "'000000000007', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @condicion = null, @direccion = null, "
                    "@maxregistros = 1001"}));
  ASSERT_EQ(t.TITCUPAMOGRID->CantidadFilas(), 1);
  // Operation numbers keep their zeros in this list, unlike the titles in the list by operation.
  EXPECT_EQ(t.TITCUPAMOGRID->Texto(0, 0), "000000000001");
  EXPECT_EQ(t.TITCUPAMOGRID->Texto(0, 12), "000112");

  conexion_->EncoleFilas({"e", "c"}, {{"1", "103"}});
  p->CmdRefrescar->click();
  EXPECT_EQ(UltimaCaja(),
            "El número de amortización y el de cupón no pueden ser al mismo tiempo un número diferente de cero ");
  // The row listed by the query before is gone after a refusal.
  EXPECT_EQ(t.TITCUPAMOGRID->CantidadFilas(), 0);

  // The month's select: no title condition for title zero, the participant's own depositant.
  p->Periodo().frmtipoconsulta->setEnabled(true);
  p->Periodo().ophistorico->click();
  p->Periodo().txtmes_corte->setText(QStringLiteral("11"));
  EncoleValor("CEME2611");
  EncoleValor("CEMD2611");
  p->Periodo().txtano_corte->setText(QStringLiteral("2026"));
  Salga(p->Periodo().txtano_corte);
  // Set again in full, so the select does not depend on what the change of period left in the box.
  t.txtcupon->setText(QStringLiteral("000000000007"));
  const std::size_t historia = Posicion();
  // The tables are probed again when the query is run, hence a second pair of answers besides the
  // one used on leaving the year.
  EncoleValor("CEME2611");
  EncoleValor("CEMD2611");
  conexion_->EncoleFilas(Columnas(18), {fila});
  p->CmdRefrescar->click();
  const Textos lotes = Desde(historia);
  ASSERT_EQ(lotes.size(), 3u);
  // A title of zeros adds no condition, but the amortization of zeros does, next to coupon 7. The
  // broker's company and branch are part of the select.
  EXPECT_EQ(lotes[2],
            "select d.num_ope, convert(char(10),d.fec_ope, 103), d.num_tit, d.num_cup, d.num_amo, d.conse, val_fa, "
            "convert(char(10),fec_ven,103), cod_cta, cod_sub, d.nem_cus, d.sub_cus, nem_dep, nem_suc, nem_emi, "
            "nem_ins, convert(char(10),fec_inc,103), num_isi from historico..CEME2611 m, historico..CEMD2611 d where "
            "m.num_ope = d.num_ope and m.fec_ope = d.fec_ope and m.nem_dep = 'ALDEB' and m.nem_suc = 'ALDEB' and "
            "d.num_amo = '000000000000' and d.num_cup = '000000000007' order by d.num_ope + convert(char(8), "
            "d.fec_ope, 112) + d.num_tit + d.num_cup + d.num_amo + d.conse");
  EXPECT_EQ(t.TITCUPAMOGRID->CantidadFilas(), 1);
}

}  // namespace ceconope_test_cpp
