// Direct transfers between depositants: the motives, the rules of the header's insert and
// change (number, date and first state given by the server; only the life-cycle moves; the
// receiving side copied on closing and removed on return), the rules of the six detail writers
// (an included transfer, a positive face value within the sender's balance), the titles of a
// regional operation as the assignment screen reads them, and the one-client assignment of
// everything received.
#pragma once

namespace procedimientos {

// Sets the maintenance rules; call before RegistreMantenimientoGenerico.
void RegistreTraspasosDirectos();

}  // namespace procedimientos
