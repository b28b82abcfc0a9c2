// See DisponibleInternacional.h. Every table is named with its database.
#include "server/procedures/DisponibleInternacional.h"

#include "server/dialect/Lexico.h"
#include "server/dialect/Tipos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace disponible_internacional_cpp {

using servidor::dialecto::Reemplace;

// Codes compare as the books keep them (CodigoSql): without regard to case, trailing blanks aside,
// whichever dialect reads the figure; operations and accounts are digits and compare as they are.
std::string Mismo(const std::string& a, const std::string& b) { return CodigoSql(a) + " = " + CodigoSql(b); }
// The row `x`'s depositant and branch (its columns `dep`, `suc`) are the position {p}'s.
std::string DeLaSucursal(const std::string& x, const char* dep = "nem_dep", const char* suc = "nem_suc") {
  return Mismo(x + "." + dep, "{p}.nem_dep") + " and " + Mismo(x + "." + suc, "{p}.nem_suc");
}

// Direct transfers that still hold what they send.
const std::string kTraspasoVigente =
    "xh.traspaso = xd.traspaso and xh.estado in ('I', 'C', 'A') and " +
    Reemplace(DeLaSucursal("xh", "dep_ent", "suc_ent"), "{p}", "{a}") +
    " and xd.operacion = {a}.operacion and xd.cod_cta = {a}.cod_cta and xd.cod_sub = {a}.cod_sub";

// The coupons pledged by annotations in force (xc): a pledged coupon holds the face it pays on, of
// its title and so of the title's position.
const char* const kCuponesAnotados =
    "custodia..INT_ANOTACION_CUPON xc, custodia..INT_ANOTACION xh where xh.anotacion = xc.anotacion and xh.estado <> "
    "'N'";

// What reserves a position {p}, each summed over the rows that name it: "select sum(<suma>) from
// <desde>". Besides its own settled, in-process and annotated face:
struct Reserva {
  const char* suma;
  std::string desde;
};
const Reserva kReservasPosicion[] = {
    {"xd.facial",
     "custodia..INT_DETALLE_TRASPASO_INT xd, custodia..INT_TRASPASO_DIRECTO xh where {traspaso} and xd.cod_custodio = "
     "{p}.cod_custodio and " + Mismo("xd.num_cuenta", "{p}.num_cuenta") + " and " + Mismo("xd.nem_emi", "{p}.nem_emi") +
     " and " + Mismo("xd.nem_ins", "{p}.nem_ins") + " and " + Mismo("xd.cod_emi", "{p}.cod_emi")},
    // its own titles sent by title count against it too
    {"xd.facial",
     "custodia..INT_DETALLE_TRASPASO_REG xd, custodia..INT_TRASPASO_DIRECTO xh where {traspaso} and exists (select 1 "
     "from custodia..INT_TITULO xt where xt.num_titulo = xd.titulo and " + DeLaSucursal("xt") +
     " and xt.operacion = {p}.operacion and xt.cod_cta = {p}.cod_cta and xt.cod_sub = {p}.cod_sub)"},
    // so do its titles' pledges (the annotations' title lines and their movements move them) and
    // its titles' coupons pledged by annotations in force: a pledged coupon holds the face it pays on
    {"xt.monto_anotado",
     "custodia..INT_TITULO xt where " + DeLaSucursal("xt") +
     " and xt.operacion = {p}.operacion and xt.cod_cta = {p}.cod_cta and xt.cod_sub = {p}.cod_sub"},
    {"xc.monto", std::string(kCuponesAnotados) + " and " + DeLaSucursal("xc") +
                     " and xc.operacion = {p}.operacion and xc.cod_cta = {p}.cod_cta and xc.cod_sub = {p}.cod_sub"},
    // a sale instruction reserves by its client lines, or by its own face when it has none: each
    // counts against the position it names, whatever issue or custodian the instruction says
    {"xx.facial",
     "custodia..INT_DETALLE_VENTAS xx, custodia..INT_INSTRUCCION xi where xi.instruccion = xx.instruccion and "
     "xi.estado <> 'N' and " + DeLaSucursal("xx") +
     " and xx.cod_cta = {p}.cod_cta and xx.cod_sub = {p}.cod_sub and xx.operacion = {p}.operacion"},
    {"xv.facial",
     "custodia..INT_TRANS_VALORES xv, custodia..INT_INSTRUCCION xi, custodia..INT_INTERNAS_VENTAS xn where "
     "xi.instruccion = xv.instruccion and xn.instruccion = xv.instruccion and xi.estado <> 'N' and " +
     DeLaSucursal("xn") + " and xv.cod_cta = {p}.cod_cta and xv.cod_sub = "
     "{p}.cod_sub and xn.operacion = {p}.operacion and not exists (select 1 from custodia..INT_DETALLE_VENTAS xx where "
     "xx.instruccion = xi.instruccion)"},
    // a sale's assignment holds whatever the sale's state: settled, that face was sold and
    // never comes back to the position for another sale
    {"xa.monto",
     "custodia..INT_ASIGNACION_VENTA xa, custodia..INT_OPERACION_VENTA xs where xs.venta = xa.venta and " +
     DeLaSucursal("xs") + " and xa.con_ope = 0 and "
     "xa.operacion = {p}.operacion and xa.cod_cta = {p}.cod_cta and xa.cod_sub = {p}.cod_sub"},
};
const char* const kPropiasPosicion[] = {"facial_liquidado", "facial_proceso", "facial_anotado"};

