// The procedures of account adjustments from a file (marbo..AJUSTES_CUENTAS): one call per
// line loads a row pending for the other systems and the central registry, the processing
// applies the pending rows of today's latest load to the accounts and to the registry's
// stand-in tables, and the extraction lists a depositant's active accounts or the rows of its
// latest load in error, in the adjustment file's ten fields so they can be loaded back.
#pragma once

namespace procedimientos {

void RegistreAjustesCuentas();

}  // namespace procedimientos
