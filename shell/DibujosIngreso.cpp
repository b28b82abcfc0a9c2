#include "shell/DibujosIngreso.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace dibujos_ingreso_cpp {
const QColor kAzul(0, 0, 128);
const QColor kDorado(212, 160, 23);
}  // namespace dibujos_ingreso_cpp

TiraDibujos::TiraDibujos(Motivo motivo, int cuadros, QWidget* padre)
    : QWidget(padre), motivo_(motivo), cuadros_(cuadros) {
  setFixedSize(48, 48);
}

void TiraDibujos::MuestreCuadro(int cuadro) {
  cuadro_ = cuadro;
  update();
}

void TiraDibujos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF caja = rect().adjusted(4, 4, -4, -4);
  const double angulo = 360.0 * cuadro_ / cuadros_;
  if (motivo_ == Motivo::Logo) {
    // A ring with a bright arc that turns.
    p.setPen(QPen(dibujos_ingreso_cpp::kAzul, 5));
    p.drawEllipse(caja);
    p.setPen(QPen(dibujos_ingreso_cpp::kDorado, 5));
    p.drawArc(caja, static_cast<int>(-angulo * 16), 90 * 16);
  } else {
    // An envelope whose flap opens and closes.
    const QRectF sobre = caja.adjusted(0, 8, 0, -4);
    p.setPen(QPen(dibujos_ingreso_cpp::kAzul, 2));
    p.setBrush(Qt::white);
    p.drawRect(sobre);
    const double abierto = qAbs(qSin(qDegreesToRadians(angulo)));
    const QPointF punta(sobre.center().x(), sobre.top() + (1 - 2 * abierto) * sobre.height() / 2);
    p.drawPolyline(QPolygonF{sobre.topLeft(), punta, sobre.topRight()});
  }
}

void TiraDibujos::mouseDoubleClickEvent(QMouseEvent* evento) {
  QWidget::mouseDoubleClickEvent(evento);
  if (alDobleClic) alDobleClic();
}

InfoTick::InfoTick(QWidget* padre) : QWidget(padre) { setMinimumHeight(22); }

void InfoTick::setText(const QString& texto) {
  texto_ = texto;
  desplazamiento_ = 0;
  update();
}

void InfoTick::Avance() {
  desplazamiento_ += 4;
  update();
}

void InfoTick::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), dibujos_ingreso_cpp::kAzul);
  p.setPen(Qt::white);
  const int ancho = fontMetrics().horizontalAdvance(texto_) + width();
  const int x = width() - (ancho > 0 ? desplazamiento_ % ancho : 0);
  p.drawText(QRect(x, 0, ancho, height()), Qt::AlignVCenter | Qt::AlignLeft, texto_);
}

ImagenMarca::ImagenMarca(const QString& nombre, const QColor& color, QWidget* padre)
    : QWidget(padre), nombre_(nombre), color_(color) {
  setMinimumSize(96, 32);
}

void ImagenMarca::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color_, 2));
  p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 6, 6);
  QFont letra = font();
  letra.setBold(true);
  p.setFont(letra);
  p.drawText(rect(), Qt::AlignCenter, nombre_);
}

void ImagenMarca::mouseDoubleClickEvent(QMouseEvent* evento) {
  QWidget::mouseDoubleClickEvent(evento);
  if (alDobleClic) alDobleClic();
}
