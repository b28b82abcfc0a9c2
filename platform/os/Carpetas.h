// Where the programs keep their files on this platform, and the environment they read.
#pragma once

#include <QString>

namespace plataforma {

// An environment variable's value, empty when unset.
QString VariableEntorno(const char* nombre);

// The configuration folder (where sistemas.ini lives): $VORTA_CONFIG_DIR, else
// $XDG_CONFIG_HOME/vorta, else ~/.config/vorta, else /etc/vorta.
QString CarpetaConfiguracion();

// The temporary folder: $TEMP, else $TMPDIR, else /tmp.
QString CarpetaTemporal();

// The user's own folder for what a program keeps of its runs (the error log): $XDG_STATE_HOME/vorta
// (an absolute setting), else ~/.local/state/vorta; $XDG_RUNTIME_DIR/vorta when that one cannot be
// had. Made 0700 when missing and used only when it is a folder of the user's, not a link planted
// in its place, its access narrowed to the user; empty when none can be had.
QString CarpetaEstado();

// The embedded server's data folder: $VORTA_DATA_DIR, else $XDG_DATA_HOME/vorta, else
// ~/.local/share/vorta.
QString CarpetaDatos();

// The user's documents folder (the desktop's choice, else ~/Documents), created when missing;
// the home folder when it cannot be created.
QString CarpetaDocumentos();

// A settings file named without a folder is looked up in the configuration folder.
QString RutaArchivoConfiguracion(const QString& archivo);

}  // namespace plataforma
