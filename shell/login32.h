// The login of a dead connection (and SELKA's start-up login): refuses a second connection of
// the same user and system.
#pragma once

#include "shell/FormaIngreso.h"

class login32 : public FormaIngreso {
 public:
  explicit login32(QWidget* ventanaPrincipal);
};
