// The portfolio-structure runs on the scripted connection and printer: the statements of every
// breakdown and caller, the heading lines, the detail and total lines at their places, the
// totals per depositant and over all of them, the page breaks, and the boxes of a run that stops.
#include <gtest/gtest.h>

#include "foundation/CorridaClasica.h"
#include "local/queries/CorridasEstructura.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"
#include "testing/ImpresoraGuionada.h"

namespace corridas_estructura_test_cpp {

using D = CorridasEstructura::Desglose;
using Fila = std::vector<std::string>;

const std::string kFechaHora = " exec marbo..sp_CUST_fecha_hora 3 ";
// The exchange caller may see every depositant: with no depositant and branch chosen, its
// statements carry null,null.
const CorridasEstructura::Llamador kBolsa{"KTL", "KTL", "BOLSA"};
// A participant is held to its own codes. Whatever depositant is chosen, its statements carry
// 'ALDEB','ALDEB'.
const CorridasEstructura::Llamador kCorredor{"ALDEB", "ALDEB", "PUEST"};

// Fills a run's parameters with a fixed month, year and currency, in the raw form the screen would
// give them: month 9 without a leading zero and the currency as a padded list item. The statement
// has to turn these into '202609' and '01'.
CorridasEstructura::Parametros Parametros(D d, const CorridasEstructura::Llamador& quien = kBolsa, QString dep = {},
                                          QString suc = {}, QString f1 = {}, QString f2 = {}) {
  CorridasEstructura::Parametros p;
  p.desglose = d;
  p.destino = QStringLiteral("IMPRESORA");
  p.depositante = dep;
  p.sucursal = suc;
  p.mes = QStringLiteral("9");
  p.ano = QStringLiteral("2026");
  p.monedaItem = p.monedaTexto = QStringLiteral("1   COLONES        ");
  p.filtro1 = f1;
  p.filtro2 = f2;
  p.llamador = quien;
  return p;
}

// A line of 130 blanks with each text starting at its position (from 1).
QString Campos(std::initializer_list<std::pair<int, const char*>> campos) {
  QString l(130, QLatin1Char(' '));
  for (const auto& [desde, texto] : campos) l.replace(desde - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
  return l;
}
QString Regla() { return QString(130, QLatin1Char('_')); }

// Runs a report on the console environment's scripted connection, dialogs and messages, with a
// scripted printer that collects the lines. The printer dialog is accepted unless a test scripts
// it again.
class CorridaEstructura : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    // The base must set up first, since the handler below is registered on an object it provides.
    EntornoConsola::SetUp();
    modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  // The run on the printer with the rows answered; the lines printed after the heading.
  QStringList Corra(const CorridasEstructura::Parametros& p, int columnas, const std::vector<Fila>& filas,
                    bool esperada = true) {
    // The run asks for the server date before its statement, so this answer is queued ahead of the
    // rows.
    conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    std::vector<std::string> nombres;
    // The names are mere placeholders, so the rows are read by position, and columnas must equal
    // the number of values in each row.
    for (int i = 1; i <= columnas; ++i) nombres.push_back("c" + std::to_string(i));
    conexion_->EncoleFilas(nombres, filas);
    EXPECT_EQ(corridas.Corra(p), esperada);
    // This is everything printed so far, heading included. The list keeps growing, so a test that
    // runs twice and indexes the second result has to clear impresora.lineas in between.
    return impresora.lineas;
  }
  static QStringList Desde(const QStringList& l, int n) { return l.mid(n); }

  CorridasEstructura corridas;
  pruebas::ImpresoraGuionada impresora;
};

TEST_F(CorridaEstructura, SentenciaDeCadaDesgloseConSusArgumentos) {
  struct Caso {
    CorridasEstructura::Parametros p;
    const char* sentencia;
  };
  // A blank filter becomes Null, spaces around a filter are trimmed and a quote is doubled.
  // Breakdowns with two filters send both or neither: a custody without its second code gives
  // Null, Null. An account filter of 001002 is split into '001','002', while the second filter
  // only has to be filled in. Days go unquoted and without leading zeros, 0090 as 90, and a text
  // such as 1e3 counts as no number and voids both.
  const Caso casos[] = {
      {Parametros(D::Detallado), " exec marbo..sp_CUST_estruct_cartera_todo null,null,'202609','01'"},
      {Parametros(D::Lugar), "exec marbo..sp_CUST_estruct_cartera_lugar null,null,'202609','01',Null "},
      {Parametros(D::Lugar, kBolsa, "ALDEB", ""), "exec marbo..sp_CUST_estruct_cartera_lugar null,null,'202609','01',Null "},
      {Parametros(D::Lugar, kBolsa, "BOREA", "BOREA", " DOREZ "),
       "exec marbo..sp_CUST_estruct_cartera_lugar 'BOREA','BOREA','202609','01','DOREZ'"},
      {Parametros(D::Instrumento, kBolsa, {}, {}, "O'B"),
       "exec marbo..sp_CUST_estruct_cartera_instru null,null,'202609','01','O''B'"},
      {Parametros(D::Emisor, kCorredor, "BOREA", "NORTE", "MHAC"),
       "exec marbo..sp_CUST_estruct_cartera_emisor 'ALDEB','ALDEB','202609','01','MHAC'"},
      {Parametros(D::Custodia, kBolsa, {}, {}, "QVD", ""),
       "exec marbo..sp_CUST_estruct_cartera_custod null,null,'202609','01',Null, Null "},
      {Parametros(D::Custodia, kBolsa, {}, {}, "QVD", "QVD1"),
       "exec marbo..sp_CUST_estruct_cartera_custod null,null,'202609','01','QVD','QVD1'"},
      {Parametros(D::Cuenta, kCorredor, "ALDEB", "ALDEB", "001002", "112"),
       "exec marbo..sp_CUST_estruct_cartera_cuenta 'ALDEB','ALDEB','202609','01','001','002'"},
      {Parametros(D::Cuenta, kCorredor, "ALDEB", "ALDEB", "001002", ""),
       "exec marbo..sp_CUST_estruct_cartera_cuenta 'ALDEB','ALDEB','202609','01',Null, Null "},
      {Parametros(D::Dias, kBolsa, {}, {}, "05", "0090"),
       "exec marbo..sp_CUST_estruct_cartera_dias null,null,'202609','01',5,90"},
      {Parametros(D::Dias, kBolsa, {}, {}, "5", ""),
       "exec marbo..sp_CUST_estruct_cartera_dias null,null,'202609','01',Null, Null "},
      {Parametros(D::Dias, kBolsa, {}, {}, "5", "1e3"),
       "exec marbo..sp_CUST_estruct_cartera_dias null,null,'202609','01',Null, Null "},
  };
  // A missing statement compares as a dash, so the case fails with a readable difference.
  for (const auto& caso : casos) EXPECT_EQ(CorridasEstructura::Sentencia(caso.p).value_or("-"), caso.sentencia);
  // A two-digit month must not gain another zero, and the currency code comes from the start of
  // the list item: 11 and 2 give '202611' and '02'.
  auto corta = Parametros(D::Lugar);
  corta.mes = QStringLiteral("11");
  corta.monedaItem = QStringLiteral("2   DOLARES        ");
  EXPECT_EQ(CorridasEstructura::Sentencia(corta).value_or("-"),
            "exec marbo..sp_CUST_estruct_cartera_lugar null,null,'202611','02',Null ");
}

TEST_F(CorridaEstructura, SinSentenciaParaElParticipanteSinCajasYElAjeno) {
  // A participant with its depositant chosen but no branch gets no statement.
  EXPECT_FALSE(CorridasEstructura::Sentencia(Parametros(D::Lugar, kCorredor, "ALDEB", "")));
  // A caller of kind EMISOR gets none even with both boxes filled.
  EXPECT_FALSE(CorridasEstructura::Sentencia(Parametros(D::Lugar, {"EMISO", "EMISO", "EMISOR"}, "ALDEB", "ALDEB")));
  // A caller of kind REGUL needs neither box.
  EXPECT_TRUE(CorridasEstructura::Sentencia(Parametros(D::Lugar, {"KTL", "KTL", "REGUL"})));
}

TEST_F(CorridaEstructura, LosTitulosDeColumnaTienenSuAncho) {
  for (const D d : {D::Detallado, D::Custodia, D::Cuenta, D::Emisor, D::Instrumento, D::Lugar, D::Dias}) {
    const auto h = CorridasEstructura::Encabezado(Parametros(d), QString());
    // The breakdown by days has titles one character wider than the 130 columns of the others.
    const int ancho = d == D::Dias ? 131 : 130;
    EXPECT_EQ(h[8].size(), ancho) << int(d);
    EXPECT_EQ(h[9].size(), ancho) << int(d);
    EXPECT_EQ(h[1], " A SETIEMBRE DE 2026");
    // Without an answered row or a filter text, the places for the variable heading texts stay
    // empty.
    EXPECT_TRUE(h[5].isEmpty() && h[6].isEmpty() && h[7].isEmpty());
  }
}

// Builds an 11-column row for the breakdowns by place and by instrument. The key fills both of the
// last two columns, which is why the total lines read ALDEB-ALDEB; a change of key closes one
// depositant's total and starts the next.
Fila Lugar(const char* lug, const char* des, const char* dep, const char* tit, const char* cup, const char* amo,
           const char* k1) {
  return {lug, des, dep, "2", "1", "0", tit, cup, amo, k1, k1};
}

TEST_F(CorridaEstructura, PorLugarDeTodosLosDepositantesConSusTotales) {
  // The first amount tests rounding: 1000.005 prints as 1,000.01. The first description is longer
  // than its column and is cut to 25 characters.
  const auto l = Corra(Parametros(D::Lugar), 11,
                       {Lugar("DOREZ", "DEPOSITO CENTRAL DOREZ DE VALORES", "ALDEBARAN", "1000.005", "20.10", "5.5", "ALDEB"),
                        Lugar("NUBIA", "BOVEDA NUBIA", "ALDEBARAN", "2000", "0", "0", "ALDEB"),
                        Lugar("DOREZ", "DEPOSITO CENTRAL", "BOREAL", "10.00", "0.00", "1.00", "BOREA")});
  // 12 heading lines and the 11 body lines listed below.
  ASSERT_EQ(l.size(), 23);
  EXPECT_TRUE(l[2].startsWith(QString(45, ' ') + "ESTRUCTURA DE LA CARTERA POR DEPOSITANTE "));
  EXPECT_EQ(l[3].trimmed(), "A SETIEMBRE DE 2026");
  EXPECT_EQ(l[5].trimmed(), "PARA TODOS LOS LUGARES DE CUSTODIA");
  EXPECT_EQ(l[6].trimmed(), "TODOS LOS DEPOSITANTES");
  EXPECT_EQ(l[7].trimmed(), "Codigo de Moneda : 1 , Moneda :    COLONES");
  EXPECT_EQ(l[9].size(), 130);
  EXPECT_EQ(l[10].size(), 130);
  const QStringList cuerpo = Desde(l, 12);
  // The last amount of a line is the first plus the second; the third is shown but not added. In
  // the first row 1000.005 + 20.10 gives 1,020.11, and the 5.50 stays out. The depositants'
  // totals, 3,020.11 and 10.00, then make the 3,030.11 of the closing line.
  const QStringList esperado = {
      Campos({{1, "DOREZ"}, {8, "DEPOSITO CENTRAL DOREZ DE"}, {38, "2"}, {44, "1"}, {50, "0"}, {63, "1,000.01"},
              {86, "20.10"}, {107, "5.50"}, {123, "1,020.11"}}),
      Campos({{1, "NUBIA"}, {8, "BOVEDA NUBIA"}, {38, "2"}, {44, "1"}, {50, "0"}, {63, "2,000.00"}, {87, "0.00"},
              {107, "0.00"}, {123, "2,000.00"}}),
      Campos({{1, "TOTAL GENERAL PARA: ALDEB-ALDEB"}, {63, "3,000.01"}, {86, "20.10"}, {107, "5.50"}, {123, "3,020.11"}}),
      Regla(),
      Campos({{1, "DOREZ"}, {8, "DEPOSITO CENTRAL"}, {38, "2"}, {44, "1"}, {50, "0"}, {66, "10.00"}, {87, "0.00"},
              {107, "1.00"}, {126, "10.00"}}),
      Campos({{1, "TOTAL GENERAL PARA: BOREA-BOREA"}, {66, "10.00"}, {87, "0.00"}, {107, "1.00"}, {126, "10.00"}}),
      Regla(),
      Campos({{1, "TOTAL GENERAL PARA TODOS LOS DEPOSITANTES"}, {63, "3,010.01"}, {86, "20.10"}, {107, "6.50"},
              {123, "3,030.11"}}),
      Regla(),
      QString(),
      QString(52, ' ') + "***  FIN DEL REPORTE  ***" + QString(53, ' '),
  };
  // The index is bounded by both lists, and it is printed on a mismatch to point at the line that
  // differs.
  for (int i = 0; i < esperado.size() && i < cuerpo.size(); ++i) EXPECT_EQ(cuerpo[i], esperado[i]) << i;
  EXPECT_TRUE(impresora.terminado);
  EXPECT_EQ(Lotes().back(), "exec marbo..sp_CUST_estruct_cartera_lugar null,null,'202609','01',Null ");
}


// Builds a 17-column detail row. The account comes in two parts, cta and a fixed 12, which the
// report joins before padding to six digits: 1 and 12 print as 000112, not 001012.
Fila Detalle(const char* cta, const char* dep, const char* k1, const char* tit) {
  return {"QVD", "QVD1", cta, "12", "MHAC", "TP", "0", "30", "3", "2", "1", tit, "30.00", "10.00", dep, k1, k1};
}

TEST_F(CorridaEstructura, DetalladoConUnaPaginaPorDepositante) {
  const auto l = Corra(Parametros(D::Detallado), 17,
                       {Detalle("1", "ALDEBARAN", "ALDEB", "1500.50"), Detalle("0", "BOREAL", "BOREA", "20")});
  const QString detalle = Campos({{1, "QVD"}, {8, "QVD1"}, {16, "000112"}, {25, "MHAC"}, {32, "TP"}, {43, "0"},
                                  {48, "30"}, {54, "3"}, {60, "2"}, {67, "1"}, {81, "1,500.50"}, {105, "30.00"},
                                  {126, "10.00"}});
  ASSERT_EQ(l.size(), 35);
  EXPECT_EQ(l[5].trimmed(), "REPORTE DETALLADO");
  EXPECT_EQ(l[6].trimmed(), "ALDEBARAN");
  EXPECT_EQ(l[12], detalle);
  EXPECT_EQ(l[13], Regla());
  EXPECT_EQ(l[14], Campos({{1, "TOTAL GENERAL"}, {81, "1,500.50"}, {105, "30.00"}, {126, "10.00"}}));
  EXPECT_EQ(l[15], Regla());
  EXPECT_TRUE(l[16].startsWith("QUADRIS SENTORIA S.A."));
  EXPECT_TRUE(l[18].endsWith("PAG:   2"));
  EXPECT_EQ(l[22].trimmed(), "BOREAL");
  EXPECT_EQ(l[28].mid(15, 6), "000012");
  // The last depositant's total follows its detail directly, without the rule that precedes the
  // total on the first page.
  EXPECT_EQ(l[29], Campos({{1, "TOTAL GENERAL"}, {84, "20.00"}, {105, "30.00"}, {126, "10.00"}}));
  // The closing total adds both pages: 1,500.50 + 20.00 = 1,520.50.
  EXPECT_EQ(l[31], Campos({{1, "TOTAL GENERAL PARA TODOS LOS DEPOSITANTES"}, {81, "1,520.50"}, {105, "60.00"},
                           {126, "20.00"}}));
  EXPECT_EQ(l[34].trimmed(), "***  FIN DEL REPORTE  ***");
  EXPECT_EQ(impresora.saltos, 2);  // the second depositant's page and the end
}

TEST_F(CorridaEstructura, PorCuentaElParticipanteVeSusDescripciones) {
  // The participant asks for another depositant, BOREA, but the statement checked below still
  // carries its own codes.
  const auto p = Parametros(D::Cuenta, kCorredor, "BOREA", "BOREA");
  const Fila fila = {"001", "002", "ALDEBARAN VALORES", "CUENTA PROPIA DE INVERSION LARGO", "12345", "1", "0",
                     "10.125", "0.10", "0", "ALDEB", "ALDEB"};
  const auto l = Corra(p, 12, {fila});
  // 12 heading lines, one row and three closing lines.
  ASSERT_EQ(l.size(), 16);
  EXPECT_EQ(l[5].trimmed(), "PARA TODAS LAS CUENTAS");
  EXPECT_EQ(l[6].trimmed(), "ALDEBARAN VALORES");
  // The description is cut to 25 characters, and 10.125 prints as 10.13.
  EXPECT_EQ(l[12], Campos({{1, "001002"}, {9, "CUENTA PROPIA DE INVERSIO"}, {34, "12345"}, {44, "1"}, {50, "0"},
                           {66, "10.13"}, {87, "0.10"}, {107, "0.00"}, {126, "10.23"}}));
  EXPECT_EQ(l[13], Campos({{1, "TOTAL GENERAL PARA: ALDEB-ALDEB"}, {66, "10.13"}, {87, "0.10"}, {107, "0.00"},
                           {126, "10.23"}}));
  EXPECT_EQ(l[15].trimmed(), "***  FIN DEL REPORTE  ***");  // no grand total, no empty line
  EXPECT_EQ(Lotes().back(), "exec marbo..sp_CUST_estruct_cartera_cuenta 'ALDEB','ALDEB','202609','01',Null, Null ");
  // The exchange runs the same row again, to show that the account description is printed for the
  // participant only.
  auto bolsa = Parametros(D::Cuenta, kBolsa, "ALDEB", "ALDEB", "001002", "2");
  // Without this the second run's lines would follow the first's, and the indexes below would read
  // the old report.
  impresora.lineas.clear();
  const auto b = Corra(bolsa, 12, {fila});
  EXPECT_EQ(b[5].trimmed(), "PARA LA CUENTA: 001002");
  // Positions 7 to 33, from the end of the account number to the next column, must be blank.
  EXPECT_EQ(b[12].mid(6, 27), QString(27, ' '));
}

TEST_F(CorridaEstructura, PorInstrumentoElUltimoTotalNoNombraLlaves) {
  const auto l = Corra(Parametros(D::Instrumento, kBolsa, {}, {}, "TP"), 11,
                       {Lugar("TP", "TITULO PROPIEDAD", "ALDEBARAN", "1", "2", "3", "ALDEB"),
                        Lugar("TP", "TITULO PROPIEDAD", "BOREAL", "1", "2", "3", "BOREA")});
  // The heading names the instrument by the description in the answered rows, not by the code TP
  // given as filter.
  EXPECT_EQ(l[5].trimmed(), "PARA EL INSTRUMENTO: TITULO PROPIEDAD");
  EXPECT_TRUE(l[13].startsWith("TOTAL GENERAL PARA: ALDEB-ALDEB "));
  // The total after the last row leaves blanks where the earlier total, printed at the change of
  // depositant, names its keys.
  EXPECT_TRUE(l[16].startsWith("TOTAL GENERAL " + QString(38, ' ') + "  "));
  EXPECT_TRUE(l[18].startsWith("TOTAL GENERAL PARA TODOS LOS DEPOSITANTES"));
}

TEST_F(CorridaEstructura, PorDiasYPorCustodiaEnSusLugares) {
  const Fila dias = {"0", "30", "BOREAL", "4", "3", "2", "100", "10", "1", "BOREA", "BOREA"};
  auto l = Corra(Parametros(D::Dias, kBolsa, {}, {}, "05", "90"), 11, {dias});
  // The limits are shown as numbers, so the filter 05 reads as 5.
  EXPECT_EQ(l[5].trimmed(), "DE: 5 DIAS, HASTA: 90 DIAS AL VENCIMIENTO");
  // Only the titles are 131 wide in this breakdown; its detail and total lines keep to 130.
  EXPECT_EQ(l[9].size(), 131);
  EXPECT_EQ(l[10].size(), 131);
  EXPECT_EQ(l[12], Campos({{5, "0"}, {14, "30"}, {23, "4"}, {30, "3"}, {38, "2"}, {56, "100.00"}, {80, "10.00"},
                           {104, "1.00"}, {125, "110.00"}}));
  EXPECT_EQ(l[13], Campos({{1, "TOTAL GENERAL PARA: BOREA-BOREA"}, {56, "100.00"}, {80, "10.00"}, {104, "1.00"},
                           {125, "110.00"}}));
  impresora.lineas.clear();
  // With one limit missing the heading speaks of all ranges, in line with the statement, which
  // then sends Null for both.
  l = Corra(Parametros(D::Dias, kBolsa, {}, {}, "05", ""), 11, {dias});
  EXPECT_EQ(l[5].trimmed(), "PARA TODOS LOS RANGOS DE DIAS AL VENCIMIENTO");

  // The custody row has 12 columns, with the description in the fourth, from where the heading
  // takes it.
  const Fila custodia = {"QVD", "QVD1", "BOREAL", "CUSTODIA QVD", "4", "3", "2", "100", "10", "1", "BOREA", "BOREA"};
  impresora.lineas.clear();
  l = Corra(Parametros(D::Custodia, kBolsa, {}, {}, "QVD", "QVD1"), 12, {custodia});
  EXPECT_EQ(l[5].trimmed(), "PARA LA CUSTODIA: CUSTODIA QVD");
  EXPECT_EQ(l[12], Campos({{1, "QVD"}, {11, "QVD1"}, {24, "4"}, {33, "3"}, {43, "2"}, {59, "100.00"}, {82, "10.00"},
                           {105, "1.00"}, {125, "110.00"}}));
  EXPECT_EQ(l[13], Campos({{1, "TOTAL GENERAL PARA: BOREA-BOREA"}, {59, "100.00"}, {82, "10.00"}, {105, "1.00"},
                           {125, "110.00"}}));
}

TEST_F(CorridaEstructura, PasadaLaLinea90UnaFilaEmpiezaPagina) {
  // 82 rows are enough to fill the first page with 79 and carry 3 over to the second.
  std::vector<Fila> filas(82, Lugar("DOREZ", "DOREZ", "BOREAL", "1", "0", "0", "BOREA"));
  const auto l = Corra(Parametros(D::Lugar, kBolsa, "BOREA", "BOREA"), 11, filas);
  // 12 heading lines, 79 rows; the 80th row after a new page and the same heading.
  EXPECT_TRUE(l[91].startsWith("QUADRIS SENTORIA S.A."));
  // The page number is on the heading's third line: 91 + 2 = 93.
  EXPECT_TRUE(l[93].endsWith("PAG:   2"));
  EXPECT_EQ(l[103].left(5), "DOREZ");
  // First heading, its 79 rows, second heading, the 3 remaining rows and four closing lines, 110
  // in all.
  EXPECT_EQ(l.size(), 12 + 79 + 12 + 3 + 4);
  // One jump between the two pages and one at the end of the document.
  EXPECT_EQ(impresora.saltos, 2);
  // With a single depositant chosen there is no total over all of them.
  EXPECT_FALSE(l.join('\n').contains("TODOS LOS DEPOSITANTES"));
}

TEST_F(CorridaEstructura, LasCorridasQueNoTerminanLoDicen) {
  // An answer without rows makes the run return false.
  Corra(Parametros(D::Lugar), 11, {}, false);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "No hay información para ese Depositante, con las caracteristicas especificadas!!!");
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbExclamation);
  EXPECT_EQ(mensajes_.Cajas()[0].titulo, "QUADRIS SENTORIA S.A.");
  EXPECT_EQ(mensajes_.Beeps(), 1);

  // A participant without its boxes: nothing asked, nothing said.
  const auto antes = Lotes().size();
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  EXPECT_FALSE(corridas.Corra(Parametros(D::Lugar, kCorredor)));
  // The one new batch is the server date, which is asked for before the run finds that it has no
  // statement.
  EXPECT_EQ(Lotes().size(), antes + 1);
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);

  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Rejected); });
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  // No rows are queued, yet the box expected is the refused dialog's and not the one for an empty
  // answer.
  EXPECT_FALSE(corridas.Corra(Parametros(D::Lugar)));
  ASSERT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(mensajes_.Cajas()[1].texto, "El proceso no será ejecutado, error: 32755");
  EXPECT_EQ(mensajes_.Cajas()[1].estilo, plataforma::vbQuestion);
  // Boxes and beeps are counted over the whole test: one for the run without rows, none for the
  // silent one and one for this.
  EXPECT_EQ(mensajes_.Beeps(), 2);
}

