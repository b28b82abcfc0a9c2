// Who a login is to the depository: its company and its kind, read from the security tables
// (never from an argument). The one place every rule, grant and read of the server asks; the
// administrator is told here and nowhere else.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace servidor {

// The exchange runs the depository; the regulator reads; the guarantee trust (the company that
// custodia..INTER_DESCRIPTORES category 34 names) decides on repo; the others are participants
// (and issuers). Administrador: the server's administrator; Ninguno: a login of no registered
// company (no user row, or its company and branch not in seguridad..SEMPRESA).
enum class Rol { Bolsa, Regulador, Fideicomiso, Participante, Administrador, Ninguno };

struct IdentidadLogin {
  std::string login, empresa;  // in capitals, without blanks
  Rol rol = Rol::Ninguno;
  bool activo = false;  // an active user of the programs (est_usu 'A')
  bool sinUsuarios = false;  // a folder without the programs' users (no security tables): none to place
};

// Whether a login's name is the administrator's.
bool EsLoginAdministrador(const std::string& login);

// Whether the server can place the login: the administrator, or an active user of a registered
// company. Every write of a login it cannot place is refused.
bool Ubicado(const IdentidadLogin& s);

// The login's identity as the tables stand on the connection `db` (its open transaction's rows
// too); `esquema` gives the SQLite schema of a database, empty when it is not attached. None when
// the tables could not be read (another program held them past the wait).
std::optional<IdentidadLogin> LeaIdentidad(sqlite3* db, const std::function<std::string(const std::string&)>& esquema,
                                           const std::string& login, bool administrador);

// The menu codes (seguridad..SEPERPRO.nom_pro, in capitals, without blanks) of the profiles the
// login's user holds in any system, while he is active; none in a folder without profiles. None
// when the tables could not be read.
std::optional<std::vector<std::string>> LeaPantallas(sqlite3* db,
                                                     const std::function<std::string(const std::string&)>& esquema,
                                                     const std::string& login);

}  // namespace servidor
