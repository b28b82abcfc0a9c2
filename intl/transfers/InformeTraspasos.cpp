#include "intl/transfers/InformeTraspasos.h"

#include "foundation/DocumentoHtml.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/LibroCalculo.h"
#include "foundation/NumeroDecimal.h"
#include "intl/transfers/EstadoTraspaso.h"

namespace informe_traspasos_cpp {

// Columns of a result row, from 0.
enum Columna {
  kTraspaso = 0, kFecha = 1, kDepEnt = 2, kSucEnt = 3, kNomEnt = 4, kDepRec = 5, kSucRec = 6, kNomRec = 7,
  kRecibido = 8, kEstado = 9, kMovimiento = 10, kOperacion = 11, kInstrumento = 12, kSerie = 13, kFacial = 14,
  kCuenta = 15, kNombre = 16, kCedula = 17, kColumnas = 18
};

QString Valor(const QStringList& fila, int columna) { return fila.value(columna).trimmed(); }
QString Escape(const QStringList& fila, int columna) { return DocumentoHtml::Escape(Valor(fila, columna)); }

// What the mask "#,##0.00" gives, written directly: one per row of a long page.
QString Monto(const ModUtil::NumeroDecimal& monto) {
  const ModUtil::NumeroDecimal r = ModUtil::RedondeeDecimal(monto, 2);
  const qsizetype n = r.enteros.size();
  QString texto;
  texto.reserve(n + n / 3 + 4);
  if (monto.negativo) texto += QLatin1Char('-');
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) texto += QLatin1Char(',');
    texto += r.enteros[i];
  }
  texto += QLatin1Char('.');
  texto += r.fraccion;
  for (qsizetype k = r.fraccion.size(); k < 2; ++k) texto += QLatin1Char('0');
  return texto;
}

void Encabezado(DocumentoHtml& doc) {
  for (const char* linea :
       {"<html>", "<head>", "<title>Informe de traspaso directo</title>",
        "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>",
        "<meta name='GENERATOR' content='Generado por VORTI'>", "</head>", "<body>"})
    doc.Linea(QString::fromUtf8(linea));
}

void FilaDato(DocumentoHtml& doc, const char* etiqueta, const QString& valorEscapado) {
  doc.Linea(QStringLiteral("  <tr>"));
  doc.Linea(QStringLiteral("    <td width='28%'><strong><em>") + QString::fromUtf8(etiqueta) +
            QStringLiteral("</em></strong></td>"));
  doc.Linea(QStringLiteral("    <td width='72%' align='center'>") + valorEscapado + QStringLiteral("</td>"));
  doc.Linea(QStringLiteral("  </tr>"));
}

QString FechaLarga(const QString& fecha) {
  return DocumentoHtml::Escape(Funciones_Varias::EscribaFechaLarga(fecha, false));
}

void CabezaTraspaso(DocumentoHtml& doc, const QStringList& f) {
  doc.Linea(QStringLiteral(
      "<p align='center'><font color='#0000FF'><strong><big>Sentoria de la Kastelia</big></strong></font></p>"));
  doc.Linea(QStringLiteral("<p align='center'><font color='#0000FF'><strong><big>Traspaso directo de valores número "),
            Valor(f, kTraspaso), QString());
  doc.Linea(QStringLiteral("</big></strong></font></p><div align='center'><center>"));
  doc.Linea(QStringLiteral("<table border='1' width='56%'>"));
  FilaDato(doc, "Fecha del traspaso", FechaLarga(Valor(f, kFecha)));
  FilaDato(doc, "Depositante que entrega",
           QLatin1Char('[') + Escape(f, kDepEnt) + QLatin1Char('/') + Escape(f, kSucEnt) + QStringLiteral("]&nbsp; ") +
               Escape(f, kNomEnt));
  FilaDato(doc, "Depositante que recibe",
           QLatin1Char('[') + Escape(f, kDepRec) + QLatin1Char('/') + Escape(f, kSucRec) + QStringLiteral("]&nbsp; ") +
               Escape(f, kNomRec));
  FilaDato(doc, "Fecha de recibido", Valor(f, kRecibido).isEmpty() ? QString() : FechaLarga(Valor(f, kRecibido)));
  FilaDato(doc, "Estado del traspaso", DocumentoHtml::Escape(DescribaEstado(Valor(f, kEstado))));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("</center></div>"));
}

