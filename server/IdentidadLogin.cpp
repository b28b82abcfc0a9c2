// See IdentidadLogin.h.
#include "server/IdentidadLogin.h"

#include <sqlite3.h>

#include <algorithm>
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

// The user's company and branch, its type, whether he is active, the trust's company (null
// without the custody database) and whether his company and branch are registered; or a
// company's at a branch (`empresa`).
std::string Consulta(const std::string& seguridad, const std::string& custodia, bool empresa) {
  const std::string fideicomiso =
      custodia.empty() ? "NULL"
                       : "(SELECT max(DescriptorEnum) FROM \"" + custodia +
                             "\".INTER_DESCRIPTORES WHERE Category = 34 AND DescriptorId = '1')";
  if (empresa)
    return "SELECT e.nemo_emp, coalesce(e.tip_emp, ''), 0, " + fideicomiso + ", e.nemo_suc, 1 FROM \"" + seguridad +
           "\".SEMPRESA e WHERE upper(rtrim(e.nemo_emp)) = ?1 AND upper(rtrim(e.nemo_suc)) = ?2";
  return "SELECT u.nemo_emp, coalesce(e.tip_emp, ''), rtrim(u.est_usu) = 'A', " + fideicomiso +
         ", u.nemo_suc, e.nemo_emp IS NOT NULL FROM \"" +
         seguridad + "\".SEUSUARI u LEFT JOIN \"" + seguridad +
         "\".SEMPRESA e ON e.nemo_emp = u.nemo_emp AND e.nemo_suc = u.nemo_suc WHERE upper(rtrim(u.cod_usu)) = ?";
}

Rol RolDe(const std::string& empresa, const std::string& tipo, const std::string& fideicomiso) {
  if (tipo == "BOLSA") return Rol::Bolsa;
  if (tipo == "REGUL") return Rol::Regulador;
  return empresa == fideicomiso ? Rol::Fideicomiso : Rol::Participante;
}

// The rights of the user's profiles in each system: only an active user's, in an active system, by
// an active profile (as the programs' login reads them); any other grants nothing.
std::string ConsultaPantallas(const std::string& seguridad) {
  const std::string t = "\"" + seguridad + "\".";
  return "SELECT DISTINCT p.nemo_sis, p.nom_pro, s.nemo_per FROM " + t + "SEUSUARI u JOIN " + t +
         "SEUSSIPE s ON s.cod_usu = u.cod_usu JOIN " + t + "SESISTEM y ON y.nemo_sis = s.nemo_sis JOIN " + t +
         "SEPERFIL f ON f.nemo_per = s.nemo_per JOIN " + t +
         "SEPERPRO p ON p.nemo_sis = s.nemo_sis AND p.nemo_per = s.nemo_per "
         "WHERE upper(rtrim(u.cod_usu)) = ? AND rtrim(u.est_usu) = 'A' AND rtrim(y.est_sis) = 'A' AND "
         "rtrim(f.est_per) = 'A'";
}

// The user's row (the company's at `sucursal`, `clave` its mnemonic); false when the tables could
// not be read.
bool LeaFila(sqlite3* db, const EsquemaDe& esquema, const std::string& clave, const std::string* sucursal,
             IdentidadLogin& s) {
  const bool empresa = sucursal != nullptr;
  const std::string seguridad = esquema("seguridad");
  sqlite3_stmt* st = nullptr;
  std::string custodia = esquema("custodia");
  for (;;) {
    const std::string sql = Consulta(seguridad, custodia, empresa);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) break;
    const std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    st = nullptr;
    if (error.rfind("no such table", 0) != 0) return false;
    // a folder without the trust's descriptors has no trust; one without the programs' users, no
    // registered company
    if (custodia.empty() || error.find("INTER_DESCRIPTORES") == std::string::npos) {
      s.sinUsuarios = true;
      return true;
    }
    custodia.clear();
  }
  sqlite3_bind_text(st, 1, clave.c_str(), -1, SQLITE_TRANSIENT);
  if (sucursal) sqlite3_bind_text(st, 2, sucursal->c_str(), -1, SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st);
  // a user of no registered company stays a login the server cannot place
  if (rc == SQLITE_ROW && sqlite3_column_int(st, 5) != 0) {
    s.empresa = SinBlancos(Texto(st, 0));
    s.sucursal = SinBlancos(Texto(st, 4));
    s.rol = RolDe(s.empresa, SinBlancos(Texto(st, 1)), SinBlancos(Texto(st, 3)));
    s.activo = sqlite3_column_int(st, 2) != 0;
  }
  sqlite3_finalize(st);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

