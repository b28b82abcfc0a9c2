// The printout of international instructions and the lines imported from a custodian's file.
#pragma once

namespace procedimientos {

void RegistreInformeEImportacion();

}  // namespace procedimientos
