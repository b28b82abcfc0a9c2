// The fields of a line of a comma-separated file a user brings, checked against the file's layout
// before anything of the line is used. Every comma separates (no quoting), each field is trimmed
// and one final comma ends the line. A line with more fields than the layout would lose the rest,
// and a value longer than its column would reach the server cut: both are refused with the reason,
// never dropped or cut without a word.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace CamposArchivo {

struct Diseno {
  int campos = 0;                   // fields of a line
  bool sobrantesIgnorados = false;  // further fields are no data: the layout says they are ignored
};

struct Lectura {
  QStringList campos;  // as many as the layout, the missing ones empty
  QString motivo;      // why the line is refused ("tiene 11 campos y el archivo lleva 10"); empty when not
};

Lectura Lea(const QString& linea, const Diseno& diseno);

// Why the first value longer than its column is refused ("el campo 10 tiene 61 caracteres y admite
// 60"); empty when none is. `anchos[k]` is the width of `valores[k]`, 0 or missing for no limit.
QString Largos(const QStringList& valores, const QList<int>& anchos);

// The answer of a load in which no line could be loaded: it changed nothing.
QString NadaCargado();

}  // namespace CamposArchivo
