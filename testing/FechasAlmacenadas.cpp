#include "testing/FechasAlmacenadas.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace pruebas {

namespace fechas_almacenadas_cpp {
namespace fs = std::filesystem;

struct Columna {
  std::string tabla, columna;
};

std::string Q(const std::string& nombre) { return "\"" + nombre + "\""; }

// What a stored date looks like: the form by pattern, the day by SQLite's own calendar (a day
// moved by nothing reads back as itself only when it exists: 2026-02-31 becomes 2026-03-03).
std::string NoEsFecha(const std::string& c) {
  const std::string q = Q(c);
  return q + " IS NOT NULL AND NOT (typeof(" + q + ") = 'text' AND length(" + q + ") = 23 AND " + q +
         " GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9].[0-9][0-9][0-9]' AND "
         "date(substr(" + q + ", 1, 10), '+0 days') = substr(" + q + ", 1, 10) AND substr(" + q + ", 12, 2) < '24')";
}

// Runs `sql` on the file, handing each row's columns as text to `fila`.
void Lea(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& fila) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return;
  while (sqlite3_step(st) == SQLITE_ROW) fila(st);
  sqlite3_finalize(st);
}

std::string Texto(sqlite3_stmt* st, int i) {
  const unsigned char* t = sqlite3_column_text(st, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// Every database file of the folder with its datetime columns (those of tables that exist).
void RecorraFechas(const std::string& carpeta,
                   const std::function<void(sqlite3*, const std::string&, const Columna&)> cada) {
  std::vector<fs::path> archivos;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().extension() == ".db") archivos.push_back(e.path());
  for (const auto& archivo : archivos) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(archivo.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      continue;
    }
    std::vector<Columna> columnas;
    Lea(db,
        "SELECT c.tabla, c.columna FROM _tsql_columnas c JOIN sqlite_master m ON m.type = 'table' AND "
        "m.name = c.tabla COLLATE NOCASE WHERE lower(c.tipo) IN ('datetime', 'smalldatetime') ORDER BY 1, c.orden",
        [&](sqlite3_stmt* st) { columnas.push_back({Texto(st, 0), Texto(st, 1)}); });
    const std::string base = archivo.stem().string();
    for (const auto& c : columnas) cada(db, base, c);
    sqlite3_close(db);
  }
}
}  // namespace fechas_almacenadas_cpp

std::string FechasNoAlmacenadas(const std::string& carpeta, std::size_t maximo) {
  using namespace fechas_almacenadas_cpp;
  std::string lineas;
  std::size_t hallados = 0;
  RecorraFechas(carpeta, [&](sqlite3* db, const std::string& base, const Columna& c) {
    if (hallados > maximo) return;
    Lea(db, "SELECT quote(" + Q(c.columna) + ") FROM " + Q(c.tabla) + " WHERE " + NoEsFecha(c.columna) + " LIMIT " +
                std::to_string(maximo + 1),
        [&](sqlite3_stmt* st) {
          if (++hallados > maximo) return;
          lineas += base + ".." + c.tabla + "." + c.columna + ": " + Texto(st, 0) + "\n";
        });
  });
  if (hallados > maximo) lineas += "...\n";
  return lineas;
}

long FechasLeidas(const std::string& carpeta) {
  using namespace fechas_almacenadas_cpp;
  long n = 0;
  RecorraFechas(carpeta, [&](sqlite3* db, const std::string&, const Columna& c) {
    Lea(db, "SELECT count(" + Q(c.columna) + ") FROM " + Q(c.tabla),
        [&](sqlite3_stmt* st) { n += sqlite3_column_int64(st, 0); });
  });
  return n;
}

}  // namespace pruebas
