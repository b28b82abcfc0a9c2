#include "local/capture/GlobalesTitulos.h"

QString gNumeroOperacionTitulos;
QString gFechaOperacionTitulos;
ModUtil::NumeroDecimal gSaldoOperacionTitulos;
QString gDepositanteTitulos;
QString gSucursalTitulos;
