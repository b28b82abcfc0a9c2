// The securities loans of the standardised-issues database: sp_PRE_info_prestamos, the loans
// the loan screen lists, prints and colours, narrowed by its filters and by who asks.
#pragma once

namespace procedimientos {

void RegistrePrestamoValores();

}  // namespace procedimientos
