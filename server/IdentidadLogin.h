// Who a login is to the depository: its company, branch and kind, and the screens its user holds,
// read from the security tables (never from an argument). The one place every rule, stamp, grant
// and procedure of the server asks, for the login or for another user (a second user); the
// administrator is told here and nowhere else. A connection reads it once (IdentidadConexion) and
// reads it again only when those tables changed.
#pragma once

#include <sqlite3.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace servidor {

// The exchange runs the depository; the regulator reads; the guarantee trust (the company that
// custodia..INTER_DESCRIPTORES category 34 names) decides on repo; the others are participants
// (and issuers). Administrador: the server's administrator; Ninguno: a login of no registered
// company (no user row, or its company and branch not in seguridad..SEMPRESA).
enum class Rol { Bolsa, Regulador, Fideicomiso, Participante, Administrador, Ninguno };

struct IdentidadLogin {
  std::string login, empresa, sucursal;  // in capitals, without blanks
  Rol rol = Rol::Ninguno;
  bool activo = false;  // an active user of the programs (est_usu 'A')
  bool sinUsuarios = false;  // a folder without the programs' users (no security tables): none to place
  // The menu codes (seguridad..SEPERPRO.nom_pro, in capitals, without blanks) of the profiles the
  // user holds in any system, while he, the system and the profile are active; none in a folder
  // without profiles. The same by system (nemo_sis, code).
  std::vector<std::string> pantallas;
  std::set<std::pair<std::string, std::string>> pantallasDe;
  // The profile (nemo_per, in capitals) the user holds in each system, read with the screens.
  std::set<std::pair<std::string, std::string>> perfilesDe;

  // The exchange: the kind (tip_emp 'BOLSA') of the user's own company and branch.
  bool EsBolsa() const { return rol == Rol::Bolsa; }
  // A user of a registered company: neither the administrator nor a login the server cannot place.
  bool DeLosProgramas() const { return rol != Rol::Ninguno && rol != Rol::Administrador; }
  bool TienePantalla(const std::string& codigo) const;
  bool TienePantallaEn(const std::string& sistema, const std::string& codigo) const;
  bool TienePerfilEn(const std::string& sistema, const std::string& perfil) const;
};

using EsquemaDe = std::function<std::string(const std::string&)>;

// Whether a login's name is the administrator's.
bool EsLoginAdministrador(const std::string& login);

// Whether the server can place the login: the administrator, or an active user of a registered
// company. Every write of a login it cannot place is refused.
bool Ubicado(const IdentidadLogin& s);

// Whether a write of `tabla` in the SQLite schema `esquema` may change an identity: every table of
// the security database, and the trust's descriptor in custodia.
bool DeIdentidades(const char* esquema, const char* tabla);

// A login's or user's identity as the tables stand on the connection `db` (its open transaction's
// rows too); `esquema` gives the SQLite schema of a database, empty when it is not attached. None
// when the tables could not be read (another program held them past the wait).
std::optional<IdentidadLogin> LeaIdentidad(sqlite3* db, const EsquemaDe& esquema, const std::string& login,
                                           bool administrador);
// A company's identity at a branch (empty: its head office, the branch of its own mnemonic), with
// no login and inactive, read the same way.
std::optional<IdentidadLogin> LeaIdentidadEmpresa(sqlite3* db, const EsquemaDe& esquema, const std::string& empresa,
                                                  const std::string& sucursal);

// The identities a connection asks, read once and kept while the tables they come from stand as
// they were read: another program's commit of the security database or of custodia (the trust's
// descriptor), the connection's own commit of either, or its own write of one of those tables not
// yet committed (then every ask reads the tables, until its transaction ends) read them again.
class IdentidadConexion {
 public:
  IdentidadConexion() = default;
  IdentidadConexion(const IdentidadConexion&) = delete;
  IdentidadConexion& operator=(const IdentidadConexion&) = delete;
  ~IdentidadConexion() { Suelte(); }

  void Conecte(sqlite3* db, EsquemaDe esquema) { db_ = db, esquema_ = std::move(esquema); }
  // The connection's login (the server's administrator whatever its name when `administrador`).
  void FijeLogin(const std::string& login, bool administrador);
  // The login's identity; null when the tables could not be read.
  std::shared_ptr<const IdentidadLogin> DelLogin();
  // Another user's identity (a second user, a user an argument names), read the same way.
  std::shared_ptr<const IdentidadLogin> DeUsuario(const std::string& usuario);
  // A company's at a branch (empty: its head office), read the same way.
  std::shared_ptr<const IdentidadLogin> DeEmpresa(const std::string& empresa, const std::string& sucursal);
  // The connection wrote a row of `tabla` in `esquema` (its update hook): the tables of
  // identities are read again until its transaction ends.
  void Escrita(const char* esquema, const char* tabla);
  // Finalizes the connection's statements (before it closes).
  void Suelte();

 private:
  // The files identities are read from: the security database, and custodia (the trust's
  // descriptor); their data versions as the connection sees them, -1 for a database not attached.
  static constexpr const char* kEsquemas[2] = {"seguridad", "custodia"};
  using Versiones = std::array<long long, 2>;
  // None while the connection's own write of an identity table is not committed, or when the
  // versions could not be read.
  std::optional<Versiones> VersionesAhora();
  std::optional<long long> VersionDe(int i);
  std::shared_ptr<const IdentidadLogin> Busque(const std::string& clave,
                                               const std::function<std::optional<IdentidadLogin>()>& lea);

  sqlite3* db_ = nullptr;
  EsquemaDe esquema_;
  std::string login_, claveLogin_;
  bool administrador_ = false;
  bool escritaFuera_ = false;  // the trust's descriptor written, not yet committed
  std::optional<Versiones> leidas_;  // the versions the identities kept were read at
  std::map<std::string, std::shared_ptr<const IdentidadLogin>> guardadas_;  // by user, in capitals
  std::array<sqlite3_stmt*, 2> refrescos_{};  // each file's PRAGMA data_version
};

}  // namespace servidor
