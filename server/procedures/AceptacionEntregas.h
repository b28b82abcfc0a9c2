// The procedures behind the buyer's acceptance of an issuer's delivery: the operations waiting
// for a buyer, their titles and the accounts of a title, the approval of one title into its
// accounts and the rejection of a whole operation back to its issuer.
#pragma once

namespace procedimientos {

void RegistreAceptacionEntregas();

}  // namespace procedimientos
