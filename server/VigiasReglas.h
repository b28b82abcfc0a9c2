// The watches of the rules of the data (RegistreRegla, Servidor.h): triggers kept in the data
// folder's own databases, made once per folder for the rules registered, that while a client's
// statement that writes runs record in the connection's temp table `tsql_tocadas` the keys its
// writes touch. A trigger stays within its database, as SQLite wants of a stored one: it hands
// the row's columns to the connection's function `tsql_vigie`, which runs the watch's select
// (any database) with them: at once, or, for a select that reads no table its statement writes,
// once the SQLite statement ends, over every row it wrote (Asiente). A connection only checks, when a database's schema changed, that
// the triggers of the rules stand; it makes those missing and drops those of rules gone.
// The triggers by which the server stamps or passes over a row (VigiaRegla::disparadores) stand
// beside them, made and checked the same way: they ask the connection who the login is (tsql_sesion);
// so do the server's other triggers (DisparadoresPropios), each set made again whole when one is
// missing or changed. Any other trigger of a folder's database is foreign: it is dropped before a
// client's write runs (or, when it cannot be, its table is written by no client).
// A watched table whose trigger cannot be made is not written by a client (fail closed).
// A watch by table (VigiaRegla::porTabla) has no trigger: the connection's update hook notes each
// table and kind of write while a client's statement runs, and `Asiente` records their keys once
// the SQLite statement has ended (the hook may not write), before the server goes on.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "server/Servidor.h"

namespace servidor {

class VigiasReglas {
 public:
  VigiasReglas() = default;
  VigiasReglas(const VigiasReglas&) = delete;
  VigiasReglas& operator=(const VigiasReglas&) = delete;
  ~VigiasReglas();

  // Registers the functions the triggers ask (tsql_vigilando, tsql_vigie) on the connection, the
  // authorizer that keeps clients off a watched table left without its trigger, and the hook that
  // sees the writes of the tables watched by table.
  void Conecte(sqlite3* db);
  // A handle on master of its own (the session's), through which the checks read master: read in
  // the client's transaction, master would stay held to its end, and no other program could log
  // in or end a connection meanwhile. Null: master is read on the connection.
  void Maestro(sqlite3* maestro);
  // Makes the temp table of keys and the folder's triggers of every rule that are missing, when
  // a database's schema or the rules changed. `esquema` gives the SQLite schema of a database,
  // empty when it is not attached.
  void Asegure(sqlite3* db, const std::function<std::string(const std::string&)>& esquema);
  // A database's catalog that could not be read (its tables, their columns, its triggers, its
  // schema version) is taken for nothing: its standing triggers are kept, nothing of it is recorded
  // as checked, and a client's writes of it are refused until a later check reads it whole.
  // Whether every trigger stands as the rules want it, read without writing (so without the
  // folder's turn); the databases found so are taken as checked.
  bool Hechas(sqlite3* db, const std::function<std::string(const std::string&)>& esquema);
  // The temp table of keys alone, made before a client's write of tempdb (its #tables have no
  // watch to check) could make a table of that name.
  void AsegureLlaves(sqlite3* db);
  // The keys recorded so far on the connection, by rule, each rule's in order (its `columnas`
  // first of k1..k4); they are taken: a later write records them anew. None when they could not
  // be read or taken (a write nobody can tell about).
  // The keys of a rule for which `aparte` answers true (given the rule and its number of keys) are
  // kept aside in tsql_revisadas until the next take, for `Sospechosas`.
  using Llaves = std::vector<std::vector<std::string>>;
  std::optional<std::map<std::string, Llaves>> Tocadas(
      const std::function<bool(const std::string&, std::size_t)>& aparte = {});
  // The keys of rule `regla` kept aside that its select `sql` (ReglaDatos::sospechosas, "{llaves}"
  // standing for them) answers; none when it failed or they were not kept aside whole.
  std::optional<std::set<std::vector<std::string>>> Sospechosas(const std::string& regla, const std::string& sql);
  // Forgets the keys recorded (all checked).
  bool Olvide();
  // The same on any connection (one the server keeps for the next session), with the keys kept
  // aside when `revisadas` (their table stands there).
  static bool Olvide(sqlite3* db, bool revisadas);
  // Makes the next `veces` reads of the catalog of database `base` fail, on every connection (tests).
  static void FalleLecturaDeCatalogo(const std::string& base, int veces = 1);
  // The connection's temp table of the keys recorded.
  static constexpr const char* kTablaDeLlaves = "tsql_tocadas";
  // Its columns and keys, as the server makes it: a table of that name made otherwise (a client
  // may make tables in tempdb) is not it.
  // The keys taken kept aside (Tocadas), of the same columns.
  static constexpr const char* kTablaDeRevisadas = "tsql_revisadas";
  // The connection's table of the rows waiting for their watch's select (a virtual table of the temp
  // schema: one of master would hold master's file until the client's transaction ends), as SQLite
  // keeps it.
  static constexpr const char* kTablaEnEspera = "tsql_filas";
  static constexpr const char* kTablaEnEsperaHecha = "CREATE VIRTUAL TABLE tsql_filas USING tsql_filas";
  static constexpr const char* kColumnasDeLlaves =
      "(regla TEXT NOT NULL, k1 NOT NULL DEFAULT '', k2 NOT NULL DEFAULT '', k3 NOT NULL DEFAULT '', k4 NOT NULL "
      "DEFAULT '', PRIMARY KEY (regla, k1, k2, k3, k4)) WITHOUT ROWID";
  // Records the keys of the tables watched by table that the statements since the last call wrote;
  // empty, or the refusal when a watch's select failed since the client's statement began (then
  // nothing of it may be kept).
  std::string Asiente();
  // A client's statement begins: what an earlier one left noted is none of its writes.
  void Descarte() { escritas_.clear(), fallo_.clear(), OlvideRepetidas(), SuelteEspera(); }
  // What a watch's select answered is no longer known to stand (a statement begins, keys taken).
  void OlvideRepetidas() { ++vuelta_, ultimoEsquema_ = ultimaTabla_ = nullptr, ultimos_ = ultimosVecinos_ = nullptr; }
  // Rows of a watch waiting for the statement's end: each value as its type (one byte) and its
  // bytes (an integer or real 8, a text or blob its length in 4, then its bytes), each row's start.
  struct Espera {
    std::string datos;
    std::vector<std::size_t> inicios;
  };
  // Those of watch `id` (the connection's table tsql_filas('id') reads them); null when none.
  const Espera* EnEspera(const std::string& id) const;
  // Finalizes the connection's statements (before it closes).
  void Suelte();
  // Adds its prepared statements to `propias`.
  void Sentencias(std::set<sqlite3_stmt*>& propias) const;
  // The session that watched through it lets the connection go: nothing it noted or was told to
  // do stays for the next (the watches made and their statements stay with the connection).
  void Desocupe();

