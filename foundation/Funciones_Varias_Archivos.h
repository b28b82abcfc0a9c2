// File names, file choosers and documents opened with their associated program.
#pragma once

#include <QString>

class QLineEdit;

namespace Funciones_Varias {

// The extension after the last "." trimmed and in capitals, and the dot's position (from 1);
// empty and 0 without a dot.
QString DevuelvaExtension(const QString& nombre, int& posicion);
// The name up to its last dot followed by the new extension; empty when it has no extension.
QString CambieExtension(const QString& nombre, const QString& extension);

// Opens a file, folder or address with its program; says so when that fails, and that a file
// that is there stays saved.
void AbraArchivo(const QString& nombre);

// Shows a save or open chooser; the chosen name, or the initial name when the user cancels,
// goes into the target. Flags: 2 asks before overwriting.
void EscojaArchivo(QLineEdit* destino, bool guardar, const QString& extensionDefecto,
                   const QString& titulo, const QString& nombreInicial, const QString& filtro,
                   int banderas);
void EscojaArchivo(QString& destino, bool guardar, const QString& extensionDefecto,
                   const QString& titulo, const QString& nombreInicial, const QString& filtro,
                   int banderas);

}  // namespace Funciones_Varias
