// The standardised custody run on the scripted connection: its statement, the report's groups,
// title lines and notes, the comma file, the certificate workbook read back and the failures
// that end a run.
#include "intl/reports/tests/PruebaInforme.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "intl/reports/CIINCARTER.h"
#include "platform/ui/BarraEstado.h"
#include "testing/LectorLibro.h"

namespace ciincarter_genere_informe_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Presses the output keys of the custody screen and follows each run to its end, on a connection
// that answers from a queue. Pulse queues the three answers a run asks for, in their order,
// presses the key and returns the batches sent; the rows come from Cartera for the report and the
// comma file and from Certificado for the workbook. Llamada spells out the statement expected.
// What the run produced is then read from the printer, message and document doubles, or from the
// files written in the temporary folder.
const std::string kHora = " exec marbo..sp_CUST_fecha_hora 112 ";

// The defaults describe an operation without titles, so Cartera({}) is a plain 69,000.00 dollar
// row and a test names just what differs. Designated initializers must follow the order of these
// fields, so moving one breaks the calls below.
struct Operacion {
  const char* seccion = "1";
  const char* operacion = "202600000504";
  const char* cliente = "001471";
  const char* moneda = "02";
  const char* nominal = "69000.00";
  const char* pendiente = "0.00";
  const char* primero = "";
  const char* ultimo = "";
  const char* titulos = "0";
  const char* monto = "0";
  const char* cambio = "1";
  const char* depositante = "ALDEB";
  const char* recompra = "";
};

// Places the values in the order of the result's 23 columns, which is not the order of the struct:
// the first and last title are columns 21 and 22 and the pending amount is column 23.
Fila Cartera(const Operacion& o) {
  // Any code but "02" is named EUROS; a test with a third currency needs its own branch here.
  const std::string moneda = std::string(o.moneda) == "02" ? "DOLARES" : "EUROS";
  return {o.seccion, o.operacion, "DEGERM017770", "bund", "1", o.cliente, "15/02/2027", "15/02/2034", o.moneda,
          o.nominal, o.cambio, o.monto, o.titulos, o.recompra, moneda, o.depositante, o.depositante,
          std::string(o.depositante) + " VALORES", "71235", std::string("CLIENTE ") + o.cliente, o.primero, o.ultimo,
          o.pendiente};
}

// filtros, tipo, orden and the two flags go in as they come, so the caller writes the quotes,
// "'24'" or "null"; empresa and usuario are quoted here. The cut-off date is fixed at 14/12/2026,
// the day the scripted load gives.
std::string Llamada(const std::string& filtros, const char* tipo, const char* orden, const char* empresa,
                    const char* usuario, const char* certificacion, const char* archivo) {
  return "execute custodia..sp_INT_InformeCarteraDep\r\n @fecha='20261214'" + filtros + "\r\n,@tipo=" + tipo +
         "\r\n,@ordenar_cliente=" + orden + "\r\n,@sistema='VORTA'\r\n,@proceso='CIINCUST'\r\n,@empresa='" + empresa +
         "'\r\n,@usuario='" + usuario + "'\r\n,@certificacion=" + certificacion + "\r\n,@genera_archivo=" + archivo;
}
// The ten filter parameters in the statement's order, starting with depositant and branch; tests
// swap pieces of this text by position, so the order and the line ends matter.
const std::string kSinFiltros =
    "\r\n,@nem_dep=null\r\n,@nem_suc=null\r\n,@moneda=null\r\n,@custodio=null\r\n,@cuenta=null\r\n,@cliente=null"
    "\r\n,@instrumento=null\r\n,@emisor=null\r\n,@serie=null\r\n,@operacion=null";

