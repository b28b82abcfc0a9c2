// The rules of the books on the rows of local custody themselves, beside the free face
// (ReglasLibros): checked where every call passes, on the rows the request wrote.
// - Every holding (marbo..CEMADETA), presented amount (CETRADET), guarantee instruction
//   (bursatil..TRASAPOR) and repo entry or move
//   (custodia..REPORTOSCUENTA, DETREPORTOSCUENTA) stored is above zero at its column's scale and
//   within its whole: a presented amount within its title, a repo entry's figures those of its
//   moves, nothing returned beyond what was moved, no cash entry over an issue in custody.
// - No header goes while its lines or pledges stay: an operation in custody (CEMAENCA) with
//   titles, a direct transfer (CETRADIR) with presented titles, a repo entry with moves or
//   what it pledges, a
//   repurchase guarantee's initial row (MSGAROPE cons 1, whose term the pledge runs by) with
//   instructions.
// - A direct transfer presented ('300') holds titles that stand in its holder's operation,
//   unmarked for exit and of at least the amount presented, until it is carried out or removed:
//   no split, exit or change takes them away meanwhile.
// A broken rule undoes the request with a message that names the account and ISIN.
#pragma once

#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

servidor::ReglaDatos ReglaFilasLocales();

}  // namespace procedimientos
