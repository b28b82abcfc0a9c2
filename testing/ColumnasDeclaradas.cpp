/*
 * Finds how a column was declared by splitting its name, opening the SQLite file of its base
 * read-only and reading one catalog row. A name that does not split, a file that does not open or
 * a row that is not there gives the default TipoDeclarado, with its type empty.
 */
#include "testing/ColumnasDeclaradas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace pruebas {

bool TipoDeclarado::EsTexto() const {
  return tipo == "char" || tipo == "varchar" || tipo == "nchar" || tipo == "nvarchar";
}

bool TipoDeclarado::EsMonto() const { return (tipo == "numeric" || tipo == "decimal") && escala == 2; }

TipoDeclarado TipoDeclaradoDe(const std::string& carpeta, const std::string& columna) {
  const auto puntos = columna.find("..");
  const auto punto = columna.rfind('.');
  // "ventas..CLIENTES.nombre" gives puntos 6 and punto 16; in "ventas..CLIENTES" the last dot is
  // at 7, puntos + 1, so there is no column part.
  if (puntos == std::string::npos || punto <= puntos + 1) return {};
  std::string base = columna.substr(0, puntos);
  std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::tolower(c); });
  TipoDeclarado tipo;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((carpeta + "/" + base + ".db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT lower(tipo), largo, escala FROM _tsql_columnas WHERE tabla = ?1 AND columna = ?2 COLLATE NOCASE",
                       -1, &st, nullptr);
    const std::string tabla = columna.substr(puntos + 2, punto - puntos - 2), nombre = columna.substr(punto + 1);
    sqlite3_bind_text(st, 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, nombre.c_str(), -1, SQLITE_TRANSIENT);
    if (st && sqlite3_step(st) == SQLITE_ROW) {
      tipo.tipo = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      tipo.largo = sqlite3_column_int(st, 1);
      tipo.escala = sqlite3_column_int(st, 2);
    }
    sqlite3_finalize(st);
  }
  // SQLite usually hands back a handle even when opening fails, so the close stays outside the if.
  sqlite3_close(db);
  return tipo;
}

}  // namespace pruebas
