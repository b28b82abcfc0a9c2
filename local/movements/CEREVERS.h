// "Reversa Títulos a entregar a TRUSK": takes the chosen operations and their titles back from
// delivery to "000" and makes them printable again in the typed-titles report.
#pragma once

#include "local/movements/TrasladoEntregas.h"

class CEREVERS : public TrasladoEntregas {
 public:
  explicit CEREVERS(QWidget* padre = nullptr);
};
