// The daily maturities runs on the scripted connection: the statements of the five origins, the
// group order, lines and text pieces of the international report, the local report's closings
// and lines, the report by ISIN, and the files of each origin against their fixtures.
#include "intl/reports/tests/PruebaInforme.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "intl/reports/CIINVENDIA.h"
#include "shell/GlobalesConsola.h"
#include "testing/LectorComas.h"

namespace ciinvendia_genere_informe_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Each key press is expected to send this batch first, blanks at both ends included, because the
// tests compare whole batches as text.
const std::string kHora = " exec marbo..sp_CUST_fecha_hora 112 ";

// A run of n blanks, so that column padding in the expected lines can be read as a number.
QString B(int n) { return QString(n, QLatin1Char(' ')); }

// An international maturity: depositant (and branch), currency, date, operation, client,
// interest, amortisation, service charge and its text.
Fila Venc(const char* dep, const char* moneda, const char* fecha, const char* operacion, const char* cliente,
          const char* interes, const char* amortizacion, const char* cargo, const char* texto = "") {
  // Gives 21 values in column order. Any currency other than "01" is named EUROS. The last three
  // (payment type, rate and total) are fixed, so the total stays at 140 even when a test changes
  // the amounts. It agrees with the net only for 100 + 50 - 10.
  return {moneda, std::string(moneda) == "01" ? "DOLARES" : "EUROS", fecha, operacion, "USTESU016290", cliente, "12",
          "5.25", interes, amortizacion, cargo, texto, std::string("CLIENTE ") + cliente, dep, dep,
          std::string(dep) + " VALORES", "", "", "TRF", "1.5", "140"};
}

// A local maturity of 33 columns: depositant, branch, custody, sub-custody, amount, type,
// currency and custody place.
Fila Local(const char* dep, const char* suc, const char* custodia, const char* subcustodia, const char* monto,
           const char* tipo, const char* moneda = "01", const char* lugar = "PC") {
  // Tests reach into this row by position: 13 and 14 ("001" and "002") print joined as account
  // 001002, and 25 is the account's name. Moving a value breaks those tests even if the count
  // stays at 33.
  return {"000000000123", "", "000000000007", "000000000002", "000000000003", std::string(dep) + " VALORES", dep, suc,
          "tbill", "TESUS", "CUSTODIA CENTRAL", custodia, subcustodia, "001", "002", "14/12/2026", "1000000", monto,
          tipo, "0", moneda, std::string(moneda) == "01" ? "DOLARES" : "EUROS", "", lugar, "PLAZA CENTRAL",
          "CUENTA UNO", "5.5", "SEM", "01/06/2026", "S", "N", "T270318", "VIG"};
}

Fila Isin(const char* dep, const char* fecha, const char* isin, const char* cuenta, const char* monto) {
  // Gives the 17 values of the report by ISIN. The depositant fills both of the first two columns,
  // and position 3 is the issuer that the quoting test replaces.
  return {dep, dep, fecha, "TES", "tbill", "T270318", isin, "5.5", "SE", cuenta, "QVD", "QVD",
          "000000000003", "000000000002", "1000000", monto, "01"};
}

// Every test here follows the same order: queue the answers, press a key, then look at what the
// connection, the printer, the message boxes or the temporary folder recorded. An answer has to be
// queued before the call that will ask for it.
struct CorridaVencimientos : PruebaInforme {
  // The folder and whatever the runs wrote in it are deleted when the fixture is destroyed, so no
  // file passes from one test to another.
  QTemporaryDir carpeta;
  CorridaVencimientos() { gSiglaEmpresa = QStringLiteral("KTL"); }
  // Builds and loads a form for the user described by the command line and profile. The load is
  // checked with EXPECT because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  std::unique_ptr<CIINVENDIA> Abra(const char* linea = kBolsa, const char* perfil = "CEDIR") {
    EncoleCarga(linea, perfil);
    // This answer goes after those of EncoleCarga and before the form exists, so that it is
    // already waiting when Cargue runs.
    conexion->EncoleFilas({"fecha"}, {{"20261213"}});
    auto p = std::make_unique<CIINVENDIA>();
    EXPECT_TRUE(p->Cargue());
    return p;
  }
  // A key pressed: the server's time and, when the run gets that far, the rows.
  std::vector<std::string> Pulse(CIINVENDIA& p, const char* clave, int columnas, std::vector<Fila> filas,
                                 bool consulta = true) {
    // The time is the first answer because it is the first thing a press asks for, even when the
    // run then stops at a check.
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    // Pass consulta as false when the run should stop before its query. Otherwise the rows would
    // stay queued and could answer a later request.
    if (consulta) conexion->EncoleFilas(Columnas(columnas), std::move(filas));
    // The connection keeps the batches of the load and of earlier presses, so the count taken here
    // limits the result to those of this press.
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
  // The lines after the page heading of nine lines.
  QStringList Cuerpo() const { return impresora.lineas.mid(9); }
  // A file that cannot be opened gives "<ninguno>", which keeps it apart from an empty one. It is
  // read without text translation so that the comparisons see the \r\n endings, and as UTF-8 for
  // the accented headings.
  QString Leido(const QString& ruta) const {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<ninguno>");
  }
  QString Ruta(const char* nombre) const { return QDir(carpeta.path()).filePath(QString::fromLatin1(nombre)); }
};

