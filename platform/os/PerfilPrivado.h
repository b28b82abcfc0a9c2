// Private-profile settings files (sistemas.ini and alike) read and written as Windows does:
// sections and keys found without regard to case, values trimmed and unquoted, the default's
// trailing blanks dropped, values cut at the caller's buffer, one key written in place.
// A file that cannot be read simply has no keys.
#pragma once

#include <QString>
#include <QStringList>

namespace plataforma {

inline constexpr int kLargoMaximoPerfil = 10239;

// The value of `clave` in `seccion` of `archivo`, or `defecto` without its trailing blanks.
QString LeaPerfil(const QString& archivo, const QString& seccion, const QString& clave,
                  const QString& defecto, int largoMaximo = kLargoMaximoPerfil);

// Writes one key, replacing its line where it stands or adding it (and its section) at the end.
// Answers false when the file cannot be written; the old file is then left as it was.
bool EscribaPerfil(const QString& archivo, const QString& seccion, const QString& clave,
                   const QString& valor);

// Names of the keys of a section, in file order.
QStringList ClavesDeSeccion(const QString& archivo, const QString& seccion);

}  // namespace plataforma
