// See VigiasReglas.h.
#include "server/VigiasReglas.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "server/FilasEnEspera.h"
#include "server/Procedimientos.h"
#include "server/dialect/Emisor.h"
#include "server/dialect/Lexico.h"

namespace servidor {
namespace vigias_reglas_cpp {

// What one row of one write of one watch records: the watch's select with the row's columns as
// parameters (?1 whether an update changed only the columns of its "{solo:...}", then one a column).
struct Disparo {
  std::string id;        // names it in the triggers: a hash of what it runs
  std::string sinVigia;  // what a write answers when it cannot run
  std::string consulta;  // the insert of its keys into temp.tsql_tocadas
  // A watch whose select reads the keys recorded (the first value of a figure) runs it alone and
  // inserts its rows one by one: an insert of a select reading its own table makes SQLite copy the
  // select into a scratch table first, a cost of every write larger than the select's.
  std::string seleccion, insercion;
  std::vector<std::string> columnas;
  std::vector<std::string> solo;  // the columns an update may change, for ?1
  bool conSolo = false;           // ?1 is asked on an update; else it is 0
  bool vacia = false;             // its select never answers a row for this write: never run
  // The insert of the keys of every row of a statement at once (the select over the connection's
  // table of rows waiting, tsql_filas), or empty: each row runs alone.
  std::string conjunto;
  std::set<std::string> tablas;  // the watches' tables (lower case, "*" for every table)
  // The terms of its where that read the row alone (?k, k > 1), joined by AND: its trigger asks
  // them first, so that a row they pass over runs nothing.
  std::string cuando;
};

// One trigger a watch needs: its write, and the rows it hands over (old, new or both).
struct Evento {
  std::string evento;  // INSERT, DELETE or UPDATE [OF ...]
  std::vector<std::pair<std::string, const Disparo*>> filas;
  bool antes = false;  // a BEFORE trigger
};

struct Vigia {
  std::string base, tabla;
  std::string sinVigia;
  std::vector<Evento> eventos;
  std::vector<std::string> disparadores;  // the server's own triggers of the table (stamps)
  std::set<std::string> nombradas;        // of a watch of every table ("*"): "base.table" its rule names
  bool porTabla = false;                  // no trigger: its keys read no row
  VigiaRegla::Juicio juicio = VigiaRegla::Juicio::DeQuien;
  std::vector<std::string> cambios;       // VigiaRegla::cambios, lower case
};

struct Plan {
  long generacion = -1;
  std::map<std::string, Disparo> disparos;
  std::vector<Vigia> vigias;
  std::vector<std::shared_ptr<const DisparadoresPropios>> propios;  // the server's other triggers
  std::set<std::string> dePrueba;                                   // those the tests declared
  std::set<std::string> bases;                                      // the databases the watches name
};

// One database's watches; `comodines` whether the watches of every table stand in it too.
struct DeLaBase {
  std::string base;
  std::vector<const Vigia*> vigias;
  bool comodines = false;
};

// One trigger a database must hold: its whole text (name, a space and the rest), its table (lower
// case) and what a write answers when it cannot be made.
struct Querido {
  std::string texto, tabla, sinVigia;
};

// The watches by table of a database's tables: table (lower case) -> its watches.
using PorTablas = std::vector<std::pair<std::string, VigiasReglas::PorTabla>>;

// What a database must hold: its watches' triggers by name, its watches by table, and the
// server's other triggers wanted in it (each whole, by name, and the sets they come in).
struct Esperadas {
  std::map<std::string, Querido> disparadores;
  PorTablas porTabla;
  std::map<std::string, std::string> propios;
  std::vector<const DisparadoresPropios*> grupos;
};

// A trigger standing in a database: the whole statement SQLite keeps, and its table.
struct Estante {
  std::string sql, tabla;
};

// A watch of every table names its table through this column, passed as 'base.TABLE'.
const char* const kTabla = "tsql_tabla";

std::string Hash(const std::string& texto) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : texto) h = (h ^ c) * 1099511628211ull;
  char r[17];
  std::snprintf(r, sizeof r, "%016llx", static_cast<unsigned long long>(h));
  return r;
}

using dialecto::Reemplace;

bool Letra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::vector<std::string> Lista(const std::string& texto) {
  std::vector<std::string> r;
  const std::string lista = dialecto::Minusculas(texto) + ",";
  for (std::size_t desde = 0, coma; (coma = lista.find(',', desde)) != std::string::npos; desde = coma + 1) {
    const std::string c = lista.substr(desde, coma - desde);
    const auto a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
    if (a != std::string::npos) r.push_back(c.substr(a, b - a + 1));
  }
  return r;
}

// What a watched table's write answers when its watch cannot run: the rule cannot see the write,
// so nothing is written.
std::string SinVigia(const std::string& regla, const VigiaRegla& v) {
  return "La regla " + regla + " no pudo vigilar " + v.base + ".." + v.tabla + ": no se grabó nada.";
}

// The text of `s` outside parentheses and quotes, each parenthesis' content dropped and each
// literal kept whole, in lower case.
std::string Exterior(const std::string& s) {
  std::string r;
  int nivel = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\'') {
      const std::size_t fin = s.find('\'', i + 1);
      if (fin == std::string::npos) return {};
      if (nivel == 0) r += s.substr(i, fin + 1 - i);
      i = fin;
    } else if (s[i] == '(') {
      if (nivel++ == 0) r += "()";
    } else if (s[i] == ')') {
      --nivel;
    } else if (nivel == 0) {
      r += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    }
  }
  return nivel == 0 ? r : std::string();
}

// Whether a select answers no row whatever the row written: its own where holds a term that
// compares two different literals ('{fila}' or '{evento}' made another), and nothing at its level
// (or, case, union...) could make the term not decide.
bool SinFilas(const std::string& select) {
  const std::string e = Exterior(select);
  for (const char* otro : {" or ", "case ", " union ", " except ", " intersect ", " between ", " having ", " group "})
    if (e.find(otro) != std::string::npos) return false;
  const auto donde = e.rfind(" where ");
  if (donde == std::string::npos) return false;
  const std::string condicion = e.substr(donde + 7) + " and ";
  for (std::size_t desde = 0, y; (y = condicion.find(" and ", desde)) != std::string::npos; desde = y + 5) {
    std::string termino = condicion.substr(desde, y - desde);
    const auto a = termino.find_first_not_of(' '), b = termino.find_last_not_of(' ');
    if (a == std::string::npos) continue;
    termino = termino.substr(a, b - a + 1);
    const auto igual = termino.find("' = '");
    if (termino.size() < 7 || termino.front() != '\'' || termino.back() != '\'' || igual == std::string::npos ||
        termino.find('\'', 1) != igual || termino.find('\'', igual + 5) != termino.size() - 1)
      continue;
    if (termino.substr(1, igual - 1) != termino.substr(igual + 5, termino.size() - igual - 6)) return true;
  }
  return false;
}

// The functions a select may call outside parentheses and still answer row by row (no aggregate).
bool Escalar(const std::string& nombre) {
  static const std::set<std::string> escalares = {
      "upper", "lower", "rtrim", "ltrim", "trim", "ifnull", "coalesce", "substr", "length", "instr", "replace", "typeof",
      "tsql_fmtnum", "abs", "round", "nullif", "cast", "exists", "in", "and", "or", "not", "when", "then", "else", "on",
      "as", "is", "like", "select", "where", "from", "case", "end", "join", "tsql_parte", "tsql_partes"};
  return escalares.count(dialecto::Minusculas(nombre)) > 0;
}

// The select `s` (parameters ?1...) run over every row of tsql_filas('id') at once: the table joined
// first in each of its selects, each ?k its column vk. Empty when its shape is not known to answer
// for each row what it answers alone (an aggregate, grouping, order or limit of its own).
std::string EnConjunto(const std::string& s, const std::string& id) {
  const std::string tabla = std::string("temp.") + VigiasReglas::kTablaEnEspera + "('" + id + "') tsql_f";
  std::string r;
  int nivel = 0;
  bool conDesde = false;  // the current select has its own from
  const auto cierre = [&] {
    if (!conDesde) r += " FROM " + tabla;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\'' || c == '"') {
      const std::size_t fin = s.find(c, i + 1);
      if (fin == std::string::npos) return {};
      r += s.substr(i, fin + 1 - i);
      i = fin;
      continue;
    }
    if (c == '?') {
      std::size_t fin = i + 1;
      while (fin < s.size() && std::isdigit(static_cast<unsigned char>(s[fin]))) ++fin;
      const int k = fin > i + 1 ? std::stoi(s.substr(i + 1, fin - i - 1)) : 0;
      if (k < 1 || k > filas_en_espera::kColumnas) return {};
      r += "tsql_f.v" + std::to_string(k);
      i = fin - 1;
      continue;
    }
    if (c == '(') ++nivel;
    if (c == ')') --nivel;
    if (nivel == 0 && Letra(c) && (i == 0 || !Letra(s[i - 1]))) {
      std::size_t fin = i;
      while (fin < s.size() && Letra(s[fin])) ++fin;
      const std::string palabra = dialecto::Minusculas(s.substr(i, fin - i));
      std::size_t sig = fin;
      while (sig < s.size() && s[sig] == ' ') ++sig;
      if (sig < s.size() && s[sig] == '(' && !Escalar(palabra)) return {};
      for (const char* no : {"group", "having", "order", "limit", "window", "values", "distinct", "all"})
        if (palabra == no) return {};
      if (palabra == "union" || palabra == "except" || palabra == "intersect") cierre(), conDesde = false;
      if (palabra == "where" && !conDesde) r += "FROM " + tabla + " ", conDesde = true;
      r += s.substr(i, fin - i);
      if (palabra == "from") r += " " + tabla + " CROSS JOIN", conDesde = true;
      i = fin - 1;
      continue;
    }
    r += c;
  }
  if (nivel != 0) return {};
  cierre();
  return r;
}

