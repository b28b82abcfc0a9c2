// Today's positions of a depositant's monthly statement (sp_CUST_corte_fecha_maestro): its
// titles, coupons and amortisations in custody now, in the row layout and order of the month's
// history select, so the statement reads either source the same way.
#pragma once

namespace procedimientos {

void RegistreEstadoCuentaMensual();

}  // namespace procedimientos
