// The custody movements run on the scripted connection: its statements, the depositant's page,
// the comma file and the receiver's movements file.
#include "intl/reports/tests/PruebaInforme.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

#include "intl/reports/CIINMOVCUS.h"
#include "platform/ui/Mensajes.h"

namespace ciinmovcus_genere_informe_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Runs the movements report from key press to output and compares what was sent with what came
// out. Abra loads the screen and sets the start date; Pulse queues the server's time and the rows,
// presses a key and returns the batches that press sent. The same kind of rows then ends as
// printed lines or as a comma file, while the xml key uses another procedure with narrower rows.
// For the file outputs the path must be given to the scripted chooser before the key is pressed.
const std::string kHora = " exec marbo..sp_CUST_fecha_hora 112 ";

// A movement as the report's procedure answers it.
Fila Movimiento(const char* moneda, const char* tipo, const char* operacion, const char* nominal, const char* dep) {
  // Twenty-four columns, the default width in Pulse. Those not assigned stay as empty strings.
  Fila f(24);
  f[0] = moneda, f[1] = std::string(tipo) + " ", f[2] = "02/12/2026", f[3] = operacion, f[4] = "T270318";
  f[5] = "TESUS", f[6] = "tbill", f[7] = "1", f[8] = "000112", f[9] = nominal;
  f[10] = std::string(moneda) == "02" ? "DOLARES" : "EUROS", f[11] = "", f[12] = std::string("TIPO ") + tipo;
  f[13] = dep, f[14] = dep, f[15] = std::string(dep) + " VALORES";
  return f;
}

struct CorridaMovimientos : PruebaInforme {
  QTemporaryDir carpeta;
  std::unique_ptr<CIINMOVCUS> Abra() {
    conexion->EncoleFilas({"fecha", "sql"}, {{"14/12/2026", "20261214"}});
    EncoleCarga(kBolsa, "CEDIR", false);
    auto p = std::make_unique<CIINMOVCUS>();
    EXPECT_TRUE(p->Cargue());
    // Keeps the period at 01/12 to 14/12, inside one month, as the xml key requires.
    p->txDesde->setText(QStringLiteral("01/12/2026"));
    return p;
  }
  // columnas has to match the width of the rows: 24 for the report, 18 for the xml rows.
  std::vector<std::string> Pulse(CIINMOVCUS& p, const char* clave, std::vector<Fila> filas, int columnas = 24) {
    // The time is queued before the rows because a run sends its batches in that order; swapped,
    // the run would read rows as the time.
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    conexion->EncoleFilas(std::vector<std::string>(columnas, "c"), std::move(filas));
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
};

TEST_F(CorridaMovimientos, LasSentenciasLlevanSoloLosFiltrosLlenos) {
  auto p = Abra();
  // The custodian goes out as a bare number and the issuer in quotes. Depositant and branch are
  // sent as null when empty, while other empty filters are left out of the statement.
  p->txCustodio->setText(QStringLiteral("12"));
  p->txEmisor->setText(QStringLiteral("TESUS"));
  EXPECT_EQ(Pulse(*p, "Visualizar", {}),
            (std::vector<std::string>{kHora,
                                      "execute custodia..sp_INT_InformeMovCustodia\r\n @nem_dep=null\r\n,@nem_suc=null\r\n"
                                      ",@fecha_desde='20261201'\r\n,@fecha_hasta='20261214'\r\n,@custodio=12\r\n"
                                      ",@emisor='TESUS'\r\n"}));
  // The xml key calls its own procedure with the same filters and adds the system, process,
  // company and user.
  EXPECT_EQ(Pulse(*p, "xml", {}),
            (std::vector<std::string>{kHora,
                                      "execute sp_INT_InformeMovCustodiaXML  @nem_dep=null\r\n,@nem_suc=null\r\n"
                                      ",@fecha_desde='20261201'\r\n,@fecha_hasta='20261214'\r\n,@custodio=12\r\n"
                                      ",@emisor='TESUS'\r\n,@sistema='VORTA'\r\n,@proceso='CIINMOVCUS'\r\n"
                                      ",@empresa='KTL'\r\n,@usuario='DIRECTOR'\r\n"}));
  // Local custody keeps to one month; an end after today takes the start date.
  p->optLoc->setChecked(true);
  // Only 15 days lie between 30/11 and 14/12, but they fall in two months, so local custody
  // refuses the run.
  p->txDesde->setText(QStringLiteral("30/11/2026"));
  // Just the time is queued, as the refusal comes before any rows are read.
  conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  p->ProceseBoton(QStringLiteral("Imprimir"));
  // These dates break both rules, yet only the box about today appears: that check comes first and
  // ends the run.
  p->txHasta->setText(QStringLiteral("15/12/2026"));
  conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  p->ProceseBoton(QStringLiteral("Imprimir"));
  EXPECT_EQ(p->txHasta->text(), "30/11/2026");
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "No hay datos para el informe solicitado|16|No se puede imprimir",
                         "No hay datos para el informe solicitado|16|No se puede imprimir",
                         "Para la custodia local no se permite generar información de meses diferentes|16|",
                         "La fecha hasta no puede ser mayor a hoy, favor verifique|64|"}));
}

