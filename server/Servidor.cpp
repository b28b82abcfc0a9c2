// The stand-in server of a data folder: its files, logins, databases and connections
// (see Servidor.h).
#include "server/Servidor.h"

#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "server/ConexionesLibres.h"
#include "server/Funciones.h"
#include "server/Procedimientos.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/Sintaxis.h"

namespace servidor {

namespace servidor_cpp {

// A short-lived connection to one file, for administration.
struct Archivo {
  sqlite3* db = nullptr;
  // By default the file is made if missing; MasterHecho passes a read-only mode so that looking
  // creates nothing.
  explicit Archivo(const std::string& ruta, int modo = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    if (const int rc = sqlite3_open_v2(ruta.c_str(), &db, modo, nullptr); rc != SQLITE_OK)
      throw std::runtime_error("no se puede abrir " + ruta + " (" + sqlite3_errstr(rc) + ")");
    // Comes before the first statement, since the SQL run through this handle uses tsql_getdate
    // and the TSQL collation, which SQLite does not have by itself.
    RegistreFunciones(db, nullptr);
    FijeEsperaOcupada(db, 30000);
    // A Sincronia() other than "OFF" gives FULL, so an unexpected value falls on the durable side.
    const std::string pragmas = std::string("PRAGMA journal_mode=DELETE; PRAGMA synchronous=") +
                                (std::string_view(Sincronia()) == "OFF" ? "OFF" : "FULL");
    sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr);
  }
  ~Archivo() { sqlite3_close_v2(db); }
  // Runs one or more statements and throws at the first that fails. A transaction may span several
  // calls: the failing one rolls it back before throwing, so the caller has nothing to undo.
  void Ejecute(const std::string& sql) {
    char* err = nullptr;
    if (const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err); rc != SQLITE_OK) {
      // Copied before the buffer is freed, because the message is used further down.
      std::string t = err ? err : "?";
      sqlite3_free(err);
      // Its result is not looked at: outside a transaction it fails without effect, and `rc` must
      // keep the code of the statement that failed.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      // A busy folder has its own exception type, so that callers can tell it from a failure that
      // waiting would not mend.
      if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw CarpetaOcupada("la carpeta de datos sigue ocupada por otro programa");
      if (rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN)
        throw std::runtime_error("la carpeta de datos es de solo lectura y su base master no está hecha");
      throw std::runtime_error("stand-in server: " + t + " in " + sql);
    }
  }
};

// A column as _tsql_columnas describes it. `largo` is 0 for the types listed here without a
// length, such as int and datetime.
struct Col {
  const char* nombre;
  const char* tipo;
  int largo;
  bool nulo;
};

// Builds the rows that describe a table's columns, numbered from 1 in the order given. The texts
// go into the SQL between quotes unescaped, so they must be plain literals such as those of this
// file.
std::string Catalogue(const std::string& tabla, std::initializer_list<Col> cols) {
  std::string sql;
  int orden = 0;
  for (const Col& c : cols) {
    ++orden;
    // {"name", "varchar", 255, false} of sysobjects gives ('sysobjects', 1, 'name', 'varchar',
    // 255, 0, 0, 0, '', 0). The key is table and position, so running it again changes nothing,
    // and neither would a changed definition of a position already stored.
    sql += "INSERT OR IGNORE INTO _tsql_columnas VALUES ('" + tabla + "', " + std::to_string(orden) + ", '" +
           c.nombre + "', '" + c.tipo + "', " + std::to_string(c.largo) + ", 0, 0, " + (c.nulo ? "1" : "0") +
           ", '', 0);";
  }
  return sql;
}

// The tables each database file carries, and the temp schema too. PrepareTempdb finds the exact
// text "CREATE TABLE " to turn each into a temp table, so a statement added here must begin the
// same way.
const char* kInterno =
    "CREATE TABLE IF NOT EXISTS _tsql_columnas (tabla TEXT COLLATE NOCASE, orden INTEGER, columna TEXT, "
    "tipo TEXT, largo INTEGER, prec INTEGER, escala INTEGER, nulo INTEGER, defecto TEXT, identidad INTEGER, "
    "PRIMARY KEY (tabla, orden));"
    "CREATE TABLE IF NOT EXISTS _tsql_vistas (nombre TEXT COLLATE NOCASE PRIMARY KEY, texto TEXT);"
    "CREATE TABLE IF NOT EXISTS sysobjects (name TEXT COLLATE TSQL NOT NULL, id INTEGER, "
    "type TEXT COLLATE TSQL, uid INTEGER, crdate TEXT);";

