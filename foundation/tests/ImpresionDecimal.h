// Lets GoogleTest print amounts readably in failure messages.
#pragma once

#include <ostream>

#include "foundation/NumeroDecimal.h"

namespace ModUtil {
inline void PrintTo(const NumeroDecimal& numero, std::ostream* salida) {
  *salida << numero.Texto().toStdString();
}
}  // namespace ModUtil
