// See ConexionesLibres.h.
#include "server/ConexionesLibres.h"

#include <unistd.h>

#include <utility>

#include "server/VigiasReglas.h"

namespace servidor {
namespace conexiones_libres_cpp {

// Whether the file of database `base` of the connection was deleted, renamed or replaced since it
// was opened (or cannot be told).
bool Movida(sqlite3* db, const std::string& base) {
  int movida = 1;
  return sqlite3_file_control(db, base.c_str(), SQLITE_FCNTL_HAS_MOVED, &movida) != SQLITE_OK || movida != 0;
}

// Drops every object of the temp database (the session's #tables, its catalog of them) but the
// table of the rules' keys, which is emptied: made again inside the next session's first write,
// a rollback there would make SQLite forget every schema. A table of that name not as the server
// makes it (a client's, in tempdb) goes too: kept, it would record the next session's keys its
// own way, or refuse them. False when something stays.
bool VacieTemporal(sqlite3* db) {
  const std::string llaves = VigiasReglas::kTablaDeLlaves;
  const std::string comoLaHace = "CREATE TABLE " + llaves + " " + VigiasReglas::kColumnasDeLlaves;
  std::vector<std::pair<std::string, std::string>> objetos;  // type, name
  bool laDelServidor = false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM temp.sqlite_master WHERE type IN ('trigger', 'view', 'table') "
                             "ORDER BY CASE type WHEN 'trigger' THEN 0 WHEN 'view' THEN 1 ELSE 2 END",
                         -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return false;
  }
  while (sqlite3_step(st) == SQLITE_ROW) {
    objetos.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    const auto* sql = sqlite3_column_text(st, 2);
    if (objetos.back() == std::pair<std::string, std::string>("table", llaves) && sql)
      laDelServidor = reinterpret_cast<const char*>(sql) == comoLaHace;
  }
  sqlite3_finalize(st);
  for (const auto& [tipo, nombre] : objetos) {
    if (nombre == llaves && laDelServidor) {
      if (!VigiasReglas::Olvide(db)) return false;
      continue;
    }
    std::string citado = "\"";
    for (char c : nombre) citado += c == '"' ? std::string("\"\"") : std::string(1, c);
    const std::string quite = "DROP " + tipo + " IF EXISTS temp." + citado + "\"";
    if (sqlite3_exec(db, quite.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  }
  st = nullptr;
  const std::string otros = "SELECT 1 FROM temp.sqlite_master WHERE name <> '" + llaves + "' OR type <> 'table'";
  const bool vacia =
      sqlite3_prepare_v2(db, otros.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_DONE;
  sqlite3_finalize(st);
  return vacia;
}

}  // namespace conexiones_libres_cpp

ConexionesLibres::~ConexionesLibres() {
  for (const Libre& l : libres_)
    if (l.proceso == ::getpid()) sqlite3_close_v2(l.db);
}

sqlite3* ConexionesLibres::Tome(std::set<std::string>& adjuntas) {
  using conexiones_libres_cpp::Movida;
  std::lock_guard<std::mutex> candado(mutex_);
  while (!libres_.empty()) {
    Libre l = std::move(libres_.back());
    libres_.pop_back();
    if (l.proceso != ::getpid()) continue;  // the parent's, left to it
    bool vigente = !Movida(l.db, "main");
    for (const std::string& base : l.adjuntas) vigente = vigente && !Movida(l.db, base);
    if (vigente) {
      adjuntas = std::move(l.adjuntas);
      return l.db;
    }
    sqlite3_close_v2(l.db);
  }
  return nullptr;
}

void ConexionesLibres::Devuelva(sqlite3* db, const std::set<std::string>& adjuntas) {
  if (!db) return;
  // nothing of the closed session may run again: its hooks point into it
  sqlite3_set_authorizer(db, nullptr, nullptr);
  sqlite3_update_hook(db, nullptr, nullptr);
  // Emptying the temp database reads every schema that a rollback of the session made SQLite
  // forget, as a new connection reads them when it attaches the databases; a database another
  // program holds then is not waited for: the connection is closed, and the next session attaches
  // it when it can, as it would have.
  sqlite3_busy_timeout(db, 0);
  const bool limpia = sqlite3_get_autocommit(db) && !sqlite3_next_stmt(db, nullptr) &&
                      conexiones_libres_cpp::VacieTemporal(db);
  if (limpia) {
    sqlite3_set_last_insert_rowid(db, 0);
    std::lock_guard<std::mutex> candado(mutex_);
    if (libres_.size() < kMaximo) {
      libres_.push_back({db, adjuntas, static_cast<long>(::getpid())});
      return;
    }
  }
  sqlite3_close_v2(db);
}

}  // namespace servidor