struct CorridaCartera : PruebaInforme {
  // A folder for each test, removed with the fixture, so nothing written stays behind.
  QTemporaryDir carpeta;
  std::unique_ptr<CIINCARTER> Abra(const char* linea = kBolsa, const char* perfil = "CEDIR") {
    EncoleCarga(linea, perfil);
    auto p = std::make_unique<CIINCARTER>();
    p->Cargue();
    // Replaces the default path of the workbook so that the certificate lands in the temporary
    // folder.
    p->txNombreArchivo->setText(carpeta.filePath(QStringLiteral("CERTIFICA.xlsx")));
    return p;
  }
  // Pressing a key: the settlement gate, the server's time and the rows.
  std::vector<std::string> Pulse(CIINCARTER& p, const char* clave, std::vector<Fila> filas, int columnas = 23) {
    EncoleLiquidacion(false);
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    // columnas must agree with the key pressed: 23 for the report, 22 for the comma file, 11 for
    // the certificate. With no rows the columns are still queued, which is how a test gets the "No
    // hay datos" ending.
    conexion->EncoleFilas(Columnas(columnas), std::move(filas));
    // Taken after the load, so the batches returned are those of this key press alone.
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
};

// The boxes as literals or null; the custodian as the number read from its box, the custodian's
// account only when it reads as a number above 0; no section marked sends null; each key its
// flags.
TEST_F(CorridaCartera, LaSentenciaDeCadaTecla) {
  auto p = Abra();
  EXPECT_EQ(Pulse(*p, "visualizar", {}),
            (std::vector<std::string>{kLiquidacion, kHora,
                                      Llamada(kSinFiltros, "'1234'", "0", "KTL", "DIRECTOR", "0", "0")}));
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No hay datos para el informe solicitado|16|No se puede imprimir"});

  p->txDepositante->setText(QStringLiteral("BOREA"));
  p->txSucursal->setText(QStringLiteral("BOREA"));
  p->txMoneda->setText(QStringLiteral("02"));
  // setText passes over the digits-only validator; the number read stops at the semicolon, so 12
  // is sent and the rest of the text goes nowhere.
  p->txCustodio->setText(QStringLiteral("12;x"));
  p->txCuenta->setText(QStringLiteral("NY55910"));
  p->txCliente->setText(QStringLiteral("000991"));
  p->txInstrumento->setText(QStringLiteral("tbill"));
  // The quote inside the value must come out doubled, 'O''REI', or it would close the literal
  // early.
  p->txEmisor->setText(QStringLiteral("O'REI"));
  p->txSerie->setText(QStringLiteral("T270318"));
  p->txOperacion->setText(QStringLiteral("000000004512"));
  p->opSi->setChecked(true);
  // Todas is unmarked first because it holds the section boxes marked; with none left @tipo is
  // null, not an empty literal.
  p->seTodas->setChecked(false);
  for (QCheckBox* s : {p->se01, p->se02, p->se03, p->se04}) s->setChecked(false);
  const std::string filtros =
      "\r\n,@nem_dep='BOREA'\r\n,@nem_suc='BOREA'\r\n,@moneda='02'\r\n,@custodio=12\r\n,@cuenta=null"
      "\r\n,@cliente='000991'\r\n,@instrumento='tbill'\r\n,@emisor='O''REI'\r\n,@serie='T270318'"
      "\r\n,@operacion='000000004512'";
  EXPECT_EQ(Pulse(*p, "certificacion", {}).back(), Llamada(filtros, "null", "1", "KTL", "DIRECTOR", "1", "0"));

  // A custodian of 0 counts as none and sends null, while the account 0071235 reads as a number
  // above 0 and is sent as text with its zeros.
  p->txCustodio->setText(QStringLiteral("0"));
  p->txCuenta->setText(QStringLiteral("0071235"));
  p->se02->setChecked(true);
  p->se04->setChecked(true);
  const std::string cuenta = "\r\n,@custodio=null\r\n,@cuenta='0071235'";
  std::string otros = filtros;
  // The custodian and its account are neighbours in the statement, so one replacement covers both;
  // the length is that of the old pair, not of the new text.
  otros.replace(otros.find("\r\n,@custodio"), std::string("\r\n,@custodio=12\r\n,@cuenta=null").size(), cuenta);
  EXPECT_EQ(Pulse(*p, "ascii", {}).back(), Llamada(otros, "'24'", "1", "KTL", "DIRECTOR", "0", "1"));

  // A fresh screen, so the sections and the client order are back at their defaults; the
  // depositant and branch come from the user's own company, not from a box the test filled.
  auto corredor = Abra(kCorredor, "CORRE");
  std::string propios = kSinFiltros;
  propios.replace(0, std::string("\r\n,@nem_dep=null\r\n,@nem_suc=null").size(),
                  "\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'");
  EXPECT_EQ(Pulse(*corredor, "imprimir", {}).back(),
            Llamada(propios, "'1234'", "0", "ALDEB", "CORREDOR", "0", "0"));
  // A run that ends without rows must still clear the first panel of the status bar.
  EXPECT_TRUE(p->Tablero->TextoPanel(1).isEmpty());
}

// A cut-off date after the day the screen was opened is refused before any query.
TEST_F(CorridaCartera, LaFechaDeCorteNoPasaDelDia) {
  auto p = Abra();
  p->txFecha->setText(QStringLiteral("15/12/2026"));
  // Queued by hand because Pulse would add an answer for the report's statement, and the run must
  // stop before sending it: the date is compared once the server's hour has come.
  EncoleLiquidacion(false);
  conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  const auto desde = conexion->Lotes().size();
  p->ProceseBoton(QStringLiteral("visualizar"));
  EXPECT_EQ(LotesDesde(desde), (std::vector<std::string>{kLiquidacion, kHora}));
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "La fecha de corte no puede ser superior a la fecha del sistema 14/12/2026|0|"});
}

