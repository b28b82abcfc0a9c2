// The titles' face value of each operation in custody (marbo..CEMATOTA), kept by SQLite
// triggers on CEMADETA so that the opening check of an operation reads one row, whatever its
// size. A total is exact: each title adds its face value in whole cents, as the server's sum
// of a numeric does; one that no longer fits exactly is marked and the titles are summed.
#pragma once

namespace servidor {
class Servidor;
}

namespace procedimientos {

// Makes the triggers in the folder's marbo database when they are missing, the totals rebuilt
// from the holdings in the same transaction. A folder without marbo, or that cannot be
// written, is left as it is (no row of CEMATOTA then claims a total).
void InstaleTotalesTitulos(const servidor::Servidor& srv);

}  // namespace procedimientos