TEST_F(CorridaEstructura, LaImpresoraQueFallaSeReintenta) {
  // The failure comes after the 12 heading lines and the first row, in the middle of the report.
  impresora.fallaTrasLineas = 13;
  mensajes_.Responda(plataforma::vbYes);
  const auto l = Corra(Parametros(D::Lugar), 11, {Lugar("DOREZ", "DOREZ", "BOREAL", "1", "0", "0", "BOREA")});
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "La impresora no está lista, favor revisar. Desea Reintentar..?");
  EXPECT_EQ(mensajes_.Cajas()[0].titulo, "Impresión");
  // 19 lines are exactly one complete report: 12 of heading, one row and six closing lines. What
  // was printed before the failure is therefore not left in twice.
  EXPECT_EQ(l.size(), 19);
  EXPECT_TRUE(impresora.terminado);

  impresora.lineas.clear();
  // The failure is armed again for the second run, which is answered No.
  impresora.fallaTrasLineas = 13;
  mensajes_.Responda(plataforma::vbNo);
  Corra(Parametros(D::Lugar), 11, {Lugar("DOREZ", "DOREZ", "BOREAL", "1", "0", "0", "BOREA")}, false);
  EXPECT_EQ(mensajes_.Cajas().size(), 2u);  // declined: no further box
  // A declined retry discards the document instead of ending it normally, and the run returns
  // false.
  EXPECT_TRUE(impresora.descartado);
}

}  // namespace corridas_estructura_test_cpp