// A title block: the text between two rows of dashes, centred.
QStringList Titulo(const QString& texto, int ancho = 130) {
  // The dashes are as many as the characters of the text, so the three lines are centred with the
  // same margin. The layout by date uses width 130 and the one by client 133.
  const QString guiones = CERUTINA::Centre(QString(texto.size(), QLatin1Char('-')), static_cast<std::int16_t>(ancho));
  return {guiones, CERUTINA::Centre(texto, static_cast<std::int16_t>(ancho)), guiones};
}
// A subtotal block of the layout by date: interest, amortisation, charge, net and total as printed.
QStringList Subtotal(const QString& etiqueta, const char* montos, int etiquetaAncho = 46,
                     const char* regla = "------------- -------------- ---------- --------------                 ------------") {
  // Three lines: the rule, the label centred in the space left of the amounts, and a blank line.
  // The layout by client passes its own label width and rule because its columns start further
  // right.
  return {B(etiquetaAncho) + regla, CERUTINA::Centre(etiqueta, static_cast<std::int16_t>(etiquetaAncho)) + montos, ""};
}
// The detail by date of a Venc row with interest 100, amortisation 50 and charge 10, and the
// first piece of an empty text.
QString DetalleFecha(const char* operacion, const char* cliente = "000112") {
  // The line is 129 characters up to the total, followed by a text column of 29 blanks. The tests
  // cut it at those positions: left(129) removes the text, and left(101) also removes payment
  // type, rate and total.
  return QString::fromLatin1(operacion) + " USTESU016290  " + cliente + "  12  5.2500        100.00          50.00      "
         "10.00         140.00  TRF     1.50         140.00" + B(29);
}
// Sums of one detail row, with net 100 + 50 - 10 = 140. The gap before the last amount covers
// payment type and exchange rate, which are not added up. The next constant holds the sums of two
// such rows.
const char* const kMontosUno = "       100.00          50.00      10.00         140.00             " "          140.00";
const char* const kMontosDos = "       200.00         100.00      20.00         280.00             " "          280.00";

TEST_F(CorridaVencimientos, LasSentenciasInternacionales) {
  CIINVENDIA_Parametros p;
  p.txDesde = QStringLiteral("01/12/2026");
  p.txHasta = QStringLiteral("14/12/2026");
  // Twelve blanks stand for an operation nobody filled in, and must reach the statement as null
  // rather than as a quoted blank.
  p.txOperacion = B(12);
  // The second case shows that a depositant without a branch sends null for both, and that the
  // custodian "12;x" goes as the bare number 12. In the third, a custodian with no number goes as
  // null. The final pair is the confirmed flag and the grouping, FV by date or CL by client.
  const struct {
    const char *dep, *suc, *moneda, *cliente, *custodio, *isin;
    bool confirmados, porFecha;
    const char* argumentos;
  } casos[] = {
      {"", "", "", "", "", "", false, true, "null,null,null,null,null,null,null,null,null,0,'FV'"},
      {"ALDEB", "", "01", "000112", "12;x", "", true, false, "null,null,'01','000112',12,null,null,null,null,1,'CL'"},
      {"ALDEB", "NORTE", "", "", "x", "USTESU016290", false, true,
       "'ALDEB','NORTE',null,null,null,null,null,null,'USTESU016290',0,'FV'"},
  };
  // All the cases share one parameter object, so each sets every field that varies. The values of
  // the last one stay in place and are those expected in the repurchase statement further down.
  for (const auto& k : casos) {
    p.txDepositante = QString::fromLatin1(k.dep);
    p.txSucursal = QString::fromLatin1(k.suc);
    p.txMoneda = QString::fromLatin1(k.moneda);
    p.txCliente = QString::fromLatin1(k.cliente);
    p.txCustodio = QString::fromLatin1(k.custodio);
    p.txIsin = QString::fromLatin1(k.isin);
    p.opConfirmados = k.confirmados;
    p.opVencimiento = k.porFecha;
    EXPECT_EQ(CIINVENDIA::SentenciaInternacional(p, false),
              QStringLiteral(" exec custodia..sp_INT_ExtraeVencimientos '20261201','20261214',") + k.argumentos);
  }
  // The repurchases: no operation, flag or grouping; empty dates go as null.
  p.txDesde.clear();
  p.txEmisor = QStringLiteral("TESUS");
  EXPECT_EQ(CIINVENDIA::SentenciaInternacional(p, true),
            " exec custodia..sp_INT_ExtraeVencRecompras null,'20261214','ALDEB','NORTE',null,null,null,'TESUS',null,"
            "'USTESU016290'");
}

