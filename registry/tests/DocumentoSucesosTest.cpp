// The event-detail document: the HTML page line by line, its exact totals and escapes, and the
// workbook's typed cells; also the form's statement, extension and failures.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "foundation/ArchivoInforme.h"
#include "foundation/Globales.h"
#include "intl/transfers/tests/PantallaGuionada.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "registry/CIINDESF.h"
#include "registry/DocumentoSucesos.h"
#include "testing/ImpresionQt.h"
#include "testing/LectorLibro.h"

namespace documento_sucesos_test_cpp {

// Checks the event-detail report from its rows to the finished document, first by calling the HTML
// and workbook writers directly and then through the form CIINDESF with a scripted connection. The
// tests share one set of rows of 19 text fields, where only the assembly, the holder's name, the
// account and the two amounts vary. Rows of the same event must be adjacent, as they form one
// group with its own heading and totals. The form test reuses the first row as the server's
// answer, so the width of a row has to match the statement's columns.
QStringList Fila(const char* asamblea, const char* nombre, const char* cuenta, const char* ceb, const char* cfb) {
  return {asamblea, "1", "ALIMS", "ALIMENTOS SELECTOS", "12/11/2026", "01/12/2026", "DESMATERIALIZACION", "1494.75",
          "020", "3101616161", QString::fromUtf8(nombre), "ALDEB", cuenta, "1", "71235", "ACOM", "ALIMS", ceb, cfb};
}

// Two rows for event 4.1 and one for 5.1, enough to see a group close and another begin. The first
// name mixes HTML's special characters with Ñ, which Latin-1 has, and Œ, which it lacks. The
// amounts come with two decimals, a leading zero or none at all, to exercise the formatting. The
// quantity 1494.75 is the sum of the first group: 1234.50 + 0.25 + 10 + 250.
const FilasSucesos kFilas = {Fila("4", "GRANOS & <CEREALES> \"Ñ\" Œ", "000616", "1234.50", "10.00"),
                             Fila("4", "ZAMORA", "000631", "0.25", "250"), Fila("5", "OTRO", "000505", "300", "0")};

// Returns raw bytes, undecoded, so that a test can check the encoding itself.
QByteArray Lea(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first group whole, line by line: heading, event data, both heading rows, the two
// beneficiaries escaped in Latin-1, the exact totals; then the second group and the end.
TEST(DocumentoSucesos, PaginaHtmlPorGrupo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("detalle.html");
  // The last argument false leaves the holders' names readable; the workbook test passes true and
  // gets them masked.
  DocumentoSucesos::EscribaHtml(ruta, kFilas, "DOREZ", false);
  const QByteArray bytes = Lea(ruta);
  // Checked on the bytes: Ñ must be the single Latin-1 byte D1, while Œ has no place in that set
  // and becomes the numeric entity 338.
  EXPECT_TRUE(bytes.contains("GRANOS &amp; &lt;CEREALES&gt; &quot;\xd1&quot; &#338;"));
  // Decoded as Latin-1 because the page declares iso-8859-1. Empty pieces are kept, since the
  // blank line before each beneficiary is part of the expected text.
  const QStringList lineas = QString::fromLatin1(bytes).split("\r\n");
  // Besides the markup this fixes the conversions: 12/11/2026 is read as day and month and written
  // as 12 DE NOVIEMBRE DE 2026, 250 becomes 250.00 and 1494.75 becomes 1,494.75. The totals are
  // 1,234.50 + 0.25 = 1,234.75 and 10.00 + 250.00 = 260.00. Any change to the page's layout has to
  // be repeated here line by line.
  const QStringList esperadas = {
      "<html>", "<head>",
      QString::fromUtf8("<title>Informe detalle de desmaterialización de acciones o participaciones</title>"),
      "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>",
      "<meta name='GENERATOR' content='Generado por VORTI'>", "</head>", "<body>",
      "<p align='center'><font face='Arial Narrow' size='5' color='#0000FF'>Sentoria de la Kastelia</font></p>",
      QString::fromUtf8("<p align='center'><font face='Arial Narrow' size='5' color='#0000FF'>Informe de desmaterialización "
                        "de acciones o participaciones de fondos de inversión</font></p><div align='center'><center>"),
      "<table border='1' width='56%'>",
      "  <tr>", QString::fromUtf8("    <td width='24%'><font color='#008000'><strong><em>Número de suceso</em></strong></font></td>"),
      "    <td width='76%' align='center'><strong>4.1</strong></td>", "  </tr>",
      "  <tr>", "    <td width='24%'><font color='#008000'><strong><em>Ente emisor o SAFI</em></strong></font></td>",
      "    <td width='76%' align='center'><strong>ALIMENTOS SELECTOS</strong></td>", "  </tr>",
      "  <tr>", "    <td width='24%'><font color='#008000'><strong><em>Fecha del suceso</em></strong></font></td>",
      "    <td width='76%' align='center'><strong>12 DE NOVIEMBRE DE 2026</strong></td>", "  </tr>",
      "  <tr>", QString::fromUtf8("    <td width='24%'><font color='#008000'><strong><em>Fecha de ejecución</em></strong></font></td>"),
      "    <td width='76%' align='center'><strong>01 DE DICIEMBRE DE 2026</strong></td>", "  </tr>",
      "  <tr>", "    <td width='24%'><font color='#008000'><strong><em>Nota</em></strong></font></td>",
      "    <td width='76%' align='center'><strong>DESMATERIALIZACION</strong></td>", "  </tr>",
      "  <tr>", "    <td width='24%'><font color='#008000'><strong><em>Cantidad</em></strong></font></td>",
      "    <td width='76%' align='center'><strong>1,494.75</strong></td>", "  </tr>",
      "</table>", "</center></div>", "<p>&nbsp;</p>", "<div align='center'><center>", "<table border='1' width='111%'>",
      "  <tr>",
      "    <td width='6%' align='center'><em><font color='#008000'>&nbsp;</font></em></td>",
      "    <td width='13%' align='center'><em><font color='#008000'>&nbsp;</font></em></td>",
      "    <td width='18%' align='center'><em><font color='#008000'>&nbsp;</font></em></td>",
      "    <td width='15%' colspan='2' align='center'><em><font color='#008000'>Cuenta en depositante",
      "    de DOREZ</font></em></td>",
      "    <td width='16%' colspan='2' align='center'><em><font color='#008000'>Lugar de custodia</font></em></td>",
      QString::fromUtf8("    <td width='17%' colspan='2' align='center'><em><font color='#008000'>Emisión</font></em></td>"),
      "    <td width='18%' colspan='2' align='center'><em><font color='#008000'>Cantidad recibida</font></em></td>",
      "  </tr>", "  <tr>",
      "    <td width='6%' align='center'><em><font color='#008000'>Tipo de persona</font></em></td>",
      QString::fromUtf8("    <td width='13%' align='center'><em><font color='#008000'>Número de documento</font></em></td>"),
      "    <td width='18%' align='center'><em><font color='#008000'>Nombre del inversionista</font></em></td>",
      "    <td width='7%' align='center'><em><font color='#008000'>Depositante</font></em></td>",
      "    <td width='8%' align='center'><em><font color='#008000'>Cuenta</font></em></td>",
      "    <td width='8%' align='center'><em><font color='#008000'>Custodio</font></em></td>",
      "    <td width='8%' align='center'><em><font color='#008000'>Cuenta</font></em></td>",
      "    <td width='8%' align='center'><em><font color='#008000'>Instrumento</font></em></td>",
      QString::fromUtf8("    <td width='9%' align='center'><em><font color='#008000'>Emisión</font></em></td>"),
      "    <td width='9%' align='center'><em><font color='#008000'>CEB</font></em></td>",
      "    <td width='9%' align='center'><em><font color='#008000'>CFB</font></em></td>",
      "  </tr>",
      "", "  <tr>", "    <td width='6%'><p align='center'>020</td>", "    <td width='13%'>3101616161</td>",
      QString::fromLatin1("    <td width='18%'>GRANOS &amp; &lt;CEREALES&gt; &quot;\xd1&quot; &#338;</td>"),
      "    <td width='7%'><p align='center'>ALDEB</td>", "    <td width='8%'><p align='center'>000616</td>",
      "    <td width='8%' align='center'>1</td>", "    <td width='8%' align='center'>71235</td>",
      "    <td width='8%' align='center'>ACOM</td>", "    <td width='9%' align='center'>ALIMS</td>",
      "    <td width='9%' align='right'>1,234.50</td>", "    <td width='9%' align='right'>10.00</td>", "  </tr>",
      "", "  <tr>", "    <td width='6%'><p align='center'>020</td>", "    <td width='13%'>3101616161</td>",
      "    <td width='18%'>ZAMORA</td>",
      "    <td width='7%'><p align='center'>ALDEB</td>", "    <td width='8%'><p align='center'>000631</td>",
      "    <td width='8%' align='center'>1</td>", "    <td width='8%' align='center'>71235</td>",
      "    <td width='8%' align='center'>ACOM</td>", "    <td width='9%' align='center'>ALIMS</td>",
      "    <td width='9%' align='right'>0.25</td>", "    <td width='9%' align='right'>250.00</td>", "  </tr>",
      "  <tr>", "    <td width='6%'>&nbsp;</td>", "    <td width='13%'>&nbsp;</td>", "    <td width='18%'>&nbsp;</td>",
      "    <td width='7%'>&nbsp;</td>", "    <td width='8%'>&nbsp;</td>", "    <td width='8%'>&nbsp;</td>",
      "    <td width='8%'>&nbsp;</td>", "    <td width='8%'>&nbsp;</td>",
      "    <td width='9%'><p align='center'><font color='#008000'><strong>Totales</strong></font></td>",
      "    <td width='9%' align='right'><font color='#008000'>1,234.75</font></td>",
      "    <td width='9%' align='right'><font color='#008000'>260.00</font></td>",
      "  </tr>", "</table>", "</center></div>"};
  // Fatal on purpose: the loop and the check after it index lineas up to esperadas.size(), which
  // must exist.
  ASSERT_GT(lineas.size(), esperadas.size());
  for (qsizetype i = 0; i < esperadas.size(); ++i) EXPECT_EQ(lineas[i], esperadas[i]) << "línea " << i;
  // The second group starts again with its own heading; the page ends once.
  EXPECT_EQ(lineas[esperadas.size()], esperadas[7]);
  // A group starts at index 7 of the expected lines and its number stands at index 12, hence the
  // offset of 5. The number joins assembly and event, here 5 and 1.
  EXPECT_EQ(lineas[esperadas.size() + 5], "    <td width='76%' align='center'><strong>5.1</strong></td>");
  // The joined text ends in a bar because the last line also ends in CRLF, leaving an empty fourth
  // piece after the closing html tag.
  EXPECT_EQ(lineas.mid(lineas.size() - 4).join("|"),
            "<p align='center'><font color='#0000FF'><strong><big>F I N &nbsp &nbsp &nbsp  D E L &nbsp &nbsp &nbsp I "
            "N F O R M E</big></strong></font></p>|</body>|</html>|");
}

// The workbook: the 19 headings, then cells by kind; the exchange sees no names.
TEST(DocumentoSucesos, LibroConCeldasTipadas) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("detalle.xlsx");
  DocumentoSucesos::EscribaLibro(ruta, kFilas, true);
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(ruta));
  using T = pruebas::CeldaLeida;
  // Row 1 holds the headings, so the first data row is sheet row 2 and the group of assembly 5 is
  // row 4. Codes such as 020 and 000616 must stay text, or their leading zeros would be lost; even
  // the custodian 1 is text, while assembly and amounts are numbers. An empty expected text means
  // that only the type is checked. K2 shows the mask in place of the name.
  const struct {
    const char* celda;
    T::Tipo tipo;
    const char* texto;
  } casos[] = {{"A1", T::Texto, "asamblea"},      {"F1", T::Texto, "fecha ejecución"}, {"S1", T::Texto, "monto CFB"},
               {"A2", T::Numero, ""},             {"C2", T::Texto, "ALIMS"},           {"E2", T::Fecha, ""},
               {"H2", T::Numero, ""},             {"I2", T::Texto, "020"},             {"K2", T::Texto, "* Acceso restringido *"},
               {"M2", T::Texto, "000616"},        {"N2", T::Texto, "1"},               {"R2", T::Numero, ""},
               {"R3", T::Numero, ""},             {"A4", T::Numero, ""}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.celda);
    const T c = libro.Celda(k.celda);
    EXPECT_EQ(c.tipo, k.tipo);
    // Numbers and dates carry no expected text, so the comparison is skipped for them; the values
    // of three numeric cells are checked after the loop.
    if (*k.texto) EXPECT_EQ(c.texto, QString::fromUtf8(k.texto));
  }
  // Column R is the 18th field, the CEB amount. Exact equality works because 1234.5 and 0.25 have
  // exact binary forms.
  EXPECT_EQ(libro.Celda("R2").numero, 1234.5);
  EXPECT_EQ(libro.Celda("R3").numero, 0.25);
  EXPECT_EQ(libro.Celda("A4").numero, 5);
}