// The words a term of a select's where may hold and still read nothing but the row's values.
bool DeLaFila(const std::string& palabra) {
  static const std::set<std::string> palabras = {
      "and", "or", "not", "is", "null", "in", "like", "case", "when", "then", "else", "end", "collate", "binary",
      "nocase", "upper", "lower", "rtrim", "ltrim", "trim", "ifnull", "coalesce", "substr", "length", "typeof", "abs",
      "nullif", "cast", "as", "text", "integer", "real", "numeric"};
  return palabras.count(palabra) > 0;
}

// The top-level terms of the where of a lone select (no compound, aggregate or grouping: one that
// answers no row when its where fails) that read only the row's values, joined by AND; empty when none.
std::string Cuando(const std::string& s) {
  if (EnConjunto(s, "x").empty()) return {};
  std::vector<std::string> terminos{""};
  std::size_t donde = std::string::npos;
  int nivel = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\'' || c == '"') {
      const std::size_t fin = s.find(c, i + 1);
      if (donde != std::string::npos) terminos.back() += s.substr(i, fin + 1 - i);
      i = fin;
      continue;
    }
    nivel += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (nivel == 0 && Letra(c) && (i == 0 || !Letra(s[i - 1]))) {
      std::size_t fin = i;
      while (fin < s.size() && Letra(s[fin])) ++fin;
      const std::string palabra = dialecto::Minusculas(s.substr(i, fin - i));
      if (palabra == "union" || palabra == "except" || palabra == "intersect" || palabra == "between") return {};
      // its terms are those of its top-level ands only: an or (or a case's and) joins them otherwise
      if (donde != std::string::npos && (palabra == "or" || palabra == "case")) return {};
      if (palabra == "where") donde = fin, i = fin - 1;
      else if (palabra == "and" && donde != std::string::npos) terminos.emplace_back(), i = fin - 1;
      else if (donde != std::string::npos) terminos.back() += s.substr(i, fin - i), i = fin - 1;
      continue;
    }
    if (donde != std::string::npos) terminos.back() += c;
  }
  std::string r;
  for (const std::string& t : terminos) {
    bool fila = t.find('?') != std::string::npos;  // ?1 (the write's "{solo:...}") is no column of the row
    for (std::size_t i = 0; fila && i < t.size(); ++i) {
      if (t[i] == '\'' || t[i] == '"') {
        i = t.find(t[i], i + 1);
        continue;
      }
      if (t[i] == '?') {
        std::size_t fin = i + 1;
        while (fin < t.size() && std::isdigit(static_cast<unsigned char>(t[fin]))) ++fin;
        fila = fila && fin - i > 1 && t.substr(i + 1, fin - i - 1) != "1";
        i = fin - 1;
        continue;
      }
      if (!Letra(t[i]) || std::isdigit(static_cast<unsigned char>(t[i]))) {
        fila = fila && t[i] != '.';
        continue;
      }
      std::size_t fin = i;
      while (fin < t.size() && Letra(t[fin])) ++fin;
      fila = DeLaFila(dialecto::Minusculas(t.substr(i, fin - i)));
      i = fin - 1;
    }
    if (fila) r += std::string(r.empty() ? "" : " AND ") + "(" + t + ")";
  }
  return r;
}

// The watch's select for one row (`fila`, old or new) of one write, its marks made parameters.
Disparo Prepare(const ReglaDatos& regla, const VigiaRegla& v, const std::string& evento, const std::string& fila) {
  Disparo d;
  std::string s = Reemplace(Reemplace(Reemplace(v.llaves, "'{fila}'", "'" + fila + "'"), "{evento}", evento), "'{tabla}'",
                            std::string("{fila}.") + kTabla);
  for (auto p = s.find("{solo:"); p != std::string::npos; p = s.find("{solo:", p)) {
    const auto fin = s.find('}', p);
    if (fin == std::string::npos) break;
    d.solo = Lista(s.substr(p + 6, fin - p - 6));
    d.conSolo = evento == "UPDATE";
    s.replace(p, fin + 1 - p, "?1");
  }
  for (auto p = s.find("{fila}."); p != std::string::npos; p = s.find("{fila}.", p)) {
    auto fin = p + 7;
    while (fin < s.size() && Letra(s[fin])) ++fin;
    const std::string columna = dialecto::Minusculas(s.substr(p + 7, fin - p - 7));
    auto it = std::find(d.columnas.begin(), d.columnas.end(), columna);
    if (it == d.columnas.end()) it = d.columnas.insert(d.columnas.end(), columna);
    s.replace(p, fin - p, "?" + std::to_string(2 + (it - d.columnas.begin())));
  }
  d.vacia = SinFilas(s);
  d.cuando = Cuando(s);
  d.sinVigia = SinVigia(regla.nombre, v);
  std::string k;
  for (int i = 1; i <= regla.columnas; ++i) k += ", k" + std::to_string(i);
  d.consulta = "INSERT OR IGNORE INTO temp.tsql_tocadas (regla" + k + ") SELECT '" + regla.nombre + "', * FROM (" + s + ")";
  d.tablas.insert(v.base == "*" ? std::string("*") : dialecto::Minusculas(v.tabla));
  if (const std::string junta = EnConjunto(s, "{id}"); !junta.empty() && !d.vacia)
    d.conjunto = "INSERT OR IGNORE INTO temp.tsql_tocadas (regla" + k + ") SELECT '" + regla.nombre + "', * FROM (" +
                 junta + ")";
  if (s.find(VigiasReglas::kTablaDeLlaves) != std::string::npos) {
    d.conjunto.clear();
    d.seleccion = "SELECT '" + regla.nombre + "', * FROM (" + s + ")";
    d.insercion = "INSERT OR IGNORE INTO temp.tsql_tocadas (regla" + k + ") VALUES (?";
    for (int i = 1; i <= regla.columnas; ++i) d.insercion += ", ?";
    d.insercion += ")";
  }
  std::string firma = d.consulta + (d.conSolo ? "|solo" : "") + (d.vacia ? "|vacia" : "");
  for (const auto& c : d.columnas) firma += "|" + c;
  for (const auto& c : d.solo) firma += "|" + c;
  d.id = Hash(firma);
  d.conjunto = Reemplace(d.conjunto, "{id}", d.id);
  return d;
}

// Whether a watch's keys read nothing of the row but the table's name.
bool SinFila(const Vigia& g) {
  for (const Evento& e : g.eventos)
    for (const auto& [fila, d] : e.filas)
      if (d->conSolo || std::any_of(d->columnas.begin(), d->columnas.end(), [](const std::string& c) { return c != kTabla; }))
        return false;
  return true;
}