TEST_F(CorridaMovimientos, ElInformeYElArchivoDeComas) {
  auto p = Abra();
  // The rows change type at the second and depositant at the third, so one run shows both breaks.
  const std::vector<Fila> filas = {Movimiento("02", "01", "202600001401", "25000", "ALDEB"),
                                   Movimiento("02", "03", "202600001402", "5000.5", "ALDEB"),
                                   Movimiento("02", "01", "202600001404", "7000", "BOREA")};
  Pulse(*p, "Imprimir", filas);
  const QStringList& l = impresora.lineas;
  const QString regla = QString(60, ' ') + QString(16, '-');
  const int traspaso = l.indexOf("TIPO 03");
  ASSERT_GT(traspaso, 0);
  // A change of type first closes the old one with its rule and subtotal of 25,000.00, then prints
  // the new title. The window opens four lines before that title.
  EXPECT_EQ(l.mid(traspaso - 4, 8),
            (QStringList{regla, QString(35, ' ') + "SUBTOTAL TIPO MOVIMIENTO " + "       25,000.00", "", "", "TIPO 03", "",
                         "02/12/2026 202600001402      T270318 TESUS tbill   1 000112         5,000.50             ",
                         regla}));
  EXPECT_EQ(impresora.saltos, 1) << "the second depositant starts a page";
  EXPECT_GE(l.indexOf(QRegularExpression(".*DEPOSITANTE: BOREA VALORES \\[BOREA\\].*")), 0);

  const QString ruta = QDir(carpeta.path()).filePath("KTLDIA.TXT");
  documentos.Elija(ruta);
  // Fills the columns that the printed report's rows leave empty. The comma inside "CS,1" forces
  // the quotes seen in the file.
  Fila conOtros = filas[0];
  conOtros[16] = "USTESU016290", conOtros[17] = "CS,1", conOtros[19] = "20261202", conOtros[20] = "CLEAR";
  conOtros[21] = "01", conOtros[22] = "E1";
  Pulse(*p, "Ascii", {conOtros});
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // The nominal is written as it came, without thousands separators, and 000112 is split into the
  // two fields 000 and 112. The date and CLEAR are each written twice.
  EXPECT_EQ(QString::fromUtf8(archivo.readAll()),
            "E1,202600001401,,USTESU016290,20261202,20261202,TESUS,tbill,\"CS,1\",,25000,CLEAR,CLEAR,000,112,01\r\n");
}

// Groups by account, ISIN and state as the rows come; type "03" dated at the period's end, an
// undated movement at its start; the three control totals.
TEST_F(CorridaMovimientos, ElArchivoDeMovimientos) {
  auto p = Abra();
  const QString ruta = QDir(carpeta.path()).filePath("Mov.xml");
  documentos.Elija(ruta);
  auto xml = [](const char* fecha, const char* cuenta, const char* facial, const char* tipo, const char* isin,
                const char* codigo, const char* id) {
    Fila f(18);
    f[1] = fecha, f[2] = "OP", f[6] = cuenta, f[7] = facial, f[10] = "", f[11] = "01", f[12] = tipo, f[13] = "CLEAR";
    f[14] = "1", f[15] = isin, f[16] = codigo, f[17] = id;
    return f;
  };
  // The second row changes type but stays in the first group, as account, ISIN and state are the
  // same. The third changes the account, and the fourth returns to the first one.
  Pulse(*p, "xml",
        {xml("02/12/2026 09:15:00 AM", "5", "1000", "01", "US1", "101", "CS-1"),
         xml("03/12/2026 10:20:30 AM", "5", "500.5", "03", "US1", "102.5", ""),
         xml("", "7", "10", "02", "US1", "103", "X"), xml("04/12/2026 08:00:00 AM", "5", "1", "01", "US1", "1", "Y")},
        18);
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  QXmlStreamReader lector(&archivo);
  QStringList e;
  while (!lector.atEnd()) {
    const auto token = lector.readNext();
    // Builds one "name=text" entry per element. End tags are ignored, so text is added to the
    // element opened last and a container shows as a bare "name=".
    if (token == QXmlStreamReader::StartElement) e << lector.name().toString() + "=";
    else if (token == QXmlStreamReader::Characters && !e.isEmpty()) e.last() += lector.text();
  }
  // The loop also ends when the XML is malformed, since atEnd() is true after an error, so this
  // must be checked before the entries are trusted.
  ASSERT_FALSE(lector.hasError());
  // crc1 adds the nominals of type 01, 1000 + 1 = 1001. crc2 adds those of types 02 and 03, 10 +
  // 500.5 = 510.5. crc3 adds the codes, 101 + 102.5 + 103 + 1 = 307.5, and is written rounded as
  // 308.
  EXPECT_EQ(e.mid(0, 6).join('|').toStdString(), "movementsFile=|crc1=1001|crc2=510.5|crc3=308|entity=501|module=04");
  EXPECT_EQ(e.count("accountmovements="), 3) << "the account that comes back opens a second group";
  // Account 5 is written with fifteen characters: zeros fill the space before the 5 and one more
  // digit follows it.
  EXPECT_EQ(e.count("account=020000000000054"), 2);
  // The type 03 row takes the day of the period's end but keeps its own time, 10:20:30 AM.
  EXPECT_TRUE(e.contains("balanceDate=14/12/2026 10:20:30 AM"));
  // The undated row has no time either, so it gets midnight on the start date.
  EXPECT_TRUE(e.contains("balanceDate=01/12/2026 00:00:00 AM"));
  EXPECT_TRUE(e.contains("operationId=OP"));
  // The message counts rows, not groups: four movements in three groups.
  EXPECT_EQ(Cajas(), std::vector<std::string>{"4 registros transferidos exitosamente|64|"});
}

}  // namespace ciinmovcus_genere_informe_test_cpp
