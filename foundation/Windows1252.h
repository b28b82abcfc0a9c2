// Text written for the users' single-byte office programs: the Windows-1252 code page (Latin-1
// with typographic marks in 0x80-0x9F). Qt has no encoder for it; a character outside the page
// becomes "?", as the system's own conversion wrote it.
#pragma once

#include <QByteArray>
#include <QString>

namespace Windows1252 {

QByteArray Codifique(const QString& texto);

}  // namespace Windows1252
