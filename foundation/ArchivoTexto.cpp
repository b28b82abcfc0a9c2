/*
 * Turns a whole text file into lines held in memory. LeaLineas reads the bytes and LineasDe
 * checks, decodes and splits them; a refusal comes back as `ok` false with its message, not as an
 * exception.
 */
#include "foundation/ArchivoTexto.h"

#include <QFile>
#include <QStringDecoder>

namespace ArchivoTexto {

Lectura LineasDe(const QByteArray& bytes, const QString& nombre) {
  Lectura r;
  if (bytes.contains('\0')) {
    r.error = QStringLiteral("El archivo ") + nombre + QStringLiteral(" no es un archivo de texto (contiene caracteres nulos)");
    return r;
  }
  // Stateless makes a sequence cut off at the end count as an error too, which sends the file to
  // Latin-1.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString texto = utf8.decode(bytes);
  if (utf8.hasError()) texto = QString::fromLatin1(bytes);
  if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
  // CR LF, LF, and CR alone as old Mac programs end lines: each ends one line.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Must follow the CR LF replacement, or each CR LF would give an extra empty line.
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  r.lineas = texto.split(QLatin1Char('\n'));
  // "a\nb\n" splits into "a", "b" and ""; only that last piece goes, so real blank lines stay. An
  // empty file gives no lines and is still ok.
  if (!r.lineas.isEmpty() && r.lineas.last().isEmpty()) r.lineas.removeLast();
  r.ok = true;
  return r;
}

Lectura LeaLineas(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) {
    Lectura r;
    r.error = QStringLiteral("No se pudo leer el archivo ") + ruta;
    return r;
  }
  return LineasDe(archivo.readAll(), ruta);
}

}  // namespace ArchivoTexto