struct CeldaSeccion {
  const char* ancho;
  const char* titulo;
};
const CeldaSeccion kCeldas[] = {{"11", "Número de operación"}, {"12", "Instrumento"}, {"13", "Serie"},
                                {"13", "Valor facial"},        {"7", "Cliente"},      {"33", "Nombre"},
                                {"11", "Número de cédula"}};

QString Celda(const char* ancho, const QString& contenido, bool centrada = true) {
  return QStringLiteral("    <td width='") + QLatin1String(ancho) + (centrada ? QStringLiteral("%' align='center'>")
                                                                               : QStringLiteral("%'>")) +
         contenido + QStringLiteral("</td>");
}

// A value's cell, built straight into the row's bytes.
void CeldaValor(QByteArray& fila, const char* ancho, QStringView valor) {
  fila += "    <td width='";
  fila += ancho;
  fila += "%' align='center'>";
  DocumentoHtml::AgregueEscapado(fila, valor);
  fila += "</td>\r\n";
}

QStringView Vista(const QStringList& fila, int columna) {
  return columna < fila.size() ? QStringView(fila[columna]).trimmed() : QStringView();
}

// One result row of a section as the bytes of its table row.
void FilaSeccion(QByteArray& b, const QStringList& f, const ModUtil::NumeroDecimal& facial, bool sinNombres) {
  b += "  <tr>\r\n";
  CeldaValor(b, "11", Vista(f, kOperacion));
  CeldaValor(b, "12", Vista(f, kInstrumento));
  CeldaValor(b, "13", Vista(f, kSerie));
  b += "    <td width='13%'><p align='right'>";
  DocumentoHtml::AgregueLatin1(b, Monto(facial));
  b += "</td>\r\n";
  CeldaValor(b, "7", Vista(f, kCuenta));
  CeldaValor(b, "33", sinNombres ? QStringView() : Vista(f, kNombre));
  CeldaValor(b, "11", Vista(f, kCedula));
  b += "  </tr>\r\n";
}

// A section's heading and column titles, the same for every section of its kind.
QByteArray CabezaSeccion(bool entrega) {
  QByteArray b;
  const auto linea = [&b](const QString& marcado) {
    DocumentoHtml::AgregueLatin1(b, marcado);
    b += "\r\n";
  };
  linea(QStringLiteral("<p align='center'><strong><big>Detalle de valores a ") +
        (entrega ? QStringLiteral("entregar") : QStringLiteral("recibir")));
  linea(QStringLiteral("</big></strong></p><div align='center'><center>"));
  linea(QStringLiteral("<table border='1' width='96%'>"));
  linea(QStringLiteral("  <tr>"));
  for (const CeldaSeccion& c : kCeldas)
    linea(Celda(c.ancho, QStringLiteral("<em><strong>") + QString::fromUtf8(c.titulo) + QStringLiteral("</strong></em>")));
  linea(QStringLiteral("</tr>"));
  return b;
}

// The rows [desde, hasta) of one kind of movement.
void Seccion(DocumentoHtml& doc, const FilasInforme& filas, std::size_t desde, std::size_t hasta, bool sinNombres) {
  static const QByteArray kEntrega = CabezaSeccion(true);
  static const QByteArray kRecibo = CabezaSeccion(false);
  doc.Marcado(Vista(filas[desde], kMovimiento) == QLatin1String("1") ? kEntrega : kRecibo);
  ModUtil::NumeroDecimal suma;
  QByteArray fila;
  fila.reserve(1024);
  for (std::size_t i = desde; i < hasta; ++i) {
    const QStringList& f = filas[i];
    const ModUtil::NumeroDecimal facial = ModUtil::LeaNumero(Valor(f, kFacial)).value_or(ModUtil::NumeroDecimal());
    suma += facial;
    fila.resize(0);
    FilaSeccion(fila, f, facial, sinNombres);
    doc.Marcado(fila);
  }
  if (hasta - desde >= 2) {
    doc.Linea(QStringLiteral("  <tr>"));
    doc.Linea(Celda("11", QStringLiteral("&nbsp;"), false));
    doc.Linea(Celda("12", QStringLiteral("&nbsp;"), false));
    doc.Linea(Celda("13", QStringLiteral("Cifra control"), false));
    doc.Linea(Celda("13", QStringLiteral("<p align='right'>") + Monto(suma), false));
    doc.Linea(Celda("7", QStringLiteral("&nbsp;"), false));
    doc.Linea(Celda("33", QStringLiteral("&nbsp;"), false));
    doc.Linea(Celda("11", QStringLiteral("&nbsp;"), false));
    doc.Linea(QStringLiteral("  </tr>"));
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("</center></div>"));
}