// The checks come after the printer's dialog, so a missing date leaves nothing printed.
TEST_F(CorridaVencimientos, SinFechaOSinFilasNoSeImprimeNada) {
  // Of the two presses, the first stops at the missing date after asking for the time, so one
  // batch goes out. The second has its date back and sends time and query, but gets no rows. Each
  // leaves one box, in that order, with no printed line and no report loaded.
  auto p = Abra();
  p->txHasta->clear();
  EXPECT_EQ(Pulse(*p, "Imprimir", 0, {}, false), std::vector<std::string>{kHora});
  p->txHasta->setText(QStringLiteral("14/12/2026"));
  EXPECT_EQ(Pulse(*p, "Visualizar", 21, {}).size(), 2u);
  EXPECT_EQ(Cajas(), (std::vector<std::string>{"Debe indicar una fecha final|0|", "No hay datos para el informe|16|VORTA"}));
  EXPECT_TRUE(impresora.lineas.isEmpty());
  EXPECT_EQ(CEREPORT::Cargado(), nullptr);
}

// The groups nest as depositant, currency and date. A change at one level first closes the levels
// inside it, innermost first, and then opens titles from the changed level down. A new depositant
// therefore closes and reopens 14/12/2026 although the date is the same. A depositant has no
// subtotal of its own.
TEST_F(CorridaVencimientos, ElOrdenDeLosGruposPorFecha) {
  const QStringList aldeb = Titulo("ALDEB VALORES [ALDEB]"), borea = Titulo("BOREA VALORES [BOREA]");
  const QStringList dolares = Titulo("MONEDA: [01] DOLARES"), euros = Titulo("MONEDA: [02] EUROS");
  const QStringList dia14 = Titulo("FECHA DE VENCIMIENTO: [14/12/2026]"), dia15 = Titulo("FECHA DE VENCIMIENTO: [15/12/2026]");
  const QStringList sub14 = Subtotal("SUBTOTAL FECHA 14/12/2026", kMontosUno);
  const QStringList sub15 = Subtotal("SUBTOTAL FECHA 15/12/2026", kMontosUno);
  // The two rows of each case differ in one grouping level, besides the operation number, so a
  // failure points to the level that broke.
  const struct {
    const char* caso;
    std::vector<Fila> filas;
    QStringList lineas;
  } casos[] = {
      {"otra fecha",
       {Venc("ALDEB", "01", "14/12/2026", "000000000001", "000112", "100", "50", "10"),
        Venc("ALDEB", "01", "15/12/2026", "000000000002", "000112", "100", "50", "10")},
       aldeb + dolares + dia14 + QStringList{DetalleFecha("000000000001")} + sub14 + dia15 +
           QStringList{DetalleFecha("000000000002")} + sub15 + Subtotal("SUBTOTAL [01] DOLARES", kMontosDos)},
      {"otro depositante",
       {Venc("ALDEB", "01", "14/12/2026", "000000000001", "000112", "100", "50", "10"),
        Venc("BOREA", "01", "14/12/2026", "000000000002", "000112", "100", "50", "10")},
       aldeb + dolares + dia14 + QStringList{DetalleFecha("000000000001")} + sub14 +
           Subtotal("SUBTOTAL [01] DOLARES", kMontosUno) + borea + dolares + dia14 +
           QStringList{DetalleFecha("000000000002")} + sub14 + Subtotal("SUBTOTAL [01] DOLARES", kMontosUno)},
      {"otra moneda",
       {Venc("ALDEB", "01", "14/12/2026", "000000000001", "000112", "100", "50", "10"),
        Venc("ALDEB", "02", "14/12/2026", "000000000002", "000112", "100", "50", "10")},
       aldeb + dolares + dia14 + QStringList{DetalleFecha("000000000001")} + sub14 +
           Subtotal("SUBTOTAL [01] DOLARES", kMontosUno) + euros + dia14 + QStringList{DetalleFecha("000000000002")} +
           sub14 + Subtotal("SUBTOTAL [02] EUROS", kMontosUno)},
  };
  auto p = Abra();
  for (const auto& k : casos) {
    // The recorder keeps adding lines from press to press, and Cuerpo counts its nine heading
    // lines from the start of the list, so it must be emptied before each case.
    impresora.lineas.clear();
    Pulse(*p, "Imprimir", 21, k.filas);
    EXPECT_EQ(Cuerpo(), k.lineas) << k.caso;
    EXPECT_TRUE(impresora.terminado) << k.caso;
  }
  EXPECT_TRUE(mensajes.Cajas().empty());
  // The widths and page length that the layout by date leaves behind, read after the last run.
  EXPECT_EQ(gAnchoInforme, 130);
  EXPECT_EQ(p->estado.LargoPagina, 90);
  EXPECT_EQ(p->estado.AnchoDescripcion, 29);
}

