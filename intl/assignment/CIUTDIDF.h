// The split of a line of a fungible security, in amounts (see FormaDivision).
#pragma once

#include "intl/assignment/FormaDivision.h"

class CIUTDIDF : public FormaDivision {
 public:
  explicit CIUTDIDF(QWidget* padre = nullptr);
};
