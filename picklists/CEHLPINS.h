// Instruments in force.
#pragma once

#include "picklists/FormaAyuda.h"

class CEHLPINS : public FormaAyuda {
 public:
  explicit CEHLPINS(QWidget* padre = nullptr);
};
