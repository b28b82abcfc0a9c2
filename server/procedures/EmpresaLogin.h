// The login's company and what it is to the depository, as the server tells it (IdentidadLogin.h):
// what the check of a call, the grants, the reads and the rules of the data ask of the session.
#pragma once

#include <string>

#include "server/Servidor.h"

namespace procedimientos {

using servidor::Rol;
using EmpresaLogin = servidor::IdentidadLogin;

// Also leaves the login in the context's variable @_pt_login.
EmpresaLogin LeaEmpresaLogin(servidor::ContextoProc& c);

// The company a read that names no participant narrows to: a participant's own; empty for the
// logins that read every participant's rows (the depository, the regulator, the trust, the
// administrator).
std::string EmpresaQueLee(servidor::ContextoProc& c);

// The same for a read outside repo: the trust reads its own rows there, as any participant.
std::string EmpresaQueLeeFueraDeReporto(servidor::ContextoProc& c);

// Sets @_lee, the company a read narrows to (null: every row): another's key then answers as a
// key nobody has. Outside repo the trust reads its own rows, as any participant; in repo, all.
void FijeLecturaPropia(servidor::ContextoProc& c, bool enReporto = false);

// Whether the caller is the exchange: the login by its own company and branch, whatever company an
// argument names; the administrator, who is no company's, as the company and branch it names
// (`empresa` and `sucursal`, the arguments' values; no branch: the head office).
bool LlamaLaBolsa(servidor::ContextoProc& c, const std::string& empresa, const std::string& sucursal);
// Whether a read that tells the exchange from a participant answers every participant's rows: the
// exchange (as above) and the regulator, who reads what the depository reads whatever company it names.
bool LeeDeTodos(servidor::ContextoProc& c, const std::string& empresa, const std::string& sucursal);
// Sets @_todos to 1 or 0 so (the arguments `empresa` and `sucursal` by name).
void FijeLecturaDeTodos(servidor::ContextoProc& c, const char* empresa, const char* sucursal);

// Answers `consulta` with its @_lee so set.
void DevuelvaLecturaPropia(servidor::ContextoProc& c, const std::string& consulta, bool enReporto = false);

}  // namespace procedimientos
