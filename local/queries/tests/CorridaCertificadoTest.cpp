// The custody certificate document on the scripted connection and printer: the statements of
// both modes and every caller, the date rules, the lines of the account blocks with the
// subtotals of each level and the grand totals, the page checks, the paragraphs, the exchange
// rate warnings and the boxes of a run that stops.
#include <gtest/gtest.h>

#include <QDialog>
#include <QRegularExpression>

#include "foundation/CERUTINA.h"
#include "foundation/CorridaClasica.h"
#include "local/queries/CorridaCertificado.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"
#include "testing/ImpresoraGuionada.h"

namespace corrida_certificado_test_cpp {

using Fila = std::vector<std::string>;
using P = CorridaCertificado::Parametros;

// Runs CorridaCertificado without a server or a printer and compares what it sends, prints and
// tells. Macro and Certificado build parameters that are good for a run, and a test changes the
// field it is about. Corra queues the server's date and then the rows, in the order the run asks
// for them, and calls GenereCertificado; other tests call Sentencia alone to see the statement or
// the check that stops it. Printed lines collect in impresora and boxes in mensajes_. Expected
// lines are built by column with Campos and Hasta, so a text shifted by one place fails the
// comparison.
const CorridaCertificado::Llamador kBolsa{"KTL", "BOLSA", "OPERADOR"};
// The first field stands in for the depositant of a broker: with BOREA in the parameters the
// statement still carries 'ALDEB'. The third field is the statement's last argument.
const CorridaCertificado::Llamador kCorredor{"ALDEB", "PUEST", "CORREDOR"};
// Neither mode runs for this caller, and no box tells why.
const CorridaCertificado::Llamador kSupervisor{"SUREG", "REGUL", "SUPERVIS"};
// The title expected on the boxes, which Caja adds to the text.
const char* const kEmpresa = "QUADRIS SENTORIA S.A.";

// Leaves `macro` at its default. The date lies four days before the server's 14/12/2026, inside
// the seven days that the date check accepts.
P Macro(const CorridaCertificado::Llamador& quien = kBolsa) {
  P p;
  p.destino = QStringLiteral("IMPRESORA");
  p.depositante = QStringLiteral("ALDEB");
  p.nombreDepositante = QStringLiteral("ALDEBARAN VALORES");
  p.sucursal = QStringLiteral("NORTE");
  // The item holds code and name together: '03' goes to the statement, and the rest is printed
  // with its leading blanks, as "Moneda :   EUROS".
  p.monedaItem = QStringLiteral("03  EUROS          ");
  p.fecha = QStringLiteral("10122026");
  p.llamador = quien;
  return p;
}
// Starts from Macro so both modes share depositant, branch and caller. The macro's date is emptied
// because this mode takes the operation's own, sent as '20261211'.
P Certificado(const CorridaCertificado::Llamador& quien = kBolsa) {
  P p = Macro(quien);
  p.macro = false;
  p.fecha.clear();
  p.operacion = QStringLiteral("202612110902");
  p.fechaOperacion = QStringLiteral("11/12/2026");
  return p;
}

// A line of `largo` blanks with each text starting at its column (from 1).
QString Campos(int largo, std::initializer_list<std::pair<int, QString>> campos) {
  QString l(largo, QLatin1Char(' '));
  // Columns count from 1 and QString positions from 0, hence the subtraction. A text replaces as
  // many blanks as it has characters, so the length stays at `largo`; one that runs past the end
  // would lengthen the line and break the comparison.
  for (const auto& [desde, texto] : campos) l.replace(desde - 1, texto.size(), texto);
  return l;
}
// A text right-aligned to end at column `hasta`.
std::pair<int, QString> Hasta(int hasta, const char* texto) {
  // Both ends count: "90101" ending at column 37 starts at 37 - 5 + 1 = 33.
  return {hasta - int(qstrlen(texto)) + 1, QString::fromLatin1(texto)};
}
QString Regla() { return QString(130, QLatin1Char('_')); }

// A macro-certificate row: operation, title, amortisation, coupon, maturity, face value, custody,
// sub-custody, account, sub-account; issuer GERMA, instrument bund, rate 2.5, premium 0.5.
Fila M(const char* tit, const char* amo, const char* cup, const char* valor, const char* cus, const char* sub,
       const char* subcuenta, const char* vence = "15/02/2034") {
  // The numbers decide what a row counts as: a title when amortisation and coupon are both zeros,
  // a coupon or an amortisation when just that one is set, and no kind when both are. The 16
  // fields are read by position, so their order matters. "CLIENTE " keeps its final blank because
  // the two name parts are printed joined.
  return {"202612010901", tit, amo, cup, vence, valor, cus, sub, "000", subcuenta, "GERMA", "bund", "2.5000",
          "CLIENTE ", "UNO", "0.5000"};
}
// A certificate row: value kept ("S"), the exchange-rate status, the repurchase term.
Fila C(const char* mantiene, const char* estado, const char* plazo = "", const char* vencePlazo = "") {
  // This mode's row has 24 fields, also in the order the run reads them. An empty repurchase term,
  // the default, leaves the repurchase note out. The amount 10512.35 is there whatever the status,
  // so a test can tell whether the run chose to print it.
  return {"202612110902", "000000090201", "000000000000", "000000000000", "26/11/2030", "10000.00", "QVD", "QVD",
          "000",          "112",          "MHAC",         "TP$",          "5.5200",     plazo,      vencePlazo, mantiene,
          "10512.35",     estado,         "20261210",     "ROJAS ",       "UGALDE JOSE", "ALDEBARAN VALORES", "",
          "0.2500"};
}

// Holds one run object and one printer per test. A test that makes several documents reuses both,
// so what is left over from an earlier run can show.
class CorridaCertificados : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    // Set after the base class's SetUp. Tests that call Sentencia directly have no date reply
    // queued and depend on this value.
    gFechaServidor = QStringLiteral("20261214");
    // Accepts the printer dialog by default; the cancelling test replaces this answer.
    modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  // The run with the server's date and the rows answered.
  CorridaCertificado::Fin Corra(P& p, const std::vector<Fila>& filas, const char* hoy = "20261214") {
    // Must be queued before the rows: the run asks for the date first, and swapped replies would
    // be read as each other.
    conexion_->EncoleFilas({"f", "h"}, {{hoy, "101500AM"}});
    std::vector<std::string> nombres;
    // The width follows the first row, 16 or 24 columns. With no rows it falls back to 16, so an
    // empty answer still has columns.
    const std::size_t columnas = filas.empty() ? 16 : filas.front().size();
    // Invented names are enough because the run takes its columns by position.
    for (std::size_t i = 1; i <= columnas; ++i) nombres.push_back("c" + std::to_string(i));
    conexion_->EncoleFilas(nombres, filas);
    return corrida.GenereCertificado(p);
  }
  // Flattens a box to "text|style|title", so one comparison covers the wording, the icon and the
  // title.
  std::vector<std::string> Cajas() const {
    std::vector<std::string> t;
    for (const auto& c : mensajes_.Cajas())
      t.push_back(c.texto.toStdString() + "|" + std::to_string(c.estilo) + "|" + c.titulo.toStdString());
    return t;
  }
  std::string Caja(const char* texto, int estilo = plataforma::vbExclamation) const {
    return std::string(texto) + "|" + std::to_string(estilo) + "|" + kEmpresa;
  }
  // Gives an empty text when nothing was sent, since back() on an empty list is undefined.
  std::string UltimoLote() const { return conexion_->Lotes().empty() ? std::string() : conexion_->Lotes().back(); }