  int vigilando = 0;     // a client's statement that writes runs: its writes are recorded
  bool tocado = false;   // a watched table was written since the last check

  // Runs the select of the watch `id` with the row's values; false with `error` when it failed.
  bool Registre(const std::string& id, int n, sqlite3_value** valores, std::string& error);
  // Whether a client may write `tabla` of schema `esquema` (lower case): its triggers stand; else
  // `rehuso` says why not.
  bool Guardada(const std::string& esquema, const std::string& tabla);
  std::string rehuso;
  std::string soltada;  // the table or view a drop being compiled drops, for the authorizer
  // While a watch's statement is prepared: the tables it reads ("schema.table", lower case), and
  // whether it reads what a write may change unseen (master, temp) or calls a function that may
  // answer otherwise for the same values.
  std::set<std::string>* lecturas = nullptr;
  bool lecturaIncierta = false;
  bool registrando = false;  // a watch's own statement runs

  // The watches by table of a table: what a trigger would pass as {tabla}, and the watches' ids
  // of each write (insert, delete, update).
  struct PorTabla {
    std::string tabla;
    std::vector<std::string> ids[3];
  };
  // A row of `tabla` (in `esquema`) written by `accion` (SQLITE_INSERT, _DELETE or _UPDATE).
  void Escrita(int accion, const char* esquema, const char* tabla);
  // Told of every row the connection writes, watched or not (the identities a connection keeps,
  // IdentidadLogin.h, are read again after a write of theirs).
  std::function<void(const char* esquema, const char* tabla)> alEscribir;

