// The three amounts both distribution dialogs show: the face value, what the lines assign and
// what is left to assign, kept in step on exact decimals.
#pragma once

#include <QGroupBox>

#include "foundation/NumeroDecimal.h"

namespace plataforma {
class CajaMascara;
}

class MontosDistribucion : public QGroupBox {
 public:
  using Numero = ModUtil::NumeroDecimal;
  explicit MontosDistribucion(QWidget* padre);

  plataforma::CajaMascara *txFacial, *txAsignado, *txPorAsignar;

  Numero Facial() const;
  Numero Asignado() const;
  Numero PorAsignar() const;
  void FijeFacial(const Numero& facial);
  void FijeAsignado(const Numero& asignado);  // Por asignar follows
  void Sume(const Numero& monto) { FijeAsignado(Asignado() + monto); }
  // Nothing left to assign; otherwise the box, the focus to `lineas` and false.
  bool Cuadra(QWidget* lineas) const;
};
