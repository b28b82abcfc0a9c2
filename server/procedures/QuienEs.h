// The login as the screens tell it apart: its company's kind and its profile in the programs' own
// system, read once a call and only when a screen's offer asks for it. One answer to "does this
// login's screen offer this", for the steps tied to screens and for the map of what screens type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

class QuienEs {
 public:
  explicit QuienEs(servidor::ContextoProc& c) : c_(c) {}
  // Whether a screen offering something to the company kinds `empresas` (EscrituraPantalla::Empresa)
  // and hiding it from the profiles `sinPerfiles`, and to the profiles `conPerfiles` whatever their
  // company, offers it to this login.
  bool Ofrece(unsigned empresas, const std::vector<const char*>& sinPerfiles,
              const std::vector<const char*>& conPerfiles = {});

 private:
  unsigned Empresa();
  const std::string& Perfil();
  std::string Lea(const std::string& sql);

  servidor::ContextoProc& c_;
  unsigned empresa_ = 0;
  std::optional<std::string> perfil_;
};

}  // namespace procedimientos
