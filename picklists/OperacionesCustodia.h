// What the lookups of custody operations share: the search boxes of the operations and
// annotated operations, the display formats, and the client-name box that the exchange and
// the regulator may not search by.
#pragma once

#include <vector>

#include "picklists/FormaCodigos.h"

const std::vector<CajaBusqueda>& CajasOperacionesCustodia();

void PermitaNombreCuenta(const FormaCodigos& forma);
void FormateeColumna(const FormaCodigos& forma, int columna, const char* formato);
