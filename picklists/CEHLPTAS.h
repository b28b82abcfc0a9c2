// Rates, every one of them.
#pragma once

#include "picklists/FormaAyuda.h"

class CEHLPTAS : public FormaAyuda {
 public:
  explicit CEHLPTAS(QWidget* padre = nullptr);
};