const std::string kTitulo =
    "(t.monto - t.monto_liquidado - t.monto_proceso - t.monto_anotado"
    " - (select isnull(sum(xd.facial), 0) from custodia..INT_DETALLE_TRASPASO_REG xd, custodia..INT_TRASPASO_DIRECTO xh "
    "where {traspaso} and xd.titulo = t.num_titulo) - (select isnull(sum(xc.monto), 0) from " +
    std::string(kCuponesAnotados) + " and xc.titulo = t.num_titulo))";

const char* const kLinea =
    "(l.monto - (select isnull(sum(xa.monto), 0) from custodia..INT_ASIGNACION_VENTA xa, custodia..INT_OPERACION_VENTA xs "
    "where xs.venta = xa.venta and xa.operacion = l.operacion and xa.con_ope = l.con_ope and "
    "xa.cod_cta = l.cod_cta and xa.cod_sub = l.cod_sub))";

const char* const kRecompra =
    "(r.facial - (select isnull(sum(xx.facial), 0) from custodia..INT_VENTA_POSICION xx, custodia..INT_OPERACION_VENTA xs "
    "where xs.venta = xx.venta_pos and xx.operacion = r.operacion))";

std::string ConTraspaso(const std::string& figura, const char* alias) {
  return Reemplace(figura, "{traspaso}", Reemplace(kTraspasoVigente, "{a}", alias));
}

// The table with its alias, and how a holding is named in a message.
struct Clase {
  const char* desde;
  const char* nombre;
};

Clase De(TenenciaInternacional clase) {
  switch (clase) {
    case TenenciaInternacional::Posicion:
      return {"custodia..INT_CUSTODIA p", "'la operación ' + rtrim(p.operacion) + ' del cliente ' + p.cod_cta + p.cod_sub"};
    case TenenciaInternacional::Titulo:
      return {"custodia..INT_TITULO t",
              "'el título ' + rtrim(t.num_titulo) + ' de la operación ' + rtrim(t.operacion) + ' del cliente ' + "
              "t.cod_cta + t.cod_sub"};
    case TenenciaInternacional::LineaOriginal:
      return {"custodia..INT_LINEA_ORIGINAL l",
              "'el título ' + rtrim(l.num_titulo) + ' de la operación ' + rtrim(l.operacion)"};
    case TenenciaInternacional::Recompra:
      return {"custodia..INT_RECOMPRA_POSICION r", "'la recompra ' + rtrim(r.operacion)"};
  }
  return {"", ""};
}

