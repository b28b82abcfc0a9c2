// "Detallado Garantías": every guarantee row of the repurchase operations of one broker or all,
// of insufficient operations only or of every one, with its comma file.
#pragma once

#include "repo/guarantees/InformeGarantias.h"

class REGARPUE : public InformeGarantias {
 public:
  explicit REGARPUE(QWidget* padre = nullptr);

 protected:
  QString Sentencia(bool exportacion) const override;
};
