// Each invariant of the books (Invariantes.h) as a rule of the data: after every request, whatever
// its path, its select runs on the keys the request's writes touched; a row found undoes the
// request with the invariant's message naming the rows. A select that cannot be read refuses.
#pragma once

namespace procedimientos {

void RegistreInvariantes();

}  // namespace procedimientos