 private:
  sqlite3* db_ = nullptr;
  long generacion_ = -1;
  std::map<std::string, long long> versiones_;          // schema -> schema_version checked
  // The last whole pass: its generation of the rules, databases and their schemas, and those schemas.
  std::string clave_;
  std::vector<std::string> esquemasClave_;
  std::map<std::string, std::string> sinGuardia_;       // "schema.table" whose triggers could not be made -> why
  // Schemas whose catalog could not be read at the last check ("*": the list of databases) -> the
  // refusal of their writes; read again at the next check.
  std::map<std::string, std::string> ilegibles_;
  static constexpr const char* kTodas = "*";
  // The refusal of a client's write of `tabla` (lower case) of `esquema`, or empty.
  std::string SinLeer(const std::string& esquema, const std::string& tabla) const;
  // A watch's statement: the insert of its keys, or their select when `insercion` inserts its rows.
  // A watch whose select reads only tables whose writes the update hook sees (`repetible`) is not
  // run again, within one SQLite statement, on values it already ran on (`hechas`, of the statement
  // `vuelta`) while none of the tables it reads was written: its keys are recorded already.
  // A watch whose select reads none of the tables its statement writes (`conjunto`, its insert over
  // the rows kept) keeps each row's values and runs once, over all of them, when the SQLite
  // statement ends (Asiente): its answer is the same as each row's at once. It runs at once while a
  // table it reads, or one the server's own triggers write with such a table (`vecinaEscrita`), was
  // written in the statement; a table it reads written while rows wait (`estropeada`) refuses the
  // write, as nobody can tell what the select answered before.
  struct Registro {
    sqlite3_stmt* sentencia = nullptr;
    std::string insercion;
    bool repetible = false;
    long vuelta = -1;
    int sinAcierto = 0;  // lookups of this statement that found nothing: past a few, not kept
    std::unordered_set<std::string> hechas;
    sqlite3_stmt* conjunto = nullptr;
    long vecinaEscrita = -1;
    bool estropeada = false;
    Espera espera;                                   // the rows waiting (?1 first)
    std::string sinVigia;                            // what a write answers when it cannot run
  };
  long vuelta_ = 0;
  const char* ultimoEsquema_ = nullptr;  // the last table written that Escrita looked up, and its readers
  const char* ultimaTabla_ = nullptr;
  std::vector<Registro*>* ultimos_ = nullptr;
  std::vector<Registro*>* ultimosVecinos_ = nullptr;
  std::unordered_map<std::string, std::vector<Registro*>> lectores_;  // "schema.table" -> the repetible that read it
  std::unordered_map<std::string, std::vector<Registro*>> vecinos_;   // "table" -> those with a `conjunto` it holds back
  std::vector<Registro*> enEspera_;                                   // those with rows waiting, in order
  std::string fila_;                                                  // the values of the row a watch is given
  // Runs the selects of the rows waiting; empty, or why a watch could not run.
  std::string Despache();
  bool Corrida(sqlite3_stmt* st);  // a watch's statement run, as its own (registrando)
  bool UnaPorUna(Registro& r);     // Despache's rows of `r` one by one, on its own statement
  // Drops the rows waiting (their writes undone, or none to watch).
  void SuelteEspera();
  // The `conjunto` of a watch's Registro and the tables that hold it back, when it can have one.
  void PrepareConjunto(Registro& r, const std::string& id, const std::set<std::string>& leidas);
  std::map<std::string, Registro> sentencias_;          // watch id -> its statement
  std::map<std::string, sqlite3_stmt*> consultas_;      // the checks' own SQL -> its statement
  sqlite3* maestro_ = nullptr;                          // Maestro()
  std::map<std::string, sqlite3_stmt*> consultasMaestro_;  // the same, on maestro_
  sqlite3* Lector(sqlite3* db, const std::string& esquema) const {
    return esquema == "main" && maestro_ ? maestro_ : db;
  }
  bool tabla_ = false;                                  // temp.tsql_tocadas made
  bool enEsperaHecha_ = false;                          // temp.tsql_filas made, as the server makes it
  std::map<std::string, std::size_t> aparte_;            // rule -> its keys kept aside by the last take
  std::unordered_map<std::string, std::vector<PorTabla>> porTabla_;  // "schema.table" (lower case)
  std::set<std::pair<std::string, int>> escritas_;                    // "schema.table", write: not yet recorded
  std::string fallo_;                                                 // why a record failed
  bool Registre(const std::string& id, const std::function<void(sqlite3_stmt*, int)>& vincule, std::string& error);
  // A watch's statement, prepared on first use; null with `error` when it cannot be.
  Registro* Sentencia(const std::string& id, std::string& error);
  static bool Corra(sqlite3_stmt* st);                                 // a watch's insert of its keys
  bool Inserte(sqlite3_stmt* seleccion, const std::string& insercion);  // the rows of its select
  // Asegure and Hechas: each database's triggers compared whole with what the watches want, and
  // made again (`haga`) or the answer false.
  bool Revise(sqlite3* db, const std::function<std::string(const std::string&)>& esquema, bool haga);
  void AsegureTablaDeLlaves(sqlite3* db);
  // Tocadas: the keys of the rules `aparte` names kept aside, those of the last take dropped.
  bool AparteRevisadas(const std::map<std::string, Llaves>& tocadas,
                       const std::function<bool(const std::string&, std::size_t)>& aparte);
  // Runs a statement of the checks' own SQL on the connection (?1 `parametro` when given).
  bool Paso(const std::string& sql, const std::string& parametro = "");
  // A statement of the checks' own SQL kept prepared on the connection or on maestro_ (reset), null
  // when `db` is neither or it cannot be prepared.
  sqlite3_stmt* Consulta(sqlite3* db, const std::string& sql);
  // The first column of the rows of `sql`; none (Lea: empty) when it could not be read whole.
  std::optional<std::vector<std::string>> Leidos(sqlite3* db, const std::string& sql);
  std::vector<std::string> Lea(sqlite3* db, const std::string& sql);
  long long Version(sqlite3* db, const std::string& esquema);  // a schema's schema_version, -1 if unread
  // The watches by table of a database's tables (table in lower case), in place of those it had.
  void PongaPorTabla(const std::string& esquema, const std::vector<std::pair<std::string, PorTabla>>& lista);
};

}  // namespace servidor
