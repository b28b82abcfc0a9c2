// See VigiasReglas.h.
#include "server/VigiasReglas.h"

#include <algorithm>
#include <vector>

#include "server/Procedimientos.h"
#include "server/dialect/Lexico.h"

namespace servidor {
namespace vigias_reglas_cpp {

void Vigilando(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* v = static_cast<VigiasReglas*>(sqlite3_user_data(ctx));
  const bool si = v->vigilando > 0;
  if (si) v->tocado = true;
  sqlite3_result_int(ctx, si ? 1 : 0);
}

bool Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string Reemplace(std::string texto, const std::string& marca, const std::string& por) {
  for (auto p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + por.size()))
    texto.replace(p, marca.size(), por);
  return texto;
}

std::string Columnas(int n) {
  std::string r;
  for (int k = 1; k <= n; ++k) r += ", k" + std::to_string(k);
  return r;
}

// The columns of a table, in lower case, by the database's own catalog; the row version aside,
// which the server sets on every write.
std::vector<std::string> ColumnasDe(sqlite3* db, const std::string& esquema, const std::string& tabla) {
  std::vector<std::string> r;
  sqlite3_stmt* st = nullptr;
  const std::string sql = "SELECT columna FROM \"" + esquema +
                          "\"._tsql_columnas WHERE upper(tabla) = upper(?) AND lower(tipo) <> 'timestamp'";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_bind_text(st, 1, tabla.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      r.push_back(dialecto::Minusculas(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
  sqlite3_finalize(st);
  return r;
}

// Each "{solo:a, b}": on an update, every other column of the table unchanged; else 0.
std::string Solo(std::string texto, const std::vector<std::string>& columnas, bool cambio) {
  for (auto p = texto.find("{solo:"); p != std::string::npos; p = texto.find("{solo:", p)) {
    const auto fin = texto.find('}', p);
    if (fin == std::string::npos) break;
    std::vector<std::string> permitidas;
    std::string lista = dialecto::Minusculas(texto.substr(p + 6, fin - p - 6)) + ",";
    for (std::size_t desde = 0, coma; (coma = lista.find(',', desde)) != std::string::npos; desde = coma + 1) {
      const std::string c = lista.substr(desde, coma - desde);
      const auto a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
      if (a != std::string::npos) permitidas.push_back(c.substr(a, b - a + 1));
    }
    std::string condicion = "1";
    for (const std::string& c : columnas)
      if (std::find(permitidas.begin(), permitidas.end(), c) == permitidas.end())
        condicion += " AND old.\"" + c + "\" IS new.\"" + c + "\"";
    const std::string por = cambio ? "(" + condicion + ")" : "0";
    texto.replace(p, fin + 1 - p, por);
    p += por.size();
  }
  return texto;
}

// One statement per row the event leaves: the new one, the old one, or both of an update.
std::string Cuerpo(const ReglaDatos& regla, const VigiaRegla& v, const char* evento,
                   std::initializer_list<const char*> filas, const std::vector<std::string>& columnas) {
  const std::string llaves = Solo(v.llaves, columnas, std::string(evento) == "UPDATE");
  std::string cuerpo;
  for (const char* f : filas)
    cuerpo += "INSERT OR IGNORE INTO tsql_tocadas (regla" + Columnas(regla.columnas) + ") SELECT '" + regla.nombre +
              "', * FROM (" + Reemplace(Reemplace(llaves, "{fila}", f), "{evento}", evento) + "); ";
  return cuerpo;
}

std::vector<std::string> Lista(sqlite3* db, const std::string& sql) {
  std::vector<std::string> r;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) r.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return r;
}

// A rule's watches, its "*" watch made one for every table of every database no other names.
std::vector<VigiaRegla> Extendidas(sqlite3* db, const ReglaDatos& regla,
                                   const std::function<std::string(const std::string&)>& esquema) {
  std::vector<VigiaRegla> r;
  const VigiaRegla* resto = nullptr;
  std::vector<std::string> nombradas;
  for (const VigiaRegla& v : regla.vigias)
    if (v.base == "*") {
      resto = &v;
    } else {
      r.push_back(v);
      nombradas.push_back(dialecto::Minusculas(v.base + "." + v.tabla));
    }
  if (!resto) return r;
  for (const std::string& base :
       Lista(db, "SELECT name FROM main.sysdatabases WHERE lower(name) NOT IN ('master', 'tempdb') ORDER BY name")) {
    const std::string s = esquema(base);
    if (s.empty()) continue;
    for (const std::string& tabla :
         Lista(db, "SELECT name FROM \"" + s + "\".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                   "ESCAPE '!' AND name NOT LIKE '!_tsql%' ESCAPE '!' AND lower(name) <> 'sysobjects' ORDER BY name")) {
      if (std::find(nombradas.begin(), nombradas.end(), dialecto::Minusculas(base + "." + tabla)) != nombradas.end())
        continue;
      VigiaRegla v = *resto;
      v.base = base, v.tabla = tabla, v.llaves = Reemplace(v.llaves, "{tabla}", base + "." + tabla);
      r.push_back(std::move(v));
    }
  }
  return r;
}

}  // namespace vigias_reglas_cpp

void VigiasReglas::Conecte(sqlite3* db) {
  sqlite3_create_function(db, "tsql_vigilando", 0, SQLITE_UTF8, this, vigias_reglas_cpp::Vigilando, nullptr, nullptr);
}

int VigiasReglas::Presentes(sqlite3* db) const {
  sqlite3_stmt* st = nullptr;
  int n = -1;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM temp.sqlite_master WHERE name = 'tsql_tocadas' OR "
                             "(type = 'trigger' AND name LIKE 'tsql_vigia%')", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  return n;
}

void VigiasReglas::Asegure(sqlite3* db, long long versionEsquema,
                           const std::function<std::string(const std::string&)>& esquema) {
  using namespace vigias_reglas_cpp;
  const long generacion = GeneracionReglas();
  if (generacion == 0) return;  // no rule registered
  if (version_ == versionEsquema && generacion_ == generacion && Presentes(db) == puestas_) return;
  version_ = versionEsquema, generacion_ = generacion, puestas_ = 0;
  std::vector<std::string> viejos;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM temp.sqlite_master WHERE type = 'trigger' AND name LIKE 'tsql_vigia%'",
                         -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) viejos.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  for (const auto& n : viejos) Exec(db, "DROP TRIGGER IF EXISTS temp.\"" + n + "\"");
  if (!Exec(db, "CREATE TEMP TABLE IF NOT EXISTS tsql_tocadas (regla TEXT NOT NULL, k1 NOT NULL DEFAULT '', "
                "k2 NOT NULL DEFAULT '', k3 NOT NULL DEFAULT '', k4 NOT NULL DEFAULT '', "
                "PRIMARY KEY (regla, k1, k2, k3, k4)) WITHOUT ROWID"))
    return;
  puestas_ = 1;
  int n = 0;
  for (const auto& regla : Reglas())
    for (const VigiaRegla& v : Extendidas(db, *regla, esquema)) {
      const std::string s = esquema(v.base);
      if (s.empty()) continue;
      const auto columnas =
          v.llaves.find("{solo:") == std::string::npos ? std::vector<std::string>{} : ColumnasDe(db, s, v.tabla);
      const struct {
        std::string evento, cuerpo;
      } eventos[] = {{"INSERT", Cuerpo(*regla, v, "INSERT", {"new"}, columnas)},
                     {"DELETE", Cuerpo(*regla, v, "DELETE", {"old"}, columnas)},
                     {v.cambios.empty() ? "UPDATE" : "UPDATE OF " + v.cambios,
                      Cuerpo(*regla, v, "UPDATE", {"old", "new"}, columnas)}};
      for (const auto& e : eventos)
        if (Exec(db, "CREATE TEMP TRIGGER tsql_vigia" + std::to_string(++n) + (v.antes ? " BEFORE " : " AFTER ") +
                         e.evento + " ON \"" + s + "\".\"" + v.tabla + "\" WHEN tsql_vigilando() BEGIN " + e.cuerpo +
                         "END"))
          ++puestas_;
      for (const std::string& d : v.disparadores)
        if (Exec(db, "CREATE TEMP TRIGGER tsql_vigia" + std::to_string(++n) + " " +
                         Reemplace(Reemplace(d, "{tabla}", "\"" + s + "\".\"" + v.tabla + "\""), "{nombre}",
                                   "\"" + v.tabla + "\"")))
          ++puestas_;
    }
}

std::vector<std::vector<std::string>> VigiasReglas::Tocadas(sqlite3* db, const ReglaDatos& regla) {
  std::vector<std::vector<std::string>> r;
  const std::string columnas = vigias_reglas_cpp::Columnas(regla.columnas).substr(2);
  const std::string sql = "SELECT " + columnas + " FROM temp.tsql_tocadas WHERE regla = ? ORDER BY " + columnas;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, regla.nombre.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> llave;
      for (int k = 0; k < regla.columnas; ++k) {
        const auto* t = sqlite3_column_text(st, k);
        llave.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
      }
      r.push_back(std::move(llave));
    }
  }
  sqlite3_finalize(st);
  return r;
}

void VigiasReglas::Olvide(sqlite3* db) { vigias_reglas_cpp::Exec(db, "DELETE FROM temp.tsql_tocadas"); }

}  // namespace servidor