// The expected detail line, 123 columns: the text part fills 77, then come 16 for the nominal
// value, a blank, 16 for the pending amount, a blank and 12 for the repurchase. The operation is
// passed without its leading zeros, since the report blanks them.
QString Detalle(const char* operacion, const char* cliente, const char* nominal, const char* pendiente,
                const char* recompra = "") {
  return QString(5, ' ') + QString(operacion).rightJustified(12) + " DEGERM017770 bund          1 " + cliente +
         " 15/02/2027 15/02/2034  " + QString(nominal).rightJustified(16) + " " + QString(pendiente).rightJustified(16) +
         " " + QString(recompra).rightJustified(12);
}
// The label ends at column 77, so the totals fall under the two amount columns of Detalle.
QString Montos(const char* rotulo, const char* nominal, const char* pendiente) {
  return QString(rotulo).rightJustified(77) + QString(nominal).rightJustified(16) + " " +
         QString(pendiente).rightJustified(16);
}
const QString kRegla = QString(77, ' ') + "---------------- ----------------";

// Two sections and two currencies of one depositant, then a second depositant on a page of its
// own; a range of titles at a rate, a single title, and the notes at the end.
TEST_F(CorridaCartera, ElInformeConSusTitulosYNotas) {
  auto p = Abra();
  // The rows come already grouped by depositant, currency and section, and a change in one of them
  // closes the totals open so far. Dollars: 30,000.00 + 69,000.00 = 99,000.00 in section 1, and
  // 1,000.25 more in section 4 gives 100,000.25.
  Pulse(*p, "imprimir",
        {Cartera({.operacion = "000000004512", .nominal = "30000", .pendiente = "5000.5", .primero = "000000002001",
                  .ultimo = "000000002003", .titulos = "3", .monto = "30000.00", .cambio = "1.0850"}),
         Cartera({.primero = "000000002010", .ultimo = "000000002010", .titulos = "1", .monto = "69000.00"}),
         // No titles: the server pads the empty numbers to the column's twelve blanks.
         Cartera({.seccion = "4", .operacion = "000000000000", .nominal = "1000.25", .primero = "            ",
                  .ultimo = "            "}),
         Cartera({.moneda = "03", .nominal = "17000.00", .recompra = "992500.00"}),
         Cartera({.cliente = "000991", .nominal = "5.00", .depositante = "BOREA"})});
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(mensajes.Cajas().empty()) << Cajas().front();
  const QStringList& l = impresora.lineas;
  const int desde = l.indexOf("MONEDA: DOLARES");
  // indexOf gives -1 when the title is missing, and every position below counts from here.
  ASSERT_GT(desde, 0);
  // Different first and last titles give the range with its amount and rate; equal ones give
  // "TÍTULO NÚMERO 2010" without either; twelve blanks give no title line. The operation of zeros
  // prints as blanks.
  EXPECT_EQ(l.mid(desde, 24),
            (QStringList{"MONEDA: DOLARES", "", "* CUSTODIA DISPONIBLE *", "",
                         Detalle("4512", "001471", "30,000.00", "5,000.50"),
                         "      [3 TÍTULOS, DEL 2001 AL 2003 POR 30,000.00. TIPO DE CAMBIO: 1.0850]",
                         Detalle("202600000504", "001471", "69,000.00", "0.00"), "      [TÍTULO NÚMERO 2010]", kRegla,
                         Montos("SUBTOTALES TIPO OPERACIÓN ", "99,000.00", "5,000.50"), "",
                         "* OPERACIONES ANOTADAS O PIGNORADAS *", "", Detalle("", "001471", "1,000.25", "0.00"), kRegla,
                         Montos("SUBTOTALES TIPO OPERACIÓN ", "1,000.25", "0.00"), "", kRegla,
                         Montos("TOTALES DOLARES ", "100,000.25", "5,000.50"), "", "MONEDA: EUROS", "",
                         "* CUSTODIA DISPONIBLE *", ""}));
  EXPECT_EQ(l[desde + 4].size(), 123);
  // The repurchase is printed as the server sent it, while the nominal value gets its thousands
  // separators.
  EXPECT_EQ(l[desde + 24], Detalle("202600000504", "001471", "17,000.00", "0.00", "992500.00"));
  // The second depositant starts a page whose heading names it.
  EXPECT_EQ(impresora.saltos, 1);
  const int borea = l.indexOf(QRegularExpression("^ *DEPOSITANTE: BOREA VALORES \\[BOREA\\] *$"));
  ASSERT_GT(borea, desde);
  // The totals of the first depositant must be out before the break, or they would print under the
  // second one's heading.
  EXPECT_GT(borea, l.indexOf(Montos("TOTALES EUROS ", "17,000.00", "0.00")));
  const int notas = l.indexOf(" Notas ");
  ASSERT_GT(notas, borea);
  // Read backwards from the notes: the last detail, its subtotal and the currency total are closed
  // before the rule that opens the notes.
  EXPECT_EQ(l.mid(notas - 8, 8),
            (QStringList{Detalle("202600000504", "000991", "5.00", "0.00"), kRegla,
                         Montos("SUBTOTALES TIPO OPERACIÓN ", "5.00", "0.00"), "", kRegla,
                         Montos("TOTALES DOLARES ", "5.00", "0.00"), "", "-------"}));
  EXPECT_EQ(l[notas + 1], "-------");
  const QStringList texto = l.mid(notas + 2);
  ASSERT_EQ(texto.size(), 4);
  for (const QString& linea : texto) EXPECT_LE(linea.size(), 130);
  EXPECT_TRUE(texto[0].startsWith("(1) El 'Monto pendiente de traspasar' corresponde a los compromisos"));
  EXPECT_TRUE(texto.back().endsWith("en diferentes versiones del informe."));
  EXPECT_TRUE(impresora.terminado);
}

