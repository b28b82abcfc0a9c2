// Temporary file names and path helpers. Paths use "/" on this platform.
#pragma once

#include <QString>

namespace ModUtil {

// The 26 capitals followed by the digits, in the order the temporary names always used.
inline const QString kAlfabetoTemporal = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456879");

// A new file made from a pattern: each "?" before the first point takes the next character of
// `relleno` (a blank once it is used up; blanks before a point are dropped), every other "?" a
// random character of kAlfabetoTemporal. An empty pattern is "????????.tmp"; a pattern without
// a point gets ".tmp"; one without a folder goes into the user's own temporary folder.
// The file is created empty, readable and writable by its user only, and never replaces an
// existing file: the name is drawn again, or, when nothing in it is random, the answer is empty.
QString NombreArchivoTemporal(const QString& molde, const QString& relleno);
QString ArchivoTemporalConMolde(const QString& molde);
QString ArchivoTemporal();
// The user's own folder inside the temporary folder, made on first use (mode 0700).
QString CarpetaTemporalUsuario();

// Every folder or file name cut to 8 characters and its extension to 3; a "*" becomes as many
// "?" as that part still allows.
QString FormaCorta(const QString& ruta);
bool ExisteArchivo(const QString& ruta);
QString NombreDeArchivo(const QString& ruta);   // after the last "/"
QString CarpetaDeArchivo(const QString& ruta);  // before the last "/"; empty without one

}  // namespace ModUtil
