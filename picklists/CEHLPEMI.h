// Issuers in force.
#pragma once

#include "picklists/FormaAyuda.h"

class CEHLPEMI : public FormaAyuda {
 public:
  explicit CEHLPEMI(QWidget* padre = nullptr);
};
