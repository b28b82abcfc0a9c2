// How big a window opens, where, and how it grows: at its layout's size hint, whole within the
// room it has (the main window or the screen's free area, or the desktop of a child window),
// and larger when what it shows grows (a frame that appears, a grid whose columns widen). It never shrinks by itself, so a
// size the program or the user gave stays when it is large enough.
#pragma once

class QWidget;

namespace plataforma {

// Resizes `ventana` (a top-level window or dialog, or the child window of a desktop) to hold
// its contents' size hint and its title, within its room, and moves it in where it would stand
// out of that room. A top-level window not yet shown and not placed by the program opens
// centred on the main window.
void AjusteAlContenido(QWidget* ventana);

// From now on `ventana` grows as its contents (`contenido`: the widget inside a child window;
// the window itself when null) ask for more room. The link ends with either of them.
void CrezcaConContenido(QWidget* ventana, QWidget* contenido = nullptr);

}  // namespace plataforma
