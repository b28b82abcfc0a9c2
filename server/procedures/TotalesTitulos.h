// The titles' face value of each operation in custody (marbo..CEMATOTA), kept by SQLite
// triggers on CEMADETA so that the opening check of an operation reads one row, whatever its
// size. A total is exact: each title adds its face value in whole cents, as the server's sum
// of a numeric does; one that no longer fits exactly is marked and the titles are summed.
#pragma once

#include <string>

namespace procedimientos {

// Whether the total `fila` (a row of marbo.CEMATOTA in SQLite) holds what its operation's titles
// make of it: their count, their face in cents and in units, and exact only while the cents fit.
std::string TotalDeSusTitulos(const std::string& fila);

// Registers the triggers as the server's own (DisparadoresPropios, Servidor.h): they are made,
// the totals rebuilt from the holdings in the same transaction, where the folder's watches are
// checked and a marbo holding both tables lacks them or holds them changed.
void RegistreTotalesTitulos();

}  // namespace procedimientos
