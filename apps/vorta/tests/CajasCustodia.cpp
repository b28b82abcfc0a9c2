// The boxes of the screens and dialogs of foundation/, shell/, picklists/ and intl/, and the
// columns their texts are stored in.
#include "apps/vorta/tests/CajasColumnas.h"

const std::vector<CajasDePantalla>& CajasCustodia() {
  static const std::vector<CajasDePantalla> tabla = {
      {"CusAbout", "DIRECTOR", "VORTA", false, {}},
  };
  return tabla;
}
