// The login as the screens tell it apart: its company's kind and, in each system where it holds a
// screen, its profile there (read with the screens it holds, so only an active one). One answer to
// "does this login's screen offer this", for the steps tied to screens and for the map of what
// screens type.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

class QuienEs {
 public:
  explicit QuienEs(servidor::ContextoProc& c) : c_(c) {}
  // Whether the login holds one of the screens `pantallas` in a system where the screen offers it
  // something offered to the company kinds `empresas` (EscrituraPantalla::Empresa) and hidden from
  // the profiles `sinPerfiles`, and to the profiles `conPerfiles` whatever their company, as its
  // profile in that system reads it.
  bool Ofrece(const std::vector<const char*>& pantallas, unsigned empresas,
              const std::vector<const char*>& sinPerfiles, const std::vector<const char*>& conPerfiles = {});

 private:
  unsigned Empresa();
  bool OfreceEn(const servidor::IdentidadLogin& s, const std::string& sistema, unsigned empresas,
                const std::vector<const char*>& sinPerfiles, const std::vector<const char*>& conPerfiles);
  std::string Lea(const std::string& sql);

  servidor::ContextoProc& c_;
  unsigned empresa_ = 0;
};

}  // namespace procedimientos
