// Day-count bases.
#pragma once

#include "picklists/FormaAyuda.h"

class CEHLPBAS : public FormaAyuda {
 public:
  explicit CEHLPBAS(QWidget* padre = nullptr);
};
