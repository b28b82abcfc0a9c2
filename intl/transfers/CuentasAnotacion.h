// The account-kind check of the annotation screens: whether a client account is of the kind the
// user may annotate or move (the exchange the depositant's own, anyone else third parties').
#pragma once

#include <QString>

namespace CuentasAnotacion {

// 1 (own accounts) for the exchange, 0 (third parties') for anyone else.
int IndicadorCuentaPropia();
// Runs custodia..sp_INT_extrae_cuentasAnot; true when it answers a row.
bool CuentaPermitida(const QString& depositante, const QString& sucursal, const QString& cliente,
                     int indCtaPro);

}  // namespace CuentasAnotacion
