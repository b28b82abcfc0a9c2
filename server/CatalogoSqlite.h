// The catalog over the attached files, as the dialect's emitter reads it: each database's
// `_tsql_columnas` and `_tsql_vistas`, read once and again after a schema changed.
#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/dialect/Catalogo.h"

namespace servidor::sesion_cpp {

class CatalogoSqlite : public dialecto::Catalogo {
 public:
  // `maestro`: a second handle on master, which reads master's catalog while the connection's
  // transaction holds nothing of master (read there, master would stay held to its end)
  CatalogoSqlite(sqlite3* db, sqlite3* maestro) : db_(db), maestro_(maestro) {}
  std::set<std::string> bases;

  // tempdb is the connection's SQLite temp schema: its #tables are nobody else's
  bool ExisteBase(const std::string& b) override { return b == "tempdb" || bases.count(b) > 0; }
  std::string Esquema(const std::string& b) override {
    return b == "master" ? "main" : b == "tempdb" ? "temp" : b;
  }

  const dialecto::TablaInfo* Tabla(const std::string& base0, const std::string& nombre) override;

  void Limpie() {
    tablas_.clear();
    cargadas_.clear();
  }

 private:
  void Cargue(const std::string& base);

  sqlite3* db_;
  sqlite3* maestro_;
  std::map<std::string, std::map<std::string, std::unique_ptr<dialecto::TablaInfo>>> tablas_;
  std::set<std::string> cargadas_;
  int compilando_ = 0;
};

}  // namespace servidor::sesion_cpp
