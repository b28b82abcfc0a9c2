// See ReglaDeclaraciones.h. A key is (table "base.TABLA", the row's rowid, a mark): "" checks the
// row's figures and references; "+" a row the request inserted, whose first state is a step too;
// "=S1|S2" a row whose states stood S1, S2 before the request's first write of it; "~N|S" a row
// whose entered columns of its N-th opening changed while it stood in state S; "-S1|S2|name" a row
// deleted and "#S1|S2|name" a row whose other entered columns or key changed, as it stood; "!S|name"
// a line inserted, deleted or changed while its header stood in state S.
#include "server/reglas/ReglaDeclaraciones.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/dialect/Lexico.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/Duenios.h"

namespace procedimientos {
namespace regla_declaraciones_cpp {

using servidor::ContextoProc;
using servidor::dialecto::Reemplace;
using Llave = std::vector<std::string>;

const char* const kNombre = "declaraciones";

std::string Tabla(const Duenio& d) { return std::string(d.base) + "." + d.tabla; }

// Whether the table declares what a row written is checked against as it stands (its figures,
// references, states).
bool ConFilaRevisada(const Columnas& c) {
  return !c.dominios.empty() || !c.derivadas.empty() || !c.estados.empty() || !c.referencias.empty();
}
bool SeRevisa(const Columnas& c) { return ConFilaRevisada(c) || !c.aperturas.empty(); }

const Duenio* Declaracion(const std::string& tabla) {
  static const auto porTabla = [] {
    std::unordered_map<std::string, const Duenio*> m;
    for (const Duenio& d : TodasLasDeclaraciones()) m.emplace(Tabla(d), &d);
    return m;
  }();
  const auto it = porTabla.find(tabla);
  return it == porTabla.end() ? nullptr : it->second;
}

// A key's mark (see above), read once: what the request did to the row, and what the watch
// recorded of it as it stood, split at '|'.
struct Marca {
  enum class Clase { Fuente, Nueva, Cambiada, Abierta, Borrada, Fijada, Linea } clase = Clase::Fuente;
  std::vector<std::string> partes;

