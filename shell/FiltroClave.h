// The key filter of the password boxes: a key whose upper-case form is outside the password
// alphabet is refused with a beep and " Carácter Inválido "; backspace and the keys that move
// the focus always pass. Enter is handed to the form's own handler.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

class FiltroClave : public QObject {
 public:
  FiltroClave(QLineEdit* caja, std::function<void()> alEnter);
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::function<void()> alEnter_;
};

// Selects the whole text of a box whenever it gets the focus, and upper-cases it when it loses
// the focus, then runs `alSalir` (may be empty). Answers the watcher: a dialog whose `alSalir`
// calls into it deletes the watcher in its destructor, because the box loses the focus once more
// while the dialog's base class hides it, when the dialog's own part is gone.
QObject* SeleccioneYMayusculas(QLineEdit* caja, std::function<void()> alSalir = {});
