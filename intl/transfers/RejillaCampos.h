// Label-and-box rows of the annotation screens, laid out in a grid of a few columns. Every box
// selects its whole text on focus and moves on with Enter; a clickable label opens its lookup.
#pragma once

#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class EtiquetaClic;

class RejillaCampos {
 public:
  RejillaCampos(QWidget* padre, int cajasPorFila);

  QWidget* Widget() const { return widget_; }
  // A box with its label; an empty label leaves the box beside the previous one's.
  QLineEdit* Caja(const char* nombre, const QString& etiqueta);
  // A masked box that shows its amount with `formato` and reads it back as typed, without it;
  // `etiquetaCreada` receives the label, for a screen that changes its text.
  QLineEdit* CajaMonto(const char* nombre, const QString& etiqueta, const char* formato = "###,###,###,##0.00",
                       QLabel** etiquetaCreada = nullptr);
  // A box whose label opens a lookup when clicked.
  QLineEdit* CajaConClic(const char* nombre, const char* nombreEtiqueta, const QString& etiqueta,
                         std::function<void()> alClic, EtiquetaClic** etiquetaCreada = nullptr);
  // Another control whose label opens a lookup when clicked.
  void ControlConClic(QWidget* control, const char* nombreEtiqueta, const QString& etiqueta,
                      std::function<void()> alClic);
  // Another control with its label.
  void Agregue(QWidget* control, const QString& etiqueta);
  // A box the screen keeps but never shows.
  QLineEdit* Oculta(const char* nombre);

 private:
  QLineEdit* NuevaCaja(const char* nombre, QLineEdit* caja = nullptr);
  void Ubique(QWidget* etiqueta, QWidget* control);

  QWidget* widget_;
  QGridLayout* rejilla_;
  int porFila_;
  int cajas_ = 0;
};
