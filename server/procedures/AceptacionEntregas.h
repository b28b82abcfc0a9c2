// The procedures behind the buyer's acceptance of an issuer's delivery: the operations waiting
// for a buyer, their titles and the accounts of a title, the approval of one title into its
// accounts and the rejection of a whole operation back to its issuer.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

void RegistreAceptacionEntregas();

// One line of an account distribution as the screens pack it: the account (cod_cta + cod_sub)
// and the amount "000000000000000.00".
struct LineaCuenta {
  std::string cuenta, monto;
};
// The 24-character entries of @hilera1 .. @hilera5; false when one is not such an entry.
bool DesempaqueCuentas(servidor::ContextoProc& c, std::vector<LineaCuenta>& lineas);

}  // namespace procedimientos