// A text of 70 characters: 29 on the detail line, then 29 and the last 12 under the text column.
TEST_F(CorridaVencimientos, ElTextoLargoSigueEnPiezas) {
  auto p = Abra();
  const std::string texto = std::string(29, 'A') + std::string(29, 'B') + std::string(12, 'C');
  Pulse(*p, "Imprimir", 21, {Venc("ALDEB", "01", "14/12/2026", "000000000001", "000112", "100", "50", "10", texto.c_str())});
  const QStringList l = Cuerpo();
  // Stops the test before the positions below are read if the run printed too little.
  ASSERT_GT(l.size(), 12);
  EXPECT_EQ(l.mid(9, 3), (QStringList{DetalleFecha("000000000001").left(129) + QString(29, 'A'), B(102) + QString(29, 'B'),
                                      B(102) + QString(12, 'C') + B(17)}));
}

// By client: the client is the number of its code, its name is withheld from the exchange, and
// the subtotal's net is the sum of its lines' nets to the cent.
TEST_F(CorridaVencimientos, PorClienteConNombreRestringido) {
  auto p = Abra();
  p->opCliente->setChecked(true);
  // The first two rows write the client as "000112" and "112" and must fall in one group, in spite
  // of their different dates. The third, 000240, forces that group to close.
  Pulse(*p, "Imprimir", 21,
        {Venc("ALDEB", "01", "14/12/2026", "000000000001", "000112", "0.10", "0.20", "0.05"),
         Venc("ALDEB", "01", "15/12/2026", "000000000002", "112", "0.10", "0.20", "0.05"),
         Venc("ALDEB", "01", "15/12/2026", "000000000003", "000240", "1", "0", "0")});
  const QStringList l = Cuerpo();
  const QString cliente = QStringLiteral("[000112] * acceso restringido *");
  EXPECT_EQ(l.mid(6, 3), Titulo("Cliente: " + cliente, 133));
  // In this layout the detail shows the maturity date where the other shows the client, and its
  // text column is 25 wide. The net is 0.10 + 0.20 - 0.05 = 0.25.
  EXPECT_EQ(l[9], QStringLiteral("000000000001 USTESU016290  12 14/12/2026  5.2500          0.10           0.20       "
                                 "0.05           0.25  TRF     1.50         140.00") + B(25));
  const char* regla = "------------- -------------- ---------- --------------                -------------";
  EXPECT_EQ(l.mid(11, 6), Subtotal("SUBTOTAL Cliente " + cliente,
                                   "         0.20           0.40       0.10           0.50             "
                                   "          280.00",
                                   49, regla) +
                              Titulo("Cliente: [000240] * acceso restringido *", 133));
}

// The repurchases print by date whatever grouping was chosen, and leave payment type, exchange
// rate and total blank and out of the sums.
TEST_F(CorridaVencimientos, LasRecomprasInternacionales) {
  auto p = Abra();
  p->opCliente->setChecked(true);
  p->optRecInt->setChecked(true);
  Fila fila = Venc("ALDEB", "01", "14/12/2026", "000000000001", "000112", "100", "50", "10");
  // The repurchase query returns 16 columns, so the row loses everything after the depositant's
  // name, including payment type, rate and total.
  fila.resize(16);
  const auto lotes = Pulse(*p, "Imprimir", 16, {fila});
  EXPECT_EQ(lotes.back(),
            " exec custodia..sp_INT_ExtraeVencRecompras '20261214','20261214',null,null,null,null,null,null,null,null");
  const QStringList l = Cuerpo();
  // The 28 blanks cover payment type, rate and total up to position 129, and the other 29 are the
  // empty text. The net is still printed because it comes from the three amounts.
  EXPECT_EQ(l[9], DetalleFecha("000000000001").left(101) + B(28 + 29));
  EXPECT_EQ(l.mid(10, 3), Subtotal("SUBTOTAL FECHA 14/12/2026", "       100.00          50.00      10.00         140.00"
                                   "                         0.00"));
  EXPECT_EQ(gAnchoInforme, 130);
}