// The figure `figura` of the position under `alias`, its tables named as `base` says ("custodia..",
// or "custodia." for SQLite's own).
std::string DeLaPosicion(const std::string& figura, const std::string& alias, const char* base) {
  const std::string conTraspaso = Reemplace(figura, "{traspaso}", Reemplace(kTraspasoVigente, "{a}", "{p}"));
  return Reemplace(Reemplace(conTraspaso, "custodia..", base), "{p}", alias);
}

}  // namespace disponible_internacional_cpp

using disponible_internacional_cpp::ConTraspaso;
using disponible_internacional_cpp::De;
using disponible_internacional_cpp::kLinea;
using disponible_internacional_cpp::kRecompra;
using disponible_internacional_cpp::kTitulo;

std::string SqlDisponiblePosicion(const std::string& alias) {
  using namespace disponible_internacional_cpp;
  std::string figura = "({p}.facial";
  for (const char* columna : kPropiasPosicion) figura += std::string(" - {p}.") + columna;
  for (const Reserva& r : kReservasPosicion)
    figura += std::string(" - (select isnull(sum(") + r.suma + "), 0) from " + r.desde + ")";
  return DeLaPosicion(figura + ")", alias, "custodia..");
}

std::string SqlDisponiblePosicionAlmacenada(const std::string& alias) {
  using namespace disponible_internacional_cpp;
  const std::string numerico = std::to_string(static_cast<int>(servidor::Clase::Numeric));
  const auto menos = [&numerico](const std::string& a, const std::string& b) {
    return "tsql_darit('-', " + a + ", " + b + ", 2, " + numerico + ", 38)";
  };
  std::string figura = "{p}.facial";
  for (const char* columna : kPropiasPosicion) figura = menos(figura, std::string("{p}.") + columna);
  for (const Reserva& r : kReservasPosicion)
    figura = menos(figura, std::string("(select ifnull(tsql_sum(") + r.suma + ", 2, " + numerico + "), 0) from " +
                               r.desde + ")");
  return DeLaPosicion(figura, alias, "custodia.");
}

std::string SqlDisponible(TenenciaInternacional clase) {
  switch (clase) {
    case TenenciaInternacional::Posicion:
      return SqlDisponiblePosicion("p");
    case TenenciaInternacional::Titulo:
      return ConTraspaso(kTitulo, "t");
    case TenenciaInternacional::LineaOriginal:
      return kLinea;
    case TenenciaInternacional::Recompra:
      return kRecompra;
  }
  return "0";
}

std::optional<NumeroExacto> Disponible(servidor::ContextoProc& c, TenenciaInternacional clase,
                                        const std::string& condicion) {
  const std::string valor =
      PrimerValor(c, "select " + SqlDisponible(clase) + " from " + De(clase).desde + " where " + condicion);
  if (valor.empty()) return std::nullopt;
  return NumeroExacto::Lea(valor);
}

std::optional<Excedida> PrimeraExcedida(servidor::ContextoProc& c, TenenciaInternacional clase,
                                        const std::string& condicion) {
  const std::string figura = SqlDisponible(clase);
  auto r = c.Consulte("select " + std::string(De(clase).nombre) + ", " + figura + " from " + De(clase).desde +
                      " where (" + condicion + ") and " + figura + " < 0");
  if (!r.ok || r.Filas() == 0) return std::nullopt;
  return Excedida{r.Valor(0, 0), NumeroExacto() - NumeroExacto::Lea(r.Valor(0, 1)).value_or(NumeroExacto())};
}

const char* const kElResto =
    "el resto está liquidado, en proceso, anotado o reservado por traspasos directos, instrucciones de venta o ventas.";

std::string TextoExcedeDisponible(const std::string& tenencia, const NumeroExacto& disponible) {
  return "El monto excede lo disponible de " + tenencia + " (" +
         (disponible.Negativo() ? NumeroExacto() : disponible).Texto(2) + "): " + kElResto;
}

std::string TextoExcedida(const Excedida& excedida) {
  return "Se reservarían " + excedida.exceso.Texto(2) + " más de lo disponible de " + excedida.tenencia + ": " +
         kElResto;
}

}  // namespace procedimientos
