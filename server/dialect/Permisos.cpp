#include "server/dialect/Permisos.h"

#include <algorithm>
#include <mutex>

#include "server/dialect/Lexico.h"

namespace servidor::dialecto {

namespace permisos_cpp {

// The logins' passwords and the security database's password hashes: the login form reads its
// own user's row, the password change writes its own user's hash, history and last dates.
const std::vector<ReglaObjeto>& Reglas() {
  static const std::vector<ReglaObjeto> reglas = {
      {"master", "syslogins", "password", nullptr, false, false, {}},
      {"seguridad", "SEUSUARI", "cla_usu", "cod_usu", false, false, {"ult_ing", "fec_exp", "cla_usu"}, "fec_exp"},
      {"seguridad", "SECLAHIS", "cla_usu", "cod_usu", true, true, {}},
  };
  return reglas;
}

// Whether the login holds one of the screens that write the table (none named: every login).
bool TieneAlguna(const Escritor& escritor, const ConcesionSentencia& c) {
  if (c.pantallas.empty()) return true;
  for (const char* p : c.pantallas)
    for (const std::string& suya : escritor.pantallas)
      if (IgualesSinCaso(p, suya)) return true;
  return false;
}

struct Trabajo {
  std::mutex m;
  std::vector<std::pair<std::string, std::string>> tablas;
  std::string sello, valor;
};
Trabajo& TablasDeTrabajo() {
  static Trabajo t;
  return t;
}

}  // namespace permisos_cpp

void FijeTablasDeTrabajo(std::vector<std::pair<std::string, std::string>> tablas, std::string sello,
                         std::string valor) {
  auto& t = permisos_cpp::TablasDeTrabajo();
  std::lock_guard<std::mutex> l(t.m);
  t.tablas = std::move(tablas);
  t.sello = std::move(sello);
  t.valor = std::move(valor);
}

std::string ValorDeSello() {
  auto& t = permisos_cpp::TablasDeTrabajo();
  std::lock_guard<std::mutex> l(t.m);
  return t.valor;
}

std::string SelloDeTrabajo(const std::string& base, const std::string& tabla) {
  auto& t = permisos_cpp::TablasDeTrabajo();
  std::lock_guard<std::mutex> l(t.m);
  for (const auto& [b, n] : t.tablas)
    if (IgualesSinCaso(b, base) && IgualesSinCaso(n, tabla)) return t.sello;
  return {};
}

// Each table by the menu items whose screens send the statement: a screen's own and those of the
// forms and modules it opens.
const std::vector<ConcesionSentencia>& ConcesionesSentencias() {
  static const std::vector<ConcesionSentencia> c = {
      // pending operations and their typed titles, a row a group of screens with the columns its
      // statements set: withdrawn (their titles erased, the balance and the typed count reset),
      // moved between states and returned, their titles typed, renumbered and printed
      {"marbo", "CEOPENDI", {"CEBOROPE"}, false, false, {"sal_pen"}},
      {"marbo", "CEOPENDI", {"CEBOLPUE", "CEREVERS"}, false, false, {"est_ope"}},
      {"marbo", "CETITULO", {"CEBOROPE"}, false, true, {}, false},
      {"marbo", "CETITULO", {"CETITULO"}, false, true, {"conse", "ind_imp"}},
      {"marbo", "CETITULO", {"CEBOLPUE", "CEREVERS"}, false, false,
       {"est_tit", "ind_imp", "num_lot", "num_ent", "con_dev"}},
      {"marbo", "CEDETITU", {"CEBOROPE"}, false, true, {}, false},
      {"marbo", "CEDETITU", {"CEBOLPUE", "CEREVERS"}, false, false, {"ind_dev"}},
      {"marbo", "CEOPEDEN", {"CETITULO", "CEBOROPE"}, false, false, {"tit_dig"}},
      // the chosen accounts of a presented transfer
      {"marbo", "CEDETTRA", {"CETRADEP", "CETRAISI"}, false, false, {"cod_cta", "cod_sub"}},
      // an account's state, its exemptions (removed) and adjustments (removed, the latest load's mark)
      {"marbo", "CECUENTA", {"CIMACUEN"}, false, false, {"estado"}},
      // (the exemptions shown, so removed, by the exchange's screen alone)
      {"marbo", "CUENTAS_EMISORES_EXENTOS", {"CIMACUEN"}, true, true, {}, false},
      {"marbo", "AJUSTES_CUENTAS", {"CIMODCTA"}, false, true, {"ultima"}},
      // printed marks
      {"liquid", "LINOTAS", {"TBNOTAS"}, false, false, {"ind_imp"}},
      {"custodia", "INT_INSTRUCCION", {"CIMAINST"}, false, false, {"impresa"}},
      // international work tables
      {"custodia", "INT_INST_CLEARSTREAM", {"CIMAINST"}, false, true, {}},
      {"custodia", "INT_INSTRUCCION_TMP", {"CIMAINST"}, false, true, {}},
      {"custodia", "INT_DETALLE_COMPRAS_TMP", {"CIMAINST"}, false, true, {}},
      {"custodia", "INT_OFERTA_VENTA_TMP", {"CIPRASCO"}, false, true, {}},
      {"custodia", "INT_DENOMINACIONES_TMP", {"CIPRASCO"}, false, true, {}},
      // one's own user row and password history (kept to the login's rows by Reglas above): the
      // login form and the password change, before any menu
      {"seguridad", "SEUSUARI", {}, false, false, {}},
      {"seguridad", "SECLAHIS", {}, false, true, {}},
      // the programs' log of what each user did: every program
      {"bursatil", "GEBITACO", {}, false, true, {}},
      // the depository's code tables, the holders' identification types (added)
      {"custodia", "GEN_TIPO_PERSONA", {"CIMAACCI"}, true, true, {}, false},
  };
  return c;
}

bool EscribePorSentencia(const Escritor& escritor, const std::string& base, const std::string& tabla,
                         const std::string& sentencia, const std::string& columna) {
  if (escritor.clase == Escritor::Libre || base == "tempdb") return true;
  if (escritor.clase == Escritor::SinUbicar) return false;
  // a table may take a row a group of screens: the statement passes when one of the login's does it
  return std::any_of(ConcesionesSentencias().begin(), ConcesionesSentencias().end(), [&](const ConcesionSentencia& c) {
    if (!IgualesSinCaso(base, c.base) || !IgualesSinCaso(tabla, c.tabla)) return false;
    if (c.soloBolsa && escritor.clase != Escritor::Bolsa) return false;
    if (!permisos_cpp::TieneAlguna(escritor, c)) return false;
    if (sentencia != "UPDATE") return c.insertaYBorra && sentencia != "DROP";
    return c.actualiza && (columna.empty() || c.cambiables.empty() ||
                           std::any_of(c.cambiables.begin(), c.cambiables.end(),
                                       [&](const std::string& n) { return IgualesSinCaso(n, columna); }));
  });
}

const ReglaObjeto* ReglaDe(const std::string& base, const std::string& tabla) {
  for (const ReglaObjeto& r : permisos_cpp::Reglas())
    if (IgualesSinCaso(base, r.base) && IgualesSinCaso(tabla, r.tabla)) return &r;
  return nullptr;
}

std::string TextoPermisoNegado(const std::string& sentencia, const std::string& tabla, const std::string& base) {
  return sentencia + " permission denied on object '" + tabla + "', database '" + base + "', owner 'dbo'.";
}

std::string TextoCreacionNegada(const std::string& sentencia, const std::string& base) {
  return sentencia + " permission denied in database '" + base + "'.";
}

std::string TextoSinUbicar(const std::string& login, const std::string& tabla) {
  return "El usuario " + login + " no es un usuario activo de ninguna empresa registrada: no puede modificar filas de " +
         tabla + "; no se grabó nada.";
}

std::string TextoKillNegado() { return "User does not have permission to use the KILL statement."; }

std::string TextoEjecucionNegada(const std::string& procedimiento, const std::string& base) {
  return "The EXECUTE permission was denied on the object '" + procedimiento + "', database '" + base +
         "', schema 'dbo'.";
}

}  // namespace servidor::dialecto
