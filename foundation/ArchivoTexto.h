// A text file a user brings from a spreadsheet or another program, read whole as lines: UTF-8
// when it is valid UTF-8, else Latin-1; lines ended by LF, CR LF or CR alone, the last one with or
// without its end. A file holding NUL bytes is no text file and is refused whole.
#pragma once

#include <QString>
#include <QStringList>

namespace ArchivoTexto {

struct Lectura {
  bool ok = false;
  QString error;  // why it was refused, naming the file
  QStringList lineas;
};

Lectura LeaLineas(const QString& ruta);
// The same over bytes already read (`nombre` for the message).
Lectura LineasDe(const QByteArray& bytes, const QString& nombre);

}  // namespace ArchivoTexto
