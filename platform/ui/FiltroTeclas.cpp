#include "platform/ui/FiltroTeclas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace plataforma {
namespace filtro_teclas_cpp {

constexpr int kRetroceso = 8, kEnter = 13, kEscape = 27;

}  // namespace filtro_teclas_cpp

int TeclaDeCodigo(int codigo) {
  switch (codigo) {
    case filtro_teclas_cpp::kRetroceso: return Qt::Key_Backspace;
    case filtro_teclas_cpp::kEnter: return Qt::Key_Return;
    case filtro_teclas_cpp::kEscape: return Qt::Key_Escape;
    default: break;
  }
  const QChar c(codigo);
  return c.isLetter() ? QChar(c.toUpper()).unicode() : codigo;
}

int CodigoTecla(const QKeyEvent& evento) {
  switch (evento.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    case Qt::Key_Backspace: return filtro_teclas_cpp::kRetroceso;
    case Qt::Key_Return:
    case Qt::Key_Enter: return filtro_teclas_cpp::kEnter;
    case Qt::Key_Escape: return filtro_teclas_cpp::kEscape;
    default: break;
  }
  const QString texto = evento.text();
  if (texto.size() != 1 || evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  const QChar c = texto.at(0);
  return c.isPrint() ? c.unicode() : 0;
}

FiltroTeclas::FiltroTeclas(QWidget* control, ManejadorTecla manejador)
    : QObject(control), manejador_(std::move(manejador)) {
  control->installEventFilter(this);
}

bool FiltroTeclas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress || reenviando_) return false;
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const int original = CodigoTecla(*tecla);
  if (original == 0) return false;
  int codigo = original;
  manejador_(codigo);
  if (codigo == original) return false;
  if (codigo == 0) return true;
  // The replacement reaches the control as a typed key would, past this filter only.
  QKeyEvent sustituta(QEvent::KeyPress, TeclaDeCodigo(codigo), Qt::NoModifier,
                      QString(QChar(codigo)));
  reenviando_ = true;
  QCoreApplication::sendEvent(objeto, &sustituta);
  reenviando_ = false;
  return true;
}

FiltroTeclas* InstaleFiltroTeclas(QWidget* control, ManejadorTecla manejador) {
  return new FiltroTeclas(control, std::move(manejador));
}

}  // namespace plataforma
