// Reads a comma-separated line back as a spreadsheet program does (RFC 4180): a field between
// double quotes may hold commas and doubled quotes. For the tests that check that a value
// written with a comma comes back as one field. Header-only.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace pruebas {

inline QStringList CamposDeLinea(const QString& linea) {
  QStringList campos;
  QString campo;
  bool citado = false;
  for (qsizetype i = 0; i < linea.size(); ++i) {
    const QChar c = linea[i];
    if (citado && c == QLatin1Char('"') && i + 1 < linea.size() && linea[i + 1] == QLatin1Char('"')) {
      campo += c;
      ++i;
    } else if (c == QLatin1Char('"')) {
      citado = !citado;
    } else if (c == QLatin1Char(',') && !citado) {
      campos << campo;
      campo.clear();
    } else {
      campo += c;
    }
  }
  return campos << campo;
}

// The lines of a file's text, without their CR LF ends.
inline QStringList LineasDeTexto(const QString& texto) {
  QStringList lineas = texto.split(QStringLiteral("\r\n"));
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  return lineas;
}

// The fields of line `numero` (from 0) of a UTF-8 file.
inline QStringList CamposDeArchivo(const QString& ruta, int numero) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return CamposDeLinea(LineasDeTexto(QString::fromUtf8(archivo.readAll())).value(numero));
}

}  // namespace pruebas
