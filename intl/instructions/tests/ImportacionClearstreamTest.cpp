#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QFile>
#include <QTemporaryDir>

#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/ImportacionClearstream.h"
#include "platform/ui/Mensajes.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ServiciosGuionados.h"

namespace importacion_clearstream_test_cpp {

using ImportacionClearstream::Sentencia;

// Fields 0 to 20 of a data line; `nominal` and `monto` replace fields 16 and 18 as written.
QString Linea(const QString& tipo, const QString& nominal, const QString& monto,
              const QString& cierre = QStringLiteral("16/12/2026"), const QString& contraparte = QStringLiteral("CPT1")) {
  QStringList c;
  for (int i = 0; i <= 20; ++i) c << QStringLiteral("x%1").arg(i);
  c[0] = tipo;
  c[4] = QStringLiteral("71235");
  c[6] = contraparte;
  c[7] = cierre;
  c[8] = QStringLiteral("13-12-2026");
  c[12] = QStringLiteral("USTESU016290");
  c[16] = nominal;
  c[18] = monto;
  return c.join(QLatin1Char(','));
}

QString Esperada(const QString& tipo, const QString& nominal, const QString& monto,
                 const QString& contraparte = QStringLiteral("'CPT1'")) {
  return QStringLiteral("execute custodia..INT_INST_CLEARSTREAM_INS @TIPO='") + tipo +
         QStringLiteral("', @CUENTA='71235', @CONTRAPARTE=") + contraparte +
         QStringLiteral(", @FECHA_CIERRE='12/16/2026', @FECHA_NEGOCIACION='12/13/2026', @ISIN='USTESU016290', "
                        "@NOMINAL=") +
         nominal + QStringLiteral(", @NEGOCIADO=") + monto + QStringLiteral(", @ESTATUS='I'");
}

// The types, the shift of a quoted nominal (the amount two places on for two thousands groups),
// exact decimals, the apostrophe doubled; what cannot be read gives no statement.
TEST(ImportacionClearstream, SentenciaDeCadaLinea) {
  const struct {
    QString linea, sentencia;
  } casos[] = {
      {Linea("RAP", "50000.00", "49937.5"), Esperada("41", "50000", "49937.5")},
      {Linea(" RF ", "50000", ""), Esperada("4F", "50000", "0")},
      {Linea("DF", "0.1", "0.30"), Esperada("5F", "0.1", "0.3")},
      {Linea("XYZ", "10", "20"), Esperada("", "10", "20")},
      {Linea("DAP", "\"1,250,000.00\"", "x17").replace(",x18,", ",x18,1248750.25,"), QString()},
      {Linea("RAP", "1", "2", "16/12/2026", "O'NEIL"), Esperada("41", "1", "2", "'O''NEIL'")},
      {Linea("RAP", "abc", "2"), QString()},
      {Linea("RAP", "", "2"), QString()},
      {Linea("RAP", "1", "2", "32/12/2026"), QString()},
      {Linea("RAP", "1", "2", "16/12/26"), QString()},
      {QStringLiteral("RAP,a,b,c,71235"), QString()},
      {QString(), QString()},
  };
  for (const auto& k : casos) EXPECT_EQ(Sentencia(k.linea), k.sentencia) << k.linea.toStdString();
}

// A line that cannot be read says why, for the closing box.
TEST(ImportacionClearstream, MotivoDeLaLineaIlegible) {
  const struct {
    QString linea;
    const char* motivo;
  } casos[] = {
      {QStringLiteral("RAP,a,b,c,71235"), "faltan campos"},
      {Linea("RAP", "abc", "2"), "el nominal no es un número"},
      {Linea("RAP", "1", "x"), "el monto negociado no es un número"},
      {Linea("RAP", "1", "2", "32/12/2026"), "fecha de cierre incorrecta"},
  };
  for (const auto& k : casos) {
    QString motivo;
    EXPECT_TRUE(Sentencia(k.linea, &motivo).isEmpty()) << k.linea.toStdString();
    EXPECT_EQ(motivo, QString::fromUtf8(k.motivo)) << k.linea.toStdString();
  }
}

// A quoted nominal of two or three thousands groups shifts the fields after it.
TEST(ImportacionClearstream, NominalEntreComillas) {
  QStringList c;
  for (int i = 0; i <= 22; ++i) c << QStringLiteral("x%1").arg(i);
  c[0] = QStringLiteral("DAP");
  c[4] = QStringLiteral("71235");
  c[6] = QStringLiteral("CPT1");
  c[7] = QStringLiteral("16/12/2026");
  c[8] = QStringLiteral("13/12/2026");
  c[12] = QStringLiteral("USTESU016290");
  c[16] = QStringLiteral("\"1");
  c[17] = QStringLiteral("250");
  c[18] = QStringLiteral("000.00\"");
  c[20] = QStringLiteral("1248750.25");
  EXPECT_EQ(Sentencia(c.join(QLatin1Char(','))), Esperada("51", "1250000", "1248750.25"));
  c[16] = QStringLiteral("\"2");
  c[17] = QStringLiteral("000");
  c[18] = QStringLiteral("000");
  c[19] = QStringLiteral("000.00\"");
  c[20] = QStringLiteral("x");
  c[21] = QStringLiteral("\"1");
  c[22] = QStringLiteral("999.5\"");
  EXPECT_EQ(Sentencia(c.join(QLatin1Char(','))), Esperada("51", "2000000000", "1999.5"));
  c[16] = QStringLiteral("\"7000.5\"");
  c[18] = QStringLiteral("12");
  EXPECT_EQ(Sentencia(c.join(QLatin1Char(','))), Esperada("51", "7000.5", "12"));
}

TEST(ImportacionClearstream, LineasDelArchivo) {
  using ImportacionClearstream::Lineas;
  EXPECT_EQ(Lineas(QStringLiteral("ENCABEZADO\r\nuno\r\ndos\r\n")), (QStringList{"uno", "dos"}));
  EXPECT_EQ(Lineas(QStringLiteral("ENCABEZADO\r\nuno\r\ndos")), (QStringList{"uno", "dos"}));
  EXPECT_EQ(Lineas(QStringLiteral("ENCABEZADO\nuno\n")), (QStringList{"uno"}));
  EXPECT_EQ(Lineas(QStringLiteral("ENCABEZADO\r\n")), QStringList());
  EXPECT_EQ(Lineas(QStringLiteral("ENCABEZADO")), QStringList());
  EXPECT_EQ(Lineas(QString()), QStringList());
}

struct Archivo : ::testing::Test {
  QString Cree(const QString& nombre, const QByteArray& contenido) {
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return ruta;
  }
  // A statement the server took.
  void Hecho() { conexion->EncoleFilas({"x"}, {}); }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
};

// No file, or one not named .csv: nothing is stored.
TEST_F(Archivo, ArchivoNoElegidoOAjeno) {
  documentos.Cancele();
  documentos.Elija(Cree("INSTRUCCIONES.CSV", "ENCABEZADO\r\n"));
  importaCSV();
  importaCSV();
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"No se ha seleccionado ningún archivo",
                                                     "No se ha seleccionado un archivo separado por comas"}));
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbInformation);
  ASSERT_EQ(documentos.Pedidos().size(), 2u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Archivo .CSV de instrucciones de Clearstream"));
  EXPECT_TRUE(conexion->Lotes().empty());
}

