// The stored procedures of the transfer and exit orders of titles in custody: the operation's
// verification for a transfer ('TRA') or an exit ('SAL'), the pages of its holdings in each
// order's key order (the marks of the page left applied first), the transfer of the marked
// rows or of the whole operation to an account (with its motive) or a custody, and the exit's
// two steps: rows marked for exit (or released), then taken out of custody by the exchange.
// Refusals answer 1 and the code in columns 1 and 2; success answers 0.
#pragma once

namespace procedimientos {

void RegistreOrdenesCustodia();

}  // namespace procedimientos
