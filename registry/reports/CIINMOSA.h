// The movements of a fund company's investor book over a range of dates, one block per fund.
#pragma once

#include "registry/reports/MovimientosEmisor.h"

class CIINMOSA : public MovimientosEmisor {
 public:
  explicit CIINMOSA(QWidget* padre = nullptr);
};
