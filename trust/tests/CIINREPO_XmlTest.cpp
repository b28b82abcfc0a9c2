/*
 * Runs the two XML writers behind the open-positions screen and reads back what they left on disk.
 * Consulte scripts one answer and executes a statement, so the rows are current in the shared
 * query state; the writer then takes them from there and writes to the path from Ruta. Elementos
 * flattens the file into "name=text" entries, which lets a test compare names, values and order in
 * one string. The last test starts from an existing file and checks that a refusal or a failed
 * conversion leaves it untouched.
 */
#include "trust/CIINREPO_Xml.h"

#include <QFile>
#include <QXmlStreamReader>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "testing/EntornoFundacion.h"

namespace ciinrepo_xml_test_cpp {

using Fila = std::vector<std::string>;

// The file read back: every element as "name=" and its own text, in document order.
QStringList Elementos(const QString& ruta) {
  QFile archivo(ruta);
  // A file that was not written gives an empty list, so the caller's comparison fails instead of
  // the reader.
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&archivo);
  QStringList elementos;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    // Text is added to the last element opened, since the reader may deliver it in several pieces.
    // Blanks between tags would be added too, so an indented file would not match the expected
    // lists. Entities come back decoded.
    if (token == QXmlStreamReader::StartElement) elementos << xml.name().toString() + QLatin1Char('=');
    else if (token == QXmlStreamReader::Characters && !elementos.isEmpty()) elementos.last() += xml.text();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return elementos;
}

class XmlPosiciones : public pruebas::EntornoFundacion {
 protected:
  QString Ruta() const { return carpeta_.filePath(QStringLiteral("Recompras.xml")); }
  // The rows as the report's query leaves them: the first one current.
  void Consulte(std::vector<Fila> filas) {
    // The fifteen columns share the name "c", so the writers must read cells by position; the
    // tripartite rows fill just the first nine.
    conexion_->EncoleFilas(std::vector<std::string>(15, "c"), std::move(filas));
    ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_prueba"));
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(Funciones_Varias::HayFila());
  }
};

TEST_F(XmlPosiciones, ReportosTripartitosCompraVentaYTotales) {
  // account, face, settlement, contract, isin, nominal, entity, traded, side
  Consulte({{"123456", "1000.00", "15/12/2026", "C-1", "CRBCCR0B1234", "1000000", "", "980.50", "2"},
            {"000012", "500.50", "16/12/2026", "A&B<", "CRBCCR0B9999", "250", "061", "499.00", "1"}});
  ASSERT_TRUE(CIINREPO_Xml::GenereXmlReportosTripartitos(Ruta()));
  // crc1 counts the rows, crc2 adds the nominals (1000000 + 250 = 1000250) and crc3 the face
  // values (1000.00 + 500.50 = 1500.5). The totals lose trailing zeros while the rows keep the
  // query's text, such as 1000.00. Side 2 opens a buyOpenSet and side 1 a sellOpenSet, in row
  // order.
  EXPECT_EQ(Elementos(Ruta()).join(QLatin1Char('|')).toStdString(),
            (QStringList{"RepoPositions=", "crc1=2", "crc2=1000250", "crc3=1500.5", "entity=501", "module=04",
                         "buyOpenSet=",
                         "account=020000001234565", "isin=CRBCCR0B1234", "nominalQuantity=1000000",
                         "totalFacialValue=1000.00", "settlementDate=15/12/2026", "totalTradeValue=980.50",
                         "contractCode=C-1",
                         "sellOpenSet=",
                         "account=020610000000121", "isin=CRBCCR0B9999", "nominalQuantity=250",
                         "totalFacialValue=500.50", "settlementDate=16/12/2026", "totalTradeValue=499.00",
                         "contractCode=A&B<"})
                .join(QLatin1Char('|'))
                .toStdString());
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "2 registros transferidos exitosamente");
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbInformation);
  EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);
}

TEST_F(XmlPosiciones, CuentaConSuDigito) {
  // The account is 02, the entity in three digits (000 when empty), the account number padded to
  // nine and a check digit: 02 000 000123456 5. A two-digit remainder would make the text longer
  // than fifteen, hence the substitution in the second case.
  EXPECT_EQ(CIINREPO_Xml::CuentaPosicion("", "123456"), "020000001234565");
  EXPECT_EQ(CIINREPO_Xml::CuentaPosicion("204", "000019"), "022040000000191") << "remainder 10 gives 1";
}

TEST_F(XmlPosiciones, AportesConSusFormasDeNumero) {
  Consulte({{"ALDEB", "A", "000112", "CRBCCR0B1234", "01", "02", "1000.00", "1.5", "1250.50", "P1", "530.25",
             "10.0000", "10", "0.00", "100"}});
  ASSERT_TRUE(CIINREPO_Xml::GenereXmlAportes(Ruta()));
  const QStringList elementos = Elementos(Ruta());
  // The root, five header elements, the row's container and its fifteen values make 22; the two
  // slices below skip the root and the container.
  ASSERT_EQ(elementos.size(), 22);
  EXPECT_EQ(elementos.mid(1, 5).join(QLatin1Char('|')).toStdString(), "crc1=1|crc2=1000|crc3=1250.5|entity=501|module=04");
  // Amounts drop trailing zeros (1250.50 gives 1250.5, 0.00 gives 0), the price and the exchange
  // rate take eight decimals, and percentages take two (10 gives 10.00).
  EXPECT_EQ(elementos.mid(7).join(QLatin1Char('|')).toStdString(),
            (QStringList{"PuestoVendedor=ALDEB", "TipoAporte=A", "Cuenta=000112", "Isin=CRBCCR0B1234",
                         "MonedaInstrumento=01", "MonedaGarantia=02", "TotalFacial=1000",
                         "PrecioValoracion=1.50000000", "MontoValorado=1250.5", "PortafolioGarantia=P1",
                         "TipoCambio=530.25000000", "MontoMargen=10", "PorcentajeMargen=10.00",
                         "MontoCumplimiento=0", "PorcentajeCumplimiento=100.00"})
                .join(QLatin1Char('|'))
                .toStdString());
}

TEST_F(XmlPosiciones, ConservarElArchivoOUnMontoIlegibleNoEscribenNada) {
  QFile viejo(Ruta());
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("viejo");
  viejo.close();
  const Fila aporte = {"ALDEB", "A", "000112", "CRBCCR0B1234", "01", "02", "1000.00", "1", "1250.50", "P1",
                       "1", "10", "10", "0", "100"};
  Consulte({aporte});
  // Answering no to the question about the existing file makes the writer return false.
  mensajes_.Responda(plataforma::vbNo);
  EXPECT_FALSE(CIINREPO_Xml::GenereXmlAportes(Ruta()));

  Fila malo = aporte;
  // Cell 8 is the valued amount. The bad row comes second, after a good one, so a writer that
  // replaced the file row by row would be caught.
  malo[8] = "N/D";
  Consulte({aporte, malo});
  mensajes_.Responda(plataforma::vbYes);
  try {
    CIINREPO_Xml::GenereXmlAportes(Ruta());
    ADD_FAILURE() << "written";
  } catch (const ErrorInforme& error) {
    EXPECT_EQ(error.numero, 13);
    EXPECT_EQ(error.descripcion, "No coinciden los tipos");
  }
  // Both attempts are over by now, and the old contents must have survived the accepted overwrite
  // as well, because the conversion failed.
  ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
  EXPECT_EQ(viejo.readAll(), "viejo");
  EXPECT_EQ(mensajes_.Cajas().size(), 2u) << "two questions, no count";
  EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);
}

}  // namespace ciinrepo_xml_test_cpp
