// The rules that keep a price or a rate under the repo balances it values: the day's price of an
// issue (estandar..VEPREMER) or the rate between two currencies (bursatil..FACTMULT) is not taken
// away, by deletion or by a change of its key, while a balance of that day is valued at it.
#pragma once

namespace procedimientos {

// precio_que_valora and tipo_que_valora, registered before the rule that revalues the balances
// (precio_del_dia) so that nothing is valued again at what is refused.
void RegistrePrecioQueValora();

}  // namespace procedimientos
