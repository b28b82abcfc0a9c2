// The login's company kind and profiles as the screens read them (see QuienEs.h).
#include "server/procedures/QuienEs.h"

#include <algorithm>

#include "server/dialect/Lexico.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/EscriturasPantallas.h"

namespace procedimientos {

using E = EscrituraPantalla;

bool QuienEs::Ofrece(const std::vector<const char*>& pantallas, unsigned empresas,
                     const std::vector<const char*>& sinPerfiles, const std::vector<const char*>& conPerfiles) {
  const EmpresaLogin s = c_.sesion().Identidad();
  // the screen's key shows or hides by the profile the login holds it with, in the system holding it
  return std::any_of(s.pantallasDe.begin(), s.pantallasDe.end(), [&](const auto& en) {
    return std::any_of(pantallas.begin(), pantallas.end(),
                       [&en](const char* p) { return servidor::dialecto::IgualesSinCaso(p, en.second); }) &&
           OfreceEn(s, en.first, empresas, sinPerfiles, conPerfiles);
  });
}

// Every profile the login holds in `sistema` (one, the table's key) offered it.
bool QuienEs::OfreceEn(const servidor::IdentidadLogin& s, const std::string& sistema, unsigned empresas,
                       const std::vector<const char*>& sinPerfiles, const std::vector<const char*>& conPerfiles) {
  if (empresas == E::kTodas && sinPerfiles.empty()) return true;
  bool alguno = false;
  for (const auto& [sis, perfil] : s.perfilesDe) {
    if (sis != sistema) continue;
    alguno = true;
    if (!OfreceA(empresas, sinPerfiles, conPerfiles, Empresa(), perfil)) return false;
  }
  return alguno || OfreceA(empresas, sinPerfiles, conPerfiles, Empresa(), std::string());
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

std::string QuienEs::Lea(const std::string& sql) {
  const auto r = c_.Consulte(sql);
  return r.ok ? Mayusculas(r.Valor(0, 0)) : std::string();
}

}  // namespace procedimientos
