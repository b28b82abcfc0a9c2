#include "intl/transfers/InformeTraspasos.h"

#include "foundation/DocumentoHtml.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/LibroCalculo.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/NumeroDecimal.h"
#include "intl/transfers/EstadoTraspaso.h"

namespace {

// Columns of a result row, from 0.
enum Columna {
  kTraspaso = 0, kFecha = 1, kDepEnt = 2, kSucEnt = 3, kNomEnt = 4, kDepRec = 5, kSucRec = 6, kNomRec = 7,
  kRecibido = 8, kEstado = 9, kMovimiento = 10, kOperacion = 11, kInstrumento = 12, kSerie = 13, kFacial = 14,
  kCuenta = 15, kNombre = 16, kCedula = 17, kColumnas = 18
};

QString Valor(const QStringList& fila, int columna) { return fila.value(columna).trimmed(); }
QString Escape(const QStringList& fila, int columna) { return DocumentoHtml::Escape(Valor(fila, columna)); }

QString Monto(const ModUtil::NumeroDecimal& monto) {
  return ModUtil::FormateeConMascara(monto, QStringLiteral("#,##0.00"));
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

// The rows [desde, hasta) of one kind of movement.
void Seccion(DocumentoHtml& doc, const FilasInforme& filas, std::size_t desde, std::size_t hasta, bool sinNombres) {
  const bool entrega = Valor(filas[desde], kMovimiento) == QLatin1String("1");
  doc.Linea(QStringLiteral("<p align='center'><strong><big>Detalle de valores a ") +
            (entrega ? QStringLiteral("entregar") : QStringLiteral("recibir")));
  doc.Linea(QStringLiteral("</big></strong></p><div align='center'><center>"));
  doc.Linea(QStringLiteral("<table border='1' width='96%'>"));
  doc.Linea(QStringLiteral("  <tr>"));
  for (const CeldaSeccion& c : kCeldas)
    doc.Linea(Celda(c.ancho, QStringLiteral("<em><strong>") + QString::fromUtf8(c.titulo) +
                                 QStringLiteral("</strong></em>")));
  doc.Linea(QStringLiteral("</tr>"));
  ModUtil::NumeroDecimal suma;
  for (std::size_t i = desde; i < hasta; ++i) {
    const QStringList& f = filas[i];
    const ModUtil::NumeroDecimal facial = ModUtil::LeaNumero(Valor(f, kFacial)).value_or(ModUtil::NumeroDecimal());
    suma += facial;
    doc.Linea(QStringLiteral("  <tr>"));
    doc.Linea(Celda("11", Escape(f, kOperacion)));
    doc.Linea(Celda("12", Escape(f, kInstrumento)));
    doc.Linea(Celda("13", Escape(f, kSerie)));
    doc.Linea(Celda("13", QStringLiteral("<p align='right'>") + Monto(facial), false));
    doc.Linea(Celda("7", Escape(f, kCuenta)));
    doc.Linea(Celda("33", sinNombres ? QString() : Escape(f, kNombre)));
    doc.Linea(Celda("11", Escape(f, kCedula)));
    doc.Linea(QStringLiteral("  </tr>"));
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
  while (i < hasta && Valor(filas[i], columna) == Valor(filas[desde], columna)) ++i;
  return i;
}

}  // namespace

void EscribaInformeHtml(const QString& ruta, const FilasInforme& filas, bool sinNombres) {
  DocumentoHtml doc(ruta);
  Encabezado(doc);
  for (std::size_t i = 0; i < filas.size();) {
    const std::size_t fin = FinDeCorrida(filas, i, filas.size(), kTraspaso);
    CabezaTraspaso(doc, filas[i]);
    if (Valor(filas[i], kEstado) != QLatin1String("N")) {
      for (std::size_t j = i; j < fin;) {
        const std::size_t finSeccion = FinDeCorrida(filas, j, fin, kMovimiento);
        Seccion(doc, filas, j, finSeccion, sinNombres);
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
    for (int c = 0; c < kColumnas; ++c) {
      if (c == kNombre && sinNombres) continue;
      libro.Valor(fila, c + 1, kTipos[c], Valor(f, c));
    }
    ++fila;
  }
  libro.Guarde();
}
