// The object rights of every login but the administrator, in one table. Objects not listed here
// are open to every login; a listed one keeps its secret column to the rows of the login itself
// and takes only the writes its programs send, on the login's own rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace servidor::dialecto {

struct ReglaObjeto {
  const char* base;
  const char* tabla;
  const char* secreta;  // read as null except on the login's own rows
  const char* duenio;   // the column naming the login a row belongs to; null: no row is anyone's
  bool inserta;         // rows of its own
  bool borra;           // rows of its own
  std::vector<std::string> cambiables;  // what an update of its own rows may set; empty: none
  // The expiry of the secret: set only by the update that sets a new secret, to a day no later
  // than the server's date plus 30 (the password change's own statement); null: none.
  const char* vence = nullptr;
};

// The tables of the logins' own work rows (the server's rule declares them: ReglaPropiedad.h) and
// the column that names each row's writer: a login other than the administrator reads only its
// own rows and the unstamped ones. `valor` is the rule's stamp as SQLite SQL: what an insert that
// names no stamp writes in it, so that the rule's trigger finds the row stamped and writes it no
// second time.
void FijeTablasDeTrabajo(std::vector<std::pair<std::string, std::string>> tablas, std::string sello,
                         std::string valor);
// The stamp's column of a work table; empty for any other table.
std::string SelloDeTrabajo(const std::string& base, const std::string& tabla);
// The stamp's value.
std::string ValorDeSello();

// How far on a login sets the expiry of its own password.
constexpr int kDiasVencimiento = 30;

// The rule of a table, or null when every login may do anything with it.
const ReglaObjeto* ReglaDe(const std::string& base, const std::string& tabla);

// Who writes by a statement of its own, sent by the client rather than inside a procedure: the
// administrator and the procedures freely (Libre); a login of a company only the tables that the
// screens of its profiles write that way (`pantallas`, the menu codes its active user holds), the
// depository's code tables for its own logins; a login the server cannot place (no active user
// of a registered company) nothing but its temporary tables. Reading stays open.
struct Escritor {
  enum Clase { Libre, Bolsa, Participante, SinUbicar };
  Clase clase = Libre;
  std::vector<std::string> pantallas;  // in capitals, without blanks
  std::string login = {};              // who, for the refusal of a login the server cannot place
};

// The refusal of every write of a login the server cannot place (message 50000).
std::string TextoSinUbicar(const std::string& login, const std::string& tabla);

// A table written by statement: by the holders of one of `pantallas` (none: by every login of a
// company, as the login form and every program write it), by the depository's alone
// (`soloBolsa`); `cambiables` empty: an update may set any column; `actualiza` false: none. A
// table may take several rows, one a group of screens with what its statements write.
struct ConcesionSentencia {
  const char* base;
  const char* tabla;
  std::vector<const char*> pantallas;
  bool soloBolsa;
  bool insertaYBorra;
  std::vector<std::string> cambiables;
  bool actualiza = true;
};
const std::vector<ConcesionSentencia>& ConcesionesSentencias();

// Whether `escritor` may run `sentencia` ("INSERT", "UPDATE", "DELETE", "TRUNCATE TABLE",
// "DROP") on a table by statement; for an update, `columna` is one column it sets (empty: the
// statement as such).
bool EscribePorSentencia(const Escritor& escritor, const std::string& base, const std::string& tabla,
                         const std::string& sentencia, const std::string& columna = "");

// The text of message 229 for a statement refused on a table.
std::string TextoPermisoNegado(const std::string& sentencia, const std::string& tabla, const std::string& base);

// The objects of the databases (create, drop, select into a new table, create index, truncate) and
// the ending of connections (kill) are the administrator's, the server's own scripts' and the
// procedures'; every login makes and drops its temporary tables (tempdb). The text of message 262
// for a `sentencia` ("CREATE TABLE") refused in a database.
std::string TextoCreacionNegada(const std::string& sentencia, const std::string& base);

// The text of message 6102, a kill refused.
std::string TextoKillNegado();

// The text of message 229 for a procedure run without the grant of EXECUTE.
std::string TextoEjecucionNegada(const std::string& procedimiento, const std::string& base);

}  // namespace servidor::dialecto
