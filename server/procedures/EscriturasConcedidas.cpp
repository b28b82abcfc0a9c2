// The columns a login's screens write, held on the maintenance procedures (see EscriturasConcedidas.h).
#include "server/procedures/EscriturasConcedidas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "server/dialect/Lexico.h"
#include "server/procedures/Concesiones.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/QuienEs.h"
#include "server/reglas/EscriturasPantallas.h"

namespace procedimientos {
namespace escrituras_concedidas_cpp {

using servidor::ContextoProc;
using servidor::dialecto::IgualesSinCaso;
using servidor::dialecto::Minusculas;
using E = EscrituraPantalla;

unsigned Modo(const std::string& nombre) {
  const std::string n = Minusculas(nombre);
  if (n.rfind("sp_alta_", 0) == 0) return E::kAlta;
  return n.rfind("sp_cambio_", 0) == 0 ? E::kCambio : E::kBaja;
}

const char* Verbo(unsigned modo) {
  return modo == E::kAlta     ? " incluye filas en la tabla "
         : modo == E::kCambio ? " modifica la tabla "
                              : " elimina filas de la tabla ";
}

bool Rehuse(ContextoProc& c, const std::string& texto) {
  c.Mensaje(50000, 16, texto);
  return false;
}

bool Nombra(const std::vector<const char*>& columnas, const std::string& columna) {
  return std::any_of(columnas.begin(), columnas.end(),
                     [&columna](const char* k) { return IgualesSinCaso(k, columna); });
}

bool EsLlave(const TablaMantenimiento& t, const std::string& columna) {
  return std::any_of(t.llave.begin(), t.llave.end(), [&columna](const std::string& l) { return IgualesSinCaso(l, columna); });
}

// Whether the call sent the argument: a generic procedure tells one not sent; a screen's own takes
// a null as none.
bool Enviado(const ContextoProc& c, const std::string& variable) {
  const auto p =
      std::find_if(c.parametros_.begin(), c.parametros_.end(),
                   [&variable](const servidor::ParametroProc& p) { return IgualesSinCaso(p.nombre, variable); });
  if (p == c.parametros_.end() || !ArgumentoEnviado(c, variable)) return false;
  return !c.Arg(variable).EsNulo() || DistingueNoEnviado(*p);
}

// Whether the row the call names holds the column as sent (or the row is none: the procedure says so).
bool ComoEsta(ContextoProc& c, const TablaMantenimiento& t, const std::string& columna) {
  const std::string k = "[" + columna + "]", v = "@" + Minusculas(columna);
  std::string donde;
  for (const std::string& l : t.llave) donde += " and [" + l + "] = @" + Minusculas(l);
  auto r = c.Consulte("select count(*) from " + t.base + ".." + t.nombre + " where not (" + k + " = " + v + " or (" +
                      k + " is null and " + v + " is null))" + donde);
  return r.ok && r.Valor(0, 0) == "0";
}

// The rows of the map for the table that the login's screens write in `modo`, as each screen offers
// it to the login's company kind and profile; `delMapa` tells whether the map holds the table at all.
std::vector<const EscrituraPantalla*> Propias(ContextoProc& c, const std::string& tabla, unsigned modo, bool& delMapa) {
  QuienEs quien(c);
  std::vector<const EscrituraPantalla*> propias;
  delMapa = false;
  for (const EscrituraPantalla& e : EscriturasPantallas()) {
    if (!IgualesSinCaso(e.base, c.Base()) || !IgualesSinCaso(e.tabla, tabla)) continue;
    delMapa = true;
    if ((e.modos & modo) && quien.Ofrece({e.pantalla}, e.empresas, e.sinPerfiles))
      propias.push_back(&e);
  }
  return propias;
}

// Whether the bound argument `variable` holds the literal `valor` as the engine sends it.
bool Vale(ContextoProc& c, const std::string& variable, const char* valor) {
  const std::string igual = IgualesSinCaso(valor, "NULL") ? variable + " is null" : variable + " = " + valor;
  const auto r = c.Consulte("select case when " + igual + " then 1 else 0 end");
  return r.ok && r.Valor(0, 0) == "1";
}

// Whether an insert gives `col` what the screen of `e` gives it: typed, the literal its engine sends,
// what its code gives, or, where the screen sends nothing, nothing; a column not sent takes its
// declared default.
bool ComoLaPantalla(ContextoProc& c, const EscrituraPantalla& e, const ColumnaTabla& col) {
  if (e.porLlamadas || Nombra(e.alIncluir, col.nombre)) return true;
  const auto v = std::find_if(e.alIncluirDa.begin(), e.alIncluirDa.end(),
                              [&col](const ValorAlIncluir& v) { return IgualesSinCaso(v.columna, col.nombre); });
  const std::string variable = "@" + Minusculas(col.nombre);
  if (v == e.alIncluirDa.end()) return !Enviado(c, variable);
  return !v->valor || !Enviado(c, variable) || Vale(c, variable, v->valor);
}

// The first column an insert gives otherwise than each of `propias` does (of the first); empty when
// one of them gives every column as the insert does. The key is left to the procedure, which numbers
// it or checks whose it is.
std::string NoDada(ContextoProc& c, const TablaMantenimiento& t, const std::vector<const EscrituraPantalla*>& propias) {
  std::string primera;
  for (const EscrituraPantalla* e : propias) {
    const auto col = std::find_if(t.columnas.begin(), t.columnas.end(), [&c, &t, e](const ColumnaTabla& col) {
      return !col.version && !col.identidad && !EsLlave(t, col.nombre) && !ComoLaPantalla(c, *e, col);
    });
    if (col == t.columnas.end()) return {};
    if (primera.empty()) primera = col->nombre;
  }
  return primera;
}

// The first column the change sends with a new value that none of `propias` types or sets; empty
// when none.
std::string NoTecleada(ContextoProc& c, const TablaMantenimiento& t,
                       const std::vector<const EscrituraPantalla*>& propias) {
  for (const ColumnaTabla& col : t.columnas) {
    if (col.version || col.identidad || !Enviado(c, "@" + Minusculas(col.nombre))) continue;
    if (EsLlave(t, col.nombre)) continue;
    if (std::any_of(propias.begin(), propias.end(), [&col](const EscrituraPantalla* e) {
          return Nombra(e->alModificar, col.nombre) || Nombra(e->alFijar, col.nombre);
        }))
      continue;
    if (!ComoEsta(c, t, col.nombre)) return col.nombre;
  }
  return {};
}

}  // namespace escrituras_concedidas_cpp

bool VerifiqueEscrituraConcedida(servidor::ContextoProc& c) {
  namespace ec = escrituras_concedidas_cpp;
  if (c.sesion().EsAdministrador()) return true;
  const std::string tabla = TablaDeMantenimiento(c.Base(), c.Nombre());
  if (tabla.empty()) return true;
  const unsigned modo = ec::Modo(c.Nombre());
  bool delMapa = false;
  const auto propias = ec::Propias(c, tabla, modo, delMapa);
  if (!delMapa) return true;
  const std::string usuario = "Ninguna pantalla del usuario " + c.sesion().Identidad().login;
  if (propias.empty()) return ec::Rehuse(c, usuario + ec::Verbo(modo) + tabla + ".");
  if (modo == EscrituraPantalla::kBaja) return true;
  const auto t = TablaConLlave(c.Base(), tabla);
  if (!t) return ec::Rehuse(c, "No se pudo leer la tabla " + tabla + ".");
  if (modo == EscrituraPantalla::kAlta) {
    const std::string columna = ec::NoDada(c, *t, propias);
    return columna.empty() ||
           ec::Rehuse(c, usuario + " da ese valor a la columna " + columna + " al incluir filas en la tabla " + tabla + ".");
  }
  const std::string columna = ec::NoTecleada(c, *t, propias);
  return columna.empty() || ec::Rehuse(c, usuario + " modifica la columna " + columna + " de la tabla " + tabla + ".");
}

}  // namespace procedimientos
