// The embedded stand-in server: a Transact-SQL dialect engine on SQLite (Qt-free).
//
// A data folder holds one SQLite file per database (master.db, marbo.db, ...). Every session
// (connection) opens master.db as SQLite's main database and attaches the others under their
// names, so `marbo..CEBANCAN` is `"marbo"."CEBANCAN"`. The rollback journal keeps a batch's
// writes in several databases atomic together; a busy time-out lets several programs share the
// folder.
//
// Administrator API (no login):
//   auto srv = servidor::Servidor::Abra("/path/to/data");
//   srv->EjecuteGuion("server/schema/marbo.sql");   // batches split on lines holding only `go`;
//                                                   // `use X` of a missing database creates it
//   srv->CreeLogin("usuario", "clave");             // salted slow hash (libsodium)
//   servidor::RegistreProcedimiento("marbo", "sp_x", {...}, [](servidor::ContextoProc& c) {...});
// Sessions: srv->Conecte(datos, mensajes) checks the login; Sesion::EjecuteLote runs a batch.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "server/IdentidadLogin.h"
#include "server/dialect/Errores.h"
#include "server/dialect/Tipos.h"

struct sqlite3;
struct sqlite3_stmt;

namespace servidor {

namespace dialecto {
struct SentenciaCompilada;
}

// One result set: column names and types, and every value already in its text form. Rows are
// laid out one after another in large blocks (each value: 4-byte length, then its text); the
// blocks never move once written and go back to a pool for the next result set.
class ResultadoSql {
 public:
  ResultadoSql() = default;
  ResultadoSql(const ResultadoSql&) = delete;
  ResultadoSql& operator=(const ResultadoSql&) = delete;
  ~ResultadoSql();

  std::vector<std::string> nombres;
  std::vector<Tipo> tipos;
  int Columnas() const { return static_cast<int>(nombres.size()); }
  std::size_t Filas() const { return filas_.size(); }
  std::string_view Valor(std::size_t fila, int columna) const {  // columna from 0; null is ""
    const char* p = Celda(fila, columna);
    std::uint32_t largo;
    std::memcpy(&largo, p, 4);
    return largo == kNulo ? std::string_view() : std::string_view(p + 4, largo);
  }
  bool EsNulo(std::size_t fila, int columna) const {
    std::uint32_t largo;
    std::memcpy(&largo, Celda(fila, columna), 4);
    return largo == kNulo;
  }
  // Every value of a row in one pass (null as "").
  void Fila(std::size_t fila, std::vector<std::string_view>& valores) const {
    valores.resize(nombres.size());
    const char* p = Celda(fila, 0);
    std::uint32_t largo;
    for (std::size_t c = 0; c < nombres.size(); ++c) {
      std::memcpy(&largo, p, 4);
      if (largo == kNulo) {
        valores[c] = std::string_view();
        p += 4;
      } else {
        valores[c] = std::string_view(p + 4, largo);
        p += 4 + largo;
      }
    }
  }
  // Writing: AbraValor(), append the value's text to the buffer it returns, Cierre(); after
  // the row's last value FinFila().
  std::string& AbraValor() {
    if (enFila_ == 0) {
      if (bloques_.empty() || bloques_.back().size() >= kBloque) NuevoBloque();
      filas_.push_back((static_cast<std::uint64_t>(bloques_.size() - 1) << 40) | bloques_.back().size());
    }
    ++enFila_;
    std::string& b = bloques_.back();
    valor_ = b.size();
    b.append(4, '\0');
    return b;
  }
  void Cierre() {
    std::string& b = bloques_.back();
    const std::uint32_t largo = static_cast<std::uint32_t>(b.size() - valor_ - 4);
    std::memcpy(&b[valor_], &largo, 4);
  }
  void CierreNulo() {  // the value just opened is null
    std::string& b = bloques_.back();
    b.resize(valor_ + 4);
    std::memcpy(&b[valor_], &kNulo, 4);
  }
  void Agregue(std::string_view v) {
    AbraValor().append(v.data(), v.size());
    Cierre();
  }
  void FinFila() { enFila_ = 0; }
  std::vector<std::vector<std::string>> Tabla() const;  // for tests

