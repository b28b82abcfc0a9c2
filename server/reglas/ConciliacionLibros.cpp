// See ConciliacionLibros.h. A connection of its own, in memory, with the folder's databases
// attached read-only under their names and the server's functions (the invariants' exact sums,
// the collation of its text columns).
#include "server/reglas/ConciliacionLibros.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "server/Funciones.h"
#include "server/reglas/Invariantes.h"

namespace procedimientos {
namespace conciliacion_libros_cpp {

namespace fs = std::filesystem;

// Whether an invariant reads database `base`.
bool Leida(const std::string& base) {
  for (const Invariante& inv : Invariantes())
    if (inv.filas.find(" " + base + ".") != std::string::npos) return true;
  return false;
}

// Attaches the folder's database files the invariants read (no more than SQLite lets a connection
// attach); false with `error` when one cannot be.
bool Adjunte(sqlite3* db, const std::string& carpeta, std::string& error) {
  for (const auto& e : fs::directory_iterator(carpeta)) {
    if (e.path().extension() != ".db" || !Leida(e.path().stem().string())) continue;
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS ?2", -1, &st, nullptr) == SQLITE_OK;
    const std::string uri = "file:" + e.path().string() + "?mode=ro";
    const std::string nombre = e.path().stem().string();
    ok = ok && sqlite3_bind_text(st, 1, uri.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
         sqlite3_bind_text(st, 2, nombre.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(st) == SQLITE_DONE;
    if (!ok) error = e.path().string() + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (!ok) return false;
  }
  return true;
}

}  // namespace conciliacion_libros_cpp

std::string Descuadres(const std::string& carpeta, std::size_t maximo) {
  using namespace conciliacion_libros_cpp;
  sqlite3* db = nullptr;
  servidor::InfoSesion info;
  servidor::RanuraSesion ranura{&info};
  std::string lineas, error;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "no se pudo abrir la conexión de la conciliación\n";
  }
  servidor::RegistreFunciones(db, &ranura);
  if (!Adjunte(db, carpeta, error)) lineas = "no se pudo leer la carpeta: " + error + "\n";
  std::size_t hallados = 0;
  for (const Invariante& inv : Invariantes()) {
    if (!error.empty()) break;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, ConsultaInvariante(inv, false).c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK)
      while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (++hallados <= maximo) {
          const unsigned char* t = sqlite3_column_text(st, sqlite3_column_count(st) - 1);
          lineas += inv.nombre + ": " + (t ? reinterpret_cast<const char*>(t) : "") + "\n";
        }
    if (rc != SQLITE_DONE) lineas += inv.nombre + ": no se pudo leer: " + sqlite3_errmsg(db) + "\n";
    sqlite3_finalize(st);
  }
  if (hallados > maximo) lineas += "...\n";
  sqlite3_close(db);
  return lineas;
}

}  // namespace procedimientos
