// The instruction screen's own procedures in custodia: the record read over its three rows,
// its insert and change, the client distribution's working key and the issue balance check.
#pragma once

namespace procedimientos {

void RegistreInstrucciones();

}  // namespace procedimientos
