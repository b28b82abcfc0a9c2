// The validation of a local-market purchase for its distribution among the buyer's clients.
#pragma once

namespace procedimientos {

void RegistreAsignacionCompras();

}  // namespace procedimientos
