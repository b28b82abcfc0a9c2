// Repo in account (custodia): the repo entries and their moves, the admitted issues, the
// repo-account balances with their movements and types, the open contracts, the custody balance
// that may be contributed, the currency factor and the valuation of a face amount.
#pragma once

namespace procedimientos {

void RegistreReportoCuenta();
// The rule that brings every balance to a price or rate written (precio_del_dia), registered before
// the invariants so that they read the books it brought to the day.
void RegistrePrecioDelDia();

}  // namespace procedimientos