// Every column joined by commas, a value holding one quoted; the exchange gets no client name. A cancelled dialog keeps the
// older file; a file that cannot be written says so in the run's words and counts nothing.
TEST_F(CorridaVencimientos, ElArchivoInternacional) {
  auto p = Abra();
  const QString ruta = Ruta("CIINVENDIA.TXT");
  // The answer of the file dialog is prepared before the press, since the run opens the dialog
  // while ProceseBoton is working.
  documentos.Elija(ruta);
  Pulse(*p, "Ascii", 21,
        {Venc("ALDEB", "01", "14/12/2026", "000000000001", "000112", "100", "50", "10", "CUPON, SEMESTRE"),
         Venc("BOREA", "02", "15/12/2026", "000000000002", "000240", "1.5", "0", "0")});
  // The file has no header and writes the values as they arrived, such as 5.25 and 100, without
  // the decimals of the printed report. The empty field after the text is where the row held the
  // client's name.
  EXPECT_EQ(Leido(ruta),
            "01,DOLARES,14/12/2026,000000000001,USTESU016290,000112,12,5.25,100,50,10,\"CUPON, SEMESTRE\",,ALDEB,ALDEB,"
            "ALDEB VALORES,,,TRF,1.5,140\r\n"
            "02,EUROS,15/12/2026,000000000002,USTESU016290,000240,12,5.25,1.5,0,0,,,BOREA,BOREA,BOREA VALORES,,,TRF,"
            "1.5,140\r\n");
  EXPECT_EQ(documentos.Pedidos().back().titulo, "Archivo destino");
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith("/CIINVENDIA.TXT"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{"2 registros transferidos exitosamente|0|"});

  // From here on the rows carry operation 000000000009, so a write that should not have happened
  // would show in the older file.
  documentos.Cancele();
  Pulse(*p, "Ascii", 21, {Venc("ALDEB", "01", "14/12/2026", "000000000009", "000112", "1", "1", "1")});
  // This path treats the file just written as a folder, so it cannot be opened for writing.
  documentos.Elija(ruta + "/no.txt");
  Pulse(*p, "Ascii", 21, {Venc("ALDEB", "01", "14/12/2026", "000000000009", "000112", "1", "1", "1")});
  EXPECT_TRUE(Leido(ruta).startsWith("01,DOLARES,14/12/2026,000000000001"));
  // One box per press: neither the cancelled run nor the failed one adds a count of transferred
  // records.
  EXPECT_EQ(Cajas().size(), 3u);
  EXPECT_EQ(Cajas()[1], "La impresión fue cancelada|32|");
  EXPECT_EQ(Cajas()[2], "Ha ocurrido un error en la impresión|32|");
}

TEST_F(CorridaVencimientos, LasSentenciasLocalesYQuienLasPide) {
  // A client of six digits is split in two, "001002" as '001','002', while "7" fills the first
  // part and leaves null in the second. Currency "01" goes as the number 1 and "x" as null. The
  // kCorredor user without a branch gets a warning and no statement. The EMISO user gets no
  // statement either, but silently, though both fields are filled.
  const struct {
    const char *linea, *dep, *suc, *cliente, *moneda;
    std::string local, recompra, isin, caja;
  } casos[] = {
      {kBolsa, "ALDEB", "", "001002", "01", "null,null,null,null,'001','002',1,'20261214',null,null",
       "null,null,'001','002',1", "null,null,null,null,'001','002',1,null,null,'B'", ""},
      {"-uX -tKTL -eKTL -iREGUL", "ALDEB", "NORTE", "", "", "'ALDEB','NORTE',null,null,null,null,null,'20261214',null,null",
       "'ALDEB','NORTE',null,null,null", "'ALDEB','NORTE',null,null,null,null,null,null,null,'B'", ""},
      {"-uX -tDEPAL -eDEPAL -iPUEST", "DEPAL", "DEPAL", "7", "x", "'DEPAL','DEPAL',null,null,'7',null,null,'20261214',null,null",
       "'DEPAL','DEPAL','7',null,null", "'DEPAL','DEPAL',null,null,'7',null,null,null,null,'B'", ""},
      {kCorredor, "ALDEB", "", "", "", "", "", "",
       " En un depositante los campos Depositante y Sucursal debe permanecer llenos|48|KTL KASTELIA"},
      {"-uX -tFENIX -eFENIX -iEMISO", "FENIX", "FENIX", "", "", "", "", "", ""},
  };
  for (const auto& k : casos) {
    // The kind of user is taken from this global command line, so it has to be set before the
    // statements are built. No form is needed for them.
    gLineaComandos = QString::fromLatin1(k.linea);
    // Boxes and beeps pile up across the cases, so each case compares just what was added after
    // these two counts.
    const std::size_t antes = mensajes.Cajas().size();
    const int pitidos = mensajes.Beeps();
    CIINVENDIA_Parametros p;
    p.txDepositante = QString::fromLatin1(k.dep);
    p.txSucursal = QString::fromLatin1(k.suc);
    p.txCliente = QString::fromLatin1(k.cliente);
    p.txMoneda = QString::fromLatin1(k.moneda);
    // Empty arguments in the table mean that no statement at all is expected, not a procedure
    // called without arguments.
    const auto sentencia = [](const char* procedimiento, const std::string& argumentos) {
      return argumentos.empty() ? std::string() : std::string("exec marbo..") + procedimiento + " " + argumentos;
    };
    EXPECT_EQ(CIINVENDIA::SentenciaLocal(p, false).toStdString(), sentencia("sp_CUST_reporte_vencimientos", k.local)) << k.linea;
    EXPECT_EQ(CIINVENDIA::SentenciaLocal(p, true).toStdString(), sentencia("sp_CUST_ReporteVencRecompras", k.recompra));
    EXPECT_EQ(CIINVENDIA::SentenciaIsin(p).toStdString(), sentencia("sp_CUST_reporte_venc_isin", k.isin));
    const std::vector<std::string> cajas = Cajas();
    // The three statements are built separately and each repeats the check, so a refused user sees
    // the same box three times, with a beep for each.
    EXPECT_EQ(std::vector<std::string>(cajas.begin() + static_cast<long>(antes), cajas.end()),
              k.caja.empty() ? std::vector<std::string>{} : std::vector<std::string>(3, k.caja))
        << k.linea;
    EXPECT_EQ(mensajes.Beeps() - pitidos, k.caja.empty() ? 0 : 3);
  }
}

