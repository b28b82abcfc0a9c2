// Small behaviours of the classic controls that Qt spells differently.
#pragma once

class QLineEdit;
class QListWidget;
class QPushButton;
class QString;
class QPlainTextEdit;
class QWidget;

namespace plataforma {

struct FormatoVisual;

// Locks a text box, the edit part of an editable combo box or a multi-line box against typing
// (the text can still be selected and copied). Answers false for any other control.
bool FijeSoloLectura(QWidget* control, bool soloLectura);

// A password box: every character shows as "*", whatever the style's own mark.
void FijeCajaClave(QLineEdit* caja);

// A multi-line comment box as the screens' other fields: Tab and Shift+Tab move to the next or
// previous field; Ctrl+Tab writes a tab into the text.
void FijeCajaComentario(QPlainTextEdit* caja);

// The most characters a text box or multi-line box takes; what would pass it is left out as it comes
// in, typed, pasted, dropped, undone or redone, never cut later. A multi-line box beeps for what it
// leaves out. False for any other control.
bool FijeLargoMaximo(QWidget* control, int largo);
// The most characters the user can type into the control: a text box's (its mask's length with a
// mask), an editable combo box's, a multi-line box's as set above (the int's largest without one);
// -1 for a control that takes no typed text.
int LargoMaximo(const QWidget* control);

// The box shows its text from the first character, as a classic text box shows what the program
// writes into it. Every one-line box of the program gets this on its own: from its first showing,
// each text the program writes shows its start; what the user types keeps its cursor (the box has
// the focus and is not read-only), and so does a text the program selected. A read-only box takes
// the focus by a click only, so that Tab and a window's first focus go to the boxes the user types
// in.
void MuestreInicio(QLineEdit* caja);

// The box is never narrower than `muestra` needs to show whole (a date, each name it may hold); a
// wider minimum the box already has stays.
void FijeAnchoPara(QLineEdit* caja, const QString& muestra);

// The box takes no number of more decimals than `formato` shows: what would make one is left out as
// it comes in, typed or pasted (the program's own texts are its own).
void LimiteDecimales(QLineEdit* caja, const FormatoVisual& formato);

// A window shown with the cursor in a read-only box (a child window of a desktop gives the focus to
// its first control that takes any) has it moved to the first control the user types in.
void EnfoquePrimeraEntrada(QWidget* ventana);

// A button that only fills the rest of a row of keys: it takes no click and no focus and is drawn
// as the panel it fills.
QPushButton* CreeRelleno(QWidget* padre, const char* nombre);

// The width in pixels the list's items may scroll sideways over; 0 removes it.
void FijeExtensionHorizontal(QListWidget* lista, int pixeles);
int ExtensionHorizontal(const QListWidget* lista);

}  // namespace plataforma