  static Marca Lea(const std::string& k) {
    Marca m;
    if (k.empty()) return m;
    switch (k[0]) {
      case '+': m.clase = Clase::Nueva; break;
      case '=': m.clase = Clase::Cambiada; break;
      case '~': m.clase = Clase::Abierta; break;
      case '-': m.clase = Clase::Borrada; break;
      case '#': m.clase = Clase::Fijada; break;
      case '!': m.clase = Clase::Linea; break;
      default: return m;
    }
    m.partes = PartesTexto(k.substr(1), '|');
    return m;
  }
  const std::string& Parte(std::size_t i) const {
    static const std::string vacia;
    return i < partes.size() ? partes[i] : vacia;
  }
  // The parts from the `desde`-th on, as recorded.
  std::string Desde(std::size_t desde) const {
    std::string r;
    for (std::size_t i = desde; i < partes.size(); ++i) r += (i > desde ? "|" : "") + partes[i];
    return r;
  }
};

// `columnas` after those of the list `r`, separated by commas.
void AgregueColumnas(std::string& r, const std::string& columnas) { r += (r.empty() ? "" : ", ") + columnas; }

// Whether the list of columns `lista` names `columna`.
bool EnLista(const std::string& lista, const std::string& columna) {
  for (const std::string& k : PartesTexto(lista, ','))
    if (SinBlancos(k) == SinBlancos(columna)) return true;
  return false;
}

// The columns whose update the checks of a table read (a derived figure reads the row's others:
// any update of its table is checked).
std::string Vigiladas(const Columnas& c) {
  std::string r;
  const auto agregue = [&r](const std::string& columnas) { AgregueColumnas(r, columnas); };
  for (const Dominio& d : c.dominios) agregue(d.columnas);
  for (const Derivada& d : c.derivadas) agregue(d.columna);
  for (const Estado& e : c.estados) agregue(e.columna);
  for (const Referencia& x : c.referencias) agregue(x.columnas);
  return r;
}

// The states of the row written, as the mark keeps them.
std::string Estados(const Columnas& c, const std::string& fila) {
  std::string r = "''";
  for (std::size_t i = 0; i < c.estados.size(); ++i)
    r += std::string(i ? " || '|'" : "") + " || ifnull(rtrim(" + fila + "." + c.estados[i].columna + "), '')";
  return r;
}

// The table's own watch: a row inserted or updated, recorded once a request with the states it
// had before the request first wrote it.
servidor::VigiaRegla VigiaPropia(const Duenio& d) {
  const std::string tabla = Tabla(d);
  return {d.base, d.tabla,
          "select '" + tabla + "', {fila}.rowid, case when '{evento}' = 'INSERT' then '+' else '=' || " +
              Estados(d.columnas, "{fila}") +
              " end where '{evento}' <> 'DELETE' and '{fila}' = case when '{evento}' = 'INSERT' then 'new' else "
              "'old' end and not exists (select 1 from temp.tsql_tocadas x where x.regla = '" +
              kNombre + "' and x.k1 = '" + tabla + "' and x.k2 = {fila}.rowid and substr(x.k3, 1, 1) in ('+', '='))",
          d.columnas.derivadas.empty() ? Vigiladas(d.columnas) : ""};
}

// Whether the table declares states its row is done in (deleted by the depository alone), and
// (`cierra`) states that close its entered columns too.
bool ConFijos(const Columnas& c, bool cierra = false) {
  for (const Estado& e : c.estados)
    if (*e.fijos && (e.fijoCierra || !cierra)) return true;
  return false;
}

// The columns a done row's change may still move: its states, what is derived from other rows and
// the entered columns its openings already close (a reference an opening closes, its issue say,
// is still the done row's own).
std::string Movibles(const Columnas& c) {
  std::string r;
  const auto agregue = [&r](const std::string& columnas) { AgregueColumnas(r, columnas); };
  for (const Estado& e : c.estados) agregue(e.columna);
  for (const Derivada& x : c.derivadas) agregue(x.columna);
  for (const Apertura& a : c.aperturas)
    for (const std::string& k : PartesTexto(a.columnas, ','))
      if (EnLista(c.entradas, k)) agregue(SinBlancos(k));
  return r;
}

// A row deleted (`marca` '-'), or changed in another column than Movibles (`marca` '#'), with its
// states and its name as it stood (a deleted row is gone when it is checked).
servidor::VigiaRegla VigiaFija(const Duenio& d, const char* marca) {
  const std::string cuando = std::string(marca) == "-" ? "'{evento}' = 'DELETE'"
                                                       : "'{evento}' = 'UPDATE' and not {solo:" + Movibles(d.columnas) + "}";
  return {d.base, d.tabla,
          "select '" + Tabla(d) + "', {fila}.rowid, '" + marca + "' || " + Estados(d.columnas, "{fila}") +
              " || '|' || ifnull(" + Reemplace(d.columnas.nombre, "f.", "{fila}.") + ", '') where " + cuando +
              " and '{fila}' = 'old'",
          ""};
}

// Every column the table declares but those of `a`.
std::string Demas(const Columnas& c, const Apertura& a) {
  std::string todas = c.entradas;
  for (const Derivada& x : c.derivadas) AgregueColumnas(todas, x.columna);
  for (const Estado& x : c.estados) AgregueColumnas(todas, x.columna);
  for (const Referencia& x : c.referencias) AgregueColumnas(todas, x.columnas);
  std::string r;
  for (const std::string& t : PartesTexto(todas, ','))
    if (!SinBlancos(t).empty() && !EnLista(a.columnas, t)) AgregueColumnas(r, SinBlancos(t));
  return r;
}

// An update that changed an entered column of the opening `i`, recorded with the state the row
// stood in (each state once a request). An opening of no state binds every write of its columns:
// a row inserted is recorded as one changed, a row deleted with "-" and its name (it is gone when
// checked).
servidor::VigiaRegla VigiaApertura(const Duenio& d, std::size_t i) {
  const Apertura& a = d.columnas.aperturas[i];
  const std::string marca = "'~" + std::to_string(i) + "|'";
  const std::string cambio = "'{evento}' = 'UPDATE' and '{fila}' = 'old' and not {solo:" + Demas(d.columnas, a) + "}";
  // a row inserted with something chosen in place of one deleted is a change of it
  const std::string elegida = a.libre.empty() ? std::string() :
      " or ('{evento}' = 'INSERT' and '{fila}' = 'new' and not ifnull(" + Reemplace(a.libre, "f.", "{fila}.") + ", 0))";
  if (a.estado || a.soloCambios)
    return {d.base, d.tabla,
            "select '" + Tabla(d) + "', {fila}.rowid, " + marca + " || " +
                (a.estado ? "ifnull(rtrim({fila}." + std::string(a.estado) + "), '')" : std::string("''")) +
                " where (" + cambio + ")" + elegida,
            a.columnas};
  return {d.base, d.tabla,
          "select '" + Tabla(d) + "', {fila}.rowid, " + marca + " || case '{evento}' when 'DELETE' then '-|' || "
              "ifnull(" + Reemplace(d.columnas.nombre, "f.", "{fila}.") + ", '') else '' end where (" + cambio +
              ") or ('{evento}' = 'INSERT' and '{fila}' = 'new') or ('{evento}' = 'DELETE' and '{fila}' = 'old')",
          a.columnas};
}

// A line inserted, deleted or changed, with its header's state and its name as it stood.
servidor::VigiaRegla VigiaCabecera(const Duenio& d) {
  return {d.base, d.tabla,
          "select '" + Tabla(d) + "', {fila}.rowid, '!' || ifnull(rtrim(" + d.columnas.cabecera.estado +
              "), '') || '|' || ifnull(" + Reemplace(d.columnas.nombre, "f.", "{fila}.") +
              ", '') where case '{evento}' when 'INSERT' then '{fila}' = 'new' when 'DELETE' then '{fila}' = 'old' "
              "else not {solo:} end",
          ""};
}

// A write of the rows a figure follows from, or of those a reference names, checks the row again.
servidor::VigiaRegla VigiaFuente(const Duenio& d, const Fuente& f) {
  return {f.base, f.tabla, "select '" + Tabla(d) + "', v.rowid, '' from " + f.filas, ""};
}

std::vector<servidor::VigiaRegla> Vigias() {
  std::vector<servidor::VigiaRegla> v;
  for (const Duenio& d : TodasLasDeclaraciones()) {
    if (!d.columnas.cabecera.estado.empty()) v.push_back(VigiaCabecera(d));
    if (!SeRevisa(d.columnas)) continue;
    if (ConFilaRevisada(d.columnas)) v.push_back(VigiaPropia(d));
    if (ConFijos(d.columnas)) v.push_back(VigiaFija(d, "-"));
    if (ConFijos(d.columnas, true)) v.push_back(VigiaFija(d, "#"));
    for (std::size_t i = 0; i < d.columnas.aperturas.size(); ++i) v.push_back(VigiaApertura(d, i));
    const auto deSusFuentes = [&](const auto& declaraciones) {
      for (const auto& x : declaraciones)
        for (const Fuente& f : x.fuentes) v.push_back(VigiaFuente(d, f));
    };
    deSusFuentes(d.columnas.dominios);
    deSusFuentes(d.columnas.derivadas);
    deSusFuentes(d.columnas.referencias);
    deSusFuentes(d.columnas.estados);
  }
  return v;
}

using Filas = std::optional<std::vector<std::vector<std::string>>>;

// The row `rowid` (?1) of the table, if `donde` holds of it; ?2 in it is `empresa`.
Filas DeLaFila(ContextoProc& c, const Duenio& d, const std::string& columnas, const std::string& donde,
               const std::string& rowid, const std::string& empresa = "") {
  return c.ConsulteAlmacenadas("select " + columnas + " from " + Tabla(d) + " f where f.rowid = ?1" + donde,
                               {servidor::Valor::DeEntero(std::stoll(rowid)), servidor::Valor::DeTexto(empresa)});
}

// Whether the login's company is the one `columna` of the row names (an expression of it; ?2).
std::string DeSuEmpresa(const std::string& columna) { return "upper(rtrim(" + columna + ")) = ?2"; }

Llave Rehusada(const Llave& l, const std::string& mensaje, const std::string& fila) {
  return {l[0], l[1], l[2], Reemplace(mensaje, "{fila}", SinBlancos(fila))};
}
Llave Ilegible(const Llave& l) {
  return {l[0], l[1], l[2],
          "No se pudieron leer las filas de " + l[0] + " para revisar sus declaraciones: no se grabó nada."};
}

// The administrator takes every step; a login of no company only in a folder without security
// tables, which places everybody (elsewhere it is refused before it writes: never let through here).
bool TomaTodoPaso(const EmpresaLogin& s) {
  return s.rol == Rol::Administrador || (s.rol == Rol::Ninguno && servidor::Ubicado(s));
}

// Whether the login changes what is closed to the participants: the depository, or one that takes
// every step.
bool ComoDeposito(const EmpresaLogin& s) { return TomaTodoPaso(s) || s.rol == Rol::Bolsa; }

// Whether the login takes the step of `e` from `de` ("" a new row) to `a` on the row.
bool Permitido(ContextoProc& c, const Duenio& d, const Estado& e, const std::string& rowid, const std::string& de,
               const std::string& a) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  if (TomaTodoPaso(s) && !e.tambienAdministrador) return true;
  for (const Paso& p : e.pasos) {
    if ((std::string(p.de) != "*" && p.de != de) || p.a != a) continue;
    const std::string quien = p.quien;
    if (quien == "depósito" && (s.rol == Rol::Bolsa || TomaTodoPaso(s))) return true;
    if (quien == "fideicomiso" && s.rol == Rol::Fideicomiso) return true;
    const std::string empresa = p.empresa ? p.empresa : quien;
    if ((!p.empresa && quien.rfind("f.", 0) != 0) || s.empresa.empty()) continue;
    const Filas f = DeLaFila(c, d, "1", " and " + DeSuEmpresa(empresa), rowid, Mayusculas(s.empresa));
    if (f && !f->empty()) return true;
  }
  return false;
}

// The first state of the row moved by a step the login may not take.
std::optional<Llave> PasoAjeno(ContextoProc& c, const Duenio& d, const Llave& l, const Marca& m) {
  const Columnas& k = d.columnas;
  if (k.estados.empty() || (m.clase != Marca::Clase::Nueva && m.clase != Marca::Clase::Cambiada)) return std::nullopt;
  std::string columnas = k.nombre;
  for (const Estado& e : k.estados) columnas += ", ifnull(rtrim(f." + std::string(e.columna) + "), '')";
  const Filas f = DeLaFila(c, d, columnas, "", l[1]);
  if (!f) return Ilegible(l);
  if (f->empty()) return std::nullopt;
  const bool nueva = m.clase == Marca::Clase::Nueva;
  const std::vector<std::string> antes = nueva ? std::vector<std::string>(k.estados.size()) : m.partes;
  for (std::size_t i = 0; i < k.estados.size(); ++i) {
    const std::string de = i < antes.size() ? antes[i] : "", a = f->at(0).at(i + 1);
    if ((!nueva && de == a) || Permitido(c, d, k.estados[i], l[1], de, a)) continue;
    return Rehusada(l, Reemplace(Reemplace(k.estados[i].mensaje, "{de}", de), "{a}", a), f->at(0).at(0));
  }
  return std::nullopt;
}

// The first amount, figure or reference of the row its declaration does not hold (`nueva`: of a row
// the request inserted, whose references hold what a row entering holds).
std::optional<Llave> Falsa(ContextoProc& c, const Duenio& d, const Llave& l, bool nueva = false) {
  const auto revise = [&](const std::string& regla, const std::string& mensaje) -> std::optional<Llave> {
    const Filas f = DeLaFila(c, d, d.columnas.nombre, " and not (" + regla + ")", l[1]);
    if (!f) return Ilegible(l);
    if (!f->empty()) return Rehusada(l, mensaje, f->at(0).at(0));
    return std::nullopt;
  };
  for (const Dominio& x : d.columnas.dominios)
    if (auto r = revise(x.regla, x.mensaje)) return r;
  for (const Derivada& x : d.columnas.derivadas)
    if (auto r = revise(x.regla, x.mensaje)) return r;
  for (const Referencia& x : d.columnas.referencias)
    if (auto r = revise(nueva && !x.alEntrar.empty() ? x.alEntrar : x.regla, x.mensaje)) return r;
  for (const Estado& x : d.columnas.estados)
    if (!x.requisito.empty())
      if (auto r = revise(x.requisito, x.mensajeRequisito)) return r;
  return std::nullopt;
}

// An entered column changed in a state where it is not open, or by a party that does not type it:
// only the depository (and the server's own flows) change it there.
std::optional<Llave> EntradaCerrada(ContextoProc& c, const Duenio& d, const Llave& l, const Marca& m) {
  const Apertura& a = d.columnas.aperturas.at(std::stoul(m.Parte(0)));
  const std::string de = m.Desde(1);
  const EmpresaLogin s = LeaEmpresaLogin(c);
  if (ComoDeposito(s)) return std::nullopt;
  bool abierta = !a.estado;
  for (const std::string& e : PartesTexto(a.estado ? a.estados : "", ',')) abierta = abierta || SinBlancos(e) == de;
  std::string quien = "1";
  if (a.quien) quien = DeSuEmpresa(a.quien);
  if (!a.mientras.empty()) quien = "(" + quien + ") and (" + a.mientras + ")";
  const Filas f =
      DeLaFila(c, d, std::string(d.columnas.nombre) + ", " + (abierta ? quien : "0"), "", l[1], Mayusculas(s.empresa));
  if (!f) return Ilegible(l);
  // a row of an opening of no state deleted (and not written again in its place) holds nothing
  const bool quitada = !a.estado && m.Parte(1) == "-";
  if (f->empty() && quitada) return Rehusada(l, a.mensaje, m.Desde(2));
  if (f->empty() || f->at(0).at(1) == "1") return std::nullopt;
  return Rehusada(l, Reemplace(a.mensaje, "{de}", de), f->at(0).at(0));
}

// A row deleted or changed in a state it is done in, by another than the depository (by anybody
// where the state binds the depository too).
std::optional<Llave> Fija(ContextoProc& c, const Duenio& d, const Llave& l, const Marca& m) {
  const bool deposito = ComoDeposito(LeaEmpresaLogin(c));
  const std::vector<std::string>& antes = m.partes;
  const std::vector<Estado>& estados = d.columnas.estados;
  std::string nombre;
  for (std::size_t i = estados.size(); i < antes.size(); ++i) nombre += (nombre.empty() ? "" : "|") + antes[i];
  for (std::size_t i = 0; i < estados.size() && i < antes.size(); ++i) {
    if (deposito && !estados[i].fijoDeTodos) continue;
    for (const std::string& fijo :
         PartesTexto(m.clase == Marca::Clase::Borrada || estados[i].fijoCierra ? estados[i].fijos : "", ','))
      if (!SinBlancos(fijo).empty() && SinBlancos(fijo) == antes[i])
        return Rehusada(l, Reemplace(estados[i].mensajeFijo, "{de}", antes[i]), nombre);
  }
  return std::nullopt;
}

// A line of a done header written by another than the depository (by anybody where the header
// binds the depository too).
std::optional<Llave> LineaFija(ContextoProc& c, const Duenio& d, const Llave& l, const Marca& m) {
  const Cabecera& k = d.columnas.cabecera;
  if (!k.deTodos && ComoDeposito(LeaEmpresaLogin(c))) return std::nullopt;
  const std::string& de = m.Parte(0);
  const std::string nombre = m.Desde(1);
  for (const std::string& fijo : PartesTexto(k.fijos, ','))
    if (!de.empty() && SinBlancos(fijo) == de) return Rehusada(l, Reemplace(k.mensaje, "{de}", de), nombre);
  return std::nullopt;
}

std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  for (const Llave& l : tocadas) {
    const Duenio* d = Declaracion(l[0]);
    if (!d) continue;
    const Marca m = Marca::Lea(l[2]);
    std::optional<Llave> r;
    switch (m.clase) {
      case Marca::Clase::Linea: r = LineaFija(c, *d, l, m); break;
      case Marca::Clase::Borrada:
      case Marca::Clase::Fijada: r = Fija(c, *d, l, m); break;
      case Marca::Clase::Abierta: r = EntradaCerrada(c, *d, l, m); break;
      default:
        r = Falsa(c, *d, l, m.clase == Marca::Clase::Nueva);
        if (!r) r = PasoAjeno(c, *d, l, m);
    }
    if (r) return r;
  }
  return std::nullopt;
}