// The account line once per account, the detail line with its type, a type outside 1 to 5
// without one, and the amount rounded to cents, halves away from zero, in the type's totals.
TEST_F(CorridaVencimientos, LasLineasLocales) {
  auto p = Abra();
  p->optVencLoc->setChecked(true);
  // 1000.005 has no exact binary form and lies halfway between two cents, so it tests the
  // rounding: 1,000.01 is expected. Type 7 is outside the known range and follows a row of type 1
  // in the same account.
  const auto lotes = Pulse(*p, "Imprimir", 33,
                           {Local("ALDEB", "ALDEB", "QVD", "QVD", "1000.005", "1"), Local("ALDEB", "ALDEB", "QVD", "QVD", "5", "7")});
  EXPECT_EQ(lotes.back(), "exec marbo..sp_CUST_reporte_vencimientos null,null,null,null,null,null,null,'20261214',null,null");
  const QStringList& l = impresora.lineas;
  // With a regular expression indexOf must match the whole line, hence the final ".*". It gives -1
  // when nothing matches, which the next check catches.
  const int cuenta = static_cast<int>(l.indexOf(QRegularExpression("CUENTA : .*")));
  ASSERT_GT(cuenta, 0);
  const QString detalle = QStringLiteral("TESUS tbill           123            7            2            3   0   14/12/2026  "
                                         "      1,000,000.00 ");
  // The change from type 1 to type 7 closes a subtotal between the two rows but does not repeat
  // the account line. The second detail has blanks where PAGAR would be.
  EXPECT_EQ(l.mid(cuenta, 5),
            (QStringList{"CUENTA : 001002     DESCRIPCION : CUENTA UNO" + B(50),
                         detalle + "   PAGAR " + "          1,000.01",
                         B(98) + "SUBTOTAL --> " + "          1,000.01   ", QString(130, '_'),
                         detalle + "              5.00"}));
  // The unknown type still gets its own subtotal of 5.00.
  EXPECT_EQ(l.mid(cuenta + 5, 2), (QStringList{B(98) + "SUBTOTAL --> " + "              5.00   ", QString(130, '_')}));
  // Both columns stay at 1,000.01, so the 5.00 of type 7 was not added to PAGAR.
  EXPECT_TRUE(l.contains("TOT.PAGAR      :" + CERUTINA::AjusteDerecha("1,000.01", 24) + "   " +
                         CERUTINA::AjusteDerecha("1,000.01", 24) + "   "));
  EXPECT_TRUE(l.contains("TOT.INFORMAR   :" + CERUTINA::AjusteDerecha("0.00", 24) + "   " +
                         CERUTINA::AjusteDerecha("0.00", 24) + "   "));
  // Unlike indexOf, filter accepts a match anywhere in the line, so the pattern needs its "^".
  EXPECT_EQ(l.filter(QRegularExpression("^CUENTA : ")).size(), 1);
}

