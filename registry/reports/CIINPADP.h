// The beneficiaries of a dividend in participations of closed funds, one totals block per fund.
#pragma once

#include "registry/reports/DividendoTitulos.h"

class CIINPADP : public DividendoTitulos {
 public:
  explicit CIINPADP(QWidget* padre = nullptr);
};
