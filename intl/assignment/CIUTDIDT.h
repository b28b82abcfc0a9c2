// The split of a line of titles of one denomination (see FormaDivision).
#pragma once

#include "foundation/NumeroDecimal.h"
#include "intl/assignment/FormaDivision.h"

class QLineEdit;

class CIUTDIDT : public FormaDivision {
 public:
  explicit CIUTDIDT(QWidget* padre = nullptr);

  ModUtil::NumeroDecimal pMonto;
  QLineEdit* txMonto;

  void Cargue() override;
};
