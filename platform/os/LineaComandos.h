// The program's real command line as one text, as the programs read their switches from it:
// the arguments after the program's name joined by blanks, captured before QApplication
// removes its own options. The value of the password switch is blanked in the process's
// argument list, which other users can read, and kept only here.
#pragma once

#include <QString>

namespace plataforma {

void CaptureLineaComandos(int argc, char** argv);

QString LineaComandosReal();

// The program's file name without folder or extension ("vorta"); "vorta" before capture.
QString NombreArchivoPrograma();
void FijeNombreArchivoPrograma(const QString& nombre);

// For tests: replace the captured line.
void FijeLineaComandosReal(const QString& linea);

}  // namespace plataforma
