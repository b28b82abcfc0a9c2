// The hand-over of the pending operation in hand between the pending-operation screen, its
// denominations dialog and the title screens: set by the check before saving, read by the
// dialog while it is open.
#pragma once

#include <QString>

#include "foundation/NumeroDecimal.h"

extern QString gNumeroOperacionTitulos;           // the number box's text
extern QString gFechaOperacionTitulos;            // the operation date as shown, DD-MM-YYYY
extern ModUtil::NumeroDecimal gSaldoOperacionTitulos;  // the balance; 0 when it is no number
extern QString gDepositanteTitulos;               // seller depositant
extern QString gSucursalTitulos;                  // seller branch
