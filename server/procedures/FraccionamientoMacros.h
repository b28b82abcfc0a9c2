// The procedures behind the split of macro-titles held in custody: the operation's data, its
// title pages (also the variant for an operation under individualisation, found by an
// unqualified call) and the split of one title among client accounts.
#pragma once

namespace procedimientos {

void RegistreFraccionamientoMacros();

}  // namespace procedimientos
