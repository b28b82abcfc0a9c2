#include "apps/vorta/tests/CajasColumnas.h"

// Filled by the screens' own table.
const std::vector<CajasDePantalla>& CajasLocales() {
  static const std::vector<CajasDePantalla> tabla;
  return tabla;
}
