// An HTML document of the custody reports: its markup is written line by line as each report
// gives it, and only the values put between the markup are escaped, so a value holding "<",
// "&" or a quote shows as text and never as markup. Lines end with CR LF; the text is written
// in ISO-8859-1, the charset the pages declare, with any character outside it written as a
// numeric character reference. The file is put in place only when complete (ArchivoInforme);
// failures are thrown as ErrorInforme.
#pragma once

#include <QByteArray>
#include <QString>

#include "foundation/ArchivoInforme.h"

class DocumentoHtml {
 public:
  explicit DocumentoHtml(const QString& ruta) : archivo_(ruta), ruta_(ruta) {}

  // A line of markup, as given.
  void Linea(const QString& marcado);
  // Markup, a value (escaped) and markup, as one line.
  void Linea(const QString& antes, const QString& valor, const QString& despues);
  // Puts the complete document in place.
  void Cierre() { archivo_.Confirme(); }
  const QString& Ruta() const { return ruta_; }

  // The value with &, <, >, " and ' written as character references.
  static QString Escape(const QString& valor);
  // The text in ISO-8859-1, characters outside it as numeric character references.
  static QByteArray Latin1(const QString& texto);

 private:
  ArchivoInforme archivo_;
  QString ruta_;
};
