// "Traslada Títulos a entregar a TRUSK": moves the typed titles of the chosen pending operations
// to delivery ("001", or "011" on the issuer path); the printer button opens the delivery letter.
#pragma once

#include "local/movements/TrasladoEntregas.h"

class CEBOLPUE : public TrasladoEntregas {
 public:
  explicit CEBOLPUE(QWidget* padre = nullptr);
};
