// The reconciliation of the whole books: every invariant (Invariantes.h) over every row of a data
// folder, read from its files beside whatever server has it open (as a test's fixture does when
// the test ends). Each row found is a line "invariant: row"; none, all is well.
#pragma once

#include <cstddef>
#include <string>

namespace procedimientos {

// At most `maximo` lines, "..." after them when there were more; a select that cannot be read is
// a line too ("invariant: no se pudo leer: why").
std::string Descuadres(const std::string& carpeta, std::size_t maximo = 20);

}  // namespace procedimientos
