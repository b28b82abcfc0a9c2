// Who acts for whom: the check every procedure a client calls passes before it runs. The
// arguments that name a depositant, a branch, an account, an operation, an instruction, a batch,
// an issuer… must be the login's company's (read from the security tables, never from an
// argument; a row's owners from the stored row by the table of owners, ReglaPropiedad.h); a user recorded as includer or authoriser must be the login, or a user whose password
// this program verified. The depository's logins act for every participant; the regulator reads
// every participant's rows (it writes none: the grants and the row rule refuse it), the guarantee
// trust reads and decides where a procedure's rule lets it. Arguments are
// known by their names (a new procedure is checked as soon as it takes one); the table in
// Pertenencia.cpp names the exceptions, procedure by procedure.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

// What an argument names.
enum class Pertenece {
  Nada,           // not checked (a counterpart, a filter the procedure narrows itself)
  Depositante,    // a participant's mnemonic: the login's company
  Empresa,        // the caller's company: the login's, or the exchange's that its programs name
  Sucursal,       // one of the company's branches
  Cuenta,         // a securities account (marbo..CECUENTA.cuenta)
  Operacion,      // a custody operation: held by the company, or transferred to it
  Instruccion,    // an international instruction
  Anotacion,      // an annotation (of its annotating depositant or of the holder)
  OperacionInternacional,  // an operation of the international custody
  Lote,           // an entry batch
  Emisor,         // an issuer: the issuer's own login
  Asamblea,       // an issuer's shareholders' meeting (its events and beneficiaries)
  Reporto,        // a repo-in-account entry
  SaldoReporto,   // a repo-in-account balance
  Usuario,        // a user recorded as includer or authoriser
};

// Who besides the owner and the depository runs the procedure on any participant's rows.
enum Alcance : unsigned {
  kSoloPropio = 0,
  kFideicomiso = 2,   // the guarantee trust reads and decides every participant's repo entries
  kSoloBolsa = 4,     // a step of the depository's alone
  kLectura = 16,      // a read: another participant's row answers as a row that does not exist
  kTodos = 32,        // a reader's screens send its own company for every broker ('TODOS')
  kDelEmisor = 64,    // an issuer naming itself (@nem_emi) acts on any depositant's account
};

struct ReglaPertenencia {
  std::vector<std::pair<std::string, Pertenece>> argumentos;  // over the names' own meaning
  unsigned alcance = kSoloPropio;
};

// What the argument `nombre` ("@nem_dep") of `base..procedimiento` names, by the procedure's
// rule or else by its name.
Pertenece ClaseDeArgumento(const std::string& base, const std::string& procedimiento, const std::string& nombre);
unsigned AlcanceDe(const std::string& base, const std::string& procedimiento);

// What the check of a procedure looks at, in words (the table of server/README.md): its checked
// arguments by kind and who else runs it; "—" when nothing.
std::string DescribaPertenencia(const std::string& base, const std::string& procedimiento,
                                const std::vector<servidor::ParametroProc>& parametros);

// The dispatcher's check (installed by RegistrePertenencia): false when the call was refused,
// its message raised.
bool VerifiquePertenencia(servidor::ContextoProc& c);
void RegistrePertenencia();

}  // namespace procedimientos