void Rehuse(ContextoProc& c, const Llave& l) { c.Mensaje(50000, 16, l.size() > 3 ? l[3] : ""); }

// The steps of a state as the README shows them: "de→a (quien)", and what a state needs.
std::string Pasos(const Estado& e) {
  std::string r;
  for (const Paso& p : e.pasos)
    r += (r.empty() ? "" : "; ") + std::string(*p.de ? p.de : "(new)") + " → " + p.a + " (" + p.quien + ")";
  if (*e.como) r += std::string("; ") + e.como;
  if (*e.fijos)
    r += std::string(e.fijoCierra ? "; changed or deleted in " : "; deleted in ") + e.fijos +
         (e.fijoDeTodos ? " by nobody" : " by the depository alone");
  if (e.tambienAdministrador) r += "; the administrator too takes only the depository's steps";
  return r;
}

// When an entered column is open, as the README shows it.
std::string Abierta(const Apertura& a) {
  const std::string estado = a.estado ? std::string(a.estado) + " is " + a.estados : "";
  const std::string mientras = *a.comoMientras && a.estado ? std::string(" and ") + a.comoMientras : a.comoMientras;
  const std::string escrita = a.estado       ? ""
                              : !a.soloCambios ? "inserted, changed or deleted "
                              : *a.comoLibre   ? std::string("changed or inserted other than ") + a.comoLibre + " "
                                               : "changed ";
  return std::string(a.quien ? std::string("by ") + a.quien + ", " : "") + escrita + "while " + estado + mientras +
         "; else the depository's";
}

}  // namespace regla_declaraciones_cpp

