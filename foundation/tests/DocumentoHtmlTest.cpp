#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "foundation/DocumentoHtml.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ServiciosGuionados.h"

namespace documento_html_test_cpp {

QByteArray Bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first table of a page, as a browser lays it out: each cell's text.
QStringList CeldasDeLaTabla(const QByteArray& pagina) {
  QTextDocument documento;
  documento.setHtml(QString::fromLatin1(pagina));  // the charset the page declares
  QStringList celdas;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    QTextCursor cursor(b);
    if (auto* tabla = cursor.currentTable()) {
      for (int f = 0; f < tabla->rows(); ++f)
        for (int c = 0; c < tabla->columns(); ++c) {
          const QTextTableCell celda = tabla->cellAt(f, c);
          QTextCursor desde = celda.firstCursorPosition();
          desde.setPosition(celda.lastCursorPosition().position(), QTextCursor::KeepAnchor);
          celdas << desde.selectedText();
        }
      break;
    }
  }
  return celdas;
}

TEST(DocumentoHtmlPrueba, EscapaCadaValor) {
  const struct {
    const char* valor;
    const char* escapado;
  } casos[] = {
      {"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
      {"O'Neil > 5", "O&#39;Neil &gt; 5"},
      {"&amp;", "&amp;amp;"},
      {"sin nada", "sin nada"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(DocumentoHtml::Escape(QString::fromLatin1(c.valor)), QString::fromLatin1(c.escapado));
  EXPECT_EQ(DocumentoHtml::Latin1(QStringLiteral("Número € 𝄞")), QByteArray("N\xFAmero &#8364; &#119070;"));
}

// Appended in place, the same bytes as converting apart; what was there stays.
TEST(DocumentoHtmlPrueba, AgregaEnElLugarLoMismoQueConvertido) {
  const QString casos[] = {QString(),
                           QStringLiteral("sin nada"),
                           QStringLiteral("a<b & \"c\" 'd' >"),
                           QStringLiteral("Número € 𝄞 & fin"),
                           QStringLiteral("&"),
                           QStringLiteral("ñ<"),
                           QString(QChar(0xD800)) + QStringLiteral("x<")};
  for (const QString& valor : casos) {
    SCOPED_TRACE(valor.toStdString());
    QByteArray destino("previo|");
    DocumentoHtml::AgregueEscapado(destino, valor);
    EXPECT_EQ(destino, "previo|" + DocumentoHtml::Latin1(DocumentoHtml::Escape(valor)));
    destino = "previo|";
    DocumentoHtml::AgregueLatin1(destino, valor);
    EXPECT_EQ(destino, "previo|" + DocumentoHtml::Latin1(valor));
  }
}

// Lines given as bytes and as text go out in order, however many pieces the file takes.
TEST(DocumentoHtmlPrueba, MarcadoYLineasEnOrdenEnUnDocumentoLargo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("largo.html"));
  QByteArray esperado;
  {
    DocumentoHtml html(ruta);
    for (int i = 0; i < 40000; ++i) {
      const QByteArray fila = "  <tr><td>" + QByteArray::number(i) + "</td></tr>\r\n";
      html.Marcado(fila);
      html.Linea(QStringLiteral("<p>"), QStringLiteral("Añ<%1").arg(i), QStringLiteral("</p>"));
      esperado += fila + "<p>A\xF1&lt;" + QByteArray::number(i) + "</p>\r\n";
    }
    html.Cierre();
  }
  EXPECT_EQ(Bytes(ruta), esperado);
}

TEST(DocumentoHtmlPrueba, ElMarcadoTalCualYLosValoresComoTexto) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("informe.html"));
  const QString valor = QStringLiteral("a<b & \"c\" <script>x</script> €");
  {
    DocumentoHtml html(ruta);
    html.Linea(QStringLiteral("<html>"));
    html.Linea(QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>"));
    html.Linea(QStringLiteral("<body>"));
    html.Linea(QStringLiteral("<table border='1' width='96%'>"));
    html.Linea(QStringLiteral("  <tr>"));
    html.Linea(QStringLiteral("    <td width='11%' align='center'><em><strong>Número de operación</strong></em></td>"));
    html.Linea(QStringLiteral("    <td width='11%' align='center'>"), valor, QStringLiteral("</td>"));
    html.Linea(QStringLiteral("  </tr>"));
    html.Linea(QStringLiteral("</table>"));
    html.Linea(QStringLiteral("</body>"));
    html.Linea(QStringLiteral("</html>"));
    html.Cierre();
  }
  const QByteArray pagina = Bytes(ruta);
  EXPECT_TRUE(pagina.startsWith("<html>\r\n<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>\r\n"));
  EXPECT_TRUE(pagina.contains("    <td width='11%' align='center'><em><strong>N\xFAmero de operaci\xF3n</strong></em></td>\r\n"));
  EXPECT_TRUE(pagina.contains(
      "    <td width='11%' align='center'>a&lt;b &amp; &quot;c&quot; &lt;script&gt;x&lt;/script&gt; &#8364;</td>\r\n"));
  EXPECT_EQ(CeldasDeLaTabla(pagina), QStringList({QStringLiteral("Número de operación"), valor}));
}

TEST(DocumentoHtmlPrueba, SinCerrarOEnCarpetaImposibleNoDejaNada) {
  QTemporaryDir dir;
  {
    DocumentoHtml html(dir.filePath(QStringLiteral("a.html")));
    html.Linea(QStringLiteral("<html>"));
  }
  const QString archivo = dir.filePath(QStringLiteral("archivo"));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_THROW(DocumentoHtml(archivo + QStringLiteral("/b.html")), ErrorInforme);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("archivo")});
}

// A document that cannot be written is told and not opened; a written one opens when asked.
TEST(DocumentoHtmlPrueba, EscribaDocumentoDiceLaFallaYAbreElEscrito) {
  pruebas::MensajesGuionados mensajes;
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  const QString malo = dir.filePath("no/existe/a.html"), bueno = dir.filePath("a.html");
  EXPECT_FALSE(EscribaDocumento(malo, true, [&] {
    DocumentoHtml d(malo);
    d.Cierre();
  }));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Imposible escribir el documento " + malo});
  EXPECT_TRUE(documentos.Abiertos().isEmpty());
  for (const bool abra : {false, true})
    EXPECT_TRUE(EscribaDocumento(bueno, abra, [&] {
      DocumentoHtml d(bueno);
      d.Linea(QStringLiteral("<html>"));
      d.Cierre();
    }));
  EXPECT_EQ(documentos.Abiertos(), QStringList{bueno});
  EXPECT_EQ(mensajes.Textos().size(), 1u);
}

}  // namespace documento_html_test_cpp