// Must follow the columns of the CREATE TABLE above, in name and order. The table is left
// unqualified so that the same text serves a file and the temp schema.
std::string CatalogoSysobjects() {
  return Catalogue("sysobjects", {{"name", "varchar", 255, false}, {"id", "int", 0, true},
                                  {"type", "char", 2, true}, {"uid", "int", 0, true},
                                  {"crdate", "datetime", 0, true}});
}

// MasterHecho counts these tables by name together with those of kInterno. A table added here must
// be added there as well, or a folder already made would not get it. 'esquema' starts at 1 and
// goes up with each database created.
const char* kMaster =
    "CREATE TABLE IF NOT EXISTS _tsql_meta (clave TEXT PRIMARY KEY, valor INTEGER);"
    "INSERT OR IGNORE INTO _tsql_meta VALUES ('esquema', 1);"
    "CREATE TABLE IF NOT EXISTS sysdatabases (name TEXT COLLATE TSQL PRIMARY KEY, dbid INTEGER, crdate TEXT);"
    "CREATE TABLE IF NOT EXISTS syslogins (suid INTEGER PRIMARY KEY, name TEXT COLLATE TSQL NOT NULL UNIQUE, "
    "dbname TEXT COLLATE TSQL, password TEXT);"
    "CREATE TABLE IF NOT EXISTS sysprocesses (spid INTEGER PRIMARY KEY, kpid INTEGER, status TEXT COLLATE TSQL, "
    "suid INTEGER, hostname TEXT COLLATE TSQL, program_name TEXT COLLATE TSQL, hostprocess TEXT COLLATE TSQL, "
    "cmd TEXT COLLATE TSQL, dbid INTEGER, login_time TEXT, loginame TEXT COLLATE TSQL, clave INTEGER);";

}  // namespace servidor_cpp

// Messages in the order they were given: those of each element first, then the ones that close the
// batch.
std::vector<MensajeSql> SalidaLote::Mensajes() const {
  std::vector<MensajeSql> v;
  for (const auto& e : elementos) v.insert(v.end(), e.mensajes.begin(), e.mensajes.end());
  v.insert(v.end(), finales.begin(), finales.end());
  return v;
}

// Counts from 0 and passes over elements that brought messages alone. With one such element before
// a result, Resultado(0) is that result. Null when there are fewer; the pointer belongs to this
// SalidaLote.
const ResultadoSql* SalidaLote::Resultado(std::size_t n) const {
  for (const auto& e : elementos) {
    if (!e.resultado) continue;
    if (n == 0) return e.resultado.get();
    --n;
  }
  return nullptr;
}

namespace servidor_cpp {
// Blocks of finished result sets, kept for the next ones (fresh memory costs page faults).
std::mutex gPoolMutex;
// Shared by the whole process; callers hold gPoolMutex.
std::vector<std::string>& Pool() {
  static std::vector<std::string> p;
  return p;
}
}  // namespace servidor_cpp

void ResultadoSql::NuevoBloque() {
  // the first block grows with its rows: a set of one row holds bytes, not a block, however
  // many sets a batch makes; a set that fills it goes on in whole blocks
  if (bloques_.empty()) {
    bloques_.emplace_back();
    return;
  }
  {
    // The braces end the lock before the reserve below, so a thread that needs fresh memory does
    // not hold up the others.
    std::lock_guard<std::mutex> l(servidor_cpp::gPoolMutex);
    if (!servidor_cpp::Pool().empty()) {
      bloques_.push_back(std::move(servidor_cpp::Pool().back()));
      servidor_cpp::Pool().pop_back();
      return;
    }
  }
  bloques_.emplace_back();
  // Reserves more than kBloque, which is also the least capacity the destructor asks of a block to
  // keep it.
  bloques_.back().reserve(kBloque + 65536);
}

ResultadoSql::~ResultadoSql() {
  std::lock_guard<std::mutex> l(servidor_cpp::gPoolMutex);
  for (auto& b : bloques_) {
    // The pool keeps 16 blocks at most; the rest are freed with `bloques_`.
    if (servidor_cpp::Pool().size() >= 16) break;
    if (b.capacity() < kBloque) continue;  // a first block that stayed small
    // Emptied but with its memory kept, since NuevoBloque hands the block out as it finds it and
    // expects no text in it.
    b.clear();
    servidor_cpp::Pool().push_back(std::move(b));
  }
}