// Every readable line goes, in file order, the last one without its line break too; a line
// the server refuses and one that cannot be read are counted in the closing box.
TEST_F(Archivo, LineasAlmacenadasYRechazadas) {
  const QByteArray texto = "TIPO,...\r\n" + Linea("RAP", "10", "20").toLatin1() + "\r\n" +
                           Linea("RAP", "x", "20").toLatin1() + "\r\n" + Linea("DF", "5", "").toLatin1() + "\r\n" +
                           Linea("DAP", "7", "8").toLatin1();
  documentos.Elija(Cree("clear.csv", texto));
  Hecho();
  conexion->EncoleMensaje(50000, 16, "Linea repetida");
  Hecho();
  importaCSV();
  EXPECT_EQ(conexion->Lotes(), (std::vector<std::string>{Esperada("41", "10", "20").toStdString(),
                                                         Esperada("5F", "5", "0").toStdString(),
                                                         Esperada("51", "7", "8").toStdString()}));
  ASSERT_FALSE(mensajes.Cajas().empty());
  EXPECT_EQ(mensajes.Cajas().back().texto,
            QStringLiteral("Importación realizada: 2 línea(s) almacenada(s), 2 rechazada(s)\n"
                           "Línea 3: el nominal no es un número\n"
                           "Línea 4: rechazada por el servidor"));
  EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbExclamation);

  // All stored: the success box.
  Hecho();
  documentos.Elija(Cree("bien.csv", "TIPO\r\n" + Linea("RAP", "1", "2").toLatin1() + "\r\n"));
  importaCSV();
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("Importación realizada con éxito!"));
  // A file with only its heading stores nothing and still ends with the box.
  const std::size_t lotes = conexion->Lotes().size();
  documentos.Elija(Cree("vacio.csv", "TIPO\r\n"));
  importaCSV();
  EXPECT_EQ(conexion->Lotes().size(), lotes);
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("Importación realizada con éxito!"));
}

}  // namespace importacion_clearstream_test_cpp
