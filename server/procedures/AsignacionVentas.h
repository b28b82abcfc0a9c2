// The procedures behind the assignment pickers of the local-market sales: sale candidates,
// operations available for a sale instruction, pending operations and rejected third-party
// assignments. Each answers the columns its picker reads, by position.
#pragma once

namespace procedimientos {

void RegistreAsignacionVentas();

}  // namespace procedimientos
