#include "platform/ui/EventosFoco.h"

#include "platform/ui/Mensajes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <utility>
#include <vector>

// Qt's record of a widget being taken down; exported by QtWidgets, declared here as its header
// only names it as a friend.
Q_WIDGETS_EXPORT QWidgetData* qt_qwidget_data(QWidget* widget);

namespace plataforma {
namespace eventos_foco_cpp {

// While a refused leave puts the focus back, the focus events it causes are nobody's.
bool devolviendo = false;
// The control a click was giving the focus to when a check refused: that click does nothing.
// It holds until the user's next click or key; `soltadas` counts the clicks ended, so that a
// press tells its own refusal from an older one.
QPointer<QWidget> rehusadoHacia;
int soltadas = 0, soltadasAlRehusar = -1;

// The key a click was giving the focus to when the leave it caused showed a box: the box took the
// user's release, so that click is done for the user once its press comes.
QPointer<QWidget> clicTrasCaja;

void Rehuse(QWidget* hacia) {
  rehusadoHacia = hacia;
  soltadasAlRehusar = soltadas;
}

const char kMarcaSalida[] = "plataforma_tecla_salida";

// The form a child window of the desktop holds, else the control's own window.
QWidget* Pantalla(QWidget* control) {
  QWidget* w = control;
  while (!w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
  return w;
}

bool Cuenta(Qt::FocusReason razon) { return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason; }

// Qt gives the entry to the next control only while the focus is still its; taking it back
// here means that control never had it.
void Devuelva(QWidget* control) {
  devolviendo = true;
  control->setFocus(Qt::OtherFocusReason);
  devolviendo = false;
}

void InstaleFiltroDeTeclas();

class FiltroFoco : public QObject {
 public:
  friend bool plataforma::SalgaHacia(QWidget*, QWidget*);
  explicit FiltroFoco(QWidget* control) : QObject(control), control_(control), mostrado_(control->isVisible()) {
    setObjectName(kNombre);
  }

  static inline const QString kNombre = QStringLiteral("plataforma_eventos_foco");

  std::vector<ManejadorFoco> entradas, salidas;
  std::vector<ValidacionFoco> validaciones;

  QWidget* Control() const { return control_; }

  // Runs the leave that was skipped, the focus being elsewhere; false when a check refused or a
  // handler sent the focus back (it is then on the control).
  bool SalgaAhora() {
    if (saliendo_) return true;
    saliendo_ = true;
    QPointer<FiltroFoco> vivo = this;
    QPointer<QWidget> control = control_;
    const bool paso = Salga();
    if (vivo) saliendo_ = false;
    return paso && control && QApplication::focusWidget() != control;
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Show) mostrado_ = true;
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut) return false;
    const Qt::FocusReason razon = static_cast<QFocusEvent&>(*evento).reason();
    if (devolviendo || !Cuenta(razon)) return false;
    // A control taken down with the focus in it is not left by the user: its form, whose
    // members the handlers read, is already half gone.
    if (qt_qwidget_data(control_)->in_destructor) return false;
    if (tipo == QEvent::FocusIn) {
      for (const auto& m : Copia(entradas)) m();
      return false;
    }
    if (SeCierra()) return false;
    // The desktop, activating the screen the user clicked back into, hands the focus on to the
    // control clicked after the box's owed check refused it: the same refused click.
    if (razon == Qt::OtherFocusReason && rehusadoHacia && QApplication::focusWidget() == rehusadoHacia)
      return Devuelva(control_), false;
    if (DejaLaPantalla(razon)) return Recuerde(), false;
    // Two checks that each send the focus back to their own control would call each other
    // without end: a control already leaving does not leave again.
    if (saliendo_) return false;
    saliendo_ = true;
    QPointer<FiltroFoco> vivo = this;
    QPointer<QWidget> control = control_;
    QPointer<QWidget> hacia = QApplication::focusWidget();
    const int cajas = CajasMostradas();
    const bool paso = Salga();
    if (vivo) saliendo_ = false;
    if (razon == Qt::MouseFocusReason && (!paso || (control && QApplication::focusWidget() == control)))
      Rehuse(hacia);
    else if (razon == Qt::MouseFocusReason && CajasMostradas() != cajas)
      clicTrasCaja = hacia;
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

  // The screen is going away: its exit key, its window's close button, the main window closing.
  bool SeCierra() const { return mostrado_ && !Pantalla(control_)->isVisible(); }
  // The user leaves the screen, not the box: the focus went to another window, to the frame of
  // the screen's own, or to a key whose job is to leave, or the desktop took it from the box as
  // another of its windows became the active one. Its box is not checked then, as no box is
  // checked when the user turns to another program; it is when the user moves within the screen.
  bool DejaLaPantalla(Qt::FocusReason razon) const {
    QWidget* pantalla = Pantalla(control_);
    QWidget* foco = QApplication::focusWidget();
    if (!foco) {
      // The desktop clears the focus of the window it deactivates.
      auto* marco = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
      return razon == Qt::OtherFocusReason && marco && !(marco->windowState() & Qt::WindowActive);
    }
    return (foco != pantalla && !pantalla->isAncestorOf(foco)) || EsTeclaDeSalida(foco);
  }
  void Recuerde();

  // A handler may install others; run the ones there were.
  template <typename T>
  static std::vector<T> Copia(const std::vector<T>& v) {
    return v;
  }

  QWidget* control_;
  bool saliendo_ = false;
  bool mostrado_;
};

// The controls whose leave was skipped because the user left their screen, one a screen.
std::vector<QPointer<FiltroFoco>> pendientes;

void FiltroFoco::Recuerde() {
  if (validaciones.empty() && salidas.empty()) return;
  QWidget* pantalla = Pantalla(control_);
  std::erase_if(pendientes, [pantalla](const QPointer<FiltroFoco>& f) { return !f || Pantalla(f->Control()) == pantalla; });
  pendientes.emplace_back(this);
}

// Takes out the control of `pantalla` whose leave is owed, if any.
FiltroFoco* TomePendiente(QWidget* pantalla) {
  for (auto it = pendientes.begin(); it != pendientes.end(); ++it)
    if (*it && Pantalla((*it)->Control()) == pantalla) {
      FiltroFoco* f = *it;
      pendientes.erase(it);
      return f;
    }
  return nullptr;
}

// The owed leave of the screen, run now; false when it refused (the focus is then on its box).
bool SalgaPendiente(QWidget* pantalla) {
  std::erase_if(pendientes, [](const QPointer<FiltroFoco>& f) { return !f; });
  FiltroFoco* f = TomePendiente(pantalla);
  if (!f || !f->Control()->isVisible() || !f->Control()->isEnabled()) return true;
  QPointer<QWidget> control = f->Control();
  // The focus a handler sends back to its box, the user away from it, is no entry of the user's.
  devolviendo = true;
  const bool paso = f->SalgaAhora();
  devolviendo = false;
  if (paso) return true;
  if (control && QApplication::focusWidget() != control) Devuelva(control);
  return false;
}

FiltroFoco* FiltroDe(QWidget* control) {
  return control ? control->findChild<FiltroFoco*>(FiltroFoco::kNombre, Qt::FindDirectChildrenOnly) : nullptr;
}

// The control whose handlers the focus widget stands for: itself, or the list or spin box whose
// editing box it is.
QWidget* ControlConFoco(QWidget* foco) {
  if (!foco) return nullptr;
  if (FiltroDe(foco)) return foco;
  QWidget* padre = foco->parentWidget();
  if (padre && (qobject_cast<QComboBox*>(padre) || qobject_cast<QAbstractSpinBox*>(padre)) && FiltroDe(padre))
    return padre;
  return nullptr;
}

// Before `tecla` acts: the box holding the focus in its screen is left (towards the key when the
// key takes the focus, else as Tab would leave it), then the leave its screen owes runs. False
// when a check refused: the key does nothing.
bool AntesDeTecla(QWidget* tecla, bool dejaLaCaja) {
  if (!tecla || EsTeclaDeSalida(tecla)) return true;
  QWidget* pantalla = Pantalla(tecla);
  QWidget* control = ControlConFoco(QApplication::focusWidget());
  if (dejaLaCaja && control && control != tecla && Pantalla(control) == pantalla) {
    const bool paso = (tecla->focusPolicy() & Qt::ClickFocus) ? SalgaHacia(control, tecla) : SalgaConTab(control);
    if (!paso) return false;
  }
  return SalgaPendiente(pantalla);
}

// The button a dialog clicks on Enter, when it has one.
QPushButton* BotonPorDefecto(QWidget* pantalla) {
  if (!qobject_cast<QDialog*>(pantalla)) return nullptr;
  for (QPushButton* b : pantalla->findChildren<QPushButton*>())
    if (b->isDefault() && b->isVisible()) return b->isEnabled() ? b : nullptr;
  return nullptr;
}

bool EsEnter(const QKeyEvent& tecla) {
  return (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
         (tecla.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches, for the whole program, the moves and keys that must first settle a box: the focus
// coming into a screen that owes a leave, a click on a key, a key's shortcut, Enter on a dialog.
class FiltroDeTeclas : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::FocusIn:
        return objeto->isWidgetType() && Entra(static_cast<QWidget*>(objeto), static_cast<QFocusEvent&>(*evento).reason());
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        // The focus a click gives is given before the click reaches anyone: a refusal since the
        // last click ended was this click's.
        const bool deEsta = rehusadoHacia && soltadasAlRehusar == soltadas;
        if (!deEsta) rehusadoHacia = nullptr;
        const QPointer<QWidget> trasCaja = std::exchange(clicTrasCaja, nullptr);
        auto* tecla = qobject_cast<QAbstractButton*>(objeto);
        if (!tecla || static_cast<QMouseEvent&>(*evento).button() != Qt::LeftButton || !tecla->isEnabled()) return false;
        if (tecla == trasCaja && evento->type() == QEvent::MouseButtonPress) {
          tecla->click();
          return true;
        }
        if (EsTeclaDeSalida(tecla)) return false;
        return (deEsta && rehusadoHacia == tecla) || !AntesDeTecla(tecla, !(tecla->focusPolicy() & Qt::ClickFocus));
      }
      case QEvent::MouseButtonRelease: {
        if (objeto->isWidgetType()) ++soltadas;
        return false;
      }
      case QEvent::Shortcut: {
        auto* tecla = qobject_cast<QAbstractButton*>(objeto);
        return tecla && !AntesDeTecla(tecla, true);
      }
      case QEvent::KeyPress: {
        rehusadoHacia = nullptr;
        auto* foco = qobject_cast<QWidget*>(objeto);
        if (!foco || foco != QApplication::focusWidget() || !EsEnter(static_cast<QKeyEvent&>(*evento))) return false;
        QPushButton* boton = BotonPorDefecto(Pantalla(foco));
        return boton && boton != foco && !AntesDeTecla(boton, true);
      }
      default:
        return false;
    }
  }

