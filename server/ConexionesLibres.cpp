// See ConexionesLibres.h.
#include "server/ConexionesLibres.h"

#include <unistd.h>

#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "server/Servidor.h"
#include "server/VigiasReglas.h"

namespace servidor {
namespace conexiones_libres_cpp {

// Whether the file of database `base` of the connection was deleted, renamed or replaced since it
// was opened (or cannot be told).
bool Movida(sqlite3* db, const std::string& base) {
  int movida = 1;
  return sqlite3_file_control(db, base.c_str(), SQLITE_FCNTL_HAS_MOVED, &movida) != SQLITE_OK || movida != 0;
}

// The SQL of each table a new connection's temp database starts with: the catalog of #tables as
// the server makes it, and the table of the rules' keys. Never destroyed: a session the program
// still holds at its end lets its connection go after the statics are gone.
const std::map<std::string, std::string>& ComoLasHaceElServidor() {
  static const auto* tablas = new std::map<std::string, std::string>([] {
    std::map<std::string, std::string> r;
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
      // its collation named, never compared with: only the text of the tables is read
      sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, [](void*, int, const void*, int, const void*) { return 0; });
      Servidor::PrepareTempdb(db);
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT name, sql FROM temp.sqlite_master WHERE type = 'table'", -1, &st, nullptr);
      while (st && sqlite3_step(st) == SQLITE_ROW)
        r[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    for (const char* llaves : {VigiasReglas::kTablaDeLlaves, VigiasReglas::kTablaDeRevisadas})
      r[llaves] = std::string("CREATE TABLE ") + llaves + " " + VigiasReglas::kColumnasDeLlaves;
    r[VigiasReglas::kTablaEnEspera] = VigiasReglas::kTablaEnEsperaHecha;  // it holds nothing between statements
    return r;
  }());
  return *tablas;
}

// Drops every object of the temp database (the session's #tables) but the table of the rules' keys
// and the catalog of #tables, which are emptied (the catalog as the server starts it): made again
// inside the next session's first write, a rollback there would make SQLite forget every schema,
// and a change of the temp schema expires every statement prepared on the connection. A table of
// those names not exactly as the server makes it (a client's, in tempdb) goes too: kept, it would
// record the next session's keys or #tables its own way, or refuse them. False when something
// else stays.
bool VacieTemporal(sqlite3* db) {
  const auto& delServidor = ComoLasHaceElServidor();
  std::vector<std::pair<std::string, std::string>> objetos;  // type, name
  std::set<std::string> quedan;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM temp.sqlite_master WHERE type IN ('trigger', 'view', 'table') "
                             "ORDER BY CASE type WHEN 'trigger' THEN 0 WHEN 'view' THEN 1 ELSE 2 END",
                         -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return false;
  }
  while (sqlite3_step(st) == SQLITE_ROW) {
    const std::string tipo = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const std::string nombre = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    const auto* sql = sqlite3_column_text(st, 2);
    const auto suya = delServidor.find(nombre);
    if (tipo == "table" && sql && suya != delServidor.end() && suya->second == reinterpret_cast<const char*>(sql))
      quedan.insert(nombre);
    else
      objetos.emplace_back(tipo, nombre);
  }
  sqlite3_finalize(st);
  std::string suelte;
  for (const auto& [tipo, nombre] : objetos) {
    suelte += "DROP " + tipo + " IF EXISTS temp.\"";
    for (char c : nombre) suelte += c == '"' ? std::string("\"\"") : std::string(1, c);
    suelte += "\";";
  }
  if (sqlite3_exec(db, suelte.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  const std::size_t llaves = quedan.count(VigiasReglas::kTablaDeLlaves) + quedan.count(VigiasReglas::kTablaDeRevisadas) +
                             quedan.count(VigiasReglas::kTablaEnEspera);
  if (quedan.count(VigiasReglas::kTablaDeLlaves) &&
      !VigiasReglas::Olvide(db, quedan.count(VigiasReglas::kTablaDeRevisadas) > 0))
    return false;
  // the catalog is there whole or not at all (a connection the server did not start)
  const std::size_t catalogo = quedan.size() - llaves;
  if (catalogo > 0 && (catalogo != std::size(Servidor::kCatalogoTempdb) || !Servidor::VacieTempdb(db))) return false;
  // what stays is those tables and their keys' indexes alone
  std::string sql = "SELECT 1 FROM temp.sqlite_master WHERE NOT ((type = 'table' AND name IN (";
  for (const auto& [t, hecha] : delServidor) sql += "'" + t + "',";
  sql.back() = ')';
  sql += ") OR (type = 'index' AND sql IS NULL AND tbl_name IN (SELECT name FROM temp.sqlite_master WHERE type = 'table')))";
  st = nullptr;
  const bool vacia = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_DONE;
  sqlite3_finalize(st);
  return vacia;
}

// Closes a connection after its own statements (a forked process's inherited one is left alone:
// SQLite's locks are a process's).
void Cierre(sqlite3* db, std::unique_ptr<ConexionPreparada> preparada, long proceso) {
  if (proceso != ::getpid()) return (void)preparada.release();
  preparada.reset();
  sqlite3_close_v2(db);
}

}  // namespace conexiones_libres_cpp

ConexionesLibres::~ConexionesLibres() {
  for (Libre& l : libres_) conexiones_libres_cpp::Cierre(l.db, std::move(l.preparada), l.proceso);
}

sqlite3* ConexionesLibres::Tome(std::set<std::string>& adjuntas, std::unique_ptr<ConexionPreparada>* preparada) {
  using conexiones_libres_cpp::Movida;
  std::lock_guard<std::mutex> candado(mutex_);
  while (!libres_.empty()) {
    Libre l = std::move(libres_.back());
    libres_.pop_back();
    if (l.proceso != ::getpid()) {  // the parent's, left to it
      (void)l.preparada.release();
      continue;
    }
    bool vigente = !Movida(l.db, "main");
    for (const std::string& base : l.adjuntas) vigente = vigente && !Movida(l.db, base);
    if (vigente) {
      adjuntas = std::move(l.adjuntas);
      if (preparada) *preparada = std::move(l.preparada);
      return l.db;
    }
    conexiones_libres_cpp::Cierre(l.db, std::move(l.preparada), l.proceso);
  }
  return nullptr;
}

void ConexionesLibres::Devuelva(sqlite3* db, const std::set<std::string>& adjuntas,
                                std::unique_ptr<ConexionPreparada> preparada) {
  if (!db) return;
  // nothing of the closed session may run again: hooks not kept with the connection point into it
  if (!preparada) {
    sqlite3_set_authorizer(db, nullptr, nullptr);
    sqlite3_update_hook(db, nullptr, nullptr);
  }
  // Emptying the temp database reads every schema that a rollback of the session made SQLite
  // forget, as a new connection reads them when it attaches the databases; a database another
  // program holds then is not waited for: the connection is closed, and the next session attaches
  // it when it can, as it would have.
  sqlite3_busy_timeout(db, 0);
  const bool sinSentencias = preparada ? preparada->SoloLasPropias() : !sqlite3_next_stmt(db, nullptr);
  const bool limpia = sqlite3_get_autocommit(db) && sinSentencias && conexiones_libres_cpp::VacieTemporal(db);
  const long proceso = ::getpid();
  if (limpia) {
    sqlite3_set_last_insert_rowid(db, 0);
    std::lock_guard<std::mutex> candado(mutex_);
    if (libres_.size() < kMaximo) {
      libres_.push_back({db, adjuntas, std::move(preparada), proceso});
      return;
    }
  }
  conexiones_libres_cpp::Cierre(db, std::move(preparada), proceso);
}

}  // namespace servidor
