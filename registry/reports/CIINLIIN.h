// The investor book of a fund company, or of every one, at a cut-off date, optionally in one currency.
#pragma once

#include "registry/reports/LibroRegistro.h"

class CIINLIIN : public LibroRegistro {
 public:
  explicit CIINLIIN(QWidget* padre = nullptr);
};
