// The detailed investor book: each fund's totals closed with the participations nobody holds.
#pragma once

#include "registry/reports/LibroRegistro.h"

class CIINLIIR : public LibroRegistro {
 public:
  explicit CIINLIIR(QWidget* padre = nullptr);
};