 private:
  static constexpr std::size_t kBloque = 4u << 20;
  static constexpr std::uint32_t kNulo = 0xFFFFFFFFu;
  void NuevoBloque();
  const char* Celda(std::size_t fila, int columna) const {
    const std::uint64_t e = filas_[fila];
    const char* p = bloques_[e >> 40].data() + (e & 0xFFFFFFFFFFull);
    std::uint32_t largo;
    for (int c = 0; c < columna; ++c) {
      std::memcpy(&largo, p, 4);
      p += 4 + (largo == kNulo ? 0 : largo);
    }
    return p;
  }
  std::vector<std::string> bloques_;
  std::vector<std::uint64_t> filas_;  // block << 40 | offset of each row
  std::size_t valor_ = 0;
  int enFila_ = 0;
};

// The rows of a select read as SQLite steps them, while the batch waits at that statement:
// nothing is built ahead, so the first row costs the same whatever the size of the set. Each
// value is read once, by its declared server type, and put in its text form only when asked.
class CursorSql {
 public:
  std::vector<std::string> nombres;
  std::vector<Tipo> tipos;
  int Columnas() const { return static_cast<int>(nombres.size()); }
  bool Siguiente();  // false at the end, or when a step failed (then Error() says why)
  bool EsNulo(int columna) const;                          // columna from 0
  void Valor(int columna, std::string& salida) const;      // appends the text form; null adds nothing
  long Leidas() const { return leidas_; }
  const std::optional<MensajeSql>& Error() const { return error_; }

  // The engine's own state (Sesion.cpp), not for the component.
  sqlite3_stmt* st_ = nullptr;
  sqlite3* db_ = nullptr;
  bool pendiente_ = false;  // the first row was stepped when the select started
  bool fin_ = true;
  long leidas_ = 0;
  long limite_ = 0;  // set rowcount: rows handed out at most, 0 for all
  std::optional<MensajeSql> error_;
};

// One result of a batch as the component sees it: the messages raised before it is ready, its
// rows (null for a statement without a result set; on the component's road a select's rows
// stream from Sesion::Cursor() instead) and whether the statement failed.
struct Elemento {
  std::vector<MensajeSql> mensajes;
  std::shared_ptr<ResultadoSql> resultado;
  bool fallo = false;
  bool flujo = false;  // the rows come from Sesion::Cursor()
};

struct SalidaLote {
  std::vector<Elemento> elementos;
  std::vector<MensajeSql> finales;  // raised after the last result
  bool ocupado = false;        // a database stayed busy past the time-out: nothing was kept
  bool muerta = false;         // the connection had been ended (kill, sp_EliminaConexionPrevia)
  bool falloEscritura = false; // the disk refused a write
  std::vector<MensajeSql> Mensajes() const;  // all, in order
  const ResultadoSql* Resultado(std::size_t n = 0) const;  // n-th result with columns
};

// A procedure argument or variable value.
struct Valor {
  bool nulo = true;
  std::string texto;  // as written: 'text' without quotes, numbers, 0x...
  enum class Clase { Texto, Entero, Decimal, Hex } clase = Clase::Texto;
  static Valor Nulo() { return Valor{}; }
  static Valor DeTexto(std::string t) { return Valor{false, std::move(t), Clase::Texto}; }
  static Valor DeEntero(long long v) { return Valor{false, std::to_string(v), Clase::Entero}; }
  bool EsNulo() const { return nulo; }
  const std::string& Texto() const { return texto; }
  long long Entero(long long siNulo = 0) const;
  double Numero(double siNulo = 0) const;
  std::optional<FechaHora> Fecha() const;       // 'YYYYMMDD', 'MM/DD/YYYY' ...
  std::optional<long long> Timestamp() const;   // "0x...", "0x0", " 0x..."
  // The one exact reading of a number sent: one written in as such (1e5 is 100000), a text as
  // the server converts a varchar to numeric ('1e5' and '1,5' are none); none when null.
  std::optional<NumeroExacto> Exacto() const;
};

// A parameter a procedure declares.
struct ParametroProc {
  std::string nombre;                  // "@cuenta"
  bool requerido = true;
  std::optional<std::string> defecto;  // text of the default when not required; none = null
  // The server type its signature declares ("numeric(18,2)"); empty when it declares none. A
  // number sent to a decimal one that it would round is refused before the procedure runs.
  std::string tipo;
  static ParametroProc Requerido(std::string n) { return {std::move(n), true, std::nullopt, {}}; }
  static ParametroProc Opcional(std::string n, std::optional<std::string> d = std::nullopt) {
    return {std::move(n), false, std::move(d), {}};
  }
  ParametroProc De(std::string t) && {
    tipo = std::move(t);
    return std::move(*this);
  }
  // An amount of the books, as their columns keep it.
  ParametroProc Monto() && { return std::move(*this).De("numeric(18,2)"); }
};

class Sesion;
class Servidor;
class ConexionesLibres;

// What a procedure sees while it runs.
class ContextoProc {
 public:
  // Arguments by declared name ("@x", without regard to case) or position (from 0), with the
  // declared defaults applied.
  const Valor& Arg(std::string_view nombre) const;
  const Valor& Arg(std::size_t i) const;
  const std::string& Base() const { return base_; }
  const std::string& Nombre() const { return nombre_; }
  Sesion& sesion() { return sesion_; }

