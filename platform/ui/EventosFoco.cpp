#include "platform/ui/EventosFoco.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace plataforma {
namespace {

class FiltroFoco : public QObject {
 public:
  FiltroFoco(QWidget* control, QEvent::Type tipo, ManejadorFoco manejador)
      : QObject(control), tipo_(tipo), manejador_(std::move(manejador)) {}

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == tipo_ && Cuenta(static_cast<QFocusEvent&>(*evento).reason()))
      manejador_();
    return false;
  }

 private:
  static bool Cuenta(Qt::FocusReason razon) {
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
  }
  QEvent::Type tipo_;
  ManejadorFoco manejador_;
};

void Instale(QWidget* control, QEvent::Type tipo, ManejadorFoco manejador) {
  if (control) control->installEventFilter(new FiltroFoco(control, tipo, std::move(manejador)));
}

}  // namespace

void InstaleEntrada(QWidget* control, ManejadorFoco manejador) {
  Instale(control, QEvent::FocusIn, std::move(manejador));
}

void InstaleSalida(QWidget* control, ManejadorFoco manejador) {
  Instale(control, QEvent::FocusOut, std::move(manejador));
}

}  // namespace plataforma
