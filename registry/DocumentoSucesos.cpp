/*
 * Turns the rows of the event detail into an HTML page or a workbook. EscribaHtml cuts the rows
 * into runs with the same assembly and event; each run gets a table of event data, the headings, a
 * line per row and the totals summed on the way. The helpers write pieces of shared tables, so
 * their order is fixed: DatosSuceso opens the beneficiaries' table and Totales closes it.
 * EscribaLibro makes no groups and writes one sheet row per input row. Both read cells through
 * Valor and the beneficiary's name through Nombre, which can replace it.
 */
#include "registry/DocumentoSucesos.h"

#include "foundation/DocumentoHtml.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/LibroCalculo.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/NumeroDecimal.h"

namespace documento_sucesos_cpp {

// Columns of a result row, from 0.
enum Columna {
  // kTipos and DocumentoSucesos::Titulos() follow this order position by position, and kColumnas,
  // being last, is the count (19). A column added here has to be added to both.
  kAsamblea = 0, kSuceso, kEmisor, kNombreEmisor, kFechaRegistro, kFechaEjecucion, kNota, kTotal, kTipoPersona,
  kDocumento, kNombre, kDepositante, kCuenta, kCustodio, kCuentaCustodio, kInstrumento, kSerie, kMontoCeb, kMontoCfb,
  kColumnas
};

// One type letter per column for the workbook, indexed by Columna: 'n' falls on the numbers (0, 1,
// 7, 17, 18), 'f' on the two dates (4, 5) and 'h' on the rest. EscribaLibro reads kColumnas
// letters, so the text must not be shorter.
const char* const kTipos = "nnhhffhnhhhhhhhhhnn";
const QString kRestringido = QStringLiteral("* Acceso restringido *");

// QStringList::value answers an empty text for a missing column, so a short row gives blank cells
// instead of an index error.
QString Valor(const QStringList& fila, int columna) { return fila.value(columna).trimmed(); }
QString Escape(const QString& valor) { return DocumentoHtml::Escape(valor); }

// Text that cannot be read as a number counts as a default NumeroDecimal, the same value the
// totals in EscribaHtml start from.
ModUtil::NumeroDecimal Numero(const QString& texto) {
  return ModUtil::LeaNumero(texto).value_or(ModUtil::NumeroDecimal());
}

QString Monto(const ModUtil::NumeroDecimal& monto) { return ModUtil::FormateeConMascara(monto, QStringLiteral("#,##0.00")); }

// Whole numbers as the server may send them ("4" or "4.00").
QString Entero(const QString& texto) { return Numero(texto).Redondeado(0).Texto(); }

QString Nombre(const QStringList& fila, bool sinNombres) { return sinNombres ? kRestringido : Valor(fila, kNombre); }

void Cabeza(DocumentoHtml& doc) {
  for (const char* linea : {"<html>", "<head>",
                            "<title>Informe detalle de desmaterialización de acciones o participaciones</title>",
                            "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>",
                            "<meta name='GENERATOR' content='Generado por VORTI'>", "</head>", "<body>"})
    doc.Linea(QString::fromUtf8(linea));
}

// The label is joined to its markup, while the value goes to Linea as an argument of its own,
// apart from the tags around it.
void FilaDato(DocumentoHtml& doc, const char* etiqueta, const QString& valor) {
  doc.Linea(QStringLiteral("  <tr>"));
  doc.Linea(QStringLiteral("    <td width='24%'><font color='#008000'><strong><em>") + QString::fromUtf8(etiqueta) +
            QStringLiteral("</em></strong></font></td>"));
  doc.Linea(QStringLiteral("    <td width='76%' align='center'><strong>"), valor, QStringLiteral("</strong></td>"));
  doc.Linea(QStringLiteral("  </tr>"));
}

// All the data come from one row, the first of the group; a later row with a different note or
// total would not show it here.
void DatosSuceso(DocumentoHtml& doc, const QStringList& f) {
  doc.Linea(QStringLiteral("<p align='center'><font face='Arial Narrow' size='5' color='#0000FF'>Sentoria de la Kastelia</font></p>"));
  doc.Linea(QString::fromUtf8("<p align='center'><font face='Arial Narrow' size='5' color='#0000FF'>Informe de "
                              "desmaterialización de acciones o participaciones de fondos de inversión</font></p>"
                              "<div align='center'><center>"));
  doc.Linea(QStringLiteral("<table border='1' width='56%'>"));
  // Assembly "12.00" and event "4.00" come out as "12.4".
  FilaDato(doc, "Número de suceso", Entero(Valor(f, kAsamblea)) + QLatin1Char('.') + Entero(Valor(f, kSuceso)));
  FilaDato(doc, "Ente emisor o SAFI", Valor(f, kNombreEmisor));
  FilaDato(doc, "Fecha del suceso", Funciones_Varias::EscribaFechaLarga(Valor(f, kFechaRegistro), true));
  FilaDato(doc, "Fecha de ejecución", Funciones_Varias::EscribaFechaLarga(Valor(f, kFechaEjecucion), true));
  FilaDato(doc, "Nota", Valor(f, kNota));
  FilaDato(doc, "Cantidad", Monto(Numero(Valor(f, kTotal))));
  for (const char* linea : {"</table>", "</center></div>", "<p>&nbsp;</p>", "<div align='center'><center>",
                            "<table border='1' width='111%'>"})
    doc.Linea(QString::fromUtf8(linea));
}

QString Titulo(const char* ancho, const char* texto, const char* extra = "") {
  return QStringLiteral("    <td width='") + QString::fromLatin1(ancho) + QStringLiteral("'") + QString::fromLatin1(extra) +
         QStringLiteral(" align='center'><em><font color='#008000'>") + QString::fromUtf8(texto) +
         QStringLiteral("</font></em></td>");
}

// Two heading rows over the same eleven columns: three blanks and four titles of colspan 2 (3 + 4
// x 2 = 11), then eleven single titles. Each double width is the sum of the two below it, such as
// 15% over 7% and 8%.
void Titulos(DocumentoHtml& doc, const QString& lugarCustodia) {
  doc.Linea(QStringLiteral("  <tr>"));
  for (const char* ancho : {"6%", "13%", "18%"}) doc.Linea(Titulo(ancho, "&nbsp;"));
  doc.Linea(QStringLiteral("    <td width='15%' colspan='2' align='center'><em><font color='#008000'>Cuenta en depositante"));
  doc.Linea(QStringLiteral("    de "), lugarCustodia, QStringLiteral("</font></em></td>"));
  doc.Linea(Titulo("16%", "Lugar de custodia", " colspan='2'"));
  doc.Linea(Titulo("17%", "Emisión", " colspan='2'"));
  doc.Linea(Titulo("18%", "Cantidad recibida", " colspan='2'"));
  doc.Linea(QStringLiteral("  </tr>"));
  doc.Linea(QStringLiteral("  <tr>"));
  const struct {
    const char *ancho, *texto;
  } segunda[] = {{"6%", "Tipo de persona"}, {"13%", "Número de documento"}, {"18%", "Nombre del inversionista"},
                 {"7%", "Depositante"},     {"8%", "Cuenta"},              {"8%", "Custodio"},
                 {"8%", "Cuenta"},          {"8%", "Instrumento"},         {"9%", "Emisión"},
                 {"9%", "CEB"},             {"9%", "CFB"}};
  for (const auto& t : segunda) doc.Linea(Titulo(t.ancho, t.texto));
  doc.Linea(QStringLiteral("  </tr>"));
}

// The eleven cells stand in the order of the second heading row; a new one needs a title in
// Titulos and a cell in Totales too.
void Beneficiario(DocumentoHtml& doc, const QStringList& f, bool sinNombres) {
  doc.Linea(QString());
  doc.Linea(QStringLiteral("  <tr>"));
  const struct {
    const char* apertura;
    QString valor;
  } celdas[] = {{"    <td width='6%'><p align='center'>", Valor(f, kTipoPersona)},
                {"    <td width='13%'>", Valor(f, kDocumento)},
                {"    <td width='18%'>", Nombre(f, sinNombres)},
                {"    <td width='7%'><p align='center'>", Valor(f, kDepositante)},
                {"    <td width='8%'><p align='center'>", Valor(f, kCuenta)},
                {"    <td width='8%' align='center'>", Valor(f, kCustodio)},
                {"    <td width='8%' align='center'>", Valor(f, kCuentaCustodio)},
                {"    <td width='8%' align='center'>", Valor(f, kInstrumento)},
                {"    <td width='9%' align='center'>", Valor(f, kSerie)},
                {"    <td width='9%' align='right'>", Monto(Numero(Valor(f, kMontoCeb)))},
                {"    <td width='9%' align='right'>", Monto(Numero(Valor(f, kMontoCfb)))}};
  for (const auto& c : celdas) doc.Linea(QString::fromLatin1(c.apertura), c.valor, QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("  </tr>"));
}

// Eight blanks, the label and two sums fill the same eleven columns, which keeps each sum under
// its own amounts.
void Totales(DocumentoHtml& doc, const ModUtil::NumeroDecimal& ceb, const ModUtil::NumeroDecimal& cfb) {
  doc.Linea(QStringLiteral("  <tr>"));
  for (const char* ancho : {"6%", "13%", "18%", "7%", "8%", "8%", "8%", "8%"})
    doc.Linea(QStringLiteral("    <td width='") + QString::fromLatin1(ancho) + QStringLiteral("'>&nbsp;</td>"));
  doc.Linea(QStringLiteral("    <td width='9%'><p align='center'><font color='#008000'><strong>Totales</strong></font></td>"));
  for (const auto* total : {&ceb, &cfb})
    doc.Linea(QStringLiteral("    <td width='9%' align='right'><font color='#008000'>"), Monto(*total),
              QStringLiteral("</font></td>"));
  for (const char* linea : {"  </tr>", "</table>", "</center></div>"}) doc.Linea(QString::fromLatin1(linea));
}

// Compares trimmed texts, not numbers: "4" and "4.00" would count as different events.
bool MismoGrupo(const QStringList& a, const QStringList& b) {
  return Valor(a, kAsamblea) == Valor(b, kAsamblea) && Valor(a, kSuceso) == Valor(b, kSuceso);
}

}  // namespace documento_sucesos_cpp

