// The corporate-event lists of the registry on the stand-in: who is paid what for a financial
// event (custodia..AES_SUCESO_BENEFICIARIO with the holders' issuer links) and who may vote at
// an assembly (the holdings model at the assembly's cut-off). Each answers a summary row first,
// whose first column -1 marks a refusal with its message in the second.
#pragma once

namespace procedimientos {

void RegistreSucesosRegistro();

}  // namespace procedimientos