// The screens of the user's profiles; false when the tables could not be read.
bool LeaPantallas(sqlite3* db, const std::string& seguridad, IdentidadLogin& s) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, ConsultaPantallas(seguridad).c_str(), -1, &st, nullptr) != SQLITE_OK) {
    const bool sinPerfiles = std::string(sqlite3_errmsg(db)).rfind("no such table", 0) == 0;
    sqlite3_finalize(st);
    return sinPerfiles;
  }
  sqlite3_bind_text(st, 1, s.login.c_str(), -1, SQLITE_TRANSIENT);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const std::string pantalla = Capitales(Texto(st, 1));
    s.pantallasDe.emplace(Capitales(Texto(st, 0)), pantalla);
    s.perfilesDe.emplace(Capitales(Texto(st, 0)), Capitales(Texto(st, 2)));
    if (!s.TienePantalla(pantalla)) s.pantallas.push_back(pantalla);
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

// The tables an identity is read from outside the security database (all of whose are).
bool DeIdentidadFuera(const char* tabla) { return dialecto::IgualesSinCaso(tabla, "INTER_DESCRIPTORES"); }

}  // namespace identidad_login_cpp

bool DeIdentidades(const char* esquema, const char* tabla) {
  return esquema && tabla &&
         (dialecto::IgualesSinCaso(esquema, "seguridad") ||
          (dialecto::IgualesSinCaso(esquema, "custodia") && identidad_login_cpp::DeIdentidadFuera(tabla)));
}

bool EsLoginAdministrador(const std::string& login) { return dialecto::IgualesSinCaso(login, "sa"); }

bool Ubicado(const IdentidadLogin& s) {
  return s.rol == Rol::Administrador || s.sinUsuarios || (s.rol != Rol::Ninguno && !s.empresa.empty() && s.activo);
}

bool IdentidadLogin::TienePantalla(const std::string& codigo) const {
  return std::find(pantallas.begin(), pantallas.end(), codigo) != pantallas.end();
}

bool IdentidadLogin::TienePantallaEn(const std::string& sistema, const std::string& codigo) const {
  namespace il = identidad_login_cpp;
  return pantallasDe.count({il::Capitales(sistema), il::Capitales(codigo)}) != 0;
}

bool IdentidadLogin::TienePerfilEn(const std::string& sistema, const std::string& perfil) const {
  namespace il = identidad_login_cpp;
  return perfilesDe.count({il::Capitales(sistema), il::Capitales(perfil)}) != 0;
}

std::optional<IdentidadLogin> LeaIdentidad(sqlite3* db, const EsquemaDe& esquema, const std::string& login,
                                           bool administrador) {
  namespace il = identidad_login_cpp;
  IdentidadLogin s;
  s.login = il::Capitales(login);
  if (administrador || EsLoginAdministrador(s.login)) {
    s.rol = Rol::Administrador;
    return s;
  }
  const std::string seguridad = esquema("seguridad");
  s.sinUsuarios = seguridad.empty();
  if (seguridad.empty()) return s;
  if (!il::LeaFila(db, esquema, s.login, nullptr, s)) return std::nullopt;
  if (s.rol != Rol::Ninguno && s.activo && !il::LeaPantallas(db, seguridad, s)) return std::nullopt;
  return s;
}

std::optional<IdentidadLogin> LeaIdentidadEmpresa(sqlite3* db, const EsquemaDe& esquema, const std::string& empresa,
                                                  const std::string& sucursal) {
  namespace il = identidad_login_cpp;
  IdentidadLogin s;
  if (esquema("seguridad").empty()) return s;
  const std::string clave = il::Capitales(empresa), rama = sucursal.empty() ? clave : il::Capitales(sucursal);
  if (!il::LeaFila(db, esquema, clave, &rama, s)) return std::nullopt;
  return s;
}

