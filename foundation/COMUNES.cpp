#include "foundation/COMUNES.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <cmath>

#include "foundation/ModUtil_Controles.h"
#include "platform/ui/Puntero.h"

namespace COMUNES {

double gFactorX = 1;
double gFactorY = 1;
bool gSinEscala = true;
QWidget* gForma = nullptr;

namespace comunes_cpp {

constexpr double kAnchoDisenoTwips = 12000, kAltoDisenoTwips = 9000;

QPointer<QWidget>& FormaGuardada() {
  static QPointer<QWidget> forma;
  return forma;
}

void Recuerde(QWidget* forma) {
  FormaGuardada() = forma;
  gForma = forma;
}

int X(int v) { return static_cast<int>(std::lround(v * gFactorX)); }
int Y(int v) { return static_cast<int>(std::lround(v * gFactorY)); }

void EscaleLetra(QWidget* control, double factor) {
  QFont letra = control->font();
  if (letra.pointSizeF() > 0) letra.setPointSizeF(letra.pointSizeF() * factor);
  control->setFont(letra);
}

bool EsLinea(const QWidget* control) {
  const auto* marco = qobject_cast<const QFrame*>(control);
  return marco && (marco->frameShape() == QFrame::HLine || marco->frameShape() == QFrame::VLine);
}

// Picture boxes: a label that shows an image.
bool EsImagen(const QWidget* control) {
  const auto* etiqueta = qobject_cast<const QLabel*>(control);
  return etiqueta && !etiqueta->pixmap().isNull();
}

// Toolbars, status bars and the other common controls keep their place.
bool SeDejaIgual(const QWidget* control) {
  return qobject_cast<const QToolBar*>(control) || qobject_cast<const QStatusBar*>(control) ||
         qobject_cast<const QProgressBar*>(control) || qobject_cast<const QTabWidget*>(control) ||
         (qobject_cast<const QAbstractItemView*>(control) && !control->inherits("QListWidget"));
}

// Containers whose own controls are scaled too.
bool EsContenedor(const QWidget* control) {
  return qobject_cast<const QGroupBox*>(control) ||
         QLatin1String(control->metaObject()->className()) == QLatin1String("QWidget") ||
         QLatin1String(control->metaObject()->className()) == QLatin1String("QFrame");
}

void CentreEnPantalla(QWidget* control) {
  const QWidget* forma = control->parentWidget();
  if (!forma) return;
  control->move((forma->width() - control->width()) / 2, (forma->height() - control->height()) / 2);
}

void AjusteDescendientes(QWidget* padre) {
  for (QWidget* hijo : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (hijo->isWindow()) continue;
    AjusteControl(hijo);
    if (EsContenedor(hijo)) AjusteDescendientes(hijo);
  }
}

QSize& TamanoFijado() {
  static QSize tamano;
  return tamano;
}

}  // namespace comunes_cpp

QSize TamanoPantalla() {
  if (!comunes_cpp::TamanoFijado().isEmpty()) return comunes_cpp::TamanoFijado();
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  return pantalla ? pantalla->geometry().size() : QSize(800, 600);
}

void FijeTamanoPantalla(const QSize& pixeles) { comunes_cpp::TamanoFijado() = pixeles; }

void CalculeFactores() {
  const QSize tamano = TamanoPantalla();
  gFactorX = tamano.width() * kTwipsPorPixel / comunes_cpp::kAnchoDisenoTwips;
  gFactorY = tamano.height() * kTwipsPorPixel / comunes_cpp::kAltoDisenoTwips;
  gSinEscala = gFactorX == 1 && gFactorY == 1;
}

void AjusteControl(QWidget* control) {
  const QRect g = control->geometry();
  if (comunes_cpp::SeDejaIgual(control)) return;
  if (comunes_cpp::EsImagen(control)) {
    comunes_cpp::CentreEnPantalla(control);
    return;
  }
  if (comunes_cpp::EsLinea(control)) {
    auto* linea = static_cast<QFrame*>(control);
    linea->setLineWidth(std::max(comunes_cpp::Y(linea->lineWidth()), 1));
    control->setGeometry(comunes_cpp::X(g.x()), comunes_cpp::Y(g.y()), comunes_cpp::X(g.width()), comunes_cpp::Y(g.height()));
  } else if (qobject_cast<QComboBox*>(control) || control->inherits("QListWidget")) {
    control->setGeometry(comunes_cpp::X(g.x()), comunes_cpp::Y(g.y()), comunes_cpp::X(g.width()), g.height());
  } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control) ||
             qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control)) {
    control->setGeometry(comunes_cpp::X(g.x()), comunes_cpp::Y(g.y()), comunes_cpp::X(g.width()), comunes_cpp::Y(g.height()));
    comunes_cpp::EscaleLetra(control, gFactorY);
  } else if (qobject_cast<QPushButton*>(control)) {
    control->setGeometry(comunes_cpp::X(g.x()), comunes_cpp::Y(g.y()), comunes_cpp::X(g.width()), comunes_cpp::Y(g.height()));
    comunes_cpp::EscaleLetra(control, gFactorX);
  } else {
    control->setGeometry(comunes_cpp::X(g.x()), comunes_cpp::Y(g.y()), comunes_cpp::X(g.width()), comunes_cpp::Y(g.height()));
  }
}

void AjusteControlSegunEstilo(QWidget* control, int estilo) {
  const QRect g = control->geometry();
  if (estilo == 3) {
    const QPoint centro(comunes_cpp::X(g.x()) + comunes_cpp::X(g.width()) / 2, comunes_cpp::Y(g.y()) + comunes_cpp::Y(g.height()) / 2);
    control->move(centro.x() - g.width() / 2, centro.y() - g.height() / 2);
  } else if (estilo == 1) {
    control->setGeometry(comunes_cpp::X(g.x()), comunes_cpp::Y(g.y()), g.width(), comunes_cpp::Y(g.height()));
  }
}

void AjustePantalla(QWidget* forma) {
  comunes_cpp::Recuerde(forma);
  CalculeFactores();
  if (gSinEscala) {
    forma->show();
    return;
  }
  forma->hide();
  forma->setGeometry(QRect(QPoint(0, 0), TamanoPantalla()));
  comunes_cpp::AjusteDescendientes(forma);
  forma->show();
}

void CentreYMuestre(QWidget* forma) {
  comunes_cpp::Recuerde(forma);
  const int previo = plataforma::PunteroActual();
  plataforma::FijePuntero(plataforma::vbHourglass);
  ModUtil::CentreForma(forma);
  plataforma::FijePuntero(previo);
  forma->show();
}

void CierreForma() {
  QWidget* forma = comunes_cpp::FormaGuardada();
  gForma = nullptr;
  comunes_cpp::FormaGuardada() = nullptr;
  if (!forma) return;
  forma->hide();
  forma->close();
}

}  // namespace COMUNES
