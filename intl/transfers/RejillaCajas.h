// The boxes of an entry-batch form laid out in rows of labelled pairs. Every box selects its
// whole text on focus and moves on with Enter, as all the batch forms' boxes do.
#pragma once

#include <QWidget>

class EtiquetaClic;
class QLineEdit;

class RejillaCajas : public QWidget {
 public:
  RejillaCajas(int paresPorFila, QWidget* padre);

  QLineEdit* Caja(const char* nombre, const char* etiqueta);
  // A box whose label opens a lookup; the label is answered through `clic`.
  QLineEdit* CajaConEtiqueta(const char* nombre, const char* etiqueta, EtiquetaClic*& clic,
                             const char* nombreEtiqueta);
  // Any other control, with its label.
  void Agregue(QWidget* control, const char* etiqueta);

 private:
  void Coloque(QWidget* etiqueta, QWidget* control);

  int pares_;
  int colocados_ = 0;
};