// The watches of the rules registered, made once a generation of the rules for every connection.
std::shared_ptr<const Plan> PlanDeReglas() {
  static std::mutex m;
  static std::shared_ptr<const Plan> actual;
  std::lock_guard<std::mutex> l(m);
  const long generacion = GeneracionReglas();
  if (actual && actual->generacion == generacion) return actual;
  auto p = std::make_shared<Plan>();
  p->generacion = generacion;
  p->propios = TodosLosDisparadoresPropios();
  p->dePrueba = DisparadoresDePrueba();
  for (const auto& regla : Reglas()) {
    std::set<std::string> nombradas;
    for (const VigiaRegla& v : regla->vigias) nombradas.insert(dialecto::Minusculas(v.base + "." + v.tabla));
    for (const VigiaRegla& v : regla->vigias) {
      Vigia g{v.base, v.tabla, SinVigia(regla->nombre, v), {}, v.disparadores, {}, false, v.juicio, Lista(v.cambios)};
      if (v.base == "*") g.nombradas = nombradas;
      const struct {
        std::string evento, nombre;
        std::vector<std::string> filas;
      } eventos[] = {{"INSERT", "INSERT", {"new"}},
                     {"DELETE", "DELETE", {"old"}},
                     {"UPDATE", v.cambios.empty() ? "UPDATE" : "UPDATE OF " + v.cambios, {"old", "new"}}};
      for (const auto& e : eventos) {
        // the old row before the write and the new one after it: two triggers of one write
        Evento ev{e.nombre, {}, v.antes}, previo{e.nombre, {}, true};
        for (const auto& f : e.filas) {
          Disparo d = Prepare(*regla, v, e.evento, f);
          const std::string id = d.id;
          const auto tablas = d.tablas;
          Disparo& hecho = p->disparos.emplace(id, std::move(d)).first->second;
          hecho.tablas.insert(tablas.begin(), tablas.end());  // the same select watching another table
          (v.viejaAntes && f == "old" ? previo : ev).filas.emplace_back(f, &hecho);
        }
        if (!previo.filas.empty()) g.eventos.push_back(std::move(previo));
        if (!ev.filas.empty()) g.eventos.push_back(std::move(ev));
      }
      g.porTabla = v.porTabla && v.cambios.empty() && !v.antes && !v.viejaAntes && SinFila(g);
      if (g.base != "*") p->bases.insert(g.base);
      p->vigias.push_back(std::move(g));
    }
  }
  actual = std::move(p);
  return actual;
}

// Whether the server registered anything to watch (rules or triggers of its own).
bool Registradas(const Plan& plan) { return !plan.vigias.empty() || !plan.propios.empty(); }

void Vigilando(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* v = static_cast<VigiasReglas*>(sqlite3_user_data(ctx));
  sqlite3_result_int(ctx, v->vigilando > 0 ? 1 : 0);
}

void Vigie(sqlite3_context* ctx, int n, sqlite3_value** valores) {
  auto* v = static_cast<VigiasReglas*>(sqlite3_user_data(ctx));
  if (v->vigilando <= 0 || n < 2) return sqlite3_result_null(ctx);
  v->tocado = true;
  const auto* id = sqlite3_value_text(valores[0]);
  std::string error;
  if (!v->Registre(id ? reinterpret_cast<const char*>(id) : "", n - 1, valores + 1, error))
    return sqlite3_result_error(ctx, ("TSQL|50000|16|" + error).c_str(), -1);
  sqlite3_result_null(ctx);
}

// The text of a key as the rules read it (to its first NUL, as a C string).
std::string_view TextoDe(sqlite3_value* v) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return t ? std::string_view(t) : std::string_view();
}

// The parts of a key's text between its '|' (as the rules split them), for their selects over the
// keys: tsql_partes(texto) how many, tsql_parte(texto, i) the i-th from 1 (null past the last).

