#include "server/procedures/AsignacionVentas.h"

#include <mutex>
#include <string>

#include "server/Servidor.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/EmpresaLogin.h"

namespace procedimientos {
namespace asignacion_ventas_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;

// Stands for "argument not sent": a client sent as null still asks for the client columns.
const char* const kSinCliente = "\x01";

// What a position has available, as every procedure and report counts it.
const std::string kSaldo = SqlDisponiblePosicion("c");

// A position with what is left of it, its client, its issue and whether part is in process.
std::string PosicionesConSaldo(const std::string& columnas) {
  return "select " + columnas +
         " from custodia..INT_CUSTODIA c join marbo..CEMISION e on e.cod_emi = c.cod_emi and "
         "e.nem_emi = c.nem_emi and e.nem_ins = c.nem_ins left join marbo..CECUENTA k on "
         "k.nem_dep = c.nem_dep and k.nem_suc = c.nem_suc and k.cod_cta = c.cod_cta and "
         "k.cod_sub = c.cod_sub where " + kSaldo + " > 0";
}

// The sale's depositant's positions in the sale's issue; another participant's sale is one
// nobody has.
void CandidatasVenta(ContextoProc& c) {
  const bool conCliente = c.Arg("@cliente").EsNulo() || c.Arg("@cliente").Texto() != kSinCliente;
  const std::string pendiente = "case when c.facial_proceso <> 0 then 1 else 0 end";
  const std::string columnas =
      conCliente ? "c.operacion, c.cod_cta + c.cod_sub, k.des_cta, convert(char(10), c.fecha_ingreso, 103), "
                   "convert(char(10), e.fec_ven, 103), " + kSaldo + ", c.nem_ins, e.num_isi, " +
                       pendiente + ", c.cod_custodio"
                 : "c.operacion, c.cod_cta + c.cod_sub, convert(char(10), c.fecha_ingreso, 103), "
                   "convert(char(10), e.fec_ven, 103), " + kSaldo + ", c.nem_ins, " + pendiente;
  std::string sql = PosicionesConSaldo(columnas) +
                    " and c.nem_dep = @depositante and c.nem_suc = @sucursal and exists (select 1 from "
                    "custodia..INT_OPERACION_VENTA v where v.venta = @venta and v.nem_emi = c.nem_emi and "
                    "v.nem_ins = c.nem_ins and v.cod_emi = c.cod_emi and (@_lee is null or v.nem_dep = @_lee or "
                    "v.pue_com = @_lee))";
  if (conCliente) sql += " and (@cliente is null or c.cod_cta + c.cod_sub = @cliente)";
  DevuelvaLecturaPropia(c, sql + " order by c.operacion");
}

// Stands for "argument not sent": only the sale instruction's dialog sends @incluir_disponibles.
const char* const kSinDialogo = "\x01";

// What a position still has for one sale instruction: what it has available, with what that
// instruction's own client lines take from it given back.
const std::string kDisponibleVenta =
    "(" + kSaldo + " + coalesce((select sum(d.facial) from custodia..INT_DETALLE_VENTAS d, "
    "custodia..INT_INSTRUCCION i where i.instruccion = d.instruccion and i.estado <> 'N' and "
    "i.instruccion = @instruccion and d.operacion = c.operacion and upper(d.nem_dep) = upper(c.nem_dep) and "
    "upper(d.nem_suc) = upper(c.nem_suc) and d.cod_cta = c.cod_cta and d.cod_sub = c.cod_sub), 0))";

// The sale's issue at the custodian account among the depositant's positions entered by the
// reference date.
const char* const kPosicionesVenta =
    " from custodia..INT_CUSTODIA c where c.nem_dep = @depositante and c.nem_suc = @sucursal"
    " and c.nem_emi = @emisor and c.nem_ins = @instrumento and c.cod_emi = @serie"
    " and c.cod_custodio = @custodio and c.num_cuenta = @cta_custodio"
    " and (@fecha_referencia is null or c.fecha_ingreso <= convert(datetime, @fecha_referencia))";

// The sale dialog's form: the lines already sold under @llave get each operation's balance
// (saldo), then the operations still available, without those, as (operation, client, balance).
void OperacionesDeVenta(ContextoProc& c) {
  if (!c.Arg("@llave").EsNulo()) {
    auto vendidas = c.Consulte(
        "select distinct operacion from custodia..INT_DETALLE_COMPRAS_TMP where llave = @llave and " + TrabajoPropio() + " and operacion is not null");
    if (!vendidas.ok) return;
    for (std::size_t i = 0; i < vendidas.Filas(); ++i) {
      c.FijeVariable("@_operacion", servidor::Valor::DeTexto(vendidas.Valor(i, 0)));
      if (!c.Ejecute("update custodia..INT_DETALLE_COMPRAS_TMP set saldo = coalesce((select " +
                     kDisponibleVenta + kPosicionesVenta +
                     " and c.operacion = @_operacion), 0) where llave = @llave and " + TrabajoPropio() + " and operacion = @_operacion"))
        return;
    }
  }
  if (c.Arg("@incluir_disponibles").Texto() != "1")
    return c.Devuelva({"operacion", "cliente", "saldo"}, {});
  c.DevuelvaConsulta("select c.operacion, c.cod_cta + c.cod_sub, " + kDisponibleVenta +
                     kPosicionesVenta + " and " + kDisponibleVenta +
                     " > 0 and (@cuenta is null or c.cod_cta = @cuenta) and (@subcuenta is null or c.cod_sub = "
                     "@subcuenta) and c.operacion not in (select t.operacion from custodia..INT_DETALLE_COMPRAS_TMP t "
                     "where t.llave = @llave and " + TrabajoPropio("t.") + " and t.operacion is not null) order by c.operacion");
}

// The positions a sale instruction may draw on, with the latest sale instruction already on
// each; every filter sent as null is left out.
void OperacionesDisponibles(ContextoProc& c) {
  if (c.Arg("@incluir_disponibles").EsNulo() || c.Arg("@incluir_disponibles").Texto() != kSinDialogo)
    return OperacionesDeVenta(c);
  const std::string sql = PosicionesConSaldo(
      "c.operacion, c.cod_cta + c.cod_sub, k.des_cta, convert(char(10), c.fecha_ingreso, 103), "
      "convert(char(10), e.fec_ven, 103), " + kSaldo + ", c.nem_ins, e.num_isi, "
      "case when c.facial_proceso <> 0 then 1 else 0 end, (select max(n.instruccion) from "
      "custodia..INT_INTERNAS_VENTAS n where n.operacion = c.operacion), c.cod_custodio, c.num_cuenta") +
      " and (@depositante is null or c.nem_dep = @depositante)"
      " and (@sucursal is null or c.nem_suc = @sucursal)"
      " and (@cuenta is null or c.cod_cta = @cuenta)"
      " and (@subcuenta is null or c.cod_sub = @subcuenta)"
      " and (@operacion is null or c.operacion = @operacion)"
      " and (@emisor is null or c.nem_emi = @emisor)"
      " and (@instrumento is null or c.nem_ins = @instrumento)"
      " and (@serie is null or c.cod_emi = @serie)"
      " and (@custodio is null or c.cod_custodio = @custodio)"
      " and (@cta_custodio is null or c.num_cuenta = @cta_custodio)"
      " and (@fecha_referencia is null or c.fecha_ingreso <= convert(datetime, @fecha_referencia))"
      " order by c.operacion";
  c.DevuelvaConsulta(sql);
}

// Pending sales with face value still to assign; the depositant is the buyer for purchases
// ('C') and the seller for sales ('V').
void Pendientes(ContextoProc& c) {
  const bool compras = c.Arg("@tipo").Texto() == "C";
  const std::string dep = compras ? "v.pue_com" : "v.nem_dep";
  const std::string suc = compras ? "v.suc_com" : "v.nem_suc";
  c.DevuelvaConsulta(
      "select " + dep + ", " + suc + ", v.venta, convert(char(10), v.fecha_venta, 103), "
      "convert(char(10), v.fecha_vencim, 103), v.facial - v.asignado, v.cod_emi, v.nem_ins, v.origen, "
      "v.tipo_operacion from custodia..INT_OPERACION_VENTA v where v.estado = 'P' and "
      "v.facial - v.asignado > 0 and (@nem_dep is null or " + dep + " = @nem_dep) and "
      "(@nem_suc is null or " + suc + " = @nem_suc) order by v.venta");
}

// The depositant's assignments that the third party rejected.
void Rechazadas(ContextoProc& c) {
  c.DevuelvaConsulta(
      "select a.operacion, a.consecutivo, a.dep_ter, a.suc_ter, d.nom_dep, a.denominaciones, a.monto "
      "from custodia..INT_ASIGNACION_TERCEROS a left join marbo..CEDEPOSI d on d.nem_dep = a.dep_ter and "
      "d.nem_suc = a.suc_ter where a.nem_dep = @nem_dep and a.nem_suc = @nem_suc and a.estado = 'R' "
      "order by a.operacion, a.consecutivo");
}

}  // namespace asignacion_ventas_cpp

