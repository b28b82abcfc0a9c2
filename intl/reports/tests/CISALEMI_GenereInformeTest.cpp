// The issue balances run on the scripted connection: its checks, its statement, the currency
// groups of the report and the comma file.
#include "intl/reports/tests/PruebaInforme.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "intl/reports/CISALEMI.h"
#include "platform/ui/Mensajes.h"

namespace cisalemi_genere_informe_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Compared literally, so the blanks at both ends belong to the statement.
const std::string kHora = " exec marbo..sp_CUST_fecha_hora 112 ";
// Nine columns, so a Fila here has nine values: the date, the ISIN, the currency's code and name,
// and the five amounts.
const std::vector<std::string> kColumnas = {"f", "isin", "mon", "nom", "aut", "col", "disp", "pig", "amo"};

// The five amounts of a line, each right-aligned in 22 and followed by a blank.
QString Montos(const QStringList& montos) {
  // Five fields of 23 characters make 115. With the 15 characters of the ISIN and its blanks, a
  // detail line measures 130.
  QString linea;
  for (const QString& m : montos) linea += m.rightJustified(22) + ' ';
  return linea;
}

// Opens the screen and runs its report with the answers queued in the order in which the run asks
// for them.
struct CorridaEmisiones : PruebaInforme {
  QTemporaryDir carpeta;
  // A line without BOLSA also gets the profile and the issuer's name, the two further answers
  // taken by the load of a user held to an issuer.
  std::unique_ptr<CISALEMI> Abra(const char* linea = kBolsa) {
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    if (!QByteArray(linea).contains("BOLSA")) conexion->EncoleFilas({"nemo_per"}, {{"OPEMI"}});
    if (!QByteArray(linea).contains("BOLSA")) conexion->EncoleFilas({"nom_emi"}, {{"COMPAÑIA FENIX"}});
    auto p = std::make_unique<CISALEMI>();
    p->Cargue();
    return p;
  }
  // The run asks first whether settlement is running, then for the server's date and time, and
  // last for the report. conConsulta is false when a check has to stop the run before the report's
  // query, since the unused answer would stay queued for the next press.
  std::vector<std::string> Pulse(CISALEMI& p, const char* clave, std::vector<Fila> filas, bool conConsulta = true) {
    EncoleLiquidacion(false);
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    if (conConsulta) conexion->EncoleFilas(kColumnas, std::move(filas));
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
};

// Three refusals in the order in which the run checks: the issuer, the state and the cut date. The
// first two are played with nothing queued beyond the settlement answer.
TEST_F(CorridaEmisiones, LasRevisionesAntesDeLaConsulta) {
  auto p = Abra("-uEMISOR -tFENIX -eFENIX -iEMISO");
  // The box is locked for this user, so the test empties it from code to reach the check.
  p->txEmisor->clear();
  EncoleLiquidacion(false);
  p->ProceseBoton(QStringLiteral("visualizar"));
  p->txEmisor->setText(QStringLiteral("FENIX"));
  // Index -1 leaves the list without a choice.
  p->cboEstado->setCurrentIndex(-1);
  EncoleLiquidacion(false);
  p->ProceseBoton(QStringLiteral("visualizar"));
  p->cboEstado->setCurrentIndex(0);
  // One day after the 20261214 that the server answers. The run needs that answer to compare, so
  // the date query is sent and the report's is not.
  p->txFecha->setText(QStringLiteral("15/12/2026"));
  EXPECT_EQ(Pulse(*p, "visualizar", {}, false), (std::vector<std::string>{kLiquidacion, kHora}));
  EXPECT_EQ(Cajas(), (std::vector<std::string>{"Debe indicar el Emisor|16|", "Debe indicar un Estado de Emisión|16|",
                                               "La fecha de corte no puede ser mayor a la fecha de hoy|16|"}));

  // The cut date may equal the server's day. The empty currency and ISIN go as null, while the
  // user and company come from the command line.
  p->txFecha->setText(QStringLiteral("14/12/2026"));
  EXPECT_EQ(Pulse(*p, "visualizar", {}),
            (std::vector<std::string>{kLiquidacion, kHora,
                                      "execute custodia..pa_INTER_InformeSaldosEmision\r\n @fecha='20261214'\r\n"
                                      ",@nem_emi='FENIX'\r\n,@moneda=null\r\n,@isin=null\r\n,@estado='T'\r\n"
                                      ",@sistema='VORTA'\r\n,@proceso='CISALEMI'\r\n,@empresa='FENIX'\r\n"
                                      ",@usuario='EMISOR'"}));
  EXPECT_EQ(Cajas().back(), "No hay datos para el informe solicitado|16|No se puede imprimir");
}

// The same two rows go to the printer and to the file. The amount 0.5 shows that both write two
// decimals, and the large ones that the thousands separator belongs to the printed report alone.
TEST_F(CorridaEmisiones, ElInformePorMonedaYElArchivo) {
  auto p = Abra();
  const std::vector<Fila> filas = {{"14/12/2026", "KTFENI016009", "01", "COLONES", "900000000.00", "25000000.00",
                                    "20000000.00", "5000000.00", "0.00"},
                                   {"14/12/2026", "KTFENI014814", "02", "DOLARES", "5000000.00", "200000.00",
                                    "180000.00", "20000.00", "0.5"}};
  Pulse(*p, "imprimir", filas);
  const QStringList& l = impresora.lineas;
  // Located by its text, so the check does not depend on the number of heading lines above it.
  const int colones = l.indexOf("MONEDA: COLONES");
  ASSERT_GT(colones, 0);
  // Two blank lines separate the currency groups, and the second title follows on the same page.
  EXPECT_EQ(l.mid(colones, 6),
            (QStringList{"MONEDA: COLONES", "",
                         "KTFENI016009   " + Montos({"900,000,000.00", "25,000,000.00", "20,000,000.00", "5,000,000.00", "0.00"}),
                         "", "", "MONEDA: DOLARES"}));
  EXPECT_EQ(l.last(), "KTFENI014814   " + Montos({"5,000,000.00", "200,000.00", "180,000.00", "20,000.00", "0.50"}));

  const QString ruta = QDir(carpeta.path()).filePath("KTLANOT.TXT");
  // The answer of the file chooser must be ready before the key is pressed.
  documentos.Elija(ruta);
  Pulse(*p, "ascii", filas);
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // The heading separates its names with a comma and a blank, the data lines with a comma alone,
  // and the last line also ends in a line break.
  EXPECT_EQ(QString::fromUtf8(archivo.readAll()),
            "Fecha, Isin, Moneda, Desc_Moneda, MontoAut, MontoCol, MontoDisp, MontoPigno, MontoAmort\r\n"
            "14/12/2026,KTFENI016009,01,COLONES,900000000.00,25000000.00,20000000.00,5000000.00,0.00\r\n"
            "14/12/2026,KTFENI014814,02,DOLARES,5000000.00,200000.00,180000.00,20000.00,0.50\r\n");
  // The count leaves out the heading line. Being the whole list of boxes, it also shows that
  // printing gave no message.
  EXPECT_EQ(Cajas(), std::vector<std::string>{"2 registros transferidos exitosamente|0|"});
}

}  // namespace cisalemi_genere_informe_test_cpp
