// The login's company kind and profile as the screens read them (see QuienEs.h).
#include "server/procedures/QuienEs.h"

#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/EscriturasPantallas.h"

namespace procedimientos {

using E = EscrituraPantalla;

bool QuienEs::Ofrece(unsigned empresas, const std::vector<const char*>& sinPerfiles,
                     const std::vector<const char*>& conPerfiles) {
  if (empresas == E::kTodas && sinPerfiles.empty()) return true;
  const bool porPerfil = !sinPerfiles.empty() || !conPerfiles.empty();
  return OfreceA(empresas, sinPerfiles, conPerfiles, Empresa(), porPerfil ? Perfil() : std::string());
}

unsigned QuienEs::Empresa() {
  if (empresa_) return empresa_;
  const EmpresaLogin s = c_.sesion().Identidad();
  empresa_ = s.rol == servidor::Rol::Bolsa         ? E::kBolsa
             : s.rol == servidor::Rol::Regulador   ? E::kRegulador
             : s.rol == servidor::Rol::Fideicomiso ? E::kFideicomiso
             : Lea("select rtrim(tip_emp) from seguridad..SEMPRESA where nemo_emp = " + LiteralSql(s.empresa) +
                   " and nemo_suc = " + LiteralSql(s.sucursal)) == "EMISO"
                 ? E::kEmisor
                 : E::kParticipante;
  return empresa_;
}

const std::string& QuienEs::Perfil() {
  if (!perfil_)
    perfil_ = Lea("select rtrim(nemo_per) from seguridad..SEUSSIPE where cod_usu = " +
                  LiteralSql(c_.sesion().Identidad().login) + " and nemo_sis = 'VORTA'");
  return *perfil_;
}

std::string QuienEs::Lea(const std::string& sql) {
  const auto r = c_.Consulte(sql);
  return r.ok ? Mayusculas(r.Valor(0, 0)) : std::string();
}

}  // namespace procedimientos
