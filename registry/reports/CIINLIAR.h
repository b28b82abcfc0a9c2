// The shareholder book of an issuer, or of every issuer, at a cut-off date.
#pragma once

#include "registry/reports/LibroRegistro.h"

class CIINLIAR : public LibroRegistro {
 public:
  explicit CIINLIAR(QWidget* padre = nullptr);
};