// The notes take a new page when three more lines would pass the page's 90; their text lines
// are not counted.
TEST_F(CorridaCartera, LasNotasEmpiezanPaginaSiNoCaben) {
  // Heading 9, currency title 2, section title 2, 68 details and 6 lines of totals make 87, and
  // the three lines of the notes' title reach 90 exactly. One more detail makes 91, so the notes
  // move to a new page, where the counter is 9 + 3.
  for (const auto& [filas, salto] : {std::pair{68, false}, std::pair{69, true}}) {
    // The printer double is shared by both passes and adds up, so its lines and breaks are cleared
    // by hand.
    impresora.lineas.clear();
    impresora.saltos = 0;
    auto p = Abra();
    Pulse(*p, "imprimir", std::vector<Fila>(static_cast<std::size_t>(filas), Cartera({})));
    EXPECT_EQ(impresora.saltos, salto ? 1 : 0) << filas;
    EXPECT_EQ(p->ContadorLineas, salto ? 9 + 3 : 90) << filas;
    EXPECT_EQ(impresora.lineas.count(" Notas "), 1);
  }
}

// A nominal value that is no number stops the report with the error words.
TEST_F(CorridaCartera, UnMontoQueNoEsNumeroDetieneElInforme) {
  auto p = Abra();
  // The failure is told in a box instead of leaving the run, and the document's end is not
  // reached.
  Pulse(*p, "imprimir", {Cartera({.nominal = "abc"})});
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Ha ocurrido un error en la impresión 13 No coinciden los tipos|32|"});
  EXPECT_FALSE(impresora.terminado);
}