 private:
  // The focus comes to `w`: the leave its screen owes runs first, unless the user came back to
  // that very box or to a key that leaves; refused, `w` never had the focus.
  static bool Entra(QWidget* w, Qt::FocusReason razon) {
    if (pendientes.empty() || devolviendo || !Cuenta(razon)) return false;
    QWidget* pantalla = Pantalla(w);
    for (auto it = pendientes.begin(); it != pendientes.end(); ++it)
      if (*it && Pantalla((*it)->Control()) == pantalla && (*it)->Control() == w) {
        pendientes.erase(it);
        return false;
      }
    if (EsTeclaDeSalida(w) || SalgaPendiente(pantalla)) return false;
    if (razon == Qt::MouseFocusReason) Rehuse(w);
    return true;
  }
};

void InstaleFiltroDeTeclas() {
  static QPointer<QCoreApplication> instalado;
  if (!qApp || instalado == qApp) return;
  instalado = qApp;
  qApp->installEventFilter(new FiltroDeTeclas(qApp));  // gone with its application
}

FiltroFoco* Filtro(QWidget* control) {
  // One per control, so that the validated leaves run before the plain ones whatever the order
  // they were installed in.
  if (FiltroFoco* f = FiltroDe(control)) return f;
  auto* f = new FiltroFoco(control);
  control->installEventFilter(f);
  InstaleFiltroDeTeclas();
  return f;
}

bool EsSalidaPorNombre(const QString& nombre, std::initializer_list<const char*> nombres) {
  const QString limpio = QString(nombre).remove(QLatin1Char('&')).trimmed();
  for (const char* n : nombres)
    if (limpio.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace eventos_foco_cpp

bool SalgaHacia(QWidget* control, QWidget* hacia) {
  if (!control) return false;
  QPointer<QWidget> vigilado = control;
  // The focus leaves first, quietly, so that a handler that sends it back or elsewhere is seen.
  eventos_foco_cpp::devolviendo = true;
  control->clearFocus();
  eventos_foco_cpp::devolviendo = false;
  auto* f = eventos_foco_cpp::FiltroDe(control);
  if (f && !f->SalgaAhora()) {
    if (vigilado && vigilado->window()->focusWidget() != vigilado) eventos_foco_cpp::Devuelva(vigilado);
    return false;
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
  // Tab stays within the screen: the next control of another child window is no move of the user's.
  QWidget* pantalla = eventos_foco_cpp::Pantalla(control);
  QWidget* siguiente = control->nextInFocusChain();
  while (siguiente != control && !((siguiente->focusPolicy() & Qt::TabFocus) && siguiente->isEnabled() &&
                                   siguiente->isVisible() && pantalla->isAncestorOf(siguiente)))
    siguiente = siguiente->nextInFocusChain();
  return SalgaHacia(control, siguiente == control ? nullptr : siguiente);
}

bool EsTeclaDeSalida(const QObject* tecla) {
  using eventos_foco_cpp::EsSalidaPorNombre;
  if (!tecla) return false;
  if (tecla->property(eventos_foco_cpp::kMarcaSalida).toBool()) return true;
  if (auto* b = qobject_cast<const QToolButton*>(tecla); b && b->defaultAction())
    return EsTeclaDeSalida(b->defaultAction());
  if (qobject_cast<const QAction*>(tecla))
    return EsSalidaPorNombre(tecla->objectName(), {"salir", "cancelar", "terminar", "ayuda"});
  if (auto* b = qobject_cast<const QPushButton*>(tecla))
    return EsSalidaPorNombre(b->text(), {"Salir", "Cancelar", "Cerrar", "Terminar", "Ayuda"});
  return false;
}

void MarqueTeclaDeSalida(QWidget* tecla) {
  if (!tecla) return;
  tecla->setProperty(eventos_foco_cpp::kMarcaSalida, true);
  if (tecla->focusPolicy() != Qt::NoFocus) tecla->setFocusPolicy(Qt::TabFocus);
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
