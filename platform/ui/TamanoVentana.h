// How big a window opens, where, and how it grows: at its layout's size hint, whole within the
// room it has (the main window or the screen's free area, or the desktop of a child window),
// and larger when what it shows grows (a frame that appears, a grid whose columns widen). It never shrinks by itself, so a
// size the program or the user gave stays when it is large enough; nor is it made smaller than
// its contents need: a child window larger than its desktop stands out of it, and the desktop
// scrolls to it.
#pragma once

class QMdiArea;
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

// The program's main window opens over the screen's whole free area, so its screens have all
// the room there is; its desktop scrolls to a child window larger than what is left.
void AbraPrincipal(QWidget* principal, QMdiArea* escritorio);

}  // namespace plataforma
