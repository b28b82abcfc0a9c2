// The movements of an issuer's share book over a range of dates, in one list with a grand total.
#pragma once

#include "registry/reports/MovimientosEmisor.h"

class CIINMOEM : public MovimientosEmisor {
 public:
  explicit CIINMOEM(QWidget* padre = nullptr);
};
