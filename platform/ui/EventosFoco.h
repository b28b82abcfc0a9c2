// The focus events of the classic controls, written once: a control got the focus, the user is
// leaving it (a validated leave, which may refuse and keep the focus), and the user left it.
// Leaving means the focus went to another control of the same screen; a focus lost to a message
// box, a dialog or the window's deactivation (Qt's ActiveWindowFocusReason), to the control's
// own drop-down list (PopupFocusReason) or to another window of the desktop is no leave, because
// the user comes back to the same control without having left it. Nor is the screen going away
// (its exit key, its window's close button, the main window closing): a bad value in a box never
// keeps the user in the screen.
// A check skipped because the user turned to another window or to the screen's frame is
// remembered: it runs at the user's next move within the screen, and before any key of the screen
// acts.
// Before a key of a screen acts (a click on a button or a toolbar key, its shortcut, Enter on a
// dialog's default button), the box holding the focus is left as Tab would leave it; when its
// check refuses, the key does nothing. The keys whose job is to leave (exit, cancel, help) act
// without it.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace plataforma {

using ManejadorFoco = std::function<void()>;
// Answers whether the focus may go; false keeps it in the control.
using ValidacionFoco = std::function<bool()>;

// Each installs a handler that lives with the control; a control may hold several of each.
// On a leave the validated ones run first, in the order installed, then the plain ones; a
// refusal stops there, and neither the control nor the one that was to get the focus sees an
// entry or a leave.
void InstaleEntrada(QWidget* control, ManejadorFoco manejador);
void InstaleSalidaValidada(QWidget* control, ValidacionFoco validacion);
void InstaleSalida(QWidget* control, ManejadorFoco manejador);

// Leaves `control` for `hacia` as a Tab would (null, or a control that takes no focus: for
// nowhere), its leave handlers run here and now rather than from a queued keystroke. False when
// a check refused or a handler sent the focus back; the focus is then on `control`, and the
// caller stops there as a user would.
bool SalgaHacia(QWidget* control, QWidget* hacia);

// Leaves `control` as a Tab keystroke on it would, for the next control of the window that takes
// the focus by Tab, wherever the focus is now: a value picked from a list for the box counts as
// the user leaving it.
bool SalgaConTab(QWidget* control);

// The key closes or leaves without doing anything: its box's check would only keep the user.
// The toolbar keys "salir", "cancelar", "terminar" and "ayuda", the buttons captioned "Salir",
// "Cancelar", "Cerrar", "Terminar" or "Ayuda", and any key marked so.
bool EsTeclaDeSalida(const QObject* tecla);
// Marks a key as one that leaves; it takes no focus on a click, as a toolbar key.
void MarqueTeclaDeSalida(QWidget* tecla);

}  // namespace plataforma