  // Runs Transact-SQL in the session, in the procedure's database, with the arguments as
  // @variables. Consulte keeps the first result set for the procedure; DevuelvaConsulta sends
  // every result set to the client. Messages always reach the client. `ok` is false when a
  // statement failed.
  struct Consulta {
    bool ok = true;
    std::shared_ptr<ResultadoSql> resultado;  // may be null
    long filasAfectadas = 0;
    std::size_t Filas() const { return resultado ? resultado->Filas() : 0; }
    std::string Valor(std::size_t fila, int columna) const {
      return resultado && fila < resultado->Filas() ? std::string(resultado->Valor(fila, columna)) : std::string();
    }
    bool EsNulo(std::size_t fila, int columna) const {
      return !resultado || fila >= resultado->Filas() || resultado->EsNulo(fila, columna);
    }
  };
  Consulta Consulte(const std::string& sql);
  bool Ejecute(const std::string& sql) { return Consulte(sql).ok; }
  bool DevuelvaConsulta(const std::string& sql);
  // A select of SQLite's own over the stored tables ("base.TABLA"), ?1 bound to `valor` as a
  // variable is: the rows as text; none, its error told, when it failed.
  std::optional<std::vector<std::vector<std::string>>> ConsulteAlmacenadas(const std::string& sql, const Valor& valor);
  // The same with ?1, ?2... bound to `valores`. Prepared once a connection: the text names no key.
  std::optional<std::vector<std::vector<std::string>>> ConsulteAlmacenadas(const std::string& sql,
                                                                          std::initializer_list<Valor> valores);
  // A result set of text columns built by the procedure.
  void Devuelva(std::vector<std::string> columnas, std::vector<std::vector<std::string>> filas);
  void Devuelva(std::shared_ptr<ResultadoSql> r);
  // raiserror: does not stop the procedure.
  // `linea`: the raiserror's line in a procedure written as text (0 for one in C++)
  void Mensaje(long numero, int severidad, const std::string& texto, int estado = 1, long linea = 0);
  // Ends another connection (its owner then finds it dead); false if there is none.
  bool TermineConexion(int spid);
  void FijeVariable(const std::string& nombre, Valor v) { variables_[nombre] = std::move(v); }

