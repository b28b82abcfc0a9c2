// Small behaviours of the classic controls that Qt spells differently.
#pragma once

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace plataforma {

// Locks a text box, the edit part of an editable combo box or a multi-line box against typing
// (the text can still be selected and copied). Answers false for any other control.
bool FijeSoloLectura(QWidget* control, bool soloLectura);

// A password box: every character shows as "*", whatever the style's own mark.
void FijeCajaClave(QLineEdit* caja);

// A multi-line comment box as the screens' other fields: Tab and Shift+Tab move to the next or
// previous field; Ctrl+Tab writes a tab into the text.
void FijeCajaComentario(QPlainTextEdit* caja);

// The most characters a text box or multi-line box takes; what would pass it is refused as it is
// typed or pasted, never cut later. False for any other control.
bool FijeLargoMaximo(QWidget* control, int largo);

// The width in pixels the list's items may scroll sideways over; 0 removes it.
void FijeExtensionHorizontal(QListWidget* lista, int pixeles);
int ExtensionHorizontal(const QListWidget* lista);

}  // namespace plataforma
