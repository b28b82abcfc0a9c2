// An HTML document of the custody reports: its markup is written line by line as each report
// gives it, and only the values put between the markup are escaped, so a value holding "<",
// "&" or a quote shows as text and never as markup. Lines end with CR LF; the text is written
// in ISO-8859-1, the charset the pages declare, with any character outside it written as a
// numeric character reference. The file is put in place only when complete (ArchivoInforme);
// failures are thrown as ErrorInforme.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "foundation/ArchivoInforme.h"

class DocumentoHtml {
 public:
  explicit DocumentoHtml(const QString& ruta) : archivo_(ruta), ruta_(ruta) {}

  // A line of markup, as given.
  void Linea(const QString& marcado);
  // Markup, a value (escaped) and markup, as one line.
  void Linea(const QString& antes, const QString& valor, const QString& despues);
  // Lines already in ISO-8859-1, each ended by CR LF, as given (a report's rows built at once).
  void Marcado(QByteArrayView lineas);
  // Puts the complete document in place.
  void Cierre();
  const QString& Ruta() const { return ruta_; }

  // The value with &, <, >, " and ' written as character references.
  static QString Escape(const QString& valor);
  // The text in ISO-8859-1, characters outside it as numeric character references.
  static QByteArray Latin1(const QString& texto);
  // Append to `destino` what Latin1(texto) and Latin1(Escape(valor)) give, without temporaries.
  static void AgregueLatin1(QByteArray& destino, QStringView texto);
  static void AgregueEscapado(QByteArray& destino, QStringView valor);

 private:
  void Vacie();

  ArchivoInforme archivo_;
  QString ruta_;
  // Lines not yet written: the file is written in large pieces, not line by line.
  QByteArray pendiente_;
};