void Partes(sqlite3_context* ctx, int, sqlite3_value** valores) {
  if (sqlite3_value_type(valores[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const std::string_view t = TextoDe(valores[0]);
  sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::count(t.begin(), t.end(), '|') + 1));
}

void Parte(sqlite3_context* ctx, int, sqlite3_value** valores) {
  if (sqlite3_value_type(valores[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const std::string_view t = TextoDe(valores[0]);
  std::size_t desde = 0;
  for (sqlite3_int64 i = sqlite3_value_int64(valores[1]); i > 1; --i) {
    const std::size_t barra = t.find('|', desde);
    if (barra == std::string_view::npos) return sqlite3_result_null(ctx);
    desde = barra + 1;
  }
  if (sqlite3_value_int64(valores[1]) < 1 || desde > t.size()) return sqlite3_result_null(ctx);
  const std::size_t hasta = std::min(t.find('|', desde), t.size());
  sqlite3_result_text(ctx, t.data() + desde, static_cast<int>(hasta - desde), SQLITE_TRANSIENT);
}

// A statement begins on the connection (not a trigger's program, which SQLite names by a text of
// its own, nor a watch's own statement): what the watches' selects answered in the last one may
// have been undone with it.
int Traza(unsigned, void* datos, void* sentencia, void* texto) {
  auto* v = static_cast<VigiasReglas*>(datos);
  if (!v->registrando && texto == sqlite3_sql(static_cast<sqlite3_stmt*>(sentencia))) v->OlvideRepetidas();
  return 0;
}

// The functions a watch's select may call and still answer the same for the same values.
bool Fija(const char* funcion) {
  static const std::set<std::string> fijas = {"upper", "lower", "rtrim", "ltrim", "trim", "ifnull", "coalesce",
                                              "substr", "length", "instr", "replace", "typeof", "tsql_fmtnum",
                                              "tsql_sum", "count", "sum", "max", "min", "abs", "round", "nullif"};
  return funcion && fijas.count(dialecto::Minusculas(funcion));
}

// Every row a statement writes, its triggers' included (only while a client's statement runs).
void Escrita(void* datos, int accion, const char* esquema, const char* tabla, sqlite3_int64) {
  static_cast<VigiasReglas*>(datos)->Escrita(accion, esquema, tabla);
}

// A client's write of a watched table whose trigger could not be made is not compiled. A delete
// statement on a database's table is made row by row (SQLITE_IGNORE), so the update hook sees its
// rows when the table has no trigger. A drop asks right after its own code for the delete of what
// it drops (and of SQLite's catalog), which must stay SQLITE_OK: ignored, the drop would be skipped.
int Autorice(void* datos, int accion, const char* tabla, const char* funcion, const char* esquema, const char*) {
  auto* v = static_cast<VigiasReglas*>(datos);
  if (v->lecturas) {
    if (accion == SQLITE_READ && tabla && esquema) {
      const std::string s = dialecto::Minusculas(esquema);
      v->lecturaIncierta = v->lecturaIncierta || s == "main" || s == "temp" || s == dialecto::kEsquemaCopiaMaestro;
      v->lecturas->insert(s + "." + dialecto::Minusculas(tabla));
    } else if (accion == SQLITE_FUNCTION && !Fija(funcion)) {
      v->lecturaIncierta = true;
    }
  }
  const bool suelta = accion == SQLITE_DROP_TABLE || accion == SQLITE_DROP_TEMP_TABLE || accion == SQLITE_DROP_VIEW ||
                      accion == SQLITE_DROP_TEMP_VIEW;
  const std::string soltada = std::exchange(v->soltada, suelta && tabla ? tabla : "");
  if ((accion != SQLITE_INSERT && accion != SQLITE_UPDATE && accion != SQLITE_DELETE) || !tabla || !esquema)
    return SQLITE_OK;
  const std::string s = dialecto::Minusculas(esquema), t = dialecto::Minusculas(tabla);
  if (!v->Guardada(s, t)) return SQLITE_DENY;
  const bool fila = accion == SQLITE_DELETE && soltada != tabla && s != "main" && s != "temp" && t.rfind("sqlite_", 0) != 0;
  return fila ? SQLITE_IGNORE : SQLITE_OK;
}

bool Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

const std::string& BorreLlaves() {
  static const std::string sql = std::string("DELETE FROM temp.") + VigiasReglas::kTablaDeLlaves;
  return sql;
}

// The first column of the rows of `sql`; none when it could not be read whole.
std::optional<std::vector<std::string>> Leidos(sqlite3* db, const std::string& sql, const std::string& parametro = "") {
  std::vector<std::string> r;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    if (!parametro.empty()) sqlite3_bind_text(st, 1, parametro.c_str(), -1, SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) r.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return std::nullopt;
  return r;
}
// The same, what was read when it failed (for a message).
std::vector<std::string> Nombres(sqlite3* db, const std::string& sql, const std::string& parametro = "") {
  return Leidos(db, sql, parametro).value_or(std::vector<std::string>{});
}

// Reads of a database's catalog a test makes fail: database -> how many more.
std::mutex gMutexFallas;
std::map<std::string, int>& Fallas() {
  static std::map<std::string, int> m;
  return m;
}
// Whether the next read of the catalog of database `base` is made to fail.
bool Falla(const std::string& base) {
  std::lock_guard<std::mutex> l(gMutexFallas);
  const auto it = Fallas().find(dialecto::Minusculas(base));
  if (it == Fallas().end() || it->second <= 0) return false;
  if (--it->second == 0) Fallas().erase(it);
  return true;
}

// The columns of a table, in lower case, by the database's own catalog; the row version aside,
// which the server sets on every write.
std::optional<std::vector<std::string>> ColumnasDe(sqlite3* db, const std::string& esquema, const std::string& tabla) {
  return Leidos(db,
                 "SELECT lower(columna) FROM \"" + esquema +
                     "\"._tsql_columnas WHERE upper(tabla) = upper(?) AND lower(tipo) <> 'timestamp'",
                 tabla);
}

// The table of the stored trigger that hands over the watch `id`, as "base..TABLE", for a refusal.
std::string TablaDelDisparo(sqlite3* db, const std::string& id) {
  for (const auto& esquema : Nombres(db, "SELECT name FROM pragma_database_list"))
    for (const auto& t : Nombres(db, "SELECT tbl_name FROM \"" + esquema +
                                         "\".sqlite_master WHERE type = 'trigger' AND instr(sql, ?) > 0",
                                 "'" + id + "'"))
      return esquema + ".." + t;
  return "vigilada";
}

// The databases whose triggers a connection of this process found standing: file -> schema
// version, rules' generation and the watches by table of its tables. A new connection on the
// same file and version finds them so too.
struct Vigente {
  long long version = -1;
  long generacion = -1;
  PorTablas porTabla;
};
std::mutex gMutexVistas;
std::map<std::string, Vigente>& Vistas() {
  static std::map<std::string, Vigente> m;
  return m;
}

bool Vista(sqlite3* db, const std::string& esquema, long long version, long generacion, PorTablas& porTabla) {
  const char* archivo = sqlite3_db_filename(db, esquema.c_str());
  if (!archivo || !*archivo) return false;
  std::lock_guard<std::mutex> l(gMutexVistas);
  const auto it = Vistas().find(archivo);
  if (it == Vistas().end() || it->second.version != version || it->second.generacion != generacion) return false;
  porTabla = it->second.porTabla;
  return true;
}

void AnoteVista(sqlite3* db, const std::string& esquema, long long version, long generacion, const PorTablas& porTabla) {
  const char* archivo = sqlite3_db_filename(db, esquema.c_str());
  if (!archivo || !*archivo) return;
  std::lock_guard<std::mutex> l(gMutexVistas);
  Vistas()[archivo] = {version, generacion, porTabla};
}

// The watch by table of one table: the ids of its selects for each write.
VigiasReglas::PorTabla DeLaTabla(const Vigia& g) {
  VigiasReglas::PorTabla p{g.base + "." + g.tabla, {}};
  for (std::size_t i = 0; i < g.eventos.size() && i < 3; ++i)
    for (const auto& [fila, d] : g.eventos[i].filas)
      if (!d->vacia) p.ids[i].push_back(d->id);
  return p;
}

// ?1 of a row: on an update, whether every column of the table but those of "{solo:...}" kept its value.
std::string Solo(const Disparo& d, const std::vector<std::string>& columnas) {
  if (!d.conSolo) return "0";
  std::string condicion = "(1";
  for (const std::string& c : columnas)
    if (std::find(d.solo.begin(), d.solo.end(), c) == d.solo.end())
      condicion += " AND old.\"" + c + "\" IS new.\"" + c + "\"";
  return condicion + ")";
}

// Whether an update's new row holds, in one of `columnas`, another value or type than its old row
// (empty when there is no column to compare).
std::string Distintas(const std::vector<std::string>& columnas) {
  std::string distinta;
  for (const auto& c : columnas)
    if (c != kTabla)
      distinta += std::string(distinta.empty() ? "" : " OR ") + "old.\"" + c + "\" IS NOT new.\"" + c +
                  "\" COLLATE BINARY OR typeof(old.\"" + c + "\") <> typeof(new.\"" + c + "\")";
  return distinta;
}

// The condition on an update's new row under which a select already run on its old row may answer
// otherwise: a column it reads holds another value or type (empty when it reads none).
std::string CambioDeValores(const Disparo& d) {
  const std::string distinta = Distintas(d.columnas);
  return distinta.empty() ? std::string() : " WHERE " + distinta;
}

// The condition under which an update's trigger of a watch runs its selects (empty: always): a
// watch of values, or of whose the row is when the administrator writes, passes over a row left as
// it was in every column it reads. Only a watch that names the columns whose update matters: one
// of any column would name every column of its table, text every new connection parses.
std::string CuandoCambia(const Vigia& g, const Evento& e) {
  using J = VigiaRegla::Juicio;
  if (g.juicio == J::DeQuien || g.cambios.empty() || e.evento.rfind("UPDATE", 0) != 0) return std::string();
  std::vector<std::string> leidas = g.cambios;
  for (const auto& [fila, d] : e.filas)
    for (const auto& c : d->columnas)
      if (std::find(leidas.begin(), leidas.end(), c) == leidas.end()) leidas.push_back(c);
  const std::string distinta = Distintas(leidas);
  if (distinta.empty()) return std::string();
  return " AND (" + distinta + (g.juicio == J::DeValores ? "" : " OR tsql_sesion('administrador') IS NOT 1") + ")";
}

// The trigger of one write of a watch, as it stands in its table's database: its name, a space,
// and the rest of its definition; empty when none of its selects can answer a row.
// None when the table's columns, which an update's "{solo:...}" compares, could not be read.
std::optional<std::string> Gatillo(sqlite3* db, const std::string& esquema, const Vigia& g, const Evento& e) {
  std::vector<std::string> columnas;
  if (std::any_of(e.filas.begin(), e.filas.end(), [](const auto& f) { return f.second->conSolo; })) {
    auto leidas = ColumnasDe(db, esquema, g.tabla);
    if (!leidas) return std::nullopt;
    columnas = std::move(*leidas);
  }
  std::string cuerpo;
  const Disparo* previo = nullptr;
  for (const auto& [fila, d] : e.filas) {
    if (d->vacia) continue;
    // the same select on the new row as on the old: run again only when a value it reads changed
    const std::string cambio = d == previo ? CambioDeValores(*d) : std::string();
    if (d == previo && cambio.empty()) continue;
    previo = d;
    cuerpo += "SELECT tsql_vigie('" + d->id + "', " + Solo(*d, columnas);
    for (const auto& c : d->columnas)
      cuerpo += c == kTabla ? ", '" + g.base + "." + g.tabla + "'" : ", " + fila + ".\"" + c + "\"";
    std::string cuando = d->cuando;
    for (std::size_t k = d->columnas.size() + 1; k >= 2; --k) {
      const std::string& c = d->columnas[k - 2];
      cuando = Reemplace(cuando, "?" + std::to_string(k),
                         c == kTabla ? "'" + g.base + "." + g.tabla + "'" : fila + ".\"" + c + "\"");
    }
    std::string donde = cambio;
    if (!cuando.empty()) donde = cambio.empty() ? " WHERE " + cuando : " WHERE (" + cambio.substr(7) + ") AND " + cuando;
    cuerpo += ")" + donde + "; ";
  }
  if (cuerpo.empty()) return std::string();
  const std::string resto = std::string(e.antes ? " BEFORE " : " AFTER ") + e.evento + " ON \"" + g.tabla +
                            "\" WHEN tsql_vigilando()" + CuandoCambia(g, e) + " BEGIN " + cuerpo + "END";
  return "tsql_vigia_" + Hash(g.tabla + resto) + resto;
}

// The triggers by which the server stamps or passes over a row of a watch's table
// (VigiaRegla::disparadores), as they stand in its database: each its name, a space and the rest.
std::vector<std::string> Sellos(const Vigia& g) {
  std::vector<std::string> r;
  const std::string tabla = "\"" + g.tabla + "\"";
  for (const std::string& d : g.disparadores) {
    const std::string resto = " " + Reemplace(Reemplace(d, "{tabla}", tabla), "{nombre}", tabla);
    r.push_back("tsql_vigia_sello_" + Hash(g.tabla + resto) + resto);
  }
  return r;
}

// The folder's databases (schema -> its database and the watches of its tables), each searched for
// triggers the server did not make; the watches of every table, in `comodines`, go to every
// database but master and tempdb.
std::map<std::string, DeLaBase> PorEsquema(const std::vector<std::string>& bases, const Plan& plan,
                                           const std::function<std::string(const std::string&)>& esquema,
                                           std::vector<const Vigia*>& comodines) {
  std::map<std::string, DeLaBase> r;
  for (const Vigia& g : plan.vigias)
    if (g.base == "*") comodines.push_back(&g);
    else if (const std::string s = esquema(g.base); !s.empty()) r[s].base = g.base, r[s].vigias.push_back(&g);
  for (const auto& b : bases)
    if (const std::string s = esquema(b); !s.empty()) r[s].base = b, r[s].comodines = b != "master";
  return r;
}

// A database's tables (those of SQLite's and the server's catalog aside).
std::optional<std::vector<std::string>> TablasDe(sqlite3* db, const std::string& s) {
  return Leidos(db, "SELECT name FROM \"" + s + "\".sqlite_master WHERE type = 'table' AND name NOT LIKE "
                     "'sqlite!_%' ESCAPE '!' AND name NOT LIKE '!_tsql%' ESCAPE '!' AND lower(name) <> 'sysobjects'");
}

// The watches of one database's tables, and those of every table for the tables their rule does
// not name.
std::vector<Vigia> DeSusTablas(const std::vector<std::string>& tablas, const DeLaBase& d,
                               const std::vector<const Vigia*>& comodines) {
  std::set<std::string> minusculas;
  for (const auto& t : tablas) minusculas.insert(dialecto::Minusculas(t));
  std::vector<Vigia> todas;
  for (const Vigia* g : d.vigias)
    if (minusculas.count(dialecto::Minusculas(g->tabla))) todas.push_back(*g);
  if (!d.comodines) return todas;
  for (const Vigia* g : comodines)
    for (const auto& t : tablas)
      if (!g->nombradas.count(dialecto::Minusculas(d.base + "." + t))) {
        Vigia c = *g;
        c.base = d.base, c.tabla = t;
        todas.push_back(std::move(c));
      }
  return todas;
}

// The server's other triggers wanted in database `base` of these tables: those of every set
// registered for it whose tables it holds.
void Propios(const Plan& plan, const std::string& base, const std::vector<std::string>& tablas, Esperadas& r) {
  std::set<std::string> minusculas;
  for (const auto& t : tablas) minusculas.insert(dialecto::Minusculas(t));
  for (const auto& p : plan.propios) {
    if (dialecto::Minusculas(p->base) != dialecto::Minusculas(base) ||
        !std::all_of(p->tablas.begin(), p->tablas.end(), [&](const auto& t) { return minusculas.count(dialecto::Minusculas(t)); }))
      continue;
    r.grupos.push_back(p.get());
    for (const std::string& texto : p->textos) {
      const std::string resto = texto.substr(std::string("CREATE TRIGGER ").size());
      r.propios.emplace(resto.substr(0, resto.find(' ')), texto);
    }
  }
}

// The triggers those watches need, each whole, and the watches by table (no trigger); none when
// what they are made of could not be read.
std::optional<Esperadas> LoQueDebeEstar(sqlite3* db, const std::string& s, const std::vector<Vigia>& todas) {
  Esperadas r;
  for (const Vigia& g : todas) {
    const auto agregue = [&](const std::string& texto) {
      const std::string nombre = texto.substr(0, texto.find(' '));
      r.disparadores.emplace(nombre, Querido{texto, dialecto::Minusculas(g.tabla), g.sinVigia});
    };
    for (const std::string& texto : Sellos(g)) agregue(texto);
    if (g.porTabla) {
      r.porTabla.emplace_back(dialecto::Minusculas(g.tabla), DeLaTabla(g));
      continue;
    }
    for (const Evento& e : g.eventos) {
      const auto gatillo = Gatillo(db, s, g, e);
      if (!gatillo) return std::nullopt;
      if (!gatillo->empty()) agregue(*gatillo);
    }
  }
  return r;
}

// Every trigger standing in a database: name -> the whole statement SQLite keeps and its table;
// none when they could not be read whole.
std::optional<std::map<std::string, Estante>> LoQueEsta(sqlite3* db, const std::string& s) {
  std::map<std::string, Estante> r;
  sqlite3_stmt* st = nullptr;
  const std::string sql = "SELECT name, sql, tbl_name FROM \"" + s + "\".sqlite_master WHERE type = 'trigger'";
  const auto texto = [&st](int i) {
    const auto* t = sqlite3_column_text(st, i);
    return std::string(t ? reinterpret_cast<const char*>(t) : "");
  };
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) r[texto(0)] = {texto(1), texto(2)};
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return std::nullopt;
  return r;
}

using Estan = std::map<std::string, Estante>;

// Whether a stored trigger is, whole, one the watches need (a same-named one of another body is not).
bool Igual(const Esperadas& esperadas, const Estan::value_type& estado) {
  const auto it = esperadas.disparadores.find(estado.first);
  return it != esperadas.disparadores.end() &&
         estado.second.sql == "CREATE TRIGGER \"" + it->first + "\"" + it->second.texto.substr(it->first.size());
}

// Whether a stored trigger is, whole, one of the server's other triggers wanted there.
bool Propio(const Esperadas& esperadas, const Estan::value_type& estado) {
  const auto it = esperadas.propios.find(estado.first);
  return it != esperadas.propios.end() && it->second == estado.second.sql;
}

// Whether the server keeps a stored trigger: a watch's, one of its own, or one a test declared.
// Any other runs what nobody checked inside any login's write: it is foreign.
bool DelServidor(const Esperadas& esperadas, const Plan& plan, const Estan::value_type& estado) {
  return Igual(esperadas, estado) || Propio(esperadas, estado) || plan.dePrueba.count(estado.second.sql);
}

// Whether every trigger of a set of the server's own stands whole.
bool Completos(const DisparadoresPropios& grupo, const Esperadas& esperadas, const Estan& estan) {
  return std::all_of(grupo.textos.begin(), grupo.textos.end(), [&](const std::string& texto) {
    return std::any_of(estan.begin(), estan.end(), [&](const auto& e) { return e.second.sql == texto && Propio(esperadas, e); });
  });
}

// Whether a database holds exactly the triggers the server keeps in it.
bool AlDia(const Esperadas& esperadas, const Plan& plan, const Estan& estan) {
  const auto vigias = std::count_if(estan.begin(), estan.end(), [&](const auto& e) { return Igual(esperadas, e); });
  return static_cast<std::size_t>(vigias) == esperadas.disparadores.size() &&
         std::all_of(estan.begin(), estan.end(), [&](const auto& e) { return DelServidor(esperadas, plan, e); }) &&
         std::all_of(esperadas.grupos.begin(), esperadas.grupos.end(),
                     [&](const auto* g) { return Completos(*g, esperadas, estan); });
}

// Makes a database's triggers as they must be: a missing or changed one made (again), a foreign one
// dropped; a table whose trigger could not be made or dropped ("schema.table" in `sinGuardia`, with
// why) is written by no client.
void Rehaga(sqlite3* db, const std::string& s, const std::string& base, const Plan& plan, const Esperadas& esperadas,
            const Estan& estan, std::map<std::string, std::string>& sinGuardia) {
  for (const auto& e : estan)
    if (!DelServidor(esperadas, plan, e) && !Exec(db, "DROP TRIGGER IF EXISTS \"" + s + "\".\"" + e.first + "\""))
      sinGuardia[s + "." + dialecto::Minusculas(e.second.tabla)] =
          "La tabla " + base + ".." + e.second.tabla + " tiene un disparador que el servidor no hizo: no se grabó nada.";
  for (const auto& [nombre, q] : esperadas.disparadores) {
    if (const auto e = estan.find(nombre); e != estan.end() && Igual(esperadas, *e)) continue;
    if (!Exec(db, "CREATE TRIGGER \"" + s + "\".\"" + nombre + "\"" + q.texto.substr(nombre.size())))
      sinGuardia[s + "." + q.tabla] = q.sinVigia;
  }
  for (const DisparadoresPropios* g : esperadas.grupos)
    if (!Completos(*g, esperadas, estan) && !g->Instale(db, s))
      for (const std::string& t : g->tablas)
        sinGuardia[s + "." + dialecto::Minusculas(t)] =
            "Los disparadores del servidor de " + base + ".." + t + " no pudieron hacerse: no se grabó nada.";
}

// What a database's catalog holds for its watches: the triggers wanted and those standing.
struct Catalogo {
  Esperadas esperadas;
  Estan estan;
};

// A database's catalog read whole; none when any read of it failed (its tables, their columns, its
// triggers): then nothing of it is known, none of its triggers taken for foreign.
std::optional<Catalogo> LeaCatalogo(sqlite3* db, const std::string& s, const DeLaBase& d,
                                    const std::vector<const Vigia*>& comodines, const Plan& plan) {
  if (Falla(d.base)) return std::nullopt;
  const auto tablas = TablasDe(db, s);
  if (!tablas) return std::nullopt;
  auto esperadas = LoQueDebeEstar(db, s, DeSusTablas(*tablas, d, comodines));
  if (!esperadas) return std::nullopt;
  Propios(plan, d.base, *tablas, *esperadas);
  auto estan = LoQueEsta(db, s);
  if (!estan) return std::nullopt;
  return Catalogo{std::move(*esperadas), std::move(*estan)};
}

std::string SinCatalogo(const std::string& base) {
  return "No se pudo leer el catálogo de " + base + " para vigilar sus reglas: se lee de nuevo en la próxima "
         "petición; no se grabó nada.";
}

}  // namespace vigias_reglas_cpp

VigiasReglas::~VigiasReglas() { Suelte(); }

void VigiasReglas::FalleLecturaDeCatalogo(const std::string& base, int veces) {
  std::lock_guard<std::mutex> l(vigias_reglas_cpp::gMutexFallas);
  vigias_reglas_cpp::Fallas()[dialecto::Minusculas(base)] = veces;
}

void VigiasReglas::Suelte() {
  SuelteEspera();
  for (auto& [id, r] : sentencias_) sqlite3_finalize(r.sentencia), sqlite3_finalize(r.conjunto);
  sentencias_.clear();
  lectores_.clear();
  vecinos_.clear();
  ultimoEsquema_ = ultimaTabla_ = nullptr, ultimos_ = ultimosVecinos_ = nullptr;
  for (auto& [sql, st] : consultas_) sqlite3_finalize(st);
  consultas_.clear();
  Maestro(nullptr);
}

void VigiasReglas::Maestro(sqlite3* maestro) {
  for (auto& [sql, st] : consultasMaestro_) sqlite3_finalize(st);
  consultasMaestro_.clear();
  maestro_ = maestro;
}

void VigiasReglas::Sentencias(std::set<sqlite3_stmt*>& propias) const {
  for (const auto& [id, r] : sentencias_) {
    propias.insert(r.sentencia);
    if (r.conjunto) propias.insert(r.conjunto);
  }
  for (const auto& [sql, st] : consultas_) propias.insert(st);
}

void VigiasReglas::Desocupe() {
  Descarte();
  ilegibles_.clear();  // unread, they are read again at the next check
  alEscribir = nullptr;
  vigilando = 0;
  tocado = false;
  rehuso.clear();
  soltada.clear();
  Maestro(nullptr);
}

void VigiasReglas::Conecte(sqlite3* db) {
  db_ = db;
  sqlite3_create_function(db, "tsql_vigilando", 0, SQLITE_UTF8, this, vigias_reglas_cpp::Vigilando, nullptr, nullptr);
  sqlite3_create_function(db, "tsql_vigie", -1, SQLITE_UTF8, this, vigias_reglas_cpp::Vigie, nullptr, nullptr);
  const int fija = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(db, "tsql_parte", 2, fija, nullptr, vigias_reglas_cpp::Parte, nullptr, nullptr);
  sqlite3_create_function(db, "tsql_partes", 1, fija, nullptr, vigias_reglas_cpp::Partes, nullptr, nullptr);
  sqlite3_create_module_v2(db, kTablaEnEspera, filas_en_espera::Modulo(), this, nullptr);
  sqlite3_set_authorizer(db, vigias_reglas_cpp::Autorice, this);
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, vigias_reglas_cpp::Traza, this);
  sqlite3_update_hook(db, vigias_reglas_cpp::Escrita, this);
}

std::string VigiasReglas::SinLeer(const std::string& esquema, const std::string& tabla) const {
  // the server's own catalog and SQLite's, and the copy of master's tables, are no client's rows (a
  // batch takes a database's lock writing its catalog)
  if (ilegibles_.empty() || esquema == "main" || esquema == "temp" || esquema == dialecto::kEsquemaCopiaMaestro ||
      tabla.rfind("_tsql", 0) == 0 || tabla.rfind("sqlite_", 0) == 0)
    return {};
  auto it = ilegibles_.find(esquema);
  if (it == ilegibles_.end()) it = ilegibles_.find(kTodas);
  return it == ilegibles_.end() ? std::string() : it->second;
}

void VigiasReglas::Escrita(int accion, const char* esquema, const char* tabla) {
  if (alEscribir) alEscribir(esquema, tabla);
  // a database whose catalog could not be read: what a client's statement writes there is refused
  if (vigilando > 0 && esquema && fallo_.empty())
    if (std::string sin = SinLeer(dialecto::Minusculas(esquema), dialecto::Minusculas(tabla ? tabla : ""));
        !sin.empty())
      fallo_ = std::move(sin), tocado = true;
  if (!lectores_.empty() && esquema && tabla) {
    // the names SQLite hands stay the same within a statement: the last table's readers are kept
    if (esquema != ultimoEsquema_ || tabla != ultimaTabla_) {
      const auto lee = lectores_.find(dialecto::Minusculas(std::string(esquema) + "." + tabla));
      const auto vecina = vecinos_.find(dialecto::Minusculas(tabla));
      ultimoEsquema_ = esquema, ultimaTabla_ = tabla, ultimos_ = lee == lectores_.end() ? nullptr : &lee->second;
      ultimosVecinos_ = vecina == vecinos_.end() ? nullptr : &vecina->second;
    }
    if (ultimos_)
      for (Registro* r : *ultimos_) r->hechas.clear(), r->estropeada = r->estropeada || !r->espera.inicios.empty();
    if (ultimosVecinos_)
      for (Registro* r : *ultimosVecinos_) r->vecinaEscrita = vuelta_;
  }
  if (vigilando <= 0 || porTabla_.empty() || !esquema || !tabla) return;
  std::string clave = dialecto::Minusculas(std::string(esquema) + "." + tabla);
  if (!porTabla_.count(clave)) return;
  escritas_.emplace(std::move(clave), accion);
  tocado = true;
}

std::string VigiasReglas::Asiente() {
  // out of a client's statement, or of a transaction (the batch's was undone whole), what is
  // noted went with what was undone
  if (vigilando <= 0 || sqlite3_get_autocommit(db_)) escritas_.clear(), SuelteEspera();
  std::string error = Despache();
  if (!error.empty()) {
    escritas_.clear();
    return fallo_ = error;
  }
  while (!escritas_.empty()) {
    const auto [clave, accion] = *escritas_.begin();
    escritas_.erase(escritas_.begin());
    const auto it = porTabla_.find(clave);
    if (it == porTabla_.end()) continue;
    const int i = accion == SQLITE_INSERT ? 0 : accion == SQLITE_DELETE ? 1 : 2;
    for (const PorTabla& p : it->second)
      for (const std::string& id : p.ids[i]) {
        const auto vincule = [&p](sqlite3_stmt* st, int parametros) {
          sqlite3_bind_int(st, 1, 0);
          for (int k = 2; k <= parametros; ++k) sqlite3_bind_text(st, k, p.tabla.c_str(), -1, SQLITE_TRANSIENT);
        };
        if (!Registre(id, vincule, error)) {
          escritas_.clear();
          return fallo_ = error;
        }
      }
  }
  return fallo_;
}

bool VigiasReglas::Guardada(const std::string& esquema, const std::string& tabla) {
  if (const std::string sin = SinLeer(esquema, tabla); !sin.empty()) {
    rehuso = sin;
    return false;
  }
  if (sinGuardia_.empty()) return true;
  const auto it = sinGuardia_.find(esquema + "." + tabla);
  if (it == sinGuardia_.end()) return true;
  rehuso = it->second;
  return false;
}

// Lookups in a row that found nothing after which a watch's values are no longer kept in a statement.
constexpr int kSinAcierto = 32;

bool VigiasReglas::Registre(const std::string& id, int n, sqlite3_value** valores, std::string& error) {
  Registro* r = Sentencia(id, error);
  if (!r) return false;
  // its keys recorded once the statement ends, with those of the other rows
  const bool diferida =
      r->conjunto && enEsperaHecha_ && r->vecinaEscrita != vuelta_ && n <= filas_en_espera::kColumnas;
  bool busca = false;  // whether the same values were run on in the statement is looked up
  if (r->repetible) {
    if (r->vuelta != vuelta_) r->vuelta = vuelta_, r->hechas.clear(), r->sinAcierto = 0;
    busca = r->sinAcierto < kSinAcierto;
  }
  std::string& fila = fila_;  // kept between rows: no allocation a row
  fila.clear();
  if (busca || diferida)
    for (int i = 0; i < n; ++i) filas_en_espera::Agregue(fila, valores[i]);
  if (busca) {
    if (r->hechas.count(fila)) return r->sinAcierto = 0, true;
    ++r->sinAcierto;
  }
  if (diferida) {
    if (r->espera.inicios.empty()) enEspera_.push_back(r);
    r->espera.inicios.push_back(r->espera.datos.size());
    r->espera.datos += fila;
    if (busca) r->hechas.insert(fila);
    return true;
  }
  const bool hecho = Registre(
      id,
      [&](sqlite3_stmt* st, int parametros) {
        for (int i = 0; i < n && i < parametros; ++i) sqlite3_bind_value(st, i + 1, valores[i]);
      },
      error);
  if (hecho && busca) r->hechas.insert(fila);
  return hecho;
}

VigiasReglas::Registro* VigiasReglas::Sentencia(const std::string& id, std::string& error) {
  auto it = sentencias_.find(id);
  if (it != sentencias_.end()) return &it->second;
  const auto plan = vigias_reglas_cpp::PlanDeReglas();
  const auto d = plan->disparos.find(id);
  // a trigger of a rule gone, or one the server never made: nobody can tell what its write breaks
  if (d == plan->disparos.end()) {
    error = "La tabla " + vigias_reglas_cpp::TablaDelDisparo(db_, id) +
            " tiene una vigía que el servidor no conoce: no se grabó nada.";
    return nullptr;
  }
  const std::string& sql = d->second.seleccion.empty() ? d->second.consulta : d->second.seleccion;
  sqlite3_stmt* st = nullptr;
  std::set<std::string> leidas;
  lecturas = &leidas, lecturaIncierta = false;
  const int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
  lecturas = nullptr;
  if (rc != SQLITE_OK) {
    error = d->second.sinVigia;
    sqlite3_finalize(st);
    return nullptr;
  }
  Registro& r = sentencias_[id];
  r.sentencia = st, r.insercion = d->second.insercion;
  // a select reading the keys recorded runs apart from its insert: its answer moves with them
  r.repetible = d->second.insercion.empty() && !lecturaIncierta;
  r.sinVigia = d->second.sinVigia;
  if (r.repetible)
    for (const std::string& t : leidas) lectores_[t].push_back(&r);
  if (r.repetible) PrepareConjunto(r, id, leidas);
  ultimoEsquema_ = ultimaTabla_ = nullptr, ultimos_ = ultimosVecinos_ = nullptr;
  return &r;
}

void VigiasReglas::PrepareConjunto(Registro& r, const std::string& id, const std::set<std::string>& leidas) {
  const auto plan = vigias_reglas_cpp::PlanDeReglas();
  const vigias_reglas_cpp::Disparo& d = plan->disparos.at(id);
  if (d.conjunto.empty()) return;
  // the tables it reads, and those the server's own triggers may write with them
  std::set<std::string> vecinas;
  for (const std::string& t : leidas) vecinas.insert(t.substr(t.find('.') + 1));
  for (const auto& g : plan->propios) {
    std::set<std::string> suyas;
    for (const std::string& t : g->tablas) suyas.insert(dialecto::Minusculas(t));
    if (std::any_of(suyas.begin(), suyas.end(), [&](const std::string& t) { return vecinas.count(t); }))
      vecinas.insert(suyas.begin(), suyas.end());
  }
  // a watch of a table it reads sees that table written by the statement itself: row by row
  if (d.tablas.count("*") || std::any_of(d.tablas.begin(), d.tablas.end(), [&](const std::string& t) { return vecinas.count(t); }))
    return;
  registrando = true;
  const int rc = sqlite3_prepare_v3(db_, d.conjunto.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &r.conjunto, nullptr);
  registrando = false;
  if (rc != SQLITE_OK) {
    sqlite3_finalize(r.conjunto);
    r.conjunto = nullptr;
    return;
  }
  for (const std::string& t : vecinas) vecinos_[t].push_back(&r);
}

const VigiasReglas::Espera* VigiasReglas::EnEspera(const std::string& id) const {
  const auto it = sentencias_.find(id);
  return it == sentencias_.end() ? nullptr : &it->second.espera;
}

std::string VigiasReglas::Despache() {
  std::string error;
  for (Registro* r : enEspera_) {
    if (error.empty() && r->estropeada) error = r->sinVigia;
    if (error.empty() && !Corrida(r->conjunto) && !UnaPorUna(*r)) error = r->sinVigia;
  }
  SuelteEspera();
  return error;
}

bool VigiasReglas::Corrida(sqlite3_stmt* st) {
  registrando = true;
  const bool hecho = Corra(st);
  registrando = false;
  return hecho;
}

bool VigiasReglas::UnaPorUna(Registro& r) {
  // the table of rows waiting gone (a rolled-back transaction took it): each row's select alone,
  // on the tables as they stand, which none of the statement's writes changed
  const std::string& datos = r.espera.datos;
  for (std::size_t i = 0; i < r.espera.inicios.size(); ++i) {
    const char* p = datos.data() + r.espera.inicios[i];
    const char* fin = datos.data() + (i + 1 < r.espera.inicios.size() ? r.espera.inicios[i + 1] : datos.size());
    sqlite3_reset(r.sentencia);
    sqlite3_clear_bindings(r.sentencia);
    for (int k = 1; p < fin; ++k) filas_en_espera::Vincule(r.sentencia, k, p);
    if (!Corrida(r.sentencia)) return false;
  }
  return true;
}

void VigiasReglas::SuelteEspera() {
  for (Registro* r : enEspera_) {
    r->espera.datos.clear();
    r->espera.inicios.clear();
    r->estropeada = false;
  }
  enEspera_.clear();
}

bool VigiasReglas::Registre(const std::string& id, const std::function<void(sqlite3_stmt*, int)>& vincule,
                            std::string& error) {
  Registro* r = Sentencia(id, error);
  if (!r) return false;
  sqlite3_stmt* st = r->sentencia;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  vincule(st, sqlite3_bind_parameter_count(st));
  registrando = true;
  const bool hecho = r->insercion.empty() ? Corra(st) : Inserte(st, r->insercion);
  registrando = false;
  if (hecho) return true;
  const auto plan = vigias_reglas_cpp::PlanDeReglas();
  const auto d = plan->disparos.find(id);
  error = d == plan->disparos.end() ? std::string(sqlite3_errmsg(db_)) : d->second.sinVigia;
  return false;
}

bool VigiasReglas::Corra(sqlite3_stmt* st) {
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool VigiasReglas::Inserte(sqlite3_stmt* seleccion, const std::string& insercion) {
  // every row read before the first is inserted, as SQLite would have
  std::vector<sqlite3_value*> leidos;
  const int columnas = sqlite3_column_count(seleccion);
  bool copiados = true;
  int rc;
  while ((rc = sqlite3_step(seleccion)) == SQLITE_ROW)
    for (int c = 0; c < columnas; ++c) {
      leidos.push_back(sqlite3_value_dup(sqlite3_column_value(seleccion, c)));
      copiados = copiados && leidos.back();
    }
  sqlite3_reset(seleccion);
  sqlite3_stmt* alta = leidos.empty() ? nullptr : Consulta(db_, insercion);
  bool hecho = rc == SQLITE_DONE && copiados && (leidos.empty() || (alta && sqlite3_bind_parameter_count(alta) == columnas));
  for (std::size_t fila = 0; hecho && fila < leidos.size(); fila += static_cast<std::size_t>(columnas)) {
    for (int c = 0; c < columnas; ++c) sqlite3_bind_value(alta, c + 1, leidos[fila + static_cast<std::size_t>(c)]);
    hecho = sqlite3_step(alta) == SQLITE_DONE;
    sqlite3_reset(alta);
  }
  if (alta) sqlite3_clear_bindings(alta);
  for (sqlite3_value* v : leidos) sqlite3_value_free(v);
  return hecho;
}

void VigiasReglas::Asegure(sqlite3* db, const std::function<std::string(const std::string&)>& esquema) {
  Revise(db, esquema, true);
}

bool VigiasReglas::Hechas(sqlite3* db, const std::function<std::string(const std::string&)>& esquema) {
  return Revise(db, esquema, false);
}

bool VigiasReglas::Revise(sqlite3* db, const std::function<std::string(const std::string&)>& esquema, bool haga) {
  using namespace vigias_reglas_cpp;
  const auto plan = PlanDeReglas();
  if (!Registradas(*plan)) return true;
  AsegureTablaDeLlaves(db);
  const bool nuevas = generacion_ != plan->generacion;
  std::vector<const Vigia*> comodines;
  const auto leidas = Leidos(Lector(db, "main"), "SELECT lower(name) FROM main.sysdatabases WHERE lower(name) <> 'tempdb'");
  if (!leidas) {
    // no database is known checked: none is written
    if (haga) ilegibles_[kTodas] = SinCatalogo("master");
    clave_.clear();
    return haga;
  }
  ilegibles_.erase(kTodas);
  const auto& bases = *leidas;
  // the same databases in the same schemas as the last whole pass, none changed since: nothing to do
  std::string clave = std::to_string(plan->generacion);
  for (const auto& b : plan->bases) clave += "|" + b + "=" + esquema(b);
  for (const auto& b : bases) clave += "|" + b + "=" + esquema(b);
  if (clave == clave_ && std::all_of(esquemasClave_.begin(), esquemasClave_.end(), [&](const std::string& s) {
        const auto v = versiones_.find(s);
        return v != versiones_.end() && v->second == Version(Lector(db, s), s);
      })) {
    versiones_["temp"] = Version(db, "temp");
    return true;
  }
  clave_.clear();
  std::vector<std::string> esquemas;
  bool completa = true;  // every database's catalog read
  for (const auto& [s, deLaBase] : PorEsquema(bases, *plan, esquema, comodines)) {
    esquemas.push_back(s);
    const long long version = Version(Lector(db, s), s);
    if (!nuevas && versiones_.count(s) && versiones_[s] == version) continue;
    PorTablas porTabla;
    if (sinGuardia_.empty() && Vista(db, s, version, plan->generacion, porTabla)) {
      ilegibles_.erase(s);
      versiones_[s] = version;
      PongaPorTabla(s, porTabla);
      continue;
    }
    for (auto it = sinGuardia_.begin(); it != sinGuardia_.end();)
      it = it->first.rfind(s + ".", 0) == 0 ? sinGuardia_.erase(it) : std::next(it);
    const auto catalogo = version < 0 ? std::nullopt : LeaCatalogo(Lector(db, s), s, deLaBase, comodines, *plan);
    if (!catalogo) {
      // nothing recorded as checked: its writes are refused until it is read, at the next request
      if (!haga) return false;
      ilegibles_[s] = SinCatalogo(deLaBase.base);
      versiones_.erase(s);
      completa = false;
      continue;
    }
    ilegibles_.erase(s);
    const Esperadas& esperadas = catalogo->esperadas;
    const Estan& estan = catalogo->estan;
    const bool alDia = AlDia(esperadas, *plan, estan);
    if (!haga && !alDia) return false;
    if (!alDia) Rehaga(db, s, deLaBase.base, *plan, esperadas, estan, sinGuardia_);
    PongaPorTabla(s, esperadas.porTabla);
    versiones_[s] = alDia ? version : Version(db, s);
    // what it made or dropped may yet be rolled back: not told to others
    if (alDia && sinGuardia_.empty()) AnoteVista(db, s, version, plan->generacion, esperadas.porTabla);
  }
  if (!completa) return true;
  generacion_ = plan->generacion;
  versiones_["temp"] = Version(db, "temp");
  clave_ = std::move(clave);
  esquemasClave_ = std::move(esquemas);
  return true;
}

void VigiasReglas::AsegureLlaves(sqlite3* db) {
  if (vigias_reglas_cpp::Registradas(*vigias_reglas_cpp::PlanDeReglas())) AsegureTablaDeLlaves(db);
}

// The temp table of keys goes with a rolled-back transaction or a dropped table: the temp
// schema's version says when.
void VigiasReglas::AsegureTablaDeLlaves(sqlite3* db) {
  if (tabla_ && versiones_["temp"] == Version(db, "temp")) return;
  // a table of that name a client made is not it: then each row's select runs at once
  vigias_reglas_cpp::Exec(db, std::string("CREATE VIRTUAL TABLE IF NOT EXISTS temp.") + kTablaEnEspera + " USING " +
                                  kTablaEnEspera);
  enEsperaHecha_ = Lea(db, std::string("SELECT sql FROM temp.sqlite_master WHERE name = '") + kTablaEnEspera + "'") ==
                   std::vector<std::string>{kTablaEnEsperaHecha};
  tabla_ = vigias_reglas_cpp::Exec(db, std::string("CREATE TEMP TABLE IF NOT EXISTS ") + kTablaDeLlaves + " " +
                                           kColumnasDeLlaves) &&
           vigias_reglas_cpp::Exec(db, std::string("CREATE TEMP TABLE IF NOT EXISTS ") + kTablaDeRevisadas + " " +
                                           kColumnasDeLlaves);
}

void VigiasReglas::PongaPorTabla(const std::string& esquema, const std::vector<std::pair<std::string, PorTabla>>& lista) {
  for (auto it = porTabla_.begin(); it != porTabla_.end();)
    it = it->first.rfind(esquema + ".", 0) == 0 ? porTabla_.erase(it) : std::next(it);
  for (const auto& [tabla, p] : lista)
    porTabla_[esquema + "." + tabla].push_back(p);
}

std::optional<std::map<std::string, VigiasReglas::Llaves>> VigiasReglas::Tocadas(
    const std::function<bool(const std::string&, std::size_t)>& aparte) {
  // one read and one delete for every rule: a statement a rule costs as much as the keys it reads
  std::map<std::string, Llaves> r;
  sqlite3_stmt* st = Consulta(db_, "SELECT regla, k1, k2, k3, k4 FROM temp.tsql_tocadas ORDER BY regla, k1, k2, k3, k4");
  int rc = SQLITE_ERROR;
  if (st) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      std::vector<std::string> llave;
      for (int k = 1; k <= 4; ++k) {
        const auto* t = sqlite3_column_text(st, k);
        llave.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
      }
      r[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))].push_back(std::move(llave));
    }
    sqlite3_reset(st);
  }
  if (rc != SQLITE_DONE) return std::nullopt;
  if (!AparteRevisadas(r, aparte)) return std::nullopt;
  // keys left behind would be met again as the next statement's writes
  if (!r.empty() && !Olvide()) return std::nullopt;
  return r;
}