 // The engine's own state (Sesion.cpp), not for procedures.
  ContextoProc(Sesion& s, std::string base, std::string nombre) : sesion_(s), base_(std::move(base)), nombre_(std::move(nombre)) {}
  Sesion& sesion_;
  std::string base_, nombre_;
  std::string llamado_;  // the name as the caller wrote it ("marbo..sp_x" or "sp_x"), for 2812
  std::vector<ParametroProc> parametros_;
  std::map<std::string, Valor> variables_;  // lower-case "@x" -> value
  bool fallo_ = false;
  // After a statement of it failed its result sets are not handed over, but for those that follow
  // a refusal it raised itself (they tell the failure).
  bool sentenciaFallida_ = false;
  bool rehusoTrasFallo_ = false;
  std::vector<const ResultadoSql*> respuestasFallo_;
  long error_ = 0;  // the number of its last failure, for @@error after exec
  bool devolvio_ = false;
};

using FuncionProc = std::function<void(ContextoProc&)>;

// The procedure registry, shared by every server of the process. Names resolve without regard
// to case. A procedure written as Transact-SQL text runs that text with its arguments as
// @variables and returns its result sets.
void RegistreProcedimiento(const std::string& base, const std::string& nombre,
                           std::vector<ParametroProc> parametros, FuncionProc funcion);
void RegistreProcedimientoSql(const std::string& base, const std::string& nombre,
                              std::vector<ParametroProc> parametros, std::string textoSql);
bool ExisteProcedimiento(const std::string& base, const std::string& nombre);

// A rule of the data that no request may leave broken, checked where every client's statement
// ends rather than by each procedure. While a client's statement that writes runs (a plain insert,
// update, delete, select into or merge, or the call of a procedure of any kind, with every call
// it makes), each write of a watched table records the keys it touches: `llaves` is a SQLite
// select over the stored tables ("base.TABLA") answering `columnas` values (at most 4; a null key
// is not recorded), where "{fila}" stands for the row written (new. and old. of an update) and
// "{evento}" for the write (INSERT, UPDATE or DELETE, as text), and "{solo:a, b}" for whether the
// write is an update that changed no column of the table but these and its row version (0 for an
// insert or delete). When
// the statement ends having touched keys, `Quebrada` answers the first of them its writes leave
// against the rule, if any; then everything the statement wrote is undone (inside the client's
// open transaction, that statement alone), its answers are withdrawn, and `Rehuse` raises the
// refusal (a message of severity 16) on the data as they were before it: the statement failed.
// Both get a context in the procedure's database (the statement's for a plain one) whose session
// tells the login (its company and kind: Sesion::Identidad, IdentidadLogin.h). A procedure in text keeps the writes of its
// statements that did not fail, and so they are checked though it failed. A watch that cannot be
// made refuses the writes of its table; what the rules write as they check is checked by them in
// turn, until they write nothing more.
// A watch of base "*" and table "*" stands for every table of every database (master and tempdb
// aside) that no other watch of its rule names, "{tabla}" in its keys for "base.TABLA": what no
// declaration names is still watched. `disparadores` are triggers of the table's own, kept in its
// database with the watches, each "BEFORE|AFTER event ON {tabla} WHEN ... BEGIN ... END", "{tabla}"
// and "{nombre}" the table's bare name (they read no other database: the login's identity is asked
// of the connection, tsql_sesion): where the server stamps or passes over a row.
// A watch `porTabla` (whose keys read neither the row nor `cambios`) stands in no trigger: the
// connection sees every row a statement writes (its triggers' too) and records the keys of each
// table and kind of write once, as the statement ends: undone to a savepoint, they go with its rows.
struct VigiaRegla {
  std::string base, tabla, llaves;
  std::string cambios;  // the columns whose update matters, separated by commas; empty: any
  bool antes = false;   // recorded before the row is written, on the table as it stood
  std::vector<std::string> disparadores = {};
  // Its keys read no row (only "{tabla}", "{evento}" and the login): recorded once per table and
  // kind of write a statement makes, without a stored trigger (see below).
  bool porTabla = false;
  // The old row of an update or delete recorded before the write, on the tables as they stood,
  // whatever `antes` says of the new one (an owner read from other rows of the same table).
  bool viejaAntes = false;
  // What the rule judges of the row. Its values alone (a figure, a face, a derivation, a state's
  // step, a domain): an update that leaves every column the watch reads (its select's and
  // `cambios`') as it was, the same type and bytes, cannot break it, and its trigger passes over
  // that row (only where `cambios` names the columns). Whose the row is: another
  // login's row written as it stood stays refused, so every row is seen; but for the administrator,
  // whom that rule never refuses, when the row is left as it was.
  enum class Juicio { DeQuien, DeQuienSalvoAdministrador, DeValores };
  Juicio juicio = Juicio::DeQuien;
};
struct ReglaDatos {
  std::string nombre;  // letters and '_'
  int columnas = 1;
  std::vector<VigiaRegla> vigias;
  std::function<std::optional<std::vector<std::string>>(ContextoProc&, const std::vector<std::vector<std::string>>&)>
      Quebrada;
  std::function<void(ContextoProc&, const std::vector<std::string>&)> Rehuse;
  // Optional, for requests that touch many keys: one SQLite select over "{llaves} x", the keys the
  // request touched of this rule (x.k1 to x.k4, as recorded), answering x.k1, x.k2, x.k3, x.k4 of
  // those `Quebrada` may find broken, and of those it reads to decide (every key it leaves out holds
  // on the tables as they stand). Run once, right before `Quebrada`, which is then asked of those
  // alone, in the same order; when it fails, of every key.
  std::string sospechosas = {};
  // Optional: a key whose first column begins with it marks a step of a flow the request may still
  // finish (its rows short for now): `Quebrada` is asked of it as recorded after the statement, and
  // of it without the mark once more when the request's transaction commits.
  std::string alConfirmar = {};
};
void RegistreRegla(ReglaDatos regla);
// The watches of a rule that judges values alone, each marked so (VigiaRegla::Juicio::DeValores).
std::vector<VigiaRegla> DeValores(std::vector<VigiaRegla> vigias);

// Triggers of the server's own besides the rules' watches (the totals SQLite keeps,
// procedures/TotalesTitulos.h), wanted in database `base` where it holds every table of `tablas`:
// each of `textos` whole as SQLite keeps it ("CREATE TRIGGER name ... END"). When one is missing
// or changed, `Instale` makes them all again in the database's schema given, with what they keep.
// Any other trigger of a folder's database is foreign: the server drops it where it checks the
// watches, before a client's write runs (VigiasReglas). Registered again, it takes the place of
// the one of its base and first trigger.
struct DisparadoresPropios {
  std::string base;
  std::vector<std::string> tablas, textos;
  std::function<bool(sqlite3*, const std::string& esquema)> Instale;
};
void RegistreDisparadoresPropios(DisparadoresPropios propios);
// For tests alone: a trigger a test plants in a folder's file (a fault to raise, a write of its
// own), whole as SQLite keeps it, that the server of this process then leaves standing.
void ConsientaDisparadorDePrueba(const std::string& texto);

// The one check every procedure a client calls passes, once its arguments are bound and before it
// runs (who acts for whom: server/procedures/Pertenencia.h). It answers false when it refused the
// call, with its message raised: the procedure then does not run and nothing of it stays.
using VerificacionProc = std::function<bool(ContextoProc&)>;
void FijeVerificacionProcedimientos(VerificacionProc verificacion);
// Whether the login may run the procedure at all (server/procedures/Concesiones.h): checked on a
// client's call before its arguments are bound, as a server checks the permission first, so that
// a procedure the login may not run answers the same whatever arguments it is sent.
void FijeConcesionProcedimientos(VerificacionProc concesion);

// Whether a password matches a hash made by Servidor::HashClave.
bool ClaveCorresponde(const std::string& hash, const std::string& clave);

// The data are the programs' user's alone: a data folder made here is 0700, a database file
// (and so its journal, which takes the file's mode) 0600. Parents are made as needed; false
// when the folder cannot be made.
bool CreeCarpetaPrivada(const std::string& carpeta, std::error_code& ec);
void CreeArchivoPrivado(const std::string& ruta);

struct DatosLogin {
  std::string usuario, clave, aplicacion, estacion;
  int segundosEspera = 0;  // how long a busy master may hold the login (0: the default)
};

// The data folder stayed busy (another program holds it) past the wait: the caller may try again.
struct CarpetaOcupada : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ResultadoGuion {
  int lotes = 0;
  int errores = 0;
  std::vector<MensajeSql> mensajes;  // every message, in order
  bool Ok() const { return errores == 0; }
};

class Servidor : public std::enable_shared_from_this<Servidor> {
 public:
  // The server of a data folder, shared within the process; creates the folder and master.db.
  static std::shared_ptr<Servidor> Abra(const std::string& carpeta);
  ~Servidor();

