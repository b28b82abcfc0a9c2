// Which logins may run a procedure at all, before its arguments are bound and whose rows it names
// is looked at: the grants a real server of these programs would hold. A maintenance procedure
// (sp_alta_/sp_cambio_/sp_baja_ of a keyed table) runs for a login whose profile opens a screen
// that maintains its table (the menu codes of seguridad..SEPERPRO); one of a table no screen
// maintains is unknown to every login but the administrator (2812). A step of a screen runs for a
// login whose profile opens that screen and to whom the screen offers it, by its company kind and
// profile ("El usuario X no tiene la pantalla que hace este paso."), whatever its company; a step
// of the depository's for its logins only, and a maintenance procedure, refused as the server
// refuses a missing EXECUTE grant (229). Everything in one table, Concesiones.cpp.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/reglas/EscriturasPantallas.h"

namespace procedimientos {

// The screens (menu codes) whose holders run a procedure; none and `soloBolsa`: the depository's
// logins alone.
struct Concesion {
  const char* base;
  const char* objeto;  // a table (every maintenance procedure of it) or a procedure
  std::vector<const char*> pantallas;
  bool soloBolsa = false;
  // To whom the screens offer the step: the kinds of company, the profiles (in the programs' own
  // system) whose bar hides the key that sends it, and those it is offered to whatever the company.
  unsigned empresas = EscrituraPantalla::kTodas;
  std::vector<const char*> sinPerfiles = {};
  std::vector<const char*> conPerfiles = {};
};

// The grants: the tables the screens maintain, then the steps.
const std::vector<Concesion>& ConcesionesTablas();
const std::vector<Concesion>& ConcesionesPasos();

// Whether the login may take the step `paso` of `base` as a tie grants it (its screen held and
// offered to it); the administrator always. A procedure that writes a mark its screen offers
// apart asks so for the step that writes it.
bool TienePaso(servidor::ContextoProc& c, const std::string& base, const std::string& paso);

// The dispatcher's first check of a client's call: false when refused, its message raised.
bool VerifiqueConcesion(servidor::ContextoProc& c);

}  // namespace procedimientos