std::vector<ColumnaDeclarada> DeclaracionesColumnas() {
  namespace r = regla_declaraciones_cpp;
  std::vector<ColumnaDeclarada> t;
  for (const Duenio& d : TodasLasDeclaraciones()) {
    const Columnas& k = d.columnas;
    // what a column holds, and when it is open
    const auto detalle = [&k](const std::string& c, std::string r) {
      for (const Apertura& x : k.aperturas)
        for (const std::string& e : PartesTexto(x.columnas, ','))
          if (SinBlancos(e) == SinBlancos(c)) r += (r.empty() ? "" : "; ") + r::Abierta(x);
      if (!k.cabecera.estado.empty())
        r += (r.empty() ? "" : "; ") + std::string("while ") + k.cabecera.como + " is not " + k.cabecera.fijos +
             (k.cabecera.deTodos ? "; else nobody's" : "; else the depository's");
      return r;
    };
    const auto agregue = [&](const std::string& columnas, const char* clase, const std::string& texto) {
      for (const std::string& c : PartesTexto(columnas, ','))
        if (!SinBlancos(c).empty()) t.push_back({d.base, d.tabla, SinBlancos(c), clase, detalle(c, texto)});
    };
    for (const std::string& c : PartesTexto(k.entradas, ',')) {
      std::string dominio;
      for (const Dominio& x : k.dominios)
        for (const std::string& e : PartesTexto(x.columnas, ','))
          if (SinBlancos(e) == SinBlancos(c)) dominio += (dominio.empty() ? "" : "; ") + std::string(x.como);
      agregue(c, "entrada", dominio);
    }
    for (const Derivada& x : k.derivadas) agregue(x.columna, "derivada", x.como);
    for (const Estado& x : k.estados) agregue(x.columna, "estado", r::Pasos(x));
    for (const Referencia& x : k.referencias) agregue(x.columnas, "referencia", x.a);
  }
  return t;
}

std::string RevisionDeclaraciones(servidor::ContextoProc& c) {
  namespace r = regla_declaraciones_cpp;
  std::string falsas;
  for (const Duenio& d : TodasLasDeclaraciones()) {
    if (!r::SeRevisa(d.columnas)) continue;
    const auto filas =
        c.ConsulteAlmacenadas("select rowid from " + r::Tabla(d) + " where ?1 is null", servidor::Valor::Nulo());
    if (!filas) return "No se pudo leer " + r::Tabla(d);
    for (const auto& f : *filas)
      if (const auto l = r::Falsa(c, d, {r::Tabla(d), f.at(0), ""})) falsas += l->at(3) + "\n";
  }
  return falsas;
}

servidor::ReglaDatos ReglaDeclaraciones() {
  namespace r = regla_declaraciones_cpp;
  return {r::kNombre, 3, r::Vigias(), r::Quebrada, r::Rehuse};
}

}  // namespace procedimientos
