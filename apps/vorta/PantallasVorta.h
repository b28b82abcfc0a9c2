// The screens VORTA's menu opens: each screen registers its opener here, one line a screen
// (shell/AbridoresMenu.h shows the forms of the line). An item without a line stays disabled.
#pragma once

namespace PantallasVorta {

// Before the main window loads, since its rights step reads the openers.
void Registre();

}  // namespace PantallasVorta