  const std::string& Carpeta() const { return carpeta_; }
  std::string RutaBase(const std::string& base) const;

  // --- administrator API (no login) ---
  // The server's own scripts (schema, demo data) load as they did before any rule of the data
  // was registered: rules watch clients' requests, not this load.
  ResultadoGuion EjecuteGuion(const std::string& ruta);
  ResultadoGuion EjecuteTextoGuion(const std::string& texto);
  bool ExisteBaseDatos(const std::string& nombre);
  void CreeBaseDatos(const std::string& nombre);  // no-op when it exists
  // Logins: passwords kept only as salted slow hashes (crypto_pwhash_str).
  void CreeLogin(const std::string& nombre, const std::string& clave,
                 const std::string& baseDefecto = "master");
  // The same with a hash already made by HashClave (many logins sharing one password).
  void CreeLoginConHash(const std::string& nombre, const std::string& hash,
                        const std::string& baseDefecto = "master");
  bool CambieClave(const std::string& nombre, const std::string& nueva);
  bool VerifiqueClave(const std::string& nombre, const std::string& clave);
  std::unique_ptr<Sesion> SesionAdministrador(const std::string& base = "master");
  // Makes in the folder the triggers of the rules registered that it lacks (VigiasReglas), once,
  // so that no connection has to; false when the folder could not take them.
  bool AsegureVigias();

