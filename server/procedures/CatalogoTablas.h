// The tables of a data folder's databases as the maintenance procedures need them: columns in
// declared order, which is the row version, which are filled by the server, and the key.
// Read straight from each database's own catalog (`_tsql_columnas`) and the SQLite key,
// because the dialect's catalog does not keep primary keys.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

struct ColumnaTabla {
  std::string nombre;
  bool version = false;    // timestamp: set by the server on every write
  bool identidad = false;  // numbered by the server on insert
  std::string decimal;     // a decimal's type as declared ("numeric(18,2)", "money"); else empty
};

struct TablaMantenimiento {
  std::string base;  // lower case
  std::string nombre;
  std::vector<ColumnaTabla> columnas;
  std::vector<std::string> llave;  // primary-key columns, in key order
  const ColumnaTabla* Version() const;
};

// Every table with a primary key in the databases of the server's folder.
std::vector<TablaMantenimiento> LeaTablasConLlave(servidor::Servidor& srv);

}  // namespace procedimientos
