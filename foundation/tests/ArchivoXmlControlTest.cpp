#include "foundation/ArchivoXmlControl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/CERUTINA.h"
#include "foundation/LineaComas.h"
#include "testing/EntornoFundacion.h"

namespace archivo_xml_control_test_cpp {

ModUtil::NumeroDecimal Numero(const char* texto) { return *ModUtil::LeaNumero(QString::fromLatin1(texto)); }

TEST(ArchivoXmlControl, FormaGeneralDeLosTotales) {
  const std::pair<const char*, const char*> casos[] = {
      {"0", "0"},
      {"2500.00", "2500"},
      {"1500.5", "1500.5"},
      {"-1234.50", "-1234.5"},
      {"0.3", "0.3"},
      {"0.025", "0.025"},
      {"123456789.123456789", "123456789.123457"},
      {"999999999999999", "999999999999999"},
      {"999999999999999.7", "1E+15"},
      {"1000000000000000", "1E+15"},
      {"1500000000000000", "1.5E+15"},
      {"1234567890123456789", "1.23456789012346E+18"},
      {"-25000000000000000", "-2.5E+16"},
  };
  for (const auto& [valor, esperado] : casos)
    EXPECT_EQ(ArchivoXmlControl::FormaGeneral(Numero(valor)), esperado) << valor;
}

TEST(ArchivoXmlControl, ElSobreYSusRegistrosEnUnaLinea) {
  ArchivoXmlControl archivo(QStringLiteral("balanceFile"));
  NodoXml& fila = archivo.AgregueRegistro(QStringLiteral("accountSet"));
  fila.Agregue(QStringLiteral("isin"), QStringLiteral("A&B<\"C\">"));
  fila.Agregue(QStringLiteral("nombre"), QString::fromUtf8("Peña\x01\x0b fin"));
  NodoXml& grupo = archivo.AgregueRegistro(QStringLiteral("accountmovements"));
  grupo.Agregue(QStringLiteral("movements")).Agregue(QStringLiteral("operationCode"), QStringLiteral("7"));
  archivo.FijeControles(QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("3"));
  EXPECT_EQ(QString::fromUtf8(archivo.Documento()),
            QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><balanceFile><crc1>1</crc1><crc2>2.5</crc2>"
                              "<crc3>3</crc3><entity>501</entity><module>04</module><accountSet><isin>A&amp;B&lt;"
                              "&quot;C&quot;&gt;</isin><nombre>Peña fin</nombre></accountSet><accountmovements><movements>"
                              "<operationCode>7</operationCode></movements></accountmovements></balanceFile>\n"));
}

// Only a field that would split the line or the file is quoted.
TEST(LineaComas, CamposQueSeCitan) {
  EXPECT_EQ(LineaComas::Linea({"1", "CRBCCR0B1234", "000112", "1500.50", ""}), "1,CRBCCR0B1234,000112,1500.50,");
  EXPECT_EQ(LineaComas::Linea({"A, B", "dice \"sí\"", "dos\nlíneas", "fin"}),
            "\"A, B\",\"dice \"\"sí\"\"\",\"dos\nlíneas\",fin");
}

class ArchivoXmlEnDisco : public pruebas::EntornoFundacion {
 protected:
  QString Ruta() const { return carpeta_.filePath(QStringLiteral("Saldos.xml")); }
  void EscribaViejo() {
    QFile viejo(Ruta());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
  }
  QByteArray Leido() const {
    QFile archivo(Ruta());
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
  }
};

TEST_F(ArchivoXmlEnDisco, SobreescribirPreguntaYSoloSiReemplaza) {
  EXPECT_TRUE(ArchivoXmlControl::ConfirmeSobreescritura(Ruta()));
  EXPECT_TRUE(mensajes_.Cajas().empty()) << "no file, no question";
  EscribaViejo();
  mensajes_.Responda(plataforma::vbNo);
  EXPECT_FALSE(ArchivoXmlControl::ConfirmeSobreescritura(Ruta()));
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "El archivo ya existe. ¿Desea sobreescribirlo?");
  EXPECT_EQ(mensajes_.Cajas()[0].titulo, "Saldos Diarios");
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbYesNo + plataforma::vbQuestion);
  EXPECT_EQ(Leido(), "viejo");
}

TEST_F(ArchivoXmlEnDisco, UnaCarpetaQueNoExisteFallaYNadaQuedaEscrito) {
  ArchivoXmlControl archivo(QStringLiteral("movementsFile"));
  const QString ruta = carpeta_.filePath(QStringLiteral("no/existe.xml"));
  try {
    archivo.Guarde(ruta);
    ADD_FAILURE() << "saved";
  } catch (const ErrorInforme& error) {
    EXPECT_EQ(error.numero, ErrorInforme::kRutaNoEncontrada);
  }
  EXPECT_FALSE(QFile::exists(ruta));
  archivo.Guarde(Ruta());
  EXPECT_TRUE(Leido().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><movementsFile><crc1>"));
}

}  // namespace archivo_xml_control_test_cpp
