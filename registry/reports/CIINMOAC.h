// The monthly statements of the shareholders of an issuer, or of one shareholder.
#pragma once

#include "registry/reports/EstadoMovimientos.h"

class CIINMOAC : public EstadoMovimientos {
 public:
  explicit CIINMOAC(QWidget* padre = nullptr);
};