// Each level closes its blocks in order and ends its page; the place and the end of the
// report also close with the place's line.
TEST_F(CorridaVencimientos, LosCierresDeCadaNivel) {
  const QString fin = QStringLiteral("F I N P A R A E L L U G A R D E C U S T O D I A: PC");
  // The closings of a report with one row, from the inside out. The cases below reuse slices of
  // this list: mid(1) leaves out the branch and depositant line, and mid(0, 3) the end of the
  // place.
  const QStringList cierreTotal{"Sucur: ALDEB Depos: ALDEB", "Sub Cust: QVD Custodia: QVD", "MONEDA: 01 - DOLARES", fin};
  const Fila base = Local("ALDEB", "ALDEB", "QVD", "QVD", "10", "1");
  // When a level and the one above it close together they share a line, as in "Sucur: ALDEB Depos:
  // ALDEB"; a change of branch alone closes just "Sucur: ALDEB". A single row makes two page ends.
  // A second branch or depositant adds one, a second sub-custody or custody two, and a second
  // currency or place three.
  const struct {
    const char* nivel;
    std::vector<Fila> filas;
    QStringList bloques;
    int paginas;
  } casos[] = {
      {"fin", {base}, cierreTotal, 2},
      {"sucursal", {base, Local("ALDEB", "NORTE", "QVD", "QVD", "10", "1")},
       QStringList{"Sucur: ALDEB"} + QStringList{"Sucur: NORTE Depos: ALDEB"} + cierreTotal.mid(1), 3},
      {"depositante", {base, Local("DEPAL", "DEPAL", "QVD", "QVD", "10", "1")},
       QStringList{"Sucur: ALDEB Depos: ALDEB", "Sucur: DEPAL Depos: DEPAL"} + cierreTotal.mid(1), 3},
      {"subcustodia", {base, Local("ALDEB", "ALDEB", "QVD", "QVD2", "10", "1")},
       QStringList{"Sucur: ALDEB Depos: ALDEB", "Sub Cust: QVD", "Sucur: ALDEB Depos: ALDEB",
                   "Sub Cust: QVD2 Custodia: QVD"} + cierreTotal.mid(2), 4},
      {"custodia", {base, Local("ALDEB", "ALDEB", "DEP", "QVD", "10", "1")},
       QStringList{"Sucur: ALDEB Depos: ALDEB", "Sub Cust: QVD Custodia: QVD", "Sucur: ALDEB Depos: ALDEB",
                   "Sub Cust: QVD Custodia: DEP"} + cierreTotal.mid(2), 4},
      {"moneda", {base, Local("ALDEB", "ALDEB", "QVD", "QVD", "10", "1", "02")},
       cierreTotal.mid(0, 3) + QStringList{"Sucur: ALDEB Depos: ALDEB", "Sub Cust: QVD Custodia: QVD",
                                           "MONEDA: 02 - EUROS", fin}, 5},
      {"lugar", {base, Local("ALDEB", "ALDEB", "QVD", "QVD", "10", "1", "01", "PX")},
       cierreTotal + cierreTotal.mid(0, 3) + QStringList{QStringLiteral("F I N P A R A E L L U G A R D E C U S T O D I A: PX")},
       5},
  };
  auto p = Abra();
  p->optRecLoc->setChecked(true);
  for (const auto& k : casos) {
    impresora.lineas.clear();
    // Page ends are counted across presses, so the count goes back to zero along with the lines.
    impresora.saltos = 0;
    const auto lotes = Pulse(*p, "Imprimir", 33, k.filas);
    EXPECT_EQ(lotes.back(), "exec marbo..sp_CUST_ReporteVencRecompras null,null,null,null,null");
    QStringList bloques;
    // Keeps the heading line of each closing, recognised by its exact indent so that similar text
    // elsewhere is not taken, and reduces its runs of blanks so that the comparison is about words
    // and order.
    for (const QString& linea : impresora.lineas)
      if (linea.startsWith(B(23) + "Sucur:") || linea.startsWith(B(24) + "Sub Cust:") ||
          linea.startsWith(B(15) + "MONEDA:") || linea.contains("F I N"))
        bloques << linea.simplified();
    EXPECT_EQ(bloques, k.bloques) << k.nivel;
    EXPECT_EQ(impresora.saltos, k.paginas) << k.nivel;
  }
}

TEST_F(CorridaVencimientos, ElInformePorIsin) {
  auto p = Abra();
  p->OptVencLocIsin->setChecked(true);
  // Two accounts hold the same ISIN, so the account subtotal must close between the rows while the
  // ISIN total runs on.
  const auto lotes = Pulse(*p, "Imprimir", 17,
                           {Isin("ALDEB", "14/12/2026", "USTESU016290", "000112", "10"),
                            Isin("ALDEB", "14/12/2026", "USTESU016290", "000240", "2.5")});
  EXPECT_EQ(lotes.back(), "exec marbo..sp_CUST_reporte_venc_isin null,null,null,null,null,null,null,null,null,'B'");
  const QStringList& l = impresora.lineas;
  const int primera = static_cast<int>(l.indexOf(QRegularExpression("TES tbill.*")));
  ASSERT_GT(primera, 0);
  EXPECT_EQ(l[primera], "TES tbill T270318      USTESU016290  5.500 SE  000112   QVD 000000000003 000000000002 "
                        "      1,000,000.00              10.00  01   ");
  // The subtotal is two lines below the first detail and holds the 10.00 of account 000112 alone.
  EXPECT_EQ(l[primera + 2], B(30) + "SUBTOTAL CUENTA-ISIN: 000112-USTESU016290" + B(30) + CERUTINA::AjusteDerecha("10.00", 24));
  // The ISIN total adds both accounts, 10 + 2.5 = 12.50, and is the third line from the end.
  EXPECT_EQ(l[l.size() - 3], B(20) + "TOTAL ISIN: USTESU016290" + B(57) + CERUTINA::AjusteDerecha("12.50", 24));
}

