// The beneficiaries of a dividend in shares, with one totals block before the holders.
#pragma once

#include "registry/reports/DividendoTitulos.h"

class CIINPADA : public DividendoTitulos {
 public:
  explicit CIINPADA(QWidget* padre = nullptr);
};