// Adds nothing to its base; it exists so that these tests run under a suite name of their own.
struct FormularioSucesos : PantallaGuionada {};

// The statement with nulls for empty boxes; the extension replaced before anything is sent; no
// rows writes nothing; a file that cannot be written is told and nothing opens.
TEST_F(FormularioSucesos, SentenciaExtensionYFallas) {
  gLineaComandos = QStringLiteral("-uDIRECTOR -tKTL -eKTL -iBOLSA");
  QTemporaryDir dir;
  CIINDESF forma;
  // Columns without rows: the answer for a descriptor that does not exist. It has to be queued
  // before Cargue, which asks for it while loading.
  conexion->EncoleFilas({"DescriptorEnum"}, {});
  forma.Cargue();
  EXPECT_EQ(mensajes.Textos().back(), "Descriptor para nemo de lugar de custodia no existe, favor verifique");
  EXPECT_FALSE(forma.veAbrir->isChecked());
  // Drops the statements sent while loading, so the comparison below sees only what the button
  // sends.
  OlvideLotes();
  forma.txNombreArchivo->setText(dir.filePath("DETALLE.TXT"));
  conexion->EncoleFilas({"asamblea"}, {});
  forma.ProceseBoton("excel");
  // The .TXT typed by the user gives way to the extension of the chosen format, and the box shows
  // the new name even though no document is written.
  EXPECT_EQ(forma.txNombreArchivo->text(), dir.filePath("DETALLE.xlsx"));
  // Empty boxes travel as a bare null, not as an empty string in quotes. Line breaks and spacing
  // are part of the comparison.
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"execute custodia..sp_INT_InformeDetSucFin\r\n @nem_emi    =null\r\n"
                                                    ",@asamblea   =null\r\n,@suceso     =null\r\n,@tipo_suceso='DE'"});
  EXPECT_EQ(mensajes.Textos().back(), "No hay datos para el informe");
  EXPECT_FALSE(QFile::exists(dir.filePath("DETALLE.xlsx")));

  forma.txEmisor->setText("ALIMS");
  forma.txAsamblea->setText("4");
  forma.txSuceso->setText("1");
  // The folder does not exist, so the writing must fail after the rows have arrived. The name has
  // no extension this time, which checks that one is added as well as replaced.
  forma.txNombreArchivo->setText(dir.filePath("no/existe/DETALLE"));
  std::vector<std::string> columnas;
  // The column names are placeholders; what counts is that there are 19, as many as the fields of
  // a row of kFilas.
  for (int i = 1; i <= 19; ++i) columnas.push_back("c" + std::to_string(i));
  std::vector<std::string> fila;
  for (const QString& v : kFilas[0]) fila.push_back(v.toStdString());
  conexion->EncoleFilas(columnas, {fila});
  forma.ProceseBoton("html");
  // With the boxes filled, the issuer goes in quotes while assembly and event go as plain numbers.
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"execute custodia..sp_INT_InformeDetSucFin\r\n @nem_emi    ='ALIMS'\r\n"
                                                    ",@asamblea   =4\r\n,@suceso     =1\r\n,@tipo_suceso='DE'"});
  EXPECT_EQ(forma.txNombreArchivo->text(), dir.filePath("no/existe/DETALLE.html"));
  // The failure reaches the user as a message with the full path, already carrying the .html
  // extension, and does not escape from ProceseBoton as an exception.
  EXPECT_EQ(mensajes.Textos().back(), "Imposible escribir el documento " + dir.filePath("no/existe/DETALLE.html"));
}

}  // namespace documento_sucesos_test_cpp