// The local file: the exchange's header and its depositant columns, a depositant user's account
// columns; the file by ISIN always has its header.
TEST_F(CorridaVencimientos, LosArchivosLocales) {
  // The 21 columns shared by both kinds of user. Some values are padded to a fixed width, dates go
  // as yyyymmdd, amounts have no thousands separator, and type 1 is written as PAGAR. With the two
  // leading columns of each user a line has 23.
  const QString comun =
      "TESUS,tbill,000000000123,000000000007,000000000002,000000000003,0   ,20261214,1000000.00      ,PAGAR   ,"
      "1000.01         ,5.50     ,SEM  ,20260601,S,N,T270318     ,VIG,QVD  ,QVD  ,01\r\n";
  const struct {
    const char* linea;
    const char* perfil;
    QString esperado;
  } casos[] = {
      {kBolsa, "CEDIR",
       QStringLiteral("Depositante,Sucursal,Emisor,Instrumento,Número de Operación,Número de Título,"
                      "Número de Amortización,Número de Cupón,Días de Vencimiento,"
                      "Fecha de Vencimiento,Valor Facial,Tipo de Vencimiento,Mantenimiento de Valor,"
                      "Tasa Facial,Periodicidad,Fecha de Inclusión,Indicador de Existencia,"
                      "Indicador de Exento,Número de serie,Estado,Custodia,SubCustodia,Moneda\r\n"
                      "ALDEB,ALDEB,") + comun},
      {kCorredor, "CORRE", "001002,CUENTA UNO" + B(50) + "," + comun},
  };
  for (const auto& k : casos) {
    // A new form is opened for each case because the user is fixed when it loads. Both cases write
    // to the same path, and the second expects its own line alone, so the file must be replaced
    // and not extended.
    auto p = Abra(k.linea, k.perfil);
    p->optVencLoc->setChecked(true);
    const QString ruta = Ruta("CIINVENDIA.TXT");
    documentos.Elija(ruta);
    Pulse(*p, "Ascii", 33, {Local("ALDEB", "ALDEB", "QVD", "QVD", "1000.005", "1")});
    EXPECT_EQ(Leido(ruta), k.esperado) << k.linea;
  }
  auto p = Abra();
  p->OptVencLocIsin->setChecked(true);
  const QString ruta = Ruta("ISIN.TXT");
  documentos.Elija(ruta);
  Pulse(*p, "Ascii", 17, {Isin("ALDEB", "14/12/2026", "USTESU016290", "000112", "1000.005")});
  EXPECT_EQ(Leido(ruta),
            "Depositante,Sucursal,Fecha Vencimiento, Emisor,Instrumento,Serie,Isin,Tasa,perio,Cuenta, Custodia, "
            "Subcustodia, Cupon,Amortizacion,Facial,Mantenimiento de Valor,Moneda\r\n"
            "ALDEB,ALDEB,14/12/2026,TES,tbill,T270318,USTESU016290,5.500,SE,000112,QVD,QVD,000000000003,000000000002,"
            "1000000.00,1000.01,01\r\n");
  // The header line is not counted as a record.
  EXPECT_EQ(Cajas().back(), "1 registros transferidos exitosamente|0|");
}

// The local files: a value holding a comma is quoted and reads back as one field.
TEST_F(CorridaVencimientos, LosArchivosLocalesCitanLaComa) {
  auto p = Abra(kCorredor, "CORRE");
  p->optVencLoc->setChecked(true);
  QString ruta = Ruta("CIINVENDIA.TXT");
  documentos.Elija(ruta);
  Fila local = Local("ALDEB", "ALDEB", "QVD", "QVD", "1000.005", "1");
  local[25] = "CUENTA, UNO";
  Pulse(*p, "Ascii", 33, {local});
  // This user's file has no header, so the data is in row 0.
  QStringList campos = pruebas::CamposDeArchivo(ruta, 0);
  ASSERT_EQ(campos.size(), 23);
  // The name is padded to 60 characters, 11 + 49, and the padding stays inside the quotes and
  // comes back with the value.
  EXPECT_EQ(campos[1], "CUENTA, UNO" + B(49));

  p = Abra();
  p->OptVencLocIsin->setChecked(true);
  ruta = Ruta("ISIN.TXT");
  documentos.Elija(ruta);
  Fila isin = Isin("ALDEB", "14/12/2026", "USTESU016290", "000112", "1000.005");
  isin[3] = "TES, S.A.";
  Pulse(*p, "Ascii", 17, {isin});
  // Row 0 is the header here, so the data is read from row 1.
  campos = pruebas::CamposDeArchivo(ruta, 1);
  // If the comma in the issuer had split its field there would be 18, so the count is checked
  // before the value.
  ASSERT_EQ(campos.size(), 17);
  EXPECT_EQ(campos[3], "TES, S.A.");
}

}  // namespace ciinvendia_genere_informe_test_cpp
