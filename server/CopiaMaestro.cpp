// The copy of master's tables (CopiaMaestro.h).
#include "server/CopiaMaestro.h"

#include <optional>

#include "server/dialect/Emisor.h"

namespace servidor {

namespace copia_maestro_cpp {

bool Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Adjuntada(sqlite3* db) { return sqlite3_db_readonly(db, dialecto::kEsquemaCopiaMaestro) >= 0; }

// The text that made the table `tabla` of `esquema` (as SQLite keeps it, without the schema's
// name); none when there is no such table or it could not be read.
std::optional<std::string> Creacion(sqlite3* db, const std::string& esquema, const std::string& tabla, bool& leida) {
  sqlite3_stmt* st = nullptr;
  const std::string sql =
      "SELECT sql FROM " + dialecto::Q(esquema) + ".sqlite_master WHERE type = 'table' AND lower(name) = lower(?)";
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  std::optional<std::string> r;
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(st, 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_text(st, 0)) r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  }
  sqlite3_finalize(st);
  leida = rc == SQLITE_ROW || rc == SQLITE_DONE;
  return r;
}

// The copy of `tabla` made as master's table is now: kept when it is, made again when it changed.
bool AsegureTabla(sqlite3* db, sqlite3* maestro, const std::string& tabla) {
  bool leida = false;
  const auto original = Creacion(maestro, "main", tabla, leida);
  if (!leida) return false;
  const std::string copia = dialecto::Q(dialecto::kEsquemaCopiaMaestro) + "." + dialecto::Q(tabla);
  const std::string prefijo = "CREATE TABLE ";
  if (!original || original->rfind(prefijo, 0) != 0) return Exec(db, "DROP TABLE IF EXISTS " + copia);
  const auto hecha = Creacion(db, dialecto::kEsquemaCopiaMaestro, tabla, leida);
  if (!leida) return false;
  if (hecha == original) return true;
  return (!hecha || Exec(db, "DROP TABLE " + copia)) &&
         Exec(db, prefijo + dialecto::Q(dialecto::kEsquemaCopiaMaestro) + "." + original->substr(prefijo.size()));
}

// Puts in the copy of `tabla` the rows master's table has now.
bool CopieFilas(sqlite3* db, sqlite3* maestro, const std::string& tabla) {
  const std::string copia = dialecto::Q(dialecto::kEsquemaCopiaMaestro) + "." + dialecto::Q(tabla);
  if (!Exec(db, "DELETE FROM " + copia)) return false;
  sqlite3_stmt* lee = nullptr;
  sqlite3_stmt* pone = nullptr;
  const std::string sql = "SELECT * FROM main." + dialecto::Q(tabla);
  int rc = sqlite3_prepare_v2(maestro, sql.c_str(), -1, &lee, nullptr);
  if (rc == SQLITE_OK) {
    const int n = sqlite3_column_count(lee);
    std::string inserte = "INSERT INTO " + copia + " VALUES (";
    for (int i = 0; i < n; ++i) inserte += i ? ", ?" : "?";
    rc = sqlite3_prepare_v2(db, (inserte + ")").c_str(), -1, &pone, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(lee)) == SQLITE_ROW) {
      for (int i = 0; i < n; ++i) sqlite3_bind_value(pone, i + 1, sqlite3_column_value(lee, i));
      rc = sqlite3_step(pone) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
      sqlite3_reset(pone);
    }
  }
  sqlite3_finalize(pone);
  sqlite3_finalize(lee);
  return rc == SQLITE_DONE;
}

}  // namespace copia_maestro_cpp

void CopiaMaestro::Adjunte(sqlite3* db) {
  if (copia_maestro_cpp::Adjuntada(db)) return;
  copia_maestro_cpp::Exec(db, "ATTACH DATABASE ':memory:' AS " + dialecto::Q(dialecto::kEsquemaCopiaMaestro));
}

bool CopiaMaestro::Copie(sqlite3* db, sqlite3* maestro, const std::vector<std::string>& tablas) {
  using namespace copia_maestro_cpp;
  if (!Adjuntada(db) || !Exec(maestro, "BEGIN")) return false;
  // the copy's writes change nothing a statement reports
  const sqlite3_int64 ultima = sqlite3_last_insert_rowid(db);
  bool bien = true;
  for (const std::string& t : tablas) bien = bien && AsegureTabla(db, maestro, t) && CopieFilas(db, maestro, t);
  sqlite3_set_last_insert_rowid(db, ultima);
  Exec(maestro, "COMMIT");
  return bien;
}

}  // namespace servidor