bool VigiasReglas::Paso(const std::string& sql, const std::string& parametro) {
  sqlite3_stmt* st = Consulta(db_, sql);
  if (!st) return false;
  if (!parametro.empty()) sqlite3_bind_text(st, 1, parametro.c_str(), -1, SQLITE_TRANSIENT);
  const bool hecho = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  return hecho;
}

bool VigiasReglas::AparteRevisadas(const std::map<std::string, Llaves>& tocadas,
                                   const std::function<bool(const std::string&, std::size_t)>& aparte) {
  const std::string revisadas = std::string("temp.") + kTablaDeRevisadas;
  if (!aparte_.empty()) {
    if (!Paso("DELETE FROM " + revisadas)) return false;
    aparte_.clear();
  }
  if (!aparte) return true;
  for (const auto& [regla, llaves] : tocadas) {
    if (!aparte(regla, llaves.size())) continue;
    if (!Paso("INSERT INTO " + revisadas + " SELECT * FROM temp.tsql_tocadas WHERE regla = ?1", regla)) return false;
    aparte_[regla] = llaves.size();
  }
  return true;
}

std::optional<std::set<std::vector<std::string>>> VigiasReglas::Sospechosas(const std::string& regla,
                                                                           const std::string& sql) {
  const auto aparte = aparte_.find(regla);
  if (aparte == aparte_.end()) return std::nullopt;
  const std::string revisadas = std::string("temp.") + kTablaDeRevisadas;
  // every key taken must be there as taken, none more: else a key left out would pass unchecked
  sqlite3_stmt* cuenta = Consulta(db_, "SELECT count(*) FROM " + revisadas + " WHERE regla = ?1");
  if (!cuenta) return std::nullopt;
  sqlite3_bind_text(cuenta, 1, regla.c_str(), -1, SQLITE_TRANSIENT);
  const bool entera = sqlite3_step(cuenta) == SQLITE_ROW &&
                      sqlite3_column_int64(cuenta, 0) == static_cast<sqlite3_int64>(aparte->second);
  sqlite3_reset(cuenta);
  if (!entera) return std::nullopt;
  sqlite3_stmt* st = Consulta(
      db_, dialecto::Reemplace(sql, "{llaves}", "(SELECT k1, k2, k3, k4 FROM " + revisadas + " WHERE regla = ?1)"));
  if (!st || sqlite3_column_count(st) != 4) return std::nullopt;
  sqlite3_bind_text(st, 1, regla.c_str(), -1, SQLITE_TRANSIENT);
  std::set<std::vector<std::string>> r;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<std::string> llave;
    for (int k = 0; k < 4; ++k) {
      const auto* t = sqlite3_column_text(st, k);
      llave.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    r.insert(std::move(llave));
  }
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return std::nullopt;
  return r;
}

