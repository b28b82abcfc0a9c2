// The schema and demo scripts of the stand-in databases, compiled into the program (the file
// that defines them is generated at build time from server/schema and server/demo).
#pragma once

#include <string_view>
#include <vector>

namespace servidor {

struct GuionEmbebido {
  std::string_view clase;  // "esquema" or "datos"
  std::string_view base;   // the database the script fills, e.g. "marbo"
  std::string_view texto;
};

// Every schema script, then every demo script; each group in load order (seguridad first,
// then the databases whose views others read).
const std::vector<GuionEmbebido>& GuionesEmbebidos();

}  // namespace servidor
