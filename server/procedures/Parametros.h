// Parameters declared optional, so a call that leaves one out reaches the procedure's own check.
#pragma once

#include <initializer_list>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

inline std::vector<servidor::ParametroProc> Opcionales(std::initializer_list<const char*> nombres) {
  std::vector<servidor::ParametroProc> ps;
  for (const char* n : nombres) ps.push_back(servidor::ParametroProc::Opcional(n));
  return ps;
}

}  // namespace procedimientos
