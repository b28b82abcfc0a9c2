// Key-press filters in the classic style: the handler sees the character code of each key the
// user types (8 backspace, 13 Enter, 27 Escape, printable characters as their code) and may set
// it to 0 to drop the key or to another code to replace it. Focus keys (Tab, Backtab) are not
// offered: they move the focus before any filter sees them, as the users know it.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace plataforma {

using ManejadorTecla = std::function<void(int& codigoTecla)>;

// The character code a key event stands for, or 0 when it stands for none.
int CodigoTecla(const QKeyEvent& evento);
// The key a character code is typed with, so that a replaced key reads as if typed.
int TeclaDeCodigo(int codigo);

class FiltroTeclas : public QObject {
  Q_OBJECT
 public:
  FiltroTeclas(QWidget* control, ManejadorTecla manejador);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  ManejadorTecla manejador_;
  bool reenviando_ = false;
};

// Installs a filter on the control (the filter lives as the control's child). A control may
// hold several; they run in the reverse order of installation, as Qt runs event filters.
FiltroTeclas* InstaleFiltroTeclas(QWidget* control, ManejadorTecla manejador);

}  // namespace plataforma