  CorridaCertificado corrida;
  // Its lines pile up over the runs of a test, so a test that reads a second document by index
  // empties them first.
  pruebas::ImpresoraGuionada impresora;
};

TEST_F(CorridaCertificados, SentenciaDeCadaModoYLlamador) {
  // Takes the parameters by value and returns the changed copy, which lets a table entry state
  // just its difference from the base case.
  const auto con = [](P p, auto cambio) {
    cambio(p);
    return p;
  };
  const struct {
    P p;
    const char* sentencia;
  } casos[] = {
      {Macro(),
       "exec marbo..sp_CUST_maccertif_custod  'ALDEB','NORTE',Null,Null,Null,Null,'03','20261210','OPERADOR'"},
      {con(Macro(kCorredor),
           [](P& p) {
             // What a broker's filters turn into: BOREA gives way to the caller's ALDEB, the
             // blanks around the branch go, custody and sub-custody are cut to their codes QVD and
             // GARDE, and the account 000112 is split into '000' and '112'.
             p.depositante = QStringLiteral("BOREA");
             p.sucursal = QStringLiteral(" ALDEB ");
             p.custodia = QStringLiteral("QVD   CENTRAL");
             p.subcustodia = QStringLiteral("GARDE GARANTIAS");
             p.cuenta = QStringLiteral("000112");
           }),
       "exec marbo..sp_CUST_maccertif_custod  'ALDEB','ALDEB','QVD','GARDE','000','112','03','20261210','CORREDOR'"},
      {con(Macro(),
           [](P& p) {
             // Custody is given here without sub-custody or account, and all four filters go out
             // as Null. The quote in O'B is doubled, otherwise it would end the SQL literal early.
             p.custodia = QStringLiteral("QVD CENTRAL");
             p.depositante = QStringLiteral("O'B");
           }),
       "exec marbo..sp_CUST_maccertif_custod  'O''B','NORTE',Null,Null,Null,Null,'03','20261210','OPERADOR'"},
      {Certificado(), "exec marbo..sp_CUST_certificados  'ALDEB','NORTE','202612110902','20261211', Null, Null ,'OPERADOR'"},
      {con(Certificado(), [](P& p) { p.nombreDepositante.clear(); }),
       "exec marbo..sp_CUST_certificados  null, null, '202612110902','20261211', Null, Null ,'OPERADOR'"},
      {con(Certificado(kCorredor), [](P& p) { p.cuenta = QStringLiteral("000240"); }),
       "exec marbo..sp_CUST_certificados  'ALDEB','NORTE','202612110902','20261211','000','240','CORREDOR'"},
  };
  for (const auto& c : casos) {
    // Sentencia takes its parameters by reference and may rewrite them, so it gets a copy of the
    // constant entry.
    P p = c.p;
    // A run that stops returns no statement; the "-" turns that into a readable mismatch.
    EXPECT_EQ(corrida.Sentencia(p).value_or("-"), c.sentencia);
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

// What stops a run before its statement: quietly, or with the check's words.
TEST_F(CorridaCertificados, ComprobacionesQueDetienenLaCorrida) {
  // A missing depositant's name or branch stops the macro quietly, while a missing currency, date
  // or operation is told. The name is required for the macro alone: the previous test shows the
  // exchange's certificate going out with nulls instead.
  const struct {
    P p;
    const char* caja;  // nullptr: quietly
  } casos[] = {
      {Macro(kSupervisor), nullptr},
      {[] { P p = Macro(); p.nombreDepositante.clear(); return p; }(), nullptr},
      {[] { P p = Macro(); p.sucursal.clear(); return p; }(), nullptr},
      {[] { P p = Macro(); p.monedaItem.clear(); return p; }(), "Debe Seleccionar el tipo de Moneda !!!"},
      {[] { P p = Macro(); p.fecha.clear(); return p; }(), "Debe Digitar la fecha !!!"},
      {[] { P p = Certificado(); p.operacion.clear(); return p; }(), "Debe digitar el Número de operación !!!"},
      {[] { P p = Certificado(); p.fechaOperacion.clear(); return p; }(), "Debe seleccionar la fecha de Operación !!!"},
      {Certificado(kSupervisor), nullptr},
      {[] { P p = Certificado(kCorredor); p.sucursal.clear(); return p; }(), nullptr},
  };
  for (const auto& c : casos) {
    P p = c.p;
    // Boxes add up over the cases, so the count is taken before each call and compared with the
    // one after it.
    const std::size_t cajas = mensajes_.Cajas().size();
    EXPECT_FALSE(corrida.Sentencia(p));
    if (c.caja) {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1) << c.caja;
      EXPECT_EQ(Cajas().back(), Caja(c.caja));
    } else {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    }
  }
}

// Seven days back runs, eight days back and tomorrow are refused; a date that is no date is
// refused by the date check and the run says the focus goes back to the box.
TEST_F(CorridaCertificados, LaFechaDelMacrocertificado) {
  gFechaServidor = QStringLiteral("20261214");
  const struct {
    const char* fecha;
    const char* caja;
  } casos[] = {
      {"07122026", nullptr},
      {"14/12/2026", nullptr},
      {"06122026", "No se permite Fecha siete días menor a la de hoy, favor corrija la fecha digitada"},
      {"15122026", "No se permite Fecha mayor a la de hoy, favor corrija la fecha digitada"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    P p = Macro();
    p.fecha = QString::fromLatin1(c.fecha);
    const std::size_t cajas = mensajes_.Cajas().size();
    // Also rewrites p.fecha when the date is accepted: 07122026 comes back as 07/12/2026.
    const auto sql = corrida.Sentencia(p);
    EXPECT_EQ(sql.has_value(), c.caja == nullptr);
    if (c.caja) {
      EXPECT_EQ(Cajas().back(), Caja(c.caja));
    } else {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
      EXPECT_EQ(p.fecha.size(), 10);  // normalised DD/MM/YYYY
    }
  }
  P p = Macro();
  p.fecha = QStringLiteral("31022026");
  EXPECT_EQ(Corra(p, {}), CorridaCertificado::Fin::FechaRechazada);
  // A refused date stays as typed, without separators, so the user can correct it in the box.
  EXPECT_EQ(p.fecha, "31022026");
}

// The day keeps its leading zero and September is spelled SETIEMBRE. The headings use the same
// wording: 10122026 prints as 10 DE DICIEMBRE DE 2026.
TEST(FechaEnLetras, DiaMesYAno) {
  EXPECT_EQ(CorridaCertificado::FechaEnLetras(QStringLiteral("05/01/2023")), "05 DE ENERO DE 2023");
  EXPECT_EQ(CorridaCertificado::FechaEnLetras(QStringLiteral("30/09/2026")), "30 DE SETIEMBRE DE 2026");
}

TEST(ImprimaParrafo, CortaJustificaYConservaCadaCaracter) {
  const QString nota = QStringLiteral(
      "LA OPERACION ES DE RECOMPRA, NO PUEDE SALIR DE QUADRIS SENTORIA S.A., LA OPERACION DE GARANTIA ES : "
      "202612020903, EL TIPO DE GARANTIA ES: IMPLICITA, LA OPERACION A PLAZO : 202612020904  , EL VENCIMIENTO DEL "
      "PLAZO ES: 15/01/2027");
  // At 82 characters it fits, so it is printed as it stands. With one blank added at the end it is
  // cut there: the first line is stretched to 130 by 48 more blanks and an empty line follows.
  const QString corta = QStringLiteral("LOS TITULOS VALORES ARRIBA DESCRITOS ESTAN CUSTODIADOS EN LA QUADRIS SENTORIA S.A.");
  const struct {
    QString texto;
    int lineas;
    bool primeraDe130;
    bool ultimaVacia;
  } casos[] = {
      {corta, 1, false, false},
      {corta + QLatin1Char(' '), 2, true, true},
      {nota, 2, true, false},
      {QString(130, QLatin1Char('X')), 1, true, false},
  };
  const auto sinBlancos = [](QString t) { return t.remove(QLatin1Char(' ')); };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    const QStringList l = CorridaCertificado::ImprimaParrafo(c.texto, 130);
    ASSERT_EQ(l.size(), c.lineas);
    if (c.primeraDe130) {
      EXPECT_EQ(l[0].size(), 130);
    } else {
      EXPECT_EQ(l[0], c.texto);
    }
    EXPECT_EQ(l.back().isEmpty(), c.ultimaVacia);
    // Justifying may add or drop blanks but no other character.
    EXPECT_EQ(sinBlancos(l.join(QString())), sinBlancos(c.texto));
    // Joining with one blank and collapsing the runs shows that words were neither cut in two nor
    // run together.
    EXPECT_EQ(l.join(QLatin1Char(' ')).simplified(), c.texto.simplified());
  }
  const QStringList l = CorridaCertificado::ImprimaParrafo(nota, 130);
  // The first line holds 124 characters up to "TIPO DE", because GARANTIA would take it to 133.
  // The 6 blanks missing to 130 go one by one into the first six gaps, which is why "PUEDE SALIR"
  // keeps a single one.
  EXPECT_TRUE(l[0].startsWith("LA  OPERACION  ES  DE  RECOMPRA,  NO  PUEDE SALIR"));
  // The last line is not stretched and keeps the double blank already in the text.
  EXPECT_EQ(l[1], "GARANTIA ES: IMPLICITA, LA OPERACION A PLAZO : 202612020904  , EL VENCIMIENTO DEL PLAZO ES: 15/01/2027");
}

// Three accounts in one sub-custody, a second sub-custody and a second custody place: each level
// closes with the totals before the current row, a sub-custody's totals are its accounts', and a
// row of no kind is printed but counted nowhere.
TEST_F(CorridaCertificados, MacrocertificadoConSusSubtotalesYTotales) {
  P p = Macro();
  // The amounts differ so that a wrong level shows. In QVD the first sub-custody adds titles of
  // 10,000, 20,000 and 30,000, a coupon of 250 and an amortisation of 5,000; GARDE brings 15,000.
  // The 100.00 with both numbers set must not reach any total.
  EXPECT_EQ(Corra(p, {M("000000090101", "000000000000", "000000000000", "10000.00", "QVD", "QVD", "112"),
                      M("000000090101", "000000000000", "000000090111", "250.00", "QVD", "QVD", "112"),
                      M("000000090102", "000000000000", "000000000000", "20000.00", "QVD", "QVD", "240"),
                      M("000000090102", "000000090121", "000000000000", "5000.00", "QVD", "QVD", "240"),
                      M("000000090103", "000000000000", "000000000000", "30000.00", "QVD", "QVD", "344"),
                      M("000000090103", "000000090132", "000000090131", "100.00", "QVD", "QVD", "344"),
                      M("000000090104", "000000000000", "000000000000", "15000.00", "QVD", "GARDE", "112"),
                      M("000000090105", "000000000000", "000000000000", "40000.00", "DEPOS", "DEPOS", "112",
                        "01/01/1900")}),
            CorridaCertificado::Fin::Completo);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas().back();
  EXPECT_EQ(UltimoLote(),
            "exec marbo..sp_CUST_maccertif_custod  'ALDEB','NORTE',Null,Null,Null,Null,'03','20261210','OPERADOR'");
  const QStringList& l = impresora.lineas;
  // Stops the test here if the document is too short, before the lines are read by index.
  ASSERT_GT(l.size(), 60);
  // The heading: 132 wide, 8 lines.
  EXPECT_EQ(l[0].size(), 132);
  EXPECT_TRUE(l[2].contains("MACROCERTIFICADO DE CUSTODIA NO NEGOCIABLE"));
  EXPECT_TRUE(l[2].endsWith("PAG:   1"));
  // The macro is dated with the date asked for, the 10th, not with the server's 14th.
  EXPECT_EQ(l[3].trimmed(), "10 DE DICIEMBRE DE 2026");
  EXPECT_EQ(l[5].trimmed(), "DETALLE DE LOS TITULOS VALORES QUE RECIBIMOS PARA CUSTODIA Y ADMINISTRACION");
  EXPECT_EQ(l[6].trimmed(), "ALDEBARAN VALORES");
  EXPECT_EQ(l[7].trimmed(), "Codigo de Moneda : 03, Moneda :   EUROS");
  // The first account block opens with a rule.
  const QString titulos =
      "EMISO-INSTR    OPERACION       TITULO AMORTIZACION        CUPON    TASA FEC. VENC.         VALOR FACIAL  PREMIO";
  // Numbers lose their leading zeros, so 000000090101 prints as 90101, and rates go from four
  // decimals to three. The account's totals are 36 characters wide, leaving room to the right for
  // the wider levels on the same lines.
  const QStringList primerBloque{
      Regla(),
      "CUSTODIA  SUB-CUSTODIA  CUENTA  DESCRIPCION DE LA CUENTA     ",
      Campos(99, {{2, "QVD"}, {14, "QVD"}, {25, "000112"}, {33, "CLIENTE UNO"}}),
      QString(),
      titulos,
      Regla(),
      Campos(111, {{1, "GERMA"}, {8, "bund"}, {13, "202612010901"}, Hasta(37, "90101"), Hasta(50, "0"), Hasta(63, "0"),
                   {65, "  2.500"}, {73, "15/02/2034"}, Hasta(103, "10,000.00"), {105, "  0.500"}}),
      Campos(111, {{1, "GERMA"}, {8, "bund"}, {13, "202612010901"}, Hasta(37, "90101"), Hasta(50, "0"),
                   Hasta(63, "90111"), {65, "  2.500"}, {73, "15/02/2034"}, Hasta(103, "250.00"), {105, "  0.500"}}),
      // The account closes before the next account's block, which gets no second rule.
      QString(),
      Campos(36, {{14, "Cuenta : 000112"}}),
      Campos(36, {{1, "Tot Tit:"}, Hasta(28, "10,000.00")}),
      Campos(36, {{1, "Tot Cup:"}, Hasta(28, "250.00")}),
      Campos(36, {{1, "Tot Amo:"}, Hasta(28, "0.00")}),
      Regla(),
      "CUSTODIA  SUB-CUSTODIA  CUENTA  DESCRIPCION DE LA CUENTA     ",
  };
  EXPECT_EQ(l.mid(8, primerBloque.size()), primerBloque);
  // The titles are as wide as the 111-character rows under them, so headings and columns line up.
  EXPECT_EQ(titulos.size(), 111);
  // The third account's no-kind row is printed but not counted; the sub-custody adds its accounts.
  const qsizetype cierreSub = l.indexOf(Campos(68, {{14, "Cuenta : 000344"}, {37, "Sub Custodia : QVD"}}));
  // indexOf gives -1 when the closing line is missing, and the lines after it would then be the
  // wrong ones.
  ASSERT_GT(cierreSub, 0);
  // The left column is account 000344 alone, 30,000; the right one is the sub-custody, 10,000 +
  // 20,000 + 30,000 = 60,000, without the 100.00.
  EXPECT_EQ(l.mid(cierreSub + 1, 3),
            (QStringList{Campos(64, {{1, "Tot Tit:"}, Hasta(28, "30,000.00"), Hasta(56, "60,000.00")}),
                         Campos(64, {{1, "Tot Cup:"}, Hasta(28, "0.00"), Hasta(56, "250.00")}),
                         Campos(64, {{1, "Tot Amo:"}, Hasta(28, "0.00"), Hasta(56, "5,000.00")})}));
  EXPECT_TRUE(l.contains(Campos(111, {{1, "GERMA"}, {8, "bund"}, {13, "202612010901"}, Hasta(37, "90103"),
                                      Hasta(50, "90132"), Hasta(63, "90131"), {65, "  2.500"}, {73, "15/02/2034"},
                                      Hasta(103, "100.00"), {105, "  0.500"}})));
  // No maturity for 01/01/1900.
  EXPECT_TRUE(l.contains(Campos(111, {{1, "GERMA"}, {8, "bund"}, {13, "202612010901"}, Hasta(37, "90105"),
                                      Hasta(50, "0"), Hasta(63, "0"), {65, "  2.500"}, Hasta(103, "40,000.00"),
                                      {105, "  0.500"}})));
  // The custody place closes at the end with all three levels, then the grand totals.
  const qsizetype cierre = l.indexOf(
      Campos(84, {{14, "Cuenta : 000112"}, {37, "Sub Custodia : DEPOS"}, {69, "Custodia : DEPOS"}}));
  ASSERT_GT(cierre, 0);
  // Eleven lines are asked for and ten expected: mid() stops at the end of the list, so anything
  // printed after the closing mark would make the lists differ. DEPOS has one account, so its
  // three levels all show 40,000; the grand total is 75,000 + 40,000 = 115,000.
  EXPECT_EQ(l.mid(cierre + 1, 11),
            (QStringList{Campos(84, {{1, "Tot Tit:"}, Hasta(28, "40,000.00"), Hasta(56, "40,000.00"),
                                     Hasta(84, "40,000.00")}),
                         Campos(84, {{1, "Tot Cup:"}, Hasta(28, "0.00"), Hasta(56, "0.00"), Hasta(84, "0.00")}),
                         Campos(84, {{1, "Tot Amo:"}, Hasta(28, "0.00"), Hasta(56, "0.00"), Hasta(84, "0.00")}),
                         Regla(),
                         Campos(130, {{89, " Total Titulos : "}, Hasta(130, "115,000.00")}),
                         Campos(130, {{8, " T    O    T   A   L   E   S "}, {89, " Total Cupones : "},
                                      Hasta(130, "250.00")}),
                         Campos(130, {{82, " Total Amortizaciones : "}, Hasta(130, "5,000.00")}),
                         QString(),
                         "LOS TITULOS VALORES ARRIBA DESCRITOS ESTAN CUSTODIADOS EN LA QUADRIS SENTORIA S.A.",
                         CERUTINA::Centre(QStringLiteral("*** Fin del Reporte ***"), 130)}));
  EXPECT_EQ(l.mid(cierre + 1, 11).size(), 10);  // the document ends there
  // The custody closing at the change of custody place, with the totals before DEPOS's row.
  EXPECT_TRUE(l.contains(Campos(84, {{14, "Cuenta : 000112"}, {37, "Sub Custodia : GARDE"}, {69, "Custodia : QVD"}})));
  // The custody column adds both sub-custodies: 60,000 + 15,000 = 75,000.
  EXPECT_TRUE(l.contains(Campos(84, {{1, "Tot Tit:"}, Hasta(28, "15,000.00"), Hasta(56, "15,000.00"),
                                     Hasta(84, "75,000.00")})));
  // The whole document takes a single page eject.
  EXPECT_EQ(impresora.saltos, 1);
  EXPECT_TRUE(impresora.terminado);
}

// Above 87 lines a page check writes empty lines and the heading again, never a printer page;
// the account block after it has no second rule.
TEST_F(CorridaCertificados, PaginasSinSaltoDeImpresora) {
  std::vector<Fila> filas;
  for (int i = 0; i < 85; ++i) filas.push_back(M("000000090101", "000000000000", "000000000000", "1.00", "QVD", "QVD", "112"));
  // A last row of another account makes an account close and a new block open on the second page
  // too.
  filas.push_back(M("000000090101", "000000000000", "000000000000", "1.00", "QVD", "QVD", "240"));
  P p = Macro();
  ASSERT_EQ(Corra(p, filas), CorridaCertificado::Fin::Completo);
  const QStringList& l = impresora.lineas;
  // 8 heading lines and 7 of the block: the 75th row finds the counter at 88.
  const qsizetype pagina2 = l.indexOf(QRegularExpression(".*PAG:   2"));
  ASSERT_GT(pagina2, 0) << l.join("\n").toStdString();
  // The page number stands on the heading's third line, so these five empty lines come right
  // before the heading.
  EXPECT_EQ(l.mid(pagina2 - 7, 5), QStringList(5, QString()));
  // The heading's eight lines end just above this one. A blank, the column titles and a rule
  // follow, without the custody and account lines, since the same account goes on.
  EXPECT_EQ(l[pagina2 + 6], QString());
  EXPECT_TRUE(l[pagina2 + 7].startsWith("EMISO-INSTR"));
  EXPECT_EQ(l[pagina2 + 8], Regla());
  EXPECT_EQ(impresora.saltos, 1);
  // Two numbered headings in all: the change of account does not start a third page.
  EXPECT_EQ(l.filter(QRegularExpression("PAG:   \\d$")).size(), 2);
}

// A title that keeps its value shows the amount and its heading; a missing rate is told and the
// document printed all the same; the repurchase note follows the closing statement.
TEST_F(CorridaCertificados, CertificadoConMantenimientoYRecompra) {
  P p = Certificado();
  ASSERT_EQ(Corra(p, {C("S", "0", "202612020904", "15/01/2027")}), CorridaCertificado::Fin::Completo);
  const QStringList& l = impresora.lineas;
  EXPECT_TRUE(l[2].contains("CONSTANCIA DE CERTIFICADO DE CUSTODIA NO NEGOCIABLE"));
  // A certificate is dated with the server's day, the 14th, and not with the operation's, the
  // 11th.
  EXPECT_EQ(l[3].trimmed(), "14 DE DICIEMBRE DE 2026");
  EXPECT_EQ(l[6].trimmed(), "ALDEBARAN VALORES");
  // One heading line fewer than the macro, which also prints the currency, so the block starts at
  // index 7 instead of 8.
  EXPECT_EQ(l[7], Regla());  // 7 heading lines
  EXPECT_EQ(l[8], "CUSTODIA  SUB-CUSTODIA  CUENTA  DESCRIPCION DE LA CUENTA" + QString(9, ' ') +
                      "FECHA DE EMISION: 10/12/2026");
  EXPECT_EQ(l[9], Campos(99, {{2, "QVD"}, {14, "QVD"}, {25, "000112"}, {33, "ROJAS UGALDE JOSE"}}));
  EXPECT_TRUE(l[11].endsWith(" PREMIO MANTENIMIENTO VALOR"));
  // The 111 characters of the macro's titles plus the 20 of " MANTENIMIENTO VALOR".
  EXPECT_EQ(l[11].size(), 131);
  // Issuer and instrument are right-aligned to end at columns 5 and 11: MHAC starts at 2 and TP$
  // at 9, where GERMA and bund start at 1 and 8. The kept value ends at column 130.
  EXPECT_EQ(l[13], Campos(130, {{2, "MHAC"}, {9, "TP$"}, {13, "202612110902"}, Hasta(37, "90201"), Hasta(50, "0"),
                                Hasta(63, "0"), {65, "  5.520"}, {73, "26/11/2030"}, Hasta(103, "10,000.00"),
                                {105, "  0.250"}, Hasta(130, "10,512.35")}));
  EXPECT_TRUE(l.contains("EL MONTO DE INTERESES DE TITULOS FLUCTUANTES ESTAN SUJETOS A VARIACION "));
  const qsizetype nota = l.indexOf(QRegularExpression("LA  OPERACION.*"));
  ASSERT_GT(nota, 0) << l.join("\n").toStdString();
  EXPECT_EQ(l[nota].size(), 130);
  EXPECT_TRUE((l[nota] + l[nota + 1]).contains("202612110902,"));
  // The two lines are joined for the search because the number may fall on either side of the cut.
  EXPECT_TRUE((l[nota] + l[nota + 1]).contains("202612020904"));
  EXPECT_EQ(l[nota + 1], "GARANTIA ES: IMPLICITA, LA OPERACION A PLAZO : 202612020904  , EL VENCIMIENTO DEL PLAZO ES: 15/01/2027");
  EXPECT_TRUE(mensajes_.Cajas().empty());

  // No rate for the issue date: told, no amount, no heading for it, still printed.
  impresora.lineas.clear();
  p = Certificado();
  ASSERT_EQ(Corra(p, {C("S", "1")}), CorridaCertificado::Fin::Completo);
  // Compares the whole list, so this is the one box of both runs. The date in it is the title's
  // issue date, 10/12/2026.
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         Caja(" No existe tipo de cambio para la fecha : 10/12/2026, favor verifique ")}));
  EXPECT_EQ(mensajes_.Beeps(), 1);
  // Back to the macro's width: the extra heading appears when there is an amount to show under it.
  EXPECT_EQ(impresora.lineas[11].size(), 111);
  EXPECT_EQ(impresora.lineas[13].size(), 112);
  // No repurchase term in the row, so no note is printed.
  EXPECT_EQ(impresora.lineas.indexOf(QRegularExpression("LA  OPERACION.*")), -1);
  EXPECT_TRUE(impresora.terminado);
  // Status 2: no rate today.
  p = Certificado();
  Corra(p, {C("S", "2")});
  EXPECT_EQ(Cajas().back(), Caja(" No existe tipo de cambio para la fecha actual "));
}