// Copies each cell into a string of its own, so the table can outlive the result and its blocks.
std::vector<std::vector<std::string>> ResultadoSql::Tabla() const {
  std::vector<std::vector<std::string>> t;
  for (std::size_t f = 0; f < Filas(); ++f) {
    std::vector<std::string> fila;
    for (int c = 0; c < Columnas(); ++c) fila.emplace_back(Valor(f, c));
    t.push_back(std::move(fila));
  }
  return t;
}

// The hash text carries its own salt and cost, so hashes made at either cost of HashClave are
// checked by the same call.
bool ClaveCorresponde(const std::string& hash, const std::string& clave) {
  if (sodium_init() < 0) return false;
  // No stored password matches nothing, not even an empty password. VerifiqueClave and Conecte
  // lean on this for a login without a row or with a null password.
  if (hash.empty()) return false;
  return crypto_pwhash_str_verify(hash.c_str(), clave.c_str(), clave.size()) == 0;
}

// ---------------------------------------------------------------------------------------------

bool CreeCarpetaPrivada(const std::string& carpeta, std::error_code& ec) {
  // Asked before the folder is made, because just a folder created here gets its permissions
  // narrowed to the owner; one that was there keeps its own.
  const bool nueva = !std::filesystem::exists(carpeta, ec);
  std::filesystem::create_directories(carpeta, ec);
  if (nueva && !ec) std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all, ec);
  // The path may exist as something other than a folder. Then the answer can be false with `ec`
  // clear, a case that Abra words by itself.
  return !ec && std::filesystem::is_directory(carpeta, ec);
}

void CreeArchivoPrivado(const std::string& ruta) {
  // Made ahead of SQLite, so that the database is born readable by its owner alone. Without
  // O_TRUNC or O_EXCL a file already there keeps its content and mode, and O_NOFOLLOW refuses a
  // symbolic link as the last part of the path. A failure is not reported here: the opening that
  // follows meets it.
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) ::close(fd);
}

// Touches no file: Abra calls Inicialice next, once a shared_ptr owns the object.
Servidor::Servidor(std::string carpeta)
    : carpeta_(std::move(carpeta)),
      traducciones_(std::make_unique<Traducciones>()),
      libres_(std::make_unique<ConexionesLibres>()) {}
// Defined here, where ConexionesLibres.h is included, because a unique_ptr needs the complete type
// to destroy what it holds.
Servidor::~Servidor() = default;

// Gives one Servidor per folder within the process, shared for as long as someone holds it; once
// the last holder lets go, the next call builds it again.
std::shared_ptr<Servidor> Servidor::Abra(const std::string& carpeta) {
  static std::mutex m;
  static std::map<std::string, std::weak_ptr<Servidor>> abiertos;
  std::error_code ec;
  if (!CreeCarpetaPrivada(carpeta, ec))
    throw std::runtime_error("no se puede crear la carpeta (" + (ec ? ec.message() : std::string("no es una carpeta")) + ")");
  // Relative paths and symbolic links come down to one spelling, so the same folder named in two
  // ways finds the same entry. It needs the folder to exist, hence after its creation.
  const std::string ruta = std::filesystem::canonical(carpeta, ec).string();
  if (ec) throw std::runtime_error("no se puede leer la carpeta (" + ec.message() + ")");
  // Held through Inicialice, so two threads that open the same folder at once do not both set it
  // up.
  std::lock_guard<std::mutex> l(m);
  if (auto s = abiertos[ruta].lock()) return s;
  std::shared_ptr<Servidor> s(new Servidor(ruta));
  s->Inicialice();
  RegistreProcedimientosSistema();
  // Recorded after everything succeeded: if something above throws, the entry stays empty and the
  // next call starts afresh. The pointer is weak, so the map does not keep a server alive.
  abiertos[ruta] = s;
  return s;
}

// Names ignore case, so "Ventas" and "ventas" both lead to ventas.db in the folder.
std::string Servidor::RutaBase(const std::string& base) const {
  return carpeta_ + "/" + dialecto::Minusculas(base) + ".db";
}

