// A maintenance procedure (sp_alta_/sp_cambio_/sp_baja_ of a keyed table, its name cut to 30)
// writes only what a screen of the login writes through it, by the map of what each screen types
// (server/reglas/EscriturasPantallas), each screen as it offers its modes to the login's company
// kind and profile: an insert where one of its screens inserts into the table, every column it does
// not type given what that screen's engine sends (refused otherwise: the screen sends it itself, so
// its own save is never touched, and a map drifting from the screen shows in that save); a delete
// where one deletes; a change only of the columns one types or sets when modifying, a column sent
// as the row holds it being no change. Checked once the call's arguments are bound,
// before the procedure runs, so a refusal writes nothing. A table the map does not hold keeps the
// grant alone; the administrator is not held.
#pragma once

#include "server/Servidor.h"

namespace procedimientos {

// False when refused, its message raised (50000, severity 16, naming the table and the column).
bool VerifiqueEscrituraConcedida(servidor::ContextoProc& c);

}  // namespace procedimientos
