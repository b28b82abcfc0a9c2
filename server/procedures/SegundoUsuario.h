// The second user of a four-eyes step (an authoriser, an annuller, a manager's approval): whom a
// request may record besides its own login, and whom a step refuses as its authoriser.
#pragma once

#include <string>

#include "server/Servidor.h"

namespace procedimientos {

// Whether `usuario` holds a profile that authorises another user's step: active, his password
// not expired, one of the authorising profiles active.
bool PerfilAutorizante(servidor::ContextoProc& c, const std::string& usuario);

// Whether a request of another login may record `usuario`: the program verified his password
// for the act in course (his own connection, opened by this program, is still open) and he
// holds an authorising profile today.
bool AutorizanteDelActo(servidor::ContextoProc& c, const std::string& usuario);

// Who a request records in a user column: `usuario` when he is the login or the act's verified
// second user of the login's company (any company's for the depository's logins); otherwise the
// login. The administrator's requests record what they send.
std::string UsuarioRegistrado(servidor::ContextoProc& c, const std::string& usuario);

// Whether the act in course has a second user of the login's company verified for it: another of
// its users whose own connection the program holds open for the act, active, unexpired and
// authorising. The depository's logins and the administrator need none; a login of no company
// never has one.
bool SegundoUsuarioDelActo(servidor::ContextoProc& c);

// The login's company (seguridad..SEUSUARI), empty for a login that is no user of the programs.
std::string EmpresaDelLogin(servidor::ContextoProc& c);

// The four-eyes rule of a step that records `usuario` as its authoriser: a message when he is
// the row's includer or, the login not being the depository's, he lacks an authorising
// profile; empty when the step may go on.
std::string RechazoCuatroOjos(servidor::ContextoProc& c, const std::string& usuario, const std::string& incluye);

}  // namespace procedimientos