// Makes the file of a database with its catalog, or completes one that lacks part of it: each
// statement tolerates what is already there. The name must come in lower case, as it is compared
// with "master" below.
void Servidor::CreeArchivo(const std::string& nombre) {
  CreeArchivoPrivado(RutaBase(nombre));
  servidor_cpp::Archivo a(RutaBase(nombre));
  // Takes the write lock from the start, so two programs making the same file go one after the
  // other, and others see the whole catalog or none of it.
  a.Ejecute("BEGIN IMMEDIATE");
  a.Ejecute(servidor_cpp::kInterno);
  a.Ejecute(servidor_cpp::CatalogoSysobjects());
  if (nombre == "master") {
    a.Ejecute(servidor_cpp::kMaster);
    a.Ejecute(servidor_cpp::Catalogue("sysdatabases", {{"name", "varchar", 30, false}, {"dbid", "smallint", 0, true},
                                         {"crdate", "datetime", 0, true}}));
    a.Ejecute(servidor_cpp::Catalogue("syslogins", {{"suid", "int", 0, false}, {"name", "varchar", 30, false},
                                      {"dbname", "varchar", 30, true}, {"password", "varchar", 255, true}}));
    // The column `clave` of the table is left out of this description.
    a.Ejecute(servidor_cpp::Catalogue("sysprocesses",
                        {{"spid", "smallint", 0, false}, {"kpid", "int", 0, true}, {"status", "varchar", 30, true},
                         {"suid", "int", 0, true}, {"hostname", "varchar", 30, true},
                         {"program_name", "varchar", 30, true}, {"hostprocess", "varchar", 30, true},
                         {"cmd", "varchar", 30, true}, {"dbid", "smallint", 0, true},
                         {"login_time", "datetime", 0, true}, {"loginame", "varchar", 30, true}}));
    a.Ejecute("INSERT OR IGNORE INTO sysdatabases VALUES ('master', 1, tsql_getdate());");
    // sysobjects has no unique key, so OR IGNORE would not stop repeated rows; the NOT EXISTS
    // does, judging the three by the presence of sysdatabases. The type is 'S ' with a blank
    // because the column is described as char(2).
    a.Ejecute("INSERT INTO sysobjects (name, id, type, uid, crdate) SELECT x, rowid, 'S ', 1, tsql_getdate() FROM "
              "(SELECT 'sysdatabases' AS x UNION ALL SELECT 'syslogins' UNION ALL SELECT 'sysprocesses') "
              "WHERE NOT EXISTS (SELECT 1 FROM sysobjects WHERE name = 'sysdatabases')");
  }
  a.Ejecute("COMMIT");
}