// Each run numbers its pages from 1.
TEST_F(CorridaCertificados, DosCertificadosEmpiezanEnLaPaginaUno) {
  // Both runs use the same object, so a page counter left from the first would print page 2 on the
  // second.
  for (int i = 0; i < 2; ++i) {
    impresora.lineas.clear();
    P p = Certificado();
    ASSERT_EQ(Corra(p, {C("N", "0")}), CorridaCertificado::Fin::Completo);
    EXPECT_TRUE(impresora.lineas[2].endsWith("PAG:   1"));
    EXPECT_EQ(corrida.paginas, 1);
  }
}

TEST_F(CorridaCertificados, SinFilasYDialogoCancelado) {
  P p = Macro();
  EXPECT_EQ(Corra(p, {}), CorridaCertificado::Fin::Detenido);
  EXPECT_EQ(Cajas().back(),
            Caja("No hay información para ese Depositante, con las caracteristicas especificadas!!!"));
  // With no rows the run stops with a box and the print job is never ended.
  EXPECT_FALSE(impresora.terminado);

  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Rejected); });
  const std::size_t lotes = conexion_->Lotes().size();
  // Queues the date and no rows: the dialog comes between the date and the statement, so a
  // cancelled run must not need them.
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  p = Macro();
  EXPECT_EQ(corrida.GenereCertificado(p), CorridaCertificado::Fin::Detenido);
  EXPECT_EQ(Cajas().back(), Caja("El proceso no será ejecutado, error: 32755", plataforma::vbQuestion));
  EXPECT_EQ(conexion_->Lotes().size(), lotes + 1);  // the date only: no statement
}

}  // namespace corrida_certificado_test_cpp