  // --- connections ---
  // Checks the login; on refusal answers null and leaves the server's messages in `mensajes`.
  // A busy master throws CarpetaOcupada; a folder that cannot be written gives a session that
  // only reads (its writes fail as a failed write).
  std::unique_ptr<Sesion> Conecte(const DatosLogin& datos, std::vector<MensajeSql>& mensajes);
  // Ends a connection of any program on this folder; false when there is none.
  bool TermineProceso(int spid);
  // Ends at once the session `spid` of this program, if it waits between requests (before its
  // row among the processes goes, so that what its transaction holds of master keeps no one out).
  void TermineEnProceso(int spid);

  // Names under which `SERVER.db..proc` still runs here.
  void FijeServidoresEnlazados(std::vector<std::string> nombres);
  bool EsServidorEnlazado(const std::string& nombre) const;
  // Cost of new password hashes: interactive by default; tests may choose the minimum.
  void FijeCostoClaves(bool minimo) { costoMinimo_ = minimo; }

  static constexpr const char* kNombre = "LOCAL";
  // The tables of a connection's catalog of its #tables (PrepareTempdb).
  static constexpr const char* kCatalogoTempdb[] = {"_tsql_columnas", "_tsql_vistas", "sysobjects"};
  // That catalog's rows back as PrepareTempdb leaves them, its tables kept: made again, they would
  // expire every statement prepared on the connection. False when it failed.
  static bool VacieTempdb(sqlite3* db);
  static void PrepareTempdb(sqlite3* db);  // a connection's catalog of its #tables
  std::string HashClave(const std::string& clave) const;  // salted slow hash, as stored

  // Whether a connection of this program (process) on this folder logged in as `login` is open
  // now: the program holding a user's password may act on that user's own rows on any of its
  // connections, and the second user of a four-eyes step keeps his own open for the act he
  // authorises, no longer.
  bool ConexionAbierta(const std::string& login) const;

 private:
  explicit Servidor(std::string carpeta);
  void Inicialice();
  bool MasterHecho() const;
  void CreeArchivo(const std::string& nombre);
  void OlvideConexion(const std::string& login);  // one connection of that login closed
  void OlvideProceso(int spid, Sesion* sesion);   // that session closed

  std::string carpeta_;
  std::vector<std::string> enlazados_;
  mutable std::mutex mutex_;
  bool costoMinimo_ = false;
  std::multiset<std::string> abiertos_;  // lower case, one a connection open
  std::map<int, Sesion*> procesos_;      // this program's sessions listed among the processes
  // The translations of batches, shared by this folder's connections at one version of its
  // schema (Sesion::Traduzca): a new connection translates nothing another one already has.
  struct Traducciones;
  std::unique_ptr<Traducciones> traducciones_;
  std::unique_ptr<ConexionesLibres> libres_;  // closed sessions' connections, for the next ones
  friend class Sesion;
};

// One connection to the stand-in server.
class Sesion {
 public:
  ~Sesion();
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;

