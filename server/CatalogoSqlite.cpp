// The catalog over the attached files (CatalogoSqlite.h).
#include "server/CatalogoSqlite.h"

#include <cstdio>

#include "server/SesionEstado.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/Sintaxis.h"

namespace servidor::sesion_cpp {

// Names are looked up in lower case. The pointer returned belongs to tablas_, so it is valid only
// until that base is loaded again. Unknown bases and tables, and views that do not compile, give
// nullptr, while a busy database throws Ocupado.
const dialecto::TablaInfo* CatalogoSqlite::Tabla(const std::string& base0, const std::string& nombre) {
  const std::string base = dialecto::Minusculas(base0);
  if (!ExisteBase(base)) return nullptr;
  if (!cargadas_.count(base)) Cargue(base);
  auto& m = tablas_[base];
  auto it = m.find(dialecto::Minusculas(nombre));
  if (it == m.end()) return nullptr;
  dialecto::TablaInfo* t = it->second.get();
  if (t->vista && t->sqlVista.empty()) {
    // Compiling a view can come back here for the views it reads. The limit ends a view that
    // refers to itself, whose SQL is still empty at that point and would be compiled without end.
    if (compilando_ > 8) return nullptr;
    ++compilando_;
    try {
      dialecto::Lote l = dialecto::Analice(t->textoVista);
      dialecto::Emisor em(*this, dialecto::Opciones{base, {}});
      auto s = em.CompileConsulta(*l.sentencias.at(0).consulta);
      t->sqlVista = s.sql;
      t->columnas.clear();
      for (const auto& c : s.columnas) t->columnas.push_back({c.nombre, c.tipo, true, "", false});
    } catch (const Ocupado&) {
      // Busy is passed on so that the caller does not take it for a table that does not exist. The
      // SQL stays empty, so the next call compiles the view again.
      --compilando_;
      throw;
    } catch (...) {
      --compilando_;
      return nullptr;
    }
    --compilando_;
  }
  return t;
}

void CatalogoSqlite::Cargue(const std::string& base) {
  auto& m = tablas_[base];
  m.clear();
  // Inside a transaction the session's own connection is used, which also sees what that
  // transaction has not yet committed.
  sqlite3* db = base == "master" && sqlite3_txn_state(db_, "main") == SQLITE_TXN_NONE ? maestro_ : db_;
  const std::string esq = "\"" + Esquema(base) + "\"";
  sqlite3_stmt* st = nullptr;
  const std::string sql = "SELECT tabla, columna, tipo, largo, prec, escala, nulo, defecto, identidad FROM " +
                          esq + ".\"_tsql_columnas\" ORDER BY tabla, orden";
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw Ocupado{};
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const std::string tabla = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      auto& t = m[dialecto::Minusculas(tabla)];
      if (!t) {
        t = std::make_unique<dialecto::TablaInfo>();
        t->base = base;
        t->nombre = tabla;
      }
      dialecto::ColumnaInfo c;
      c.nombre = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      const std::string tipo = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      const int largo = sqlite3_column_int(st, 3), prec = sqlite3_column_int(st, 4),
                escala = sqlite3_column_int(st, 5);
      const bool decimal = tipo == "numeric" || tipo == "decimal";
      // Decimals take their precision and other types their length, with -1 when none is recorded.
      // An unknown type name falls back to a default Tipo.
      c.tipo = TipoDeNombre(tipo, decimal ? prec : (largo > 0 ? largo : -1), escala).value_or(Tipo{});
      c.nulo = sqlite3_column_int(st, 6) != 0;
      const unsigned char* d = sqlite3_column_text(st, 7);
      c.defecto = d ? reinterpret_cast<const char*>(d) : "";
      c.identidad = sqlite3_column_int(st, 8) != 0;
      // an identity column keeps its seed and increment where a default would be ("100,10")
      if (c.identidad && std::sscanf(c.defecto.c_str(), "%lld,%lld", &c.semilla, &c.incremento) == 2) c.defecto.clear();
      t->columnas.push_back(std::move(c));
    }
  }
  sqlite3_finalize(st);
  // A lock halfway leaves some columns unread, so the partial map is dropped and the base is not
  // marked as loaded; the next call reads it from the start.
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
    m.clear();
    throw Ocupado{};
  }
  const std::string sqlV = "SELECT nombre, texto FROM " + esq + ".\"_tsql_vistas\"";
  st = nullptr;
  if (sqlite3_prepare_v2(db, sqlV.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      auto t = std::make_unique<dialecto::TablaInfo>();
      t->base = base;
      t->nombre = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      t->vista = true;
      t->textoVista = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      // A view replaces a table already stored under the same lower-case name.
      m[dialecto::Minusculas(t->nombre)] = std::move(t);
    }
  }
  sqlite3_finalize(st);
  cargadas_.insert(base);
}

}  // namespace servidor::sesion_cpp