// Whether master already holds the server's catalog: then opening the folder only reads it
// (another program's long write never holds a new program's start).
bool Servidor::MasterHecho() const {
  const std::string ruta = RutaBase("master");
  // A read-only opening cannot make the file and would fail on a new folder.
  if (!std::filesystem::exists(ruta)) return false;
  servidor_cpp::Archivo a(ruta, SQLITE_OPEN_READONLY);
  sqlite3_stmt* st = nullptr;
  const int rc = sqlite3_prepare_v2(a.db,
                                    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('_tsql_meta', "
                                    "'_tsql_columnas', '_tsql_vistas', 'sysobjects', 'sysdatabases', 'syslogins', "
                                    "'sysprocesses')",
                                    -1, &st, nullptr);
  // Preparing reads the schema and can itself meet a lock, so its code is carried on and judged
  // with that of the step.
  const int paso = rc == SQLITE_OK ? sqlite3_step(st) : rc;
  // All seven names listed must be there; a partly made master counts as not made and CreeArchivo
  // completes it.
  const bool hecho = paso == SQLITE_ROW && sqlite3_column_int(st, 0) == 7;
  sqlite3_finalize(st);
  // Thrown and not answered as false, since false would send Inicialice to write to the very file
  // that is busy.
  if (paso == SQLITE_BUSY || paso == SQLITE_LOCKED) throw CarpetaOcupada("la carpeta de datos sigue ocupada por otro programa");
  return hecho;
}

// SQLite's temp schema, created for the connection and gone with it, holds its #tables with the
// same catalog tables as a database file (unqualified names below resolve to temp first).
void Servidor::PrepareTempdb(sqlite3* db) {
  // Works on a copy of the shared text, turning "CREATE TABLE IF NOT EXISTS sysobjects" into
  // "CREATE TEMP TABLE IF NOT EXISTS sysobjects" and likewise for the others. The replacement does
  // not contain the searched text, so the search moves on.
  std::string sql = servidor_cpp::kInterno;
  const std::string crear = "CREATE TABLE ";
  for (std::size_t p = sql.find(crear); p != std::string::npos; p = sql.find(crear, p + 1))
    sql.replace(p, crear.size(), "CREATE TEMP TABLE ");
  sql += servidor_cpp::CatalogoSysobjects();
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// Empties the catalog tables of the temp schema and puts back the rows that describe sysobjects,
// as PrepareTempdb left them. It does not drop #tables. sqlite3_exec stops at the first error, so
// after false part of the tables may already be empty.
bool Servidor::VacieTempdb(sqlite3* db) {
  std::string sql;
  for (const char* tabla : kCatalogoTempdb) sql += std::string("DELETE FROM temp.") + tabla + ";";
  sql += servidor_cpp::CatalogoSysobjects();
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Servidor::Inicialice() {
  // Comes before the first hash, which needs the library started; calling it again for another
  // folder does no harm.
  if (sodium_init() < 0) throw std::runtime_error("libsodium no arranca");
  if (!MasterHecho()) CreeArchivo("master");
}

// Asks master each time and keeps no list in memory, because another program may have created the
// database. Names are stored in lower case, so the one asked for is lowered too.
bool Servidor::ExisteBaseDatos(const std::string& nombre) {
  servidor_cpp::Archivo a(RutaBase("master"));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(a.db, "SELECT 1 FROM sysdatabases WHERE name = ?", -1, &st, nullptr);
  const std::string n = dialecto::Minusculas(nombre);
  sqlite3_bind_text(st, 1, n.c_str(), -1, SQLITE_TRANSIENT);
  const bool existe = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_finalize(st);
  return existe;
}

void Servidor::CreeBaseDatos(const std::string& nombre0) {
  const std::string nombre = dialecto::Minusculas(nombre0);
  // The name becomes a file name and goes quoted into the SQL below, so separators, dots, quotes
  // and blanks are refused before either use.
  if (nombre.empty() || nombre.find_first_of("/\\.\"' ") != std::string::npos)
    throw std::runtime_error("invalid database name " + nombre0);
  if (ExisteBaseDatos(nombre)) return;
  // The file comes before its row in sysdatabases, so a listed database has its file. If the
  // process stops in between, calling again completes it, since CreeArchivo can be repeated.
  CreeArchivo(nombre);
  servidor_cpp::Archivo m(RutaBase("master"));
  m.Ejecute("BEGIN IMMEDIATE");
  // With master alone, numbered 1, the new database gets 2. The lock taken above keeps two
  // programs from drawing the same number, and OR IGNORE covers a name that another program listed
  // after the check.
  m.Ejecute("INSERT OR IGNORE INTO sysdatabases SELECT '" + nombre + "', coalesce(max(dbid), 0) + 1, tsql_getdate() FROM sysdatabases");
  // In the same transaction as the row, so whoever sees the new number also sees the new database.
  m.Ejecute("UPDATE _tsql_meta SET valor = valor + 1 WHERE clave = 'esquema'");
  m.Ejecute("COMMIT");
}

// The result is text with the salt and the cost inside, ended by a zero within STRBYTES. The salt
// is drawn anew each time, so two hashes of one password differ and must be compared through
// ClaveCorresponde. The two limits have to come from the same level.
std::string Servidor::HashClave(const std::string& clave) const {
  char hash[crypto_pwhash_STRBYTES];
  const auto ops = costoMinimo_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto mem = costoMinimo_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(hash, clave.c_str(), clave.size(), ops, mem) != 0)
    throw std::runtime_error("out of memory hashing a password");
  return hash;
}

void Servidor::CreeLogin(const std::string& nombre, const std::string& clave, const std::string& baseDefecto) {
  CreeLoginConHash(nombre, HashClave(clave), baseDefecto);
}

void Servidor::CreeLoginConHash(const std::string& nombre, const std::string& hash,
                                const std::string& baseDefecto) {
  servidor_cpp::Archivo a(RutaBase("master"));
  sqlite3_stmt* st = nullptr;
  // The first login of an empty table gets suid 1, and the next ones the highest plus 1. A name
  // already there keeps its suid and takes the new password and default database, so calling again
  // updates.
  sqlite3_prepare_v2(a.db,
                     "INSERT INTO syslogins (suid, name, dbname, password) VALUES "
                     "((SELECT coalesce(max(suid), 0) + 1 FROM syslogins), ?1, ?2, ?3) "
                     "ON CONFLICT(name) DO UPDATE SET password = ?3, dbname = ?2",
                     -1, &st, nullptr);
  sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_TRANSIENT);
  const std::string base = dialecto::Minusculas(baseDefecto);
  sqlite3_bind_text(st, 2, base.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 3, hash.c_str(), -1, SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) throw std::runtime_error(std::string("cannot create login: ") + sqlite3_errmsg(a.db));
}

bool Servidor::CambieClave(const std::string& nombre, const std::string& nueva) {
  // Computed before master is opened, as hashing is slow by design.
  const std::string hash = HashClave(nueva);
  servidor_cpp::Archivo a(RutaBase("master"));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(a.db, "UPDATE syslogins SET password = ? WHERE name = ?", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, hash.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, nombre.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(st);
  sqlite3_finalize(st);
  // No row changed means that there is no login with that name.
  return sqlite3_changes(a.db) > 0;
}

bool Servidor::VerifiqueClave(const std::string& nombre, const std::string& clave) {
  servidor_cpp::Archivo a(RutaBase("master"));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(a.db, "SELECT password FROM syslogins WHERE name = ?", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, nombre.c_str(), -1, SQLITE_TRANSIENT);
  std::string hash;
  if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
    hash = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  // Ends the read of master before the password check, which is slow on purpose, so that the file
  // is not held during it.
  sqlite3_finalize(st);
  return ClaveCorresponde(hash, clave);
}

void Servidor::OlvideConexion(const std::string& login) {
  std::lock_guard<std::mutex> l(mutex_);
  const auto it = abiertos_.find(dialecto::Minusculas(login));
  // Erasing through the iterator takes out a single entry, where erasing by the login would take
  // out all equal ones.
  if (it != abiertos_.end()) abiertos_.erase(it);
}

bool Servidor::ConexionAbierta(const std::string& login) const {
  std::lock_guard<std::mutex> l(mutex_);
  return abiertos_.count(dialecto::Minusculas(login)) > 0;
}

// A session for the server's own work: no password is asked, and it is listed neither in
// sysprocesses nor in `procesos_`. The messages of the change of database are dropped, so a caller
// that needs to know whether `base` was reached must check it.
std::unique_ptr<Sesion> Servidor::SesionAdministrador(const std::string& base) {
  std::unique_ptr<Sesion> s(new Sesion(shared_from_this(), true));
  s->e_info_login("sa", 1);
  std::vector<MensajeSql> m;
  s->UseBaseDatos(base, m);
  return s;
}

// The session is a temporary that lasts until its AsegureVigias has answered.
bool Servidor::AsegureVigias() { return SesionAdministrador("master")->AsegureVigias(); }

// Replaces the whole list; names of an earlier call do not stay.
void Servidor::FijeServidoresEnlazados(std::vector<std::string> nombres) {
  std::lock_guard<std::mutex> l(mutex_);
  enlazados_ = std::move(nombres);
}

bool Servidor::EsServidorEnlazado(const std::string& nombre) const {
  std::lock_guard<std::mutex> l(mutex_);
  for (const auto& n : enlazados_)
    if (dialecto::IgualesSinCaso(n, nombre)) return true;
  return false;
}

// Checks the password, marks the login as open, takes a free spid in master and enters the login's
// default database. A refused login gives null with message 18456; a busy master throws
// CarpetaOcupada, so that the two are not confused.
std::unique_ptr<Sesion> Servidor::Conecte(const DatosLogin& d, std::vector<MensajeSql>& mensajes) {
  std::unique_ptr<Sesion> s(new Sesion(shared_from_this(), false));
  // Set before the first read, so that it rules that wait as well; zero or less leaves the
  // session's own.
  if (d.segundosEspera > 0) s->FijeTiempoEspera(d.segundosEspera);
  sqlite3* db = s->Db();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT suid, password, dbname FROM main.syslogins WHERE name = ?", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, d.usuario.c_str(), -1, SQLITE_TRANSIENT);
  long suid = 0;
  std::string hash, base;
  const int paso = sqlite3_step(st);
  // Without this a busy master would look like a login with no row and be answered as a wrong
  // password.
  if (paso == SQLITE_BUSY || paso == SQLITE_LOCKED) {
    sqlite3_finalize(st);
    throw CarpetaOcupada("la base master sigue ocupada por otro programa");
  }
  if (paso == SQLITE_ROW) {
    suid = sqlite3_column_int(st, 0);
    if (sqlite3_column_text(st, 1)) hash = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    if (sqlite3_column_text(st, 2)) base = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
  }
  sqlite3_finalize(st);
  // suid still 0 means that no row was found, as CreeLoginConHash numbers from 1. An unknown login
  // and a wrong password get the same message.
  if (suid == 0 || !ClaveCorresponde(hash, d.clave)) {
    MensajeSql m;
    m.numero = 18456;
    m.severidad = 14;
    m.texto = "Login failed for user '" + d.usuario + "'.";
    m.servidor = kNombre;
    mensajes.push_back(m);
    return nullptr;
  }
  s->e_info_login(d.usuario, suid);
  s->e_info_programa(d.aplicacion, d.estacion);
  {
    std::lock_guard<std::mutex> l(mutex_);
    abiertos_.insert(dialecto::Minusculas(d.usuario));
    s->abierta_ = true;
  }
  // register the process (spid) for master..sysprocesses, on the handle of master alone: a begin
  // immediate takes every attached database, and a connection kept from a closed session has them
  // attached
  db = s->Control();
  std::random_device rd;
  // A spid is given out again once freed; this random number, stored in the row and in the
  // session, tells this row from a later one with the same spid.
  const long long clave = (static_cast<long long>(rd()) << 31) ^ rd();
  // The write lock is taken before a spid is chosen, so two connections cannot pick the same one.
  const int inicio = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (inicio == SQLITE_BUSY || inicio == SQLITE_LOCKED) throw CarpetaOcupada("la base master sigue ocupada por otro programa");
  // A failure other than a busy file, or a handle that can only read, does not stop the
  // connection: it goes on without a row.
  const bool soloLectura = inicio != SQLITE_OK || sqlite3_db_readonly(db, "main") == 1;
  // Rows left by programs that ended without closing go first, which frees their spids for the
  // choice below.
  if (!soloLectura)
    sqlite3_exec(db, "DELETE FROM main.sysprocesses WHERE tsql_vivo(kpid) = 0", nullptr, nullptr, nullptr);
  int spid = 0;
  // The smallest free number from 1. With 1, 2 and 4 in use the candidates are 1, 2, 3 and 5, of
  // which 3 and 5 are free, and 3 is taken; the added 0 makes an empty table give 1.
  sqlite3_prepare_v2(db,
                     "SELECT min(s.spid + 1) FROM (SELECT 0 AS spid UNION ALL SELECT spid FROM main.sysprocesses) s "
                     "WHERE s.spid + 1 NOT IN (SELECT spid FROM main.sysprocesses)",
                     -1, &st, nullptr);
  if (sqlite3_step(st) == SQLITE_ROW) spid = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_prepare_v2(db,
                     "INSERT INTO main.sysprocesses (spid, kpid, status, suid, hostname, program_name, hostprocess, "
                     "cmd, dbid, login_time, loginame, clave) VALUES (?, ?, 'runnable', ?, ?, ?, ?, "
                     "'AWAITING COMMAND', 1, tsql_getdate(), ?, ?)",
                     -1, &st, nullptr);
  sqlite3_bind_int(st, 1, spid);
  // The process id, which is what tsql_vivo is later asked about to clear rows of ended programs.
  sqlite3_bind_int64(st, 2, ::getpid());
  sqlite3_bind_int64(st, 3, suid);
  sqlite3_bind_text(st, 4, d.estacion.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 5, d.aplicacion.c_str(), -1, SQLITE_TRANSIENT);
  const std::string pid = std::to_string(::getpid());
  sqlite3_bind_text(st, 6, pid.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 7, d.usuario.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(st, 8, clave);
  // When nothing can be written the insert is not run, and the code set here leads to the
  // read-only branch below.
  int rc = soloLectura ? SQLITE_READONLY : sqlite3_step(st);
  sqlite3_finalize(st);
  // A good commit leaves SQLITE_OK in place of SQLITE_DONE, which is why the next test accepts
  // both.
  if (rc == SQLITE_DONE) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_DONE && rc != SQLITE_OK) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw CarpetaOcupada("la base master sigue ocupada por otro programa");
    // a folder that cannot be written: the connection only reads (not listed among the processes)
    s->e_solo_lectura();
  }
  s->spid_ = spid;
  s->e_clave(clave);
  // A plain pointer that does not own the session: OlvideProceso has to take it out before the
  // session goes.
  if (spid > 0) {
    std::lock_guard<std::mutex> l(mutex_);
    procesos_[spid] = s.get();
  }
  std::vector<MensajeSql> m;
  // A login without a default database, or whose database cannot be used, starts in master; the
  // messages of the failed attempt are dropped.
  if (base.empty() || !s->UseBaseDatos(base, m)) s->UseBaseDatos("master", m);
  return s;
}

bool Servidor::TermineProceso(int spid) {
  TermineEnProceso(spid);  // first: what its transaction read of master holds no longer
  servidor_cpp::Archivo a(RutaBase("master"));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(a.db, "DELETE FROM sysprocesses WHERE spid = ?", -1, &st, nullptr);
  sqlite3_bind_int(st, 1, spid);
  sqlite3_step(st);
  sqlite3_finalize(st);
  // False when no such row existed. For a session of another program, deleting the row is all that
  // is done here.
  return sqlite3_changes(a.db) != 0;
}

// Reaches sessions of this process alone. The call is made with `mutex_` held, so OlvideProceso
// cannot take the session out meanwhile; for the same reason TermineSiEspera must not take
// `mutex_` itself.
void Servidor::TermineEnProceso(int spid) {
  std::lock_guard<std::mutex> l(mutex_);
  if (const auto it = procesos_.find(spid); it != procesos_.end()) it->second->TermineSiEspera();
}

void Servidor::OlvideProceso(int spid, Sesion* sesion) {
  std::lock_guard<std::mutex> l(mutex_);
  // The pointer is compared as well as the number, so a session that closes does not take out
  // another that now holds the same spid.
  if (const auto it = procesos_.find(spid); it != procesos_.end() && it->second == sesion) procesos_.erase(it);
}

// --- scripts --------------------------------------------------------------------------------

ResultadoGuion Servidor::EjecuteGuion(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  // An unreadable script comes back as a result with one error, in the same form as a batch that
  // fails, and not as an exception.
  if (!f) {
    ResultadoGuion r;
    r.errores = 1;
    MensajeSql m;
    m.numero = 50000;
    m.severidad = 16;
    m.texto = "cannot read " + ruta;
    r.mensajes.push_back(m);
    return r;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return EjecuteTextoGuion(ss.str());
}

// Cuts the text into batches at the lines with `go` and runs them in order on one administrator
// session, so a `use` in one batch still holds in the next. A failing batch adds to the errors and
// the following ones still run.
ResultadoGuion Servidor::EjecuteTextoGuion(const std::string& texto) {
  ResultadoGuion r;
  auto s = SesionAdministrador("master");
  s->e_carga();
  // Starts with one empty batch, so that back() has somewhere to put the first line.
  std::vector<std::string> lotes(1);
  std::istringstream in(texto);
  std::string linea;
  while (std::getline(in, linea)) {
    std::string t = linea;
    while (!t.empty() && (t.back() == '\r' || t.back() == ' ' || t.back() == '\t' || t.back() == ';')) t.pop_back();
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    // The test is made on a trimmed copy: "  GO ;" divides, while "go 5" does not and stays in the
    // batch. Lines that do not divide are added below as they were written.
    if (dialecto::IgualesSinCaso(t.substr(i), "go")) {
      lotes.emplace_back();
      continue;
    }
    lotes.back() += linea;
    lotes.back() += '\n';
  }
  for (const auto& lote : lotes) {
    // A blank batch, such as the one after a final `go`, is neither run nor counted.
    if (lote.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    ++r.lotes;
    // `use X` of a database that does not exist yet creates it
    try {
      // Parsed ahead just to find the databases it uses. Whatever fails here is swallowed, and
      // EjecuteLote then meets the same text and answers for it.
      auto arbol = dialecto::Analice(lote);
      for (const auto& st : arbol.sentencias)
        if (st.k == dialecto::KSentencia::Use && !ExisteBaseDatos(st.objeto.objeto)) CreeBaseDatos(st.objeto.objeto);
    } catch (...) {
    }
    SalidaLote out = s->EjecuteLote(lote);
    for (auto& m : out.Mensajes()) {
      // Up to 10 a message only informs; each one above counts, so one batch can add several
      // errors.
      if (m.severidad > 10) ++r.errores;
      r.mensajes.push_back(m);
    }
    // A busy folder or a failed write adds one error of its own, whether or not the batch left a
    // message about it.
    if (out.ocupado || out.falloEscritura) ++r.errores;
  }
  return r;
}

}  // namespace servidor