// The end of the run of rows from `desde` whose column is the same.
std::size_t FinDeCorrida(const FilasInforme& filas, std::size_t desde, std::size_t hasta, int columna) {
  std::size_t i = desde;
  const QStringView primero = Vista(filas[desde], columna);
  while (i < hasta && Vista(filas[i], columna) == primero) ++i;
  return i;
}

}  // namespace informe_traspasos_cpp

void EscribaInformeHtml(const QString& ruta, const FilasInforme& filas, bool sinNombres) {
  DocumentoHtml doc(ruta);
  informe_traspasos_cpp::Encabezado(doc);
  for (std::size_t i = 0; i < filas.size();) {
    const std::size_t fin = informe_traspasos_cpp::FinDeCorrida(filas, i, filas.size(), informe_traspasos_cpp::kTraspaso);
    informe_traspasos_cpp::CabezaTraspaso(doc, filas[i]);
    if (informe_traspasos_cpp::Valor(filas[i], informe_traspasos_cpp::kEstado) != QLatin1String("N")) {
      for (std::size_t j = i; j < fin;) {
        const std::size_t finSeccion = informe_traspasos_cpp::FinDeCorrida(filas, j, fin, informe_traspasos_cpp::kMovimiento);
        informe_traspasos_cpp::Seccion(doc, filas, j, finSeccion, sinNombres);
        j = finSeccion;
      }
    }
    i = fin;
  }
  doc.Linea(QStringLiteral("<p align='center'><font color='#0000FF'><strong><big>F I N &nbsp &nbsp &nbsp  D E L "
                           "&nbsp &nbsp &nbsp I N F O R M E</big></strong></font></p>"));
  doc.Linea(QStringLiteral("</body>"));
  doc.Linea(QStringLiteral("</html>"));
  doc.Cierre();
}

void EscribaInformeLibro(const QString& ruta, const FilasInforme& filas, bool sinNombres) {
  // Column R, the identification, is text too: its leading zeros stay.
  static const QStringList kTipos = QStringLiteral("n,f,h,h,h,h,h,h,f,h,n,h,h,n,h,h,h,h").split(QLatin1Char(','));
  LibroCalculo libro(ruta, true);  // rows in order: memory does not grow with them
  libro.Encabezados(1, {QStringLiteral("traspaso"), QStringLiteral("fecha_inclusión"),
                        QStringLiteral("depositante_entrega"), QStringLiteral("sucursal_entrega"),
                        QStringLiteral("nom_dep_entrega"), QStringLiteral("depositante_recibe"),
                        QStringLiteral("sucursal_recibe"), QStringLiteral("nom_dep_recibe"),
                        QStringLiteral("fecha_recibido"), QStringLiteral("estado"), QStringLiteral("tipo_movimiento"),
                        QStringLiteral("operación"), QStringLiteral("instrumento"), QStringLiteral("serie"),
                        QStringLiteral("facial"), QStringLiteral("cuenta"), QStringLiteral("nombre_cuenta"),
                        QStringLiteral("número_cédula")});
  int fila = 2;
  for (const QStringList& f : filas) {
    for (int c = 0; c < informe_traspasos_cpp::kColumnas; ++c) {
      if (c == informe_traspasos_cpp::kNombre && sinNombres) continue;
      libro.Valor(fila, c + 1, kTipos[c], informe_traspasos_cpp::Valor(f, c));
    }
    ++fila;
  }
  libro.Guarde();
}
