// Every procedure of the stand-in server, registered in one call by whoever installs the server
// on a data folder. The screens' own procedures go in first; the generic maintenance procedures
// last, so that they never take a name a screen's procedure holds.
#pragma once

#include "server/Servidor.h"

namespace procedimientos {

void RegistreProcedimientos(servidor::Servidor& srv);

}  // namespace procedimientos
