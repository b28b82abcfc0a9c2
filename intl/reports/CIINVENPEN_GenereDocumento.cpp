// The pending sales run: the procedure's rows, then the HTML page grouped by seller and
// settlement currency, or the workbook. The rows are read whole first, so a document is written
// complete or not at all.
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/DocumentoHtml.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LibroCalculo.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "intl/reports/CIINVENPEN.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinvenpen_genere_documento_cpp {

// Columns 1 to 19 feed the detail, 20 and 21 hold the report's date and time, and 22 is the
// settlement currency that splits the groups.
constexpr int kColumnas = 22;
const QString kSalto = QStringLiteral("\r\n");
const QString kCentrada = QStringLiteral("    <td width='11%' align='center'>");
const QString kFin = QStringLiteral("</td>");

// Columns are numbered from one, as the procedure gives them, so column 22 is position 21 of the
// list. A short row gives an empty text instead of failing.
QString Columna(const QStringList& fila, int n) { return fila.value(n - 1); }
QString Monto(const QString& texto) {
  return ModUtil::FormateeConMascara(LineasInforme::Numero(texto), QStringLiteral("#,##0.00"));
}

// The report's date and time are taken from the first row, so the caller must have at least one.
void Encabece(DocumentoHtml& doc, const QString& corte, const QStringList& primera) {
  for (const char* linea : {"<html>", "<head>", "<title>Informe de ventas pendientes de asignar</title>",
                            "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>",
                            "<meta name='GENERATOR' content='Generado por VORTA'>", "</head>", "<body>",
                            "<p align='center'><font color='#0000FF'><strong><big>Sentoria de la",
                            "Kastelia</big></strong></font></p>"})
    doc.Linea(QString::fromUtf8(linea));
  const QString azul = QStringLiteral("<p align='center'><font color='#0000FF'><strong><big>");
  // The opening tags in azul stay open after the value; the fixed line that follows closes them.
  // The two must be changed together.
  doc.Linea(azul + QStringLiteral("Fecha de corte: "), corte, QString());
  doc.Linea(QStringLiteral("</big></strong></font></p><div align='center'><center>"));
  doc.Linea(azul + QStringLiteral("Fecha del reporte: "), Columna(primera, 20) + QLatin1Char(' ') + Columna(primera, 21),
            QString());
  doc.Linea(QStringLiteral("</big></strong></font></p>"));
  doc.Linea(QStringLiteral("</center></div>"));
}

// Writes a closed two-row table with the group's seller and currency, then opens the detail table
// and leaves it open. Detalle adds its rows to it, and EscribaHtml closes it when the group ends.
void EncabeceGrupo(DocumentoHtml& doc, const QStringList& fila) {
  doc.Linea(QStringLiteral("</p><div align='center'><center> <table border='1' width='56%'>"));
  const auto dato = [&](const char* titulo, const QString& valor) {
    doc.Linea(QStringLiteral("  <tr>"));
    doc.Linea(QStringLiteral("    <td width='28%'><strong><em>") + QString::fromUtf8(titulo) +
              QStringLiteral("</em></strong></td>"));
    doc.Linea(QStringLiteral("    <td width='72%' align='center'>"), valor, kFin);
    doc.Linea(QStringLiteral("  </tr>"));
  };
  dato("Vendedor", Columna(fila, 1));
  dato("Moneda liquidación", Columna(fila, 22));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("</center></div>"));
  for (const char* linea : {"<p align='center'><strong><big>Detalle de operaciones ",
                            "</big></strong></p><div align='center'><center>", "<table border='1' width='96%'>",
                            "  <tr>"})
    doc.Linea(QString::fromUtf8(linea));
  // Sixteen titles, in the order in which Detalle writes its cells: fourteen centred ones, the
  // balance and the buyer's assignment. A title added or moved here needs the same change there.
  const std::pair<const char*, const char*> titulos[] = {
      {"Vendedor", "11%"},    {"Comprador", "12%"},   {"Operación", "13%"},         {"Fecha operación", "13%"},
      {"Fecha liquidación", "11%"}, {"Dias pend.", "11%"},  {"Estado", "11%"},      {"Origen", "11%"},
      {"Emisor", "11%"},      {"Instrumento", "11%"}, {"Serie", "11%"},             {"Fecha vencimiento", "11%"},
      {"Mercado", "11%"},     {"Tipo operación", "11%"}, {"Saldo", "11%"},          {"Asignación comp.", "11%"}};
  for (const auto& [titulo, ancho] : titulos)
    doc.Linea(QStringLiteral("    <td width='") + QString::fromLatin1(ancho) +
              QStringLiteral("' align='center'><em><strong>") + QString::fromUtf8(titulo) +
              QStringLiteral("</strong></em></td>"));
  doc.Linea(QStringLiteral("</tr>"));
}

