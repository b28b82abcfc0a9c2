#include "platform/ui/TamanoVentana.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace plataforma {
namespace tamano_ventana_cpp {

// The size a window of the common office screen has when Qt knows no screen.
constexpr QSize kPantallaSupuesta(1280, 800);

// The frame the desktop draws around a top-level window, its title bar above all: as seen once
// shown, else as the style draws a title bar and its borders.
QSize Marco(const QWidget* ventana) {
  const QSize visto = ventana->frameGeometry().size() - ventana->size();
  if (visto.width() > 0 || visto.height() > 0) return visto;
  const int borde = ventana->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, ventana);
  return {2 * borde, ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventana) + 2 * borde};
}

// The room for the window's contents: a child window's desktop, else the screen's free area
// less the window's frame, so the title bar stays on the screen.
QSize Espacio(const QWidget* ventana) {
  if (const auto* marco = qobject_cast<const QMdiSubWindow*>(ventana); marco && marco->mdiArea())
    return marco->mdiArea()->viewport()->size();
  const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
  return (pantalla ? pantalla->availableGeometry().size() : kPantallaSupuesta) - Marco(ventana);
}

// The width a child window's title bar needs to show its title whole: the text (bold, as the
// styles draw the active title) plus what the bar's icon and buttons take.
int AnchoTitulo(const QMdiSubWindow* marco) {
  if (marco->windowTitle().isEmpty()) return 0;
  QFont letra = QApplication::font("QMdiSubWindowTitleBar");
  letra.setBold(true);
  QStyleOptionTitleBar opcion;
  opcion.initFrom(marco);
  opcion.text = marco->windowTitle();
  opcion.icon = marco->windowIcon();
  opcion.titleBarFlags = marco->windowFlags();
  opcion.rect = QRect(0, 0, 1000, marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opcion, marco));
  const QRect etiqueta = marco->style()->subControlRect(QStyle::CC_TitleBar, &opcion, QStyle::SC_TitleBarLabel, marco);
  return opcion.rect.width() - etiqueta.width() + QFontMetrics(letra).horizontalAdvance(opcion.text) + 8;
}

// The window's frame is not yet known before it is shown: the title bar's room is left apart.
QSize Deseado(const QWidget* ventana) {
  QSize hint = ventana->sizeHint().expandedTo(ventana->minimumSizeHint());
  if (const auto* marco = qobject_cast<const QMdiSubWindow*>(ventana))
    hint.setWidth(std::max(hint.width(), AnchoTitulo(marco)));
  const QSize actual = ventana->testAttribute(Qt::WA_Resized) || ventana->isVisible() ? ventana->size() : QSize();
  return hint.expandedTo(actual).boundedTo(Espacio(ventana));
}

class Crecimiento : public QObject {
 public:
  Crecimiento(QWidget* ventana, QWidget* contenido)
      : QObject(contenido), ventana_(ventana), ultimo_(ventana->sizeHint()) {
    setObjectName(QString::fromLatin1(kNombre));
    contenido->installEventFilter(this);
  }
  static constexpr const char* kNombre = "crecimientoVentana";

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // The layout answers the request after this filter: the new hint is read on the next turn.
    if (evento->type() == QEvent::LayoutRequest && !pendiente_) {
      pendiente_ = true;
      QTimer::singleShot(0, this, [this] {
        pendiente_ = false;
        if (ventana_) Crezca();
      });
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  // Only a hint that grew moves the window: a window the user made smaller stays so.
  void Crezca() {
    const QSize hint = ventana_->sizeHint();
    if (hint.width() > ultimo_.width() || hint.height() > ultimo_.height()) AjusteAlContenido(ventana_);
    ultimo_ = hint;
  }

  QPointer<QWidget> ventana_;
  QSize ultimo_;
  bool pendiente_ = false;
};

}  // namespace tamano_ventana_cpp

void AjusteAlContenido(QWidget* ventana) {
  if (!ventana) return;
  const QSize deseado = tamano_ventana_cpp::Deseado(ventana);
  if (deseado != ventana->size() && !ventana->isMaximized() && !ventana->isMinimized()) ventana->resize(deseado);
}

void CrezcaConContenido(QWidget* ventana, QWidget* contenido) {
  if (!ventana) return;
  QWidget* vigilado = contenido ? contenido : ventana;
  if (!vigilado->findChild<tamano_ventana_cpp::Crecimiento*>(QString::fromLatin1(tamano_ventana_cpp::Crecimiento::kNombre), Qt::FindDirectChildrenOnly))
    new tamano_ventana_cpp::Crecimiento(ventana, vigilado);
}

}  // namespace plataforma
