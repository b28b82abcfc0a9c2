// One client line of an instruction's distribution.
#pragma once

#include <QString>

#include "foundation/NumeroDecimal.h"

class claCliente {
 public:
  QString Cliente;
  ModUtil::NumeroDecimal Monto;
  QString operacion;
};