void Detalle(DocumentoHtml& doc, const QStringList& fila) {
  doc.Linea(QStringLiteral("  <tr>"));
  // Columns 2, 4 and 5 are left out of the page, and so are 20 to 22, which the headings use.
  for (int n : {1, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) doc.Linea(kCentrada, Columna(fila, n), kFin);
  // The balance stands apart from the loop because it is formatted as an amount and aligned to the
  // right.
  doc.Linea(QStringLiteral("    <td width='11%'><p align='right'>"), Monto(Columna(fila, 18)), kFin);
  doc.Linea(kCentrada, Columna(fila, 19), kFin);
  doc.Linea(QStringLiteral("  </tr>"));
}

// Has a table of its own, so it must be called once the group's detail table has been closed.
void Totales(DocumentoHtml& doc, const ModUtil::NumeroDecimal& pendiente, int operaciones) {
  doc.Linea(QStringLiteral("<table border='1'>"));
  doc.Linea(QStringLiteral("  <tr>"));
  doc.Linea(QStringLiteral("    <td >Total pendiente</td>"));
  doc.Linea(QStringLiteral("    <td ><p align='right'>") +
            ModUtil::FormateeConMascara(pendiente, QStringLiteral("#,##0.00")) + kFin);
  doc.Linea(QStringLiteral("    <td >Total operaciones</td>"));
  doc.Linea(QStringLiteral("    <td ><p align='right'>") + QString::number(operaciones) + kFin);
  doc.Linea(QStringLiteral("  </tr>"));
  doc.Linea(QStringLiteral("</table>"));
}

}  // namespace ciinvenpen_genere_documento_cpp

// Builds the text and runs nothing. The depositants' and branches' names are not sent, just their
// codes; types, markets and origins go as their strings of digits, such as "23" for the second and
// third.
QString CIINVENPEN::SentenciaInforme(const CIINVENPEN_Parametros& p) {
  using ciinvenpen_genere_documento_cpp::kSalto;
  // Ends the value with a line break, so the next parameter starts on its own line. The date,
  // being last, goes without one and through its own conversion to a literal.
  const auto texto = [](const QString& valor) { return ModUtil::EncierreEnComillas(valor) + kSalto; };
  return QStringLiteral("execute custodia..sp_INT_InformeVenPen ") + kSalto + QStringLiteral(" @pue_ven     =") +
         texto(p.txpue_ven) + QStringLiteral(",@suc_ven     =") + texto(p.txsuc_ven) +
         QStringLiteral(",@pue_com     =") + texto(p.txpue_com) + QStringLiteral(",@suc_com     =") +
         texto(p.txsuc_com) + QStringLiteral(",@tipo        =") + texto(p.tipo) + QStringLiteral(",@mercado     =") +
         texto(p.mercado) + QStringLiteral(",@origen      =") + texto(p.origen) + QStringLiteral(",@fec_liq     =") +
         Funciones_Varias::ConviertaLiteral(p.txfec_liq, true);
}

// Runs the query, reads its rows into memory, closes the results and then writes. The caller gets
// false both when there are no rows and when the file could not be written, and the user has had a
// message in either case.
bool CIINVENPEN::GenereDocumento(const CIINVENPEN_Parametros& p) {
  const bool html = p.documento == CIINVENPEN_Parametros::Documento::Html;
  AviseTablero(QStringLiteral("Obteniendo la información para el informe..."));
  ModUtil::EjecuteSql(SentenciaInforme(p));
  // Stopping here without data also protects the writers' precondition: both read the first row
  // without asking whether there is one.
  if (!Funciones_Varias::HayFila()) {
    AviseTablero(QString());
    plataforma::MsgBox(QStringLiteral("No hay datos para el informe"));
    return false;
  }
  const std::vector<QStringList> filas = LineasInforme::FilasRestantes(ciinvenpen_genere_documento_cpp::kColumnas);
  // The rows are already in memory, so the results are closed before the file work and no query
  // stays open while a message waits for the user.
  ModUtil::CanceleResultados();
  AviseTablero((html ? QStringLiteral("Generando archivo internet ") : QStringLiteral("Creando documento ")) +
               p.txNombreArchivo);
  // Just ErrorInforme is turned into a message and a false result; another kind of exception would
  // pass on to the caller.
  bool bien = true;
  try {
    if (html)
      EscribaHtml(p.txNombreArchivo, p.txfec_liq, filas);
    else
      EscribaLibro(p.txNombreArchivo, filas);
  } catch (const ErrorInforme&) {
    bien = false;
    plataforma::MsgBox(
        QStringLiteral("Archivo escogido ya está abierto, deberá cambiar el nombre en la casilla correspondiente"));
  }
  // Reached after success and after failure alike, so the progress text does not stay on the
  // panel.
  AviseTablero(QString());
  if (bien && p.veAbrir) Funciones_Varias::AbraArchivo(p.txNombreArchivo);
  return bien;
}

