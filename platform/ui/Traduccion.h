// Qt's own texts in Spanish: the standard buttons and labels of its file, printer and font
// dialogs, from Qt's translation of its base module (Debian qt6-translations-l10n). The
// programs' message boxes name their buttons themselves (Mensajes), so they read the same
// without it.
#pragma once

namespace plataforma {

// Installs the translation once; false when it is not on this machine.
bool InstaleTraduccionQt();

}  // namespace plataforma
