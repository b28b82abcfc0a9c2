// One client line of an instruction's distribution.
#pragma once

#include <QString>

class claCliente {
 public:
  QString Cliente;
  double Monto = 0.0;
  QString operacion;
};
