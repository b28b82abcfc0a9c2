// The registry of procedures behind RegistreProcedimiento (Servidor.h), and the procedures of
// master every server has (sp_password).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/Servidor.h"

namespace servidor {

struct Procedimiento {
  std::string base;    // lower case
  std::string nombre;  // as registered
  std::vector<ParametroProc> parametros;
  FuncionProc funcion;
  bool enTexto = false;  // written as Transact-SQL: it keeps or undoes its writes itself
  std::vector<int> escalas;  // of each parameter declared decimal, its scale; -1 for the others
};

// The refusal of a number sent to a decimal parameter that would round it (MensajeRedondeo),
// checked before the procedure runs; empty when every argument keeps what was sent.
std::string ArgumentoRedondeado(const Procedimiento& p, const ContextoProc& c);

// The procedure `nombre` of database `base`, or null; without regard to case.
const Procedimiento* BusqueProcedimiento(const std::string& base, const std::string& nombre);

// Every registered procedure, ordered by database and name (lower case).
std::vector<const Procedimiento*> TodosLosProcedimientos();

// The registry as it stands, to be put back with RestaureProcedimientos: a test folder puts it back
// when it goes, so that what a test registered for its cases, or in another's place, goes with it
// and no later test of the same program meets it. Put back once no call runs.
using RegistroProcedimientos = std::map<std::string, std::shared_ptr<Procedimiento>>;
RegistroProcedimientos CopieProcedimientos();
void RestaureProcedimientos(RegistroProcedimientos copia);

// The check of FijeVerificacionProcedimientos on a call from a client; true when there is none.
bool VerifiqueLlamada(ContextoProc& c);
// The grant of FijeConcesionProcedimientos on a call from a client; true when there is none.
bool VerifiqueConcesionLlamada(ContextoProc& c);

void RegistreProcedimientosSistema();

// The rules of the data (RegistreRegla) and how many times the list changed.
std::vector<std::shared_ptr<const ReglaDatos>> Reglas();
long GeneracionReglas();
// The server's own triggers besides the watches, and those the tests declared (whole texts); both
// count as a change of the rules.
std::vector<std::shared_ptr<const DisparadoresPropios>> TodosLosDisparadoresPropios();
std::set<std::string> DisparadoresDePrueba();

}  // namespace servidor
