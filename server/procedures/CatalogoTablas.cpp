// Reads tables and keys from the SQLite files of a data folder (see CatalogoTablas.h).
#include "server/procedures/CatalogoTablas.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "server/Funciones.h"

namespace procedimientos {

namespace catalogo_tablas_cpp {

using Bd = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Sentencia = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// When SQLite rejects the text, st stays null and the handle comes back empty, so a caller has to
// test it before binding or stepping.
Sentencia Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  return Sentencia(st, &sqlite3_finalize);
}

// SQLite gives a null pointer for an SQL NULL, which std::string cannot be built from; it reads as
// an empty text here.
std::string Texto(sqlite3_stmt* st, int i) {
  const unsigned char* t = sqlite3_column_text(st, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

std::vector<std::string> Bases(servidor::Servidor& srv) {
  std::vector<std::string> bases;
  auto s = srv.SesionAdministrador("master");
  auto out = s->EjecuteLote("select name from master..sysdatabases where name <> 'master'");
  if (const auto* r = out.Resultado())
    for (std::size_t i = 0; i < r->Filas(); ++i) bases.emplace_back(r->Valor(i, 0));
  return bases;
}

// Key columns in key order, from SQLite's own description of the table.
std::vector<std::string> Llave(sqlite3* db, const std::string& tabla) {
  std::vector<std::pair<int, std::string>> partes;
  auto st = Prepare(db, "select name, pk from pragma_table_info(?1) where pk > 0");
  if (!st) return {};
  sqlite3_bind_text(st.get(), 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(st.get()) == SQLITE_ROW) partes.emplace_back(sqlite3_column_int(st.get(), 1), Texto(st.get(), 0));
  // Pairs sort by their first member, the place in the key, which may differ from the declared
  // order: (2, a) and (1, b) give the key b, a.
  std::sort(partes.begin(), partes.end());
  std::vector<std::string> llave;
  for (auto& p : partes) llave.push_back(std::move(p.second));
  return llave;
}

// The declared type of a decimal column (tipo, prec and escala from column 2 on); else empty.
std::string TipoDecimal(sqlite3_stmt* st) {
  const std::string tipo = Texto(st, 2);
  // The money types carry no precision of their own, so the name is enough; a numeric with prec 18
  // and escala 2 becomes "numeric(18,2)".
  if (tipo == "money" || tipo == "smallmoney") return tipo;
  if (tipo != "numeric" && tipo != "decimal") return {};
  return tipo + "(" + std::to_string(sqlite3_column_int(st, 4)) + "," + std::to_string(sqlite3_column_int(st, 5)) + ")";
}

void LeaBase(servidor::Servidor& srv, const std::string& base, std::vector<TablaMantenimiento>& tablas) {
  sqlite3* crudo = nullptr;
  // SQLite usually hands back a connection even when opening fails, so it is closed here too; that
  // database then adds no tables.
  if (sqlite3_open_v2(srv.RutaBase(base).c_str(), &crudo, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(crudo);
    return;
  }
  // Declared before the statement, so that it is destroyed after it: the statement must be
  // finalized before its connection closes.
  Bd db(crudo, &sqlite3_close);
  servidor::FijeEsperaOcupada(db.get(), 5000);
  auto st = Prepare(db.get(), "select tabla, columna, tipo, identidad, prec, escala from _tsql_columnas order by tabla, orden");
  if (!st) return;
  std::vector<TablaMantenimiento> leidas;
  while (sqlite3_step(st.get()) == SQLITE_ROW) {
    const std::string tabla = Texto(st.get(), 0);
    // A new table starts where the name changes. This relies on the query's order by tabla;
    // unordered rows would split one table into several entries.
    if (leidas.empty() || leidas.back().nombre != tabla) leidas.push_back({base, tabla, {}, {}});
    leidas.back().columnas.push_back({Texto(st.get(), 1), Texto(st.get(), 2) == "timestamp",
                                      sqlite3_column_int(st.get(), 3) != 0, TipoDecimal(st.get())});
  }
  for (auto& t : leidas) {
    t.llave = Llave(db.get(), t.nombre);
    if (!t.llave.empty()) tablas.push_back(std::move(t));
  }
}

}  // namespace catalogo_tablas_cpp

// Null when no column is a row version. The pointer leads into columnas, so it lasts only while
// that vector is neither changed nor destroyed.
const ColumnaTabla* TablaMantenimiento::Version() const {
  for (const auto& c : columnas)
    if (c.version) return &c;
  return nullptr;
}

std::vector<TablaMantenimiento> LeaTablasConLlave(servidor::Servidor& srv) {
  std::vector<TablaMantenimiento> tablas;
  for (const auto& base : catalogo_tablas_cpp::Bases(srv)) catalogo_tablas_cpp::LeaBase(srv, base, tablas);
  return tablas;
}

}  // namespace procedimientos
