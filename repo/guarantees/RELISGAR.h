// "Garantías Insuficientes": the initial guarantee of each repurchase operation of one broker or
// all, insufficient only or every one, with its comma file.
#pragma once

#include "repo/guarantees/InformeGarantias.h"

class RELISGAR : public InformeGarantias {
 public:
  explicit RELISGAR(QWidget* padre = nullptr);

 protected:
  QString Sentencia(bool exportacion) const override;
};
