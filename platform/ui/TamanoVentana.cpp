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
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace plataforma {
namespace tamano_ventana_cpp {

// The size a window of the common office screen has when Qt knows no screen.
constexpr QSize kPantallaSupuesta(1280, 800);

// The frame a top-level window was first sized with, kept so that once shown it keeps the room
// it opened in.
constexpr const char* kMarcoDeApertura = "marcoDeApertura";

// The frame the desktop draws around a top-level window, its title bar above all: as seen once
// shown, else as the style draws a title bar and its borders. Once the window was sized, the
// frame it was first sized with, or the one seen where that is larger: the frame seen once shown
// may be narrower than the style's it opened with.
QSize Marco(const QWidget* ventana) {
  const QSize visto = ventana->frameGeometry().size() - ventana->size();
  if (const QVariant apertura = ventana->property(kMarcoDeApertura); apertura.isValid())
    return apertura.toSize().expandedTo(visto);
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

// The width a title bar needs to show the window's title whole: the text (bold, as the styles
// draw the active title) plus what the bar's icon and buttons take. A top-level window's bar is
// the desktop's, whose font and keys are not known: a quarter more text and room for an icon and
// five keys.
int AnchoTitulo(const QWidget* ventana) {
  if (ventana->windowTitle().isEmpty()) return 0;
  QFont letra = QApplication::font("QMdiSubWindowTitleBar");
  letra.setBold(true);
  const int texto = QFontMetrics(letra).horizontalAdvance(ventana->windowTitle());
  const int alto = ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventana);
  if (ventana->isWindow()) return texto * 5 / 4 + 6 * alto;
  QStyleOptionTitleBar opcion;
  opcion.initFrom(ventana);
  opcion.text = ventana->windowTitle();
  opcion.icon = ventana->windowIcon();
  opcion.titleBarFlags = ventana->windowFlags();
  opcion.rect = QRect(0, 0, 1000, alto);
  const QRect etiqueta = ventana->style()->subControlRect(QStyle::CC_TitleBar, &opcion, QStyle::SC_TitleBarLabel, ventana);
  return opcion.rect.width() - etiqueta.width() + texto + 8;
}

// The window's frame is not yet known before it is shown: the title bar's room is left apart.
QSize Deseado(const QWidget* ventana) {
  QSize hint = ventana->sizeHint().expandedTo(ventana->minimumSizeHint());
  if (ventana->isWindow() || qobject_cast<const QMdiSubWindow*>(ventana))
    hint.setWidth(std::max(hint.width(), AnchoTitulo(ventana) - (ventana->isWindow() ? Marco(ventana).width() : 0)));
  const QSize actual = ventana->testAttribute(Qt::WA_Resized) || ventana->isVisible() ? ventana->size() : QSize();
  return hint.expandedTo(actual).boundedTo(Espacio(ventana)).expandedTo(ventana->minimumSizeHint());
}

// The screen's free area, where a top-level window opens.
QRect Libre(const QWidget* ventana) {
  const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
  return pantalla ? pantalla->availableGeometry() : QRect(QPoint(0, 0), kPantallaSupuesta);
}

// The program's main window: the visible top-level window that holds a desktop.
const QWidget* Principal(const QWidget* salvo) {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != salvo && w->isVisible() && w->findChild<QMdiArea*>()) return w;
  return nullptr;
}

// Where a top-level window opens whole: over the main window when it fits there, else on the
// screen's free area.
QRect AreaLibre(const QWidget* ventana, QSize tamano) {
  const QRect libre = Libre(ventana);
  const QWidget* principal = Principal(ventana);
  const QRect sobre = principal ? principal->frameGeometry() & libre : QRect();
  return sobre.width() >= tamano.width() && sobre.height() >= tamano.height() ? sobre : libre;
}

// `lugar` moved the least that puts a rectangle of `tamano` whole inside `area` (its top left
// corner kept when it cannot fit).
QPoint Dentro(QPoint lugar, QSize tamano, const QRect& area) {
  return {std::max(area.left(), std::min(lugar.x(), area.left() + area.width() - tamano.width())),
          std::max(area.top(), std::min(lugar.y(), area.top() + area.height() - tamano.height()))};
}

// A child window moves in where it would stand out of its desktop. A top-level window not yet
// shown opens centred on the main window unless the program placed it; either way whole.
void Coloque(QWidget* ventana) {
  if (const auto* marco = qobject_cast<const QMdiSubWindow*>(ventana)) {
    if (marco->mdiArea()) ventana->move(Dentro(ventana->pos(), ventana->size(), marco->mdiArea()->viewport()->rect()));
    return;
  }
  if (!ventana->isWindow()) return;
  const QSize tamano = ventana->size() + Marco(ventana);
  const QRect area = AreaLibre(ventana, tamano);
  const bool puesta = ventana->isVisible() || ventana->testAttribute(Qt::WA_Moved);
  const QPoint lugar = puesta ? ventana->pos() : area.center() - QPoint(tamano.width(), tamano.height()) / 2;
  if (!puesta || lugar != Dentro(lugar, tamano, area)) ventana->move(Dentro(lugar, tamano, area));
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
  if (ventana->isWindow() && !ventana->property(tamano_ventana_cpp::kMarcoDeApertura).isValid())
    ventana->setProperty(tamano_ventana_cpp::kMarcoDeApertura, tamano_ventana_cpp::Marco(ventana));
  const QSize deseado = tamano_ventana_cpp::Deseado(ventana);
  if (ventana->isMaximized() || ventana->isMinimized()) return;
  if (deseado != ventana->size()) ventana->resize(deseado);
  tamano_ventana_cpp::Coloque(ventana);
}

void AbraPrincipal(QWidget* principal, QMdiArea* escritorio) {
  escritorio->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  escritorio->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QRect libre = tamano_ventana_cpp::Libre(principal);
  principal->resize(libre.size() - tamano_ventana_cpp::Marco(principal));
  principal->move(libre.topLeft());
}

void CrezcaConContenido(QWidget* ventana, QWidget* contenido) {
  if (!ventana) return;
  QWidget* vigilado = contenido ? contenido : ventana;
  if (!vigilado->findChild<tamano_ventana_cpp::Crecimiento*>(QString::fromLatin1(tamano_ventana_cpp::Crecimiento::kNombre), Qt::FindDirectChildrenOnly))
    new tamano_ventana_cpp::Crecimiento(ventana, vigilado);
}

}  // namespace plataforma
