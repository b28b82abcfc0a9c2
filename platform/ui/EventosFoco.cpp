#include "platform/ui/EventosFoco.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <vector>

// Qt's record of a widget being taken down; exported by QtWidgets, declared here as its header
// only names it as a friend.
Q_WIDGETS_EXPORT QWidgetData* qt_qwidget_data(QWidget* widget);

namespace plataforma {
namespace eventos_foco_cpp {

// While a refused leave puts the focus back, the focus events it causes are nobody's.
bool devolviendo = false;

class FiltroFoco : public QObject {
 public:
  friend bool plataforma::SalgaHacia(QWidget*, QWidget*);
  explicit FiltroFoco(QWidget* control) : QObject(control), control_(control), mostrado_(control->isVisible()) {
    setObjectName(kNombre);
  }

  static inline const QString kNombre = QStringLiteral("plataforma_eventos_foco");

  std::vector<ManejadorFoco> entradas, salidas;
  std::vector<ValidacionFoco> validaciones;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Show) mostrado_ = true;
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut) return false;
    if (devolviendo || !Cuenta(static_cast<QFocusEvent&>(*evento).reason())) return false;
    // A control taken down with the focus in it is not left by the user: its form, whose
    // members the handlers read, is already half gone.
    if (qt_qwidget_data(control_)->in_destructor) return false;
    if (tipo == QEvent::FocusOut && DejaLaPantalla()) return false;
    if (tipo == QEvent::FocusIn) {
      for (const auto& m : Copia(entradas)) m();
      return false;
    }
    // Two checks that each send the focus back to their own control would call each other
    // without end: a control already leaving does not leave again.
    if (saliendo_) return false;
    saliendo_ = true;
    QPointer<FiltroFoco> vivo = this;
    Salga();
    if (vivo) saliendo_ = false;
    return false;
  }

 private:
  // False when a check refused (the focus is back on the control).
  bool Salga() {
    QPointer<QWidget> control = control_;
    for (const auto& v : Copia(validaciones))
      if (!v()) {
        if (control) Devuelva(control);
        return false;
      }
    for (const auto& m : Copia(salidas)) m();
    return true;
  }

  // The user leaves the screen, not the box: the screen is going away (its exit key, its
  // window's close button, the main window closing), or the focus went to another
  // window or to the frame of the screen's own. Its box is not checked then, as no box is
  // checked when the user turns to another program; it is when the user moves within the screen.
  bool DejaLaPantalla() const {
    QWidget* pantalla = Pantalla(control_);
    if (mostrado_ && !pantalla->isVisible()) return true;
    QWidget* foco = QApplication::focusWidget();
    return foco && foco != pantalla && !pantalla->isAncestorOf(foco);
  }
  // The form a child window of the desktop holds, else the control's own window.
  static QWidget* Pantalla(QWidget* control) {
    QWidget* w = control;
    while (!w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
    return w;
  }
  static bool Cuenta(Qt::FocusReason razon) {
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
  }
  // A handler may install others; run the ones there were.
  template <typename T>
  static std::vector<T> Copia(const std::vector<T>& v) {
    return v;
  }
  // Qt gives the entry to the next control only while the focus is still its; taking it back
  // here means that control never had it.
  static void Devuelva(QWidget* control) {
    devolviendo = true;
    control->setFocus(Qt::OtherFocusReason);
    devolviendo = false;
  }

  QWidget* control_;
  bool saliendo_ = false;
  bool mostrado_;
};

FiltroFoco* Filtro(QWidget* control) {
  // One per control, so that the validated leaves run before the plain ones whatever the order
  // they were installed in.
  if (auto* f = control->findChild<QObject*>(FiltroFoco::kNombre, Qt::FindDirectChildrenOnly))
    return static_cast<FiltroFoco*>(f);
  auto* f = new FiltroFoco(control);
  control->installEventFilter(f);
  return f;
}

}  // namespace eventos_foco_cpp

bool SalgaHacia(QWidget* control, QWidget* hacia) {
  if (!control) return false;
  QPointer<QWidget> vigilado = control;
  // The focus leaves first, quietly, so that a handler that sends it back or elsewhere is seen.
  eventos_foco_cpp::devolviendo = true;
  control->clearFocus();
  eventos_foco_cpp::devolviendo = false;
  auto* f = control->findChild<eventos_foco_cpp::FiltroFoco*>(eventos_foco_cpp::FiltroFoco::kNombre, Qt::FindDirectChildrenOnly);
  if (f && !f->saliendo_) {
    f->saliendo_ = true;
    QPointer<eventos_foco_cpp::FiltroFoco> vivo = f;
    const bool paso = f->Salga();
    if (vivo) f->saliendo_ = false;
    if (!paso) return false;
  }
  if (!vigilado) return false;
  QWidget* ahora = vigilado->window()->focusWidget();
  if (ahora == vigilado) return false;
  if (!ahora && hacia) {
    eventos_foco_cpp::devolviendo = true;
    hacia->setFocus(Qt::TabFocusReason);
    eventos_foco_cpp::devolviendo = false;
  }
  return true;
}

bool SalgaConTab(QWidget* control) {
  if (!control) return false;
  QWidget* siguiente = control->nextInFocusChain();
  while (siguiente != control && !((siguiente->focusPolicy() & Qt::TabFocus) && siguiente->isEnabled() &&
                                   siguiente->isVisible() && siguiente->window() == control->window()))
    siguiente = siguiente->nextInFocusChain();
  return SalgaHacia(control, siguiente == control ? nullptr : siguiente);
}

void InstaleEntrada(QWidget* control, ManejadorFoco manejador) {
  if (control) eventos_foco_cpp::Filtro(control)->entradas.push_back(std::move(manejador));
}

void InstaleSalidaValidada(QWidget* control, ValidacionFoco validacion) {
  if (control) eventos_foco_cpp::Filtro(control)->validaciones.push_back(std::move(validacion));
}

void InstaleSalida(QWidget* control, ManejadorFoco manejador) {
  if (control) eventos_foco_cpp::Filtro(control)->salidas.push_back(std::move(manejador));
}

}  // namespace plataforma