// Columns 1 to 20, "007" in place of the first title, then the last title.
TEST_F(CorridaCartera, ElArchivoDeVeintidosCampos) {
  auto p = Abra();
  const QString ruta = carpeta.filePath(QStringLiteral("KTLMEN.TXT"));
  // The answer to the file dialog must be in place before the key is pressed, since the run asks
  // for it on the way.
  documentos.Elija(ruta);
  Pulse(*p, "ascii",
        {Cartera({.operacion = "000000004512", .primero = "000000002001", .ultimo = "000000002003"}), Cartera({})},
        22);
  ASSERT_FALSE(documentos.Pedidos().empty());
  EXPECT_EQ(documentos.Pedidos().back().nombreInicial.section('/', -1), "KTLMEN.TXT");
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // Each line ends in CR LF, so the split leaves an empty last piece, which is skipped.
  const QStringList lineas = QString::fromUtf8(archivo.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 2);
  // Values go out as received: 69000.00 has no thousands separator, which would add a field, and
  // the empty repurchase shows as two commas together.
  EXPECT_EQ(lineas[0],
            "1,000000004512,DEGERM017770,bund,1,001471,15/02/2027,15/02/2034,02,69000.00,1,0,0,,DOLARES,ALDEB,ALDEB,"
            "ALDEB VALORES,71235,CLIENTE 001471,007,000000002003");
  // The second row has no last title, so its line ends in a comma and still splits into 22 fields.
  for (const QString& l : lineas) EXPECT_EQ(l.split(',').size(), 22);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"2 registros transferidos exitosamente|0|"});
}

// One row of the certificate's result, its eleven values in the order of the workbook's headings;
// the ninth, under "Vencimiento 1", is empty in each row.
Fila Certificado(const char* cuenta, const char* vencimiento, const char* monto) {
  return {"ALDEB", "ALDEB", "02", cuenta, "tbill", "T270318", vencimiento, "000000004512", "", monto, "1"};
}

// Eleven bold headings; text columns keep their zeros, dates are dates shown dd/mm/yyyy (empty
// stays empty), the amount a number; the workbook opens when asked.
TEST_F(CorridaCartera, ElCertificadoLeido) {
  auto p = Abra();
  Pulse(*p, "certificacion",
        {Certificado("000123", "18/03/2027", "30000.50"), Certificado("001471", "", "5"),
         Certificado("000991", "15/02/2034", "1234567.25")},
        11);
  EXPECT_TRUE(mensajes.Cajas().empty()) << Cajas().front();
  const QString ruta = carpeta.filePath(QStringLiteral("CERTIFICA.xlsx"));
  EXPECT_EQ(documentos.Abiertos(), QStringList{ruta});
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(ruta));
  const QStringList encabezados{"Depositante", "Sucursal",  "Moneda",        "Cuenta", "Instrumento", "Emisión",
                                "Vencimiento", "Operación", "Vencimiento 1", "Monto",  "Custodio"};
  for (int c = 0; c < 11; ++c) {
    const pruebas::CeldaLeida celda = libro.Celda(QString(QChar('A' + c)) + "1");
    EXPECT_EQ(celda.texto, encabezados[c]);
    EXPECT_TRUE(celda.negrita) << c;
  }
  EXPECT_EQ(libro.Celda("D2").tipo, pruebas::CeldaLeida::Texto);
  EXPECT_EQ(libro.Celda("D2").texto, "000123");
  EXPECT_EQ(libro.Celda("H2").texto, "000000004512");
  // The custodian stays text even though its value is a bare number.
  EXPECT_EQ(libro.Celda("K2").tipo, pruebas::CeldaLeida::Texto);
  EXPECT_EQ(libro.Celda("G2").tipo, pruebas::CeldaLeida::Fecha);
  EXPECT_EQ(libro.Celda("G2").formato, "dd/mm/yyyy");
  EXPECT_EQ(libro.Celda("G3").tipo, pruebas::CeldaLeida::Vacia);
  EXPECT_EQ(libro.Celda("I2").tipo, pruebas::CeldaLeida::Vacia);
  EXPECT_EQ(libro.Celda("J2").tipo, pruebas::CeldaLeida::Numero);
  // A quarter is exact in binary, so the number can be compared for equality.
  EXPECT_EQ(libro.Celda("J4").numero, 1234567.25);
  EXPECT_EQ(libro.Celda("D4").texto, "000991");
  // Headings and three rows fill rows 1 to 4; nothing may follow them.
  EXPECT_EQ(libro.Celda("A5").tipo, pruebas::CeldaLeida::Vacia);
  EXPECT_GE(libro.AnchoColumna(9), 13);
  EXPECT_TRUE(p->Tablero->TextoPanel(1).isEmpty());
}