const QStringList& DocumentoSucesos::Titulos() {
  static const QStringList titulos = {
      QStringLiteral("asamblea"),       QStringLiteral("suceso"),           QStringLiteral("emisor"),
      QStringLiteral("nombre emisor"),  QStringLiteral("fecha registro"),   QStringLiteral("fecha ejecución"),
      QStringLiteral("nota"),           QStringLiteral("total"),            QStringLiteral("tipo persona"),
      QStringLiteral("número documento"), QStringLiteral("nombre inversionista"), QStringLiteral("depositante"),
      QStringLiteral("cuenta"),         QStringLiteral("custodio"),         QStringLiteral("cuenta custodio"),
      QStringLiteral("instrumento"),    QStringLiteral("serie"),            QStringLiteral("monto CEB"),
      QStringLiteral("monto CFB")};
  return titulos;
}

void DocumentoSucesos::EscribaHtml(const QString& ruta, const FilasSucesos& filas, const QString& lugarCustodia,
                                   bool sinNombres) {
  namespace k = documento_sucesos_cpp;
  DocumentoHtml doc(ruta);
  k::Cabeza(doc);
  // There is no increment here because the inner loop moves `i`, by at least one since the first
  // row matches itself. Without rows the page holds only its head and the closing line.
  for (std::size_t i = 0; i < filas.size();) {
    k::DatosSuceso(doc, filas[i]);
    k::Titulos(doc, lugarCustodia);
    ModUtil::NumeroDecimal ceb, cfb;
    const QStringList& primera = filas[i];
    // Only neighbouring rows are joined: events 1.1, 1.1, 1.2 give two blocks, the first with two
    // beneficiaries. If the rows of an event were scattered, it would get several blocks with
    // partial totals.
    for (; i < filas.size() && k::MismoGrupo(filas[i], primera); ++i) {
      k::Beneficiario(doc, filas[i], sinNombres);
      // The amounts are added as read, not as formatted to two decimals, so the formatting does
      // not touch the sums.
      ceb += k::Numero(k::Valor(filas[i], k::kMontoCeb));
      cfb += k::Numero(k::Valor(filas[i], k::kMontoCfb));
    }
    k::Totales(doc, ceb, cfb);
  }
  doc.Linea(QStringLiteral("<p align='center'><font color='#0000FF'><strong><big>F I N &nbsp &nbsp &nbsp  D E L &nbsp &nbsp "
                           "&nbsp I N F O R M E</big></strong></font></p>"));
  doc.Linea(QStringLiteral("</body>"));
  doc.Linea(QStringLiteral("</html>"));
  doc.Cierre();
}

void DocumentoSucesos::EscribaLibro(const QString& ruta, const FilasSucesos& filas, bool sinNombres) {
  namespace k = documento_sucesos_cpp;
  LibroCalculo libro(ruta);
  libro.Encabezados(1, Titulos());
  // Row 1 holds the headings. Sheet columns count from 1 and Columna from 0, so the name (10)
  // lands in sheet column 11.
  int fila = 2;
  for (const QStringList& f : filas) {
    for (int c = 0; c < k::kColumnas; ++c)
      libro.Valor(fila, c + 1, QString(QLatin1Char(k::kTipos[c])),
                  c == k::kNombre ? k::Nombre(f, sinNombres) : k::Valor(f, c));
    ++fila;
  }
  libro.AjusteAnchos();
  libro.Guarde();
}
