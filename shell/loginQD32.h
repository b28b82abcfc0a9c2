// VORTA's start-up login: offers to remove a previous connection of the same user.
#pragma once

#include "shell/FormaIngreso.h"

class loginQD32 : public FormaIngreso {
 public:
  explicit loginQD32(QWidget* ventanaPrincipal);
};