// A group is a run of rows of one seller and settlement currency; its totals only from two.
void CIINVENPEN::EscribaHtml(const QString& ruta, const QString& corte, const std::vector<QStringList>& filas) {
  namespace d = ciinvenpen_genere_documento_cpp;
  DocumentoHtml doc(ruta);
  d::Encabece(doc, corte, filas.front());
  // The loop has no step of its own: the inner one advances the index. It takes at least one row,
  // since the first row of a group matches itself, so the outer loop ends.
  for (std::size_t i = 0; i < filas.size();) {
    const QStringList& primera = filas[i];
    d::EncabeceGrupo(doc, primera);
    ModUtil::NumeroDecimal pendiente;
    int operaciones = 0;
    // Rows with sellers A, A, B, A in one currency give three groups, of two, one and one, and
    // totals for the first alone. Rows of a group must therefore arrive together, as nothing is
    // sorted here.
    for (; i < filas.size() && d::Columna(filas[i], 1) == d::Columna(primera, 1) &&
           d::Columna(filas[i], 22) == d::Columna(primera, 22);
         ++i) {
      d::Detalle(doc, filas[i]);
      // Adds the row's own figure, not the text Detalle has formatted, so the total does not
      // depend on the mask's rounding.
      pendiente += LineasInforme::Numero(d::Columna(filas[i], 18));
      ++operaciones;
    }
    doc.Linea(QStringLiteral("</table>"));
    doc.Linea(QStringLiteral("</center></div>"));
    if (operaciones >= 2) d::Totales(doc, pendiente, operaciones);
  }
  doc.Linea(QStringLiteral("<p align='center'><font color='#0000FF'><strong><big>F I N &nbsp &nbsp &nbsp  D E L "
                           "&nbsp &nbsp &nbsp I N F O R M E</big></strong></font></p>"));
  doc.Linea(QStringLiteral("</body>"));
  doc.Linea(QStringLiteral("</html>"));
  // Finishes the document, so it stays after the last line; an exception on the way skips it.
  doc.Cierre();
}

// Currency, days and balance are numbers; every other value stays text as it came.
void CIINVENPEN::EscribaLibro(const QString& ruta, const std::vector<QStringList>& filas) {
  namespace d = ciinvenpen_genere_documento_cpp;
  LibroCalculo libro(ruta);
  LibroCalculo::Letra titulos{true, 12, QString(), -1, -1};
  // Rows 1 to 3 share the plain title style: two for the report's date and time, the third blank.
  // Row 4 has the column headings in a style of its own.
  for (int fila = 1; fila <= 3; ++fila) libro.LetraFila(fila, titulos);
  libro.LetraFila(4, {true, 12, QStringLiteral("Arial Narrow"), 0xFFFFFF, 0x000080});
  libro.Texto(1, 1, QStringLiteral("Fecha reporte:"));
  libro.Texto(1, 2, d::Columna(filas.front(), 20));
  libro.Texto(2, 1, QStringLiteral("Hora reporte:"));
  libro.Texto(2, 2, d::Columna(filas.front(), 21));
  // Seventeen headings, matched by position with the source columns listed in columnas below.
  // Adding one means changing both lists, the bound of the inner loop and perhaps the numeric
  // positions tested there.
  const QStringList encabezados{"Vendedor ",  "Comprador ", "mon ",   "operación ",     "fecha_ope ", "fecha_liq ",
                                "D.P. ",      "est ",       "código ", "emisor ",       "instru ",    "serie ",
                                "fecha_ven ", "mer ",       "tipo ",   "saldo_pendiente ", "a_c "};
  for (int c = 0; c < encabezados.size(); ++c) libro.Texto(4, c + 1, encabezados[c]);
  // Sheet column 16 is the pending balance, which comes from source column 18.
  libro.FormatoNumero(16, QStringLiteral("#,##0.00"));
  const int columnas[] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  // Data starts right under the headings of row 4.
  int fila = 5;
  for (const QStringList& f : filas) {
    for (int c = 0; c < 17; ++c) {
      const QString valor = d::Columna(f, columnas[c]);
      // Positions count from zero here: 2 is the currency (source column 5), 6 the pending days
      // (9) and 15 the balance (18). Kept as text, a code such as "0012" does not lose its zeros.
      if (c == 2 || c == 6 || c == 15)
        libro.Numero(fila, c + 1, valor);
      else
        libro.Texto(fila, c + 1, valor);
    }
    ++fila;
  }
  // Comes after the last cell so that the widths can take account of the whole contents, and
  // before saving so that they reach the file.
  libro.AjusteAnchos();
  libro.Guarde();
}
