// One attack and the rightful act beside it, as the attack tables of the books' rules list them.
#pragma once

#include <string>

namespace pruebas {

// A batch of a login.
struct Acto {
  const char* login;  // none: the administrator (where the table's check allows it)
  std::string sql;
};
struct CasoDeAtaque {
  const char* nombre;
  const char* base;
  Acto ataque;
  const char* rechazo;  // in the refusal's messages
  std::string estado;   // a select of what must not move on the refusal, and moves on the rightful act
  Acto suyo;            // the rightful act
};

}  // namespace pruebas
