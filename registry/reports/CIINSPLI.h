// The beneficiaries of a split: the CEB and CFB balances and the shares each adds.
#pragma once

#include "registry/reports/DividendoTitulos.h"

class CIINSPLI : public DividendoTitulos {
 public:
  explicit CIINSPLI(QWidget* padre = nullptr);
};
