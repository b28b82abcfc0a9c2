// The programs' top-level windows and their captions, visible to every instance of VORTA and
// SELKA on this machine, for the terminal search. Each registered window is one small file in
// the runtime folder holding its style bits and caption; the file follows the window's caption
// and visibility, is touched when the window is activated (so the newest comes first, as the
// top of the z-order), and is removed when the window goes or the program ends; a file whose
// process is gone is removed by whoever finds it.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace plataforma {

// Style bits a window can hold.
constexpr unsigned kEstiloVisible = 0x1, kEstiloConBorde = 0x2;

struct VentanaRegistrada {
  QString id;  // the window's handle: its file's name
  unsigned estilo = 0;
  QString titulo;
};

// Registers a top-level window for as long as it lives.
void RegistreVentana(QWidget* ventana);
// The handle of a registered window; empty when not registered.
QString IdVentana(const QWidget* ventana);
// The registered windows of every live process, most recently activated first.
std::vector<VentanaRegistrada> VentanasRegistradas();
// The registry's folder: $XDG_RUNTIME_DIR/vorta-ventanas, else vorta-ventanas-<uid> in the
// program's temporary folder (the error log's: $TEMP, else $TMPDIR, else /tmp).
QString CarpetaRegistroVentanas();

}  // namespace plataforma
