// The screens SELKA's menu opens: each registers its opener here, one line a screen
// (shell/AbridoresMenu.h shows the forms of the line). An item without a line stays disabled.
#pragma once

namespace PantallasSelka {

// Before the main window loads, since its rights step reads the openers.
void Registre();

}  // namespace PantallasSelka
