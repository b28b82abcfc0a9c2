// Which logins may run a procedure at all, before its arguments are bound and whose rows it names
// is looked at: the grants a real server of these programs would hold. A maintenance procedure
// (sp_alta_/sp_cambio_/sp_baja_ of a keyed table) runs for a login whose profile opens a screen
// that maintains its table (the menu codes of seguridad..SEPERPRO); one of a table no screen
// maintains is unknown to every login but the administrator (2812). A step of a screen runs for a
// login whose profile opens that screen and acts through it ("El usuario X no tiene la pantalla que
// hace este paso."), whatever its company; a step of the depository's for its logins only, and a maintenance
// procedure, refused as the server refuses a missing EXECUTE grant (229). Everything in one table,
// Concesiones.cpp.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

// The screens (menu codes) whose holders run a procedure; none and `soloBolsa`: the depository's
// logins alone.
struct Concesion {
  const char* base;
  const char* objeto;  // a table (every maintenance procedure of it) or a procedure
  std::vector<const char*> pantallas;
  bool soloBolsa = false;
  // The screens show the step's button only to the depository's logins, and hide it from these of
  // its profiles (of VORTA): a step of the depository's through a screen the participants hold too.
  bool botonDelDeposito = false;
  std::vector<const char*> perfilesSinBoton = {};
};

// Whether the login acts through the screen (a menu code): one of its profiles opens it, and its
// profile is none that the screen lets only search and print.
bool ActuaPorPantalla(const servidor::IdentidadLogin& s, const std::string& pantalla);

// The grants: the tables the screens maintain, then the steps.
const std::vector<Concesion>& ConcesionesTablas();
const std::vector<Concesion>& ConcesionesPasos();

// The dispatcher's first check of a client's call: false when refused, its message raised.
bool VerifiqueConcesion(servidor::ContextoProc& c);

}  // namespace procedimientos
