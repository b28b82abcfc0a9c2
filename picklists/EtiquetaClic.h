// A label that acts on a click (the forms' "clickable label" that opens a lookup).
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

class EtiquetaClic : public QLabel {
 public:
  EtiquetaClic(const QString& texto, QWidget* padre) : QLabel(texto, padre) { setCursor(Qt::PointingHandCursor); }
  std::function<void()> alClic;
  std::function<void()> alDobleClic;  // labels that open their lookup on a double click

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && alClic) alClic();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && alDobleClic) alDobleClic();
  }
};
