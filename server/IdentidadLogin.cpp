// See IdentidadLogin.h.
#include "server/IdentidadLogin.h"

#include <sqlite3.h>

#include <string>

#include "server/dialect/Lexico.h"

namespace servidor {
namespace identidad_login_cpp {

std::string Texto(sqlite3_stmt* st, int columna) {
  const unsigned char* t = sqlite3_column_text(st, columna);
  return t ? reinterpret_cast<const char*>(t) : "";
}

std::string SinBlancos(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}

std::string Capitales(std::string t) {
  for (char& ch : t)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return SinBlancos(t);
}

// The user's company, its type, whether he is active, the trust's company (null without the
// custody database) and whether his company and branch are registered.
std::string Consulta(const std::string& seguridad, const std::string& custodia) {
  const std::string fideicomiso =
      custodia.empty() ? "NULL"
                       : "(SELECT max(DescriptorEnum) FROM \"" + custodia +
                             "\".INTER_DESCRIPTORES WHERE Category = 34 AND DescriptorId = '1')";
  return "SELECT u.nemo_emp, coalesce(e.tip_emp, ''), rtrim(u.est_usu) = 'A', " + fideicomiso +
         ", e.nemo_emp IS NOT NULL FROM \"" +
         seguridad + "\".SEUSUARI u LEFT JOIN \"" + seguridad +
         "\".SEMPRESA e ON e.nemo_emp = u.nemo_emp AND e.nemo_suc = u.nemo_suc WHERE upper(rtrim(u.cod_usu)) = ?";
}

Rol RolDe(const std::string& empresa, const std::string& tipo, const std::string& fideicomiso) {
  if (tipo == "BOLSA") return Rol::Bolsa;
  if (tipo == "REGUL") return Rol::Regulador;
  return empresa == fideicomiso ? Rol::Fideicomiso : Rol::Participante;
}

std::string ConsultaPantallas(const std::string& seguridad) {
  const std::string t = "\"" + seguridad + "\".";
  return "SELECT DISTINCT p.nom_pro FROM " + t + "SEUSUARI u JOIN " + t + "SEUSSIPE s ON s.cod_usu = u.cod_usu JOIN " + t +
         "SEPERPRO p ON p.nemo_sis = s.nemo_sis AND p.nemo_per = s.nemo_per "
         "WHERE upper(rtrim(u.cod_usu)) = ? AND rtrim(u.est_usu) = 'A'";
}

}  // namespace identidad_login_cpp

bool EsLoginAdministrador(const std::string& login) { return dialecto::IgualesSinCaso(login, "sa"); }

bool Ubicado(const IdentidadLogin& s) {
  return s.rol == Rol::Administrador || s.sinUsuarios || (s.rol != Rol::Ninguno && !s.empresa.empty() && s.activo);
}

std::optional<IdentidadLogin> LeaIdentidad(sqlite3* db, const std::function<std::string(const std::string&)>& esquema,
                                           const std::string& login, bool administrador) {
  namespace il = identidad_login_cpp;
  IdentidadLogin s{il::Capitales(login), {}, Rol::Ninguno, false};
  if (administrador || EsLoginAdministrador(s.login)) {
    s.rol = Rol::Administrador;
    return s;
  }
  const std::string seguridad = esquema("seguridad");
  s.sinUsuarios = true;
  if (seguridad.empty()) return s;
  sqlite3_stmt* st = nullptr;
  std::string custodia = esquema("custodia");
  for (;;) {
    const std::string sql = il::Consulta(seguridad, custodia);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) break;
    const std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    st = nullptr;
    if (error.rfind("no such table", 0) != 0) return std::nullopt;
    // a folder without the trust's descriptors has no trust; one without the programs' users, no
    // registered company
    if (custodia.empty() || error.find("INTER_DESCRIPTORES") == std::string::npos) return s;
    custodia.clear();
  }
  s.sinUsuarios = false;
  sqlite3_bind_text(st, 1, s.login.c_str(), -1, SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st);
  // a user of no registered company stays a login the server cannot place
  if (rc == SQLITE_ROW && sqlite3_column_int(st, 4) != 0) {
    s.empresa = il::SinBlancos(il::Texto(st, 0));
    s.rol = il::RolDe(s.empresa, il::SinBlancos(il::Texto(st, 1)), il::SinBlancos(il::Texto(st, 3)));
    s.activo = sqlite3_column_int(st, 2) != 0;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return std::nullopt;
  return s;
}

std::optional<std::vector<std::string>> LeaPantallas(sqlite3* db,
                                                     const std::function<std::string(const std::string&)>& esquema,
                                                     const std::string& login) {
  namespace il = identidad_login_cpp;
  std::vector<std::string> pantallas;
  const std::string seguridad = esquema("seguridad");
  if (seguridad.empty()) return pantallas;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, il::ConsultaPantallas(seguridad).c_str(), -1, &st, nullptr) != SQLITE_OK) {
    const bool sinPerfiles = std::string(sqlite3_errmsg(db)).rfind("no such table", 0) == 0;
    sqlite3_finalize(st);
    if (sinPerfiles) return pantallas;
    return std::nullopt;
  }
  const std::string usuario = il::Capitales(login);
  sqlite3_bind_text(st, 1, usuario.c_str(), -1, SQLITE_TRANSIENT);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) pantallas.push_back(il::Capitales(il::Texto(st, 0)));
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return std::nullopt;
  return pantallas;
}

}  // namespace servidor
