// "Aportes de Margen para Op. a Plazo": the guarantee rows of the term operations of one buying
// broker or all, with its comma file.
#pragma once

#include "repo/guarantees/InformeGarantias.h"

class LIOPEPLA : public InformeGarantias {
 public:
  explicit LIOPEPLA(QWidget* padre = nullptr);

 protected:
  QString Sentencia(bool exportacion) const override;
};