bool VigiasReglas::Olvide() {
  OlvideRepetidas();
  sqlite3_stmt* st = Consulta(db_, vigias_reglas_cpp::BorreLlaves());
  if (!st) return Olvide(db_, false);
  const bool hecho = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  return hecho;
}

bool VigiasReglas::Olvide(sqlite3* db, bool revisadas) {
  using namespace vigias_reglas_cpp;
  return Exec(db, BorreLlaves()) && (!revisadas || Exec(db, std::string("DELETE FROM temp.") + kTablaDeRevisadas));
}

sqlite3_stmt* VigiasReglas::Consulta(sqlite3* db, const std::string& sql) {
  if (db != db_ && (db != maestro_ || !maestro_)) return nullptr;
  auto& consultas = db == db_ ? consultas_ : consultasMaestro_;
  sqlite3_stmt*& st = consultas[sql];
  if (st) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return st;
  }
  if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK) return st;
  sqlite3_finalize(st);
  st = nullptr;
  consultas.erase(sql);
  return nullptr;
}

std::optional<std::vector<std::string>> VigiasReglas::Leidos(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* st = Consulta(db, sql);
  if (!st) return vigias_reglas_cpp::Leidos(db, sql);  // not kept: another connection's, or it failed
  std::vector<std::string> r;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) r.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return std::nullopt;
  return r;
}

std::vector<std::string> VigiasReglas::Lea(sqlite3* db, const std::string& sql) {
  return Leidos(db, sql).value_or(std::vector<std::string>{});
}

long long VigiasReglas::Version(sqlite3* db, const std::string& esquema) {
  const auto v = Lea(db, "PRAGMA \"" + esquema + "\".schema_version");
  return v.empty() ? -1 : std::stoll(v[0]);
}

}  // namespace servidor