void RegistreAsignacionVentas() {
  static std::once_flag una;
  std::call_once(una, [] {
    using P = asignacion_ventas_cpp::ParametroProc;
    asignacion_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_OpCandidatasVenta",
                          {P::Opcional("@fuente"), P::Requerido("@venta"), P::Requerido("@depositante"),
                           P::Requerido("@sucursal"), P::Opcional("@cliente", std::string(asignacion_ventas_cpp::kSinCliente))},
                          asignacion_ventas_cpp::CandidatasVenta);
    asignacion_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_OperacionesDisponibles",
                          {P::Opcional("@depositante"), P::Opcional("@sucursal"), P::Opcional("@cuenta"),
                           P::Opcional("@subcuenta"), P::Opcional("@operacion"), P::Opcional("@emisor"),
                           P::Opcional("@instrumento"), P::Opcional("@serie"), P::Opcional("@custodio"),
                           P::Opcional("@cta_custodio"), P::Opcional("@fecha_referencia"),
                           P::Opcional("@instruccion"), P::Opcional("@llave"),
                           P::Opcional("@incluir_disponibles", std::string(asignacion_ventas_cpp::kSinDialogo))},
                          asignacion_ventas_cpp::OperacionesDisponibles);
    asignacion_ventas_cpp::RegistreProcedimiento("custodia", "sp_EST_getpendientes",
                          {P::Opcional("@nem_dep"), P::Opcional("@nem_suc"), P::Requerido("@tipo")}, asignacion_ventas_cpp::Pendientes);
    asignacion_ventas_cpp::RegistreProcedimiento("custodia", "sp_EST_recuperarechazadas",
                          {P::Requerido("@nem_dep"), P::Requerido("@nem_suc")}, asignacion_ventas_cpp::Rechazadas);
  });
}

}  // namespace procedimientos
