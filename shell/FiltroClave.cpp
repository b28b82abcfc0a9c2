#include "shell/FiltroClave.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "foundation/Sistemas.h"
#include "platform/ui/Mensajes.h"

FiltroClave::FiltroClave(QLineEdit* caja, std::function<void()> alEnter)
    : QObject(caja), alEnter_(std::move(alEnter)) {
  caja->installEventFilter(this);
}

bool FiltroClave::eventFilter(QObject*, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (alEnter_) alEnter_();
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
      return false;
    default:
      break;
  }
  const QString texto = tecla->text();
  if (texto.isEmpty()) return false;
  if (texto.size() == 1 && Sistemas::kAlfabetoPlano.contains(texto.toUpper())) return false;
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral(" Carácter Inválido "));
  return true;
}

namespace filtro_clave_cpp {
class VigiaFoco : public QObject {
 public:
  VigiaFoco(QLineEdit* caja, std::function<void()> alSalir)
      : QObject(caja), caja_(caja), alSalir_(std::move(alSalir)) {
    caja->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::FocusIn) {
      QTimer::singleShot(0, caja_, [c = caja_] { c->selectAll(); });
    } else if (evento->type() == QEvent::FocusOut) {
      caja_->setText(caja_->text().toUpper());
      if (alSalir_) alSalir_();
    }
    return false;
  }

 private:
  QLineEdit* caja_;
  std::function<void()> alSalir_;
};
}  // namespace filtro_clave_cpp

QObject* SeleccioneYMayusculas(QLineEdit* caja, std::function<void()> alSalir) {
  return new filtro_clave_cpp::VigiaFoco(caja, std::move(alSalir));
}
