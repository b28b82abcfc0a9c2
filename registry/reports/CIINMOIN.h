// The statements of the investors of a fund company over a range of dates.
#pragma once

#include "registry/reports/EstadoMovimientos.h"

class CIINMOIN : public EstadoMovimientos {
 public:
  explicit CIINMOIN(QWidget* padre = nullptr);
};
