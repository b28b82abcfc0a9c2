// What the emitter needs to know about the databases: which exist, their tables and views, and
// each column's declared server type. The engine implements it over the SQLite files (each
// database keeps its own catalog table `_tsql_columnas`); tests may give a fixed one.
// Names resolve without regard to case.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/dialect/Tipos.h"

namespace servidor::dialecto {

struct ColumnaInfo {
  std::string nombre;
  Tipo tipo;
  bool nulo = true;
  std::string defecto;  // Transact-SQL text of the default, empty for none
  bool identidad = false;
  long long semilla = 1, incremento = 1;  // identity's seed and increment
};

struct TablaInfo {
  std::string base;    // lower-case database
  std::string nombre;  // as declared
  bool vista = false;
  std::string textoVista;  // the view's select, in the dialect
  std::vector<ColumnaInfo> columnas;
  int Busque(std::string_view columna) const;  // index or -1, without regard to case
  std::string sqlVista;  // for views: the SQLite select the view stands for (inlined)
};

class Catalogo {
 public:
  virtual ~Catalogo() = default;
  virtual bool ExisteBase(const std::string& base) = 0;  // base in lower case
  // A table or view, or null; base and name in any case. For views the columns come from the
  // compiled view text.
  virtual const TablaInfo* Tabla(const std::string& base, const std::string& nombre) = 0;
  // The SQLite schema name a database is attached under ("main" for master).
  virtual std::string Esquema(const std::string& base) = 0;
};

}  // namespace servidor::dialecto