// A workbook written whole that no program opens is told as saved where it is, not as a path out
// of reach.
TEST_F(CorridaCartera, ElCertificadoQueNadieAbreQuedaDichoDondeSeGuardo) {
  auto p = Abra();
  // The double still records the request to open, so the test can tell a failed opening from one
  // never tried.
  documentos.abreBien = false;
  Pulse(*p, "certificacion", {Certificado("000123", "", "1")}, 11);
  const QString ruta = carpeta.filePath(QStringLiteral("CERTIFICA.xlsx"));
  EXPECT_EQ(documentos.Abiertos(), QStringList{ruta});
  EXPECT_TRUE(QFile::exists(ruta));
  EXPECT_EQ(Cajas(), std::vector<std::string>{("El documento quedó guardado en " + ruta +
                                               ", pero no se pudo abrir con el programa asociado a su tipo|64|")
                                                  .toStdString()});
}

// A workbook that cannot be saved is told by its name and offered another one; cancelling that
// leaves nothing written or opened.
TEST_F(CorridaCartera, ElCertificadoQueNoSePuedeGuardarPideOtroNombre) {
  for (const bool otro : {true, false}) {
    // The message list keeps the first pass's box, so each pass compares only what was added after
    // this count.
    const std::size_t antes = mensajes.Cajas().size();
    auto p = Abra();
    p->veAbrir->setChecked(otro);
    // The folder does not exist, which is what makes the save fail.
    const QString malo = carpeta.filePath(QStringLiteral("no/existe/CERTIFICA.xlsx"));
    const QString bueno = carpeta.filePath(otro ? QStringLiteral("OTRO.xlsx") : QStringLiteral("NADA.xlsx"));
    p->txNombreArchivo->setText(malo);
    if (otro)
      documentos.Elija(bueno);
    else
      documentos.Cancele();
    Pulse(*p, "certificacion", {Certificado("000123", "", "1")}, 11);
    const std::vector<std::string> cajas = Cajas();
    EXPECT_EQ(std::vector<std::string>(cajas.begin() + static_cast<long>(antes), cajas.end()),
              std::vector<std::string>{("El archivo no ha podido ser almacenado con el nombre " + malo +
                                        ", deberá almacenarlo usted|0|")
                                           .toStdString()});
    EXPECT_EQ(documentos.Pedidos().back().titulo, "Archivo excel a crear");
    // The dialog starts from the name that failed, so the user corrects it instead of typing it
    // again.
    EXPECT_EQ(documentos.Pedidos().back().nombreInicial, malo);
    EXPECT_EQ(QFile::exists(bueno), otro);
    // A name that worked replaces the one in the box; after a cancel the box keeps what it had.
    EXPECT_EQ(p->txNombreArchivo->text(), otro ? bueno : malo);
    EXPECT_EQ(documentos.Abiertos().contains(bueno), otro);
  }
}

}  // namespace ciincarter_genere_informe_test_cpp
