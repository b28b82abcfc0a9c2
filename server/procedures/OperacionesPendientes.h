// The procedures behind the pending-operation screen and its denominations dialog: one
// operation with its lock flag, the next consecutive of a numbering key, the delete, the
// instrument's capture rules, the previous rate of an issue, and the denominations read and
// stored one line a call.
//
// Lock flag: 1 when a typed title of the operation was already printed (report or delivery
// letter); a user who is not the exchange may then not save it.
#pragma once

namespace procedimientos {

// A participant reads the pending operations it sells, buys or issues: " and (...)" over the
// CEOPENDI row `o` and the @_lee FijeLecturaPropia sets; another's number is one nobody has.
extern const char* const kPendienteDelLector;

void RegistreOperacionesPendientes();

}  // namespace procedimientos