  // Runs a whole batch; every result set built in memory (administration, scripts, tests).
  SalidaLote EjecuteLote(std::string_view texto);

  // The component's road: Inicie runs a batch up to its first select with rows (or its end);
  // Siguiente hands its results over in order, finishing the select being read (its rows
  // drained, as the server sends them all) and running the batch on to its next result.
  enum class Inicio { Listo, Ocupado, Muerta, FalloEscritura };
  enum class Paso { Elemento, Fin, Ocupado, FalloEscritura };
  Inicio Inicie(std::string_view texto, bool flujo = true);
  Paso Siguiente(Elemento& e, std::vector<MensajeSql>& finales);
  CursorSql* Cursor();  // the rows of the result just handed over, when they stream
  // Stops the select being read; `restoDelLote` also skips the rows of the selects after it
  // (the rest of the batch still runs when Siguiente is called).
  void CanceleCursor(bool restoDelLote);
  // Once the select being read has given its last row (or was stopped) the batch runs on at
  // once, so that a batch read to its end holds no lock; its results wait for Siguiente.
  void Prosiga();
  int Transacciones() const;     // @@trancount
  // use-database: false (with message 911 in `mensajes`) when it does not exist.
  bool UseBaseDatos(const std::string& base, std::vector<MensajeSql>& mensajes);
  const std::string& BaseActual() const;
  int Spid() const { return spid_; }
  const std::string& Login() const;
  // Who the login is (IdentidadLogin.h), read from the security tables once and again after they
  // changed: a read that another program held past the wait makes the batch busy. The
  // administrator is told without a read.
  IdentidadLogin Identidad();
  // Who another user is (a second user, a user an argument names), read the same way.
  IdentidadLogin IdentidadDe(const std::string& usuario);
  // What a company is at a branch (empty: its head office), read the same way.
  IdentidadLogin IdentidadDeEmpresa(const std::string& empresa, const std::string& sucursal = "");
  bool EsAdministrador() const;
  bool EstaMuerta();  // ended by kill or by another program
  // Ends connection `spid` of any program (kill): its row among the processes goes at once; one of
  // this program waiting between requests has its transaction undone at once, any other at its
  // next request. False when there is none.
  bool TermineOtra(int spid);
  void Cierre();
  void FijeTiempoEspera(int segundos);
  std::shared_ptr<Servidor> servidor() const { return servidor_; }

  // The translation of a batch (parse + emit), cached by text; for the benchmark and tests.
  struct Traduccion;
  struct Estado;  // private to the engine (Sesion.cpp)
  std::shared_ptr<const Traduccion> Traduzca(std::string_view texto);
  std::string SqlDe(std::string_view texto);  // SQLite SQL of each statement, ";\n"-joined
  std::string PlanDe(std::string_view texto); // SQLite's query plan of each statement, a line a step
  bool AsegureVigias();  // the folder's triggers of the rules, in a transaction of its own (Servidor)
  // What the connection keeps between batches, by text: translations and prepared statements.
  struct Guardados {
    std::size_t traducciones = 0, sentencias = 0;
  };
  Guardados Guardado() const;

 private:
  friend class Servidor;
  friend class ContextoProc;
  Sesion(std::shared_ptr<Servidor> srv, bool administrador);
  sqlite3* Db();
  sqlite3* Control();  // the second handle, on master alone
  void e_info_login(const std::string& login, long suid);
  void e_info_programa(const std::string& aplicacion, const std::string& estacion);
  void e_clave(long long clave);
  void e_solo_lectura();
  void e_carga();  // loads the server's own scripts (EjecuteTextoGuion)
  void Termine();  // ended by another: its transaction undone, its turn let go
  bool TermineSiEspera();  // Termine, unless a request of its owner is running or being read
  std::unique_ptr<Estado> e_;
  std::shared_ptr<Servidor> servidor_;
  int spid_ = 0;
  bool abierta_ = false;  // counted among the server's open connections of its login
};

struct Servidor::Traducciones {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<const Sesion::Traduccion>> porClave;
  std::unordered_set<std::size_t> vistas;  // keys sent once: a batch is kept from its second sending
};

}  // namespace servidor
