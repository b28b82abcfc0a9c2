#include "platform/ui/Activacion.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace plataforma {
namespace activacion_cpp {

class FiltroActivacion : public QObject {
 public:
  FiltroActivacion(QWidget* pantalla, std::function<void()> alActivarse)
      : QObject(pantalla), pantalla_(pantalla), alActivarse_(std::move(alActivarse)) {
    pantalla->installEventFilter(this);
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != pantalla_) return false;
    if (evento->type() == QEvent::Show) Siga();
    // A screen of its own: its window's activation; inside the desktop the child window tells.
    if (evento->type() == QEvent::WindowActivate && pantalla_->isWindow()) Avise();
    return false;
  }

 private:
  // The first show inside a child window: follow it, and count an activation already made.
  void Siga() {
    auto* marco = qobject_cast<QMdiSubWindow*>(pantalla_->parentWidget());
    if (!marco || marco == marco_) return;
    marco_ = marco;
    connect(marco, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
      if (!(antes & Qt::WindowActive) && (ahora & Qt::WindowActive)) Avise();
    });
    if (marco->windowState() & Qt::WindowActive) Avise();
  }
  // Queued: a handler may close the screen, which it may not do inside the show or the change.
  void Avise() {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (pantalla_ && !pantalla_->isHidden()) alActivarse_();
        },
        Qt::QueuedConnection);
  }

  QPointer<QWidget> pantalla_;
  QMdiSubWindow* marco_ = nullptr;
  std::function<void()> alActivarse_;
};

}  // namespace activacion_cpp

void InstaleActivacion(QWidget* pantalla, std::function<void()> alActivarse) {
  new activacion_cpp::FiltroActivacion(pantalla, std::move(alActivarse));
}

}  // namespace plataforma
