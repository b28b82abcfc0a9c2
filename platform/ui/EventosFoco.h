// The focus events of the classic controls, written once: a control got the focus, and the user
// left it. Leaving means the focus went to another control of the program; a focus lost to a
// message box, a dialog or the window's deactivation (Qt's ActiveWindowFocusReason) or to the
// control's own drop-down list (PopupFocusReason) is no leave, because the user comes back to
// the same control without having left it.
#pragma once

#include <functional>

class QWidget;

namespace plataforma {

using ManejadorFoco = std::function<void()>;

// Each installs a handler that lives as the control's child; a control may hold several.
void InstaleEntrada(QWidget* control, ManejadorFoco manejador);
void InstaleSalida(QWidget* control, ManejadorFoco manejador);

}  // namespace plataforma