void IdentidadConexion::FijeLogin(const std::string& login, bool administrador) {
  login_ = login;
  administrador_ = administrador;
  // the administrator's connection keeps apart from a user of the same name
  claveLogin_ = (administrador ? "\x01" : "") + identidad_login_cpp::Capitales(login);
}

std::shared_ptr<const IdentidadLogin> IdentidadConexion::DelLogin() {
  return Busque(claveLogin_, [this] { return LeaIdentidad(db_, esquema_, login_, administrador_); });
}

std::shared_ptr<const IdentidadLogin> IdentidadConexion::DeUsuario(const std::string& usuario) {
  return Busque(identidad_login_cpp::Capitales(usuario), [&] { return LeaIdentidad(db_, esquema_, usuario, false); });
}

std::shared_ptr<const IdentidadLogin> IdentidadConexion::DeEmpresa(const std::string& empresa,
                                                                   const std::string& sucursal) {
  namespace il = identidad_login_cpp;
  // kept apart from the users
  return Busque("\x02" + il::Capitales(empresa) + "\x1f" + il::Capitales(sucursal),
                [&] { return LeaIdentidadEmpresa(db_, esquema_, empresa, sucursal); });
}

std::shared_ptr<const IdentidadLogin> IdentidadConexion::Busque(
    const std::string& clave, const std::function<std::optional<IdentidadLogin>()>& lea) {
  if (!db_) return nullptr;
  const auto versiones = VersionesAhora();
  if (versiones && versiones == leidas_) {
    const auto it = guardadas_.find(clave);
    if (it != guardadas_.end()) return it->second;
  }
  auto leida = lea();
  if (!leida) return nullptr;
  auto quien = std::make_shared<const IdentidadLogin>(std::move(*leida));
  if (!versiones) return quien;
  if (versiones != leidas_) guardadas_.clear(), leidas_ = versiones;
  guardadas_[clave] = quien;
  return quien;
}

void IdentidadConexion::Escrita(const char* esquema, const char* tabla) {
  if (esquema && tabla && identidad_login_cpp::DeIdentidadFuera(tabla)) escritaFuera_ = true;
}

std::optional<IdentidadConexion::Versiones> IdentidadConexion::VersionesAhora() {
  Versiones v;
  for (int i = 0; i < 2; ++i) {
    const int estado = sqlite3_txn_state(db_, kEsquemas[i]);
    // a write of its own not yet committed: of the security database (even one the update hook
    // does not see, as a table emptied at once), of the trust's descriptor in custodia
    if (estado == SQLITE_TXN_WRITE && (i == 0 || escritaFuera_)) return std::nullopt;
    if (i == 1) escritaFuera_ = false;
    const auto version = estado < 0 ? -1 : VersionDe(i);
    if (!version) return std::nullopt;
    v[i] = *version;
  }
  return v;
}

// The file's data version, which any commit of it changes, the connection's own or another
// program's; the latter seen once the connection took the file's lock since, which the PRAGMA
// does when no transaction of the connection holds it.
std::optional<long long> IdentidadConexion::VersionDe(int i) {
  if (sqlite3_txn_state(db_, kEsquemas[i]) == SQLITE_TXN_NONE) {
    sqlite3_stmt*& st = refrescos_[i];
    if (!st)
      sqlite3_prepare_v3(db_, (std::string("PRAGMA ") + kEsquemas[i] + ".data_version").c_str(), -1,
                         SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (!st) return std::nullopt;
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_ROW) return std::nullopt;
  }
  unsigned version = 0;
  if (sqlite3_file_control(db_, kEsquemas[i], SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK) return std::nullopt;
  return version;
}

void IdentidadConexion::Suelte() {
  for (sqlite3_stmt*& st : refrescos_) sqlite3_finalize(st), st = nullptr;
  guardadas_.clear();
  leidas_.reset();
}

}  // namespace servidor
