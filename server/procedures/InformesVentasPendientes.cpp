#include "server/procedures/InformesVentasPendientes.h"

#include "server/Servidor.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace informes_ventas_pendientes_cpp {

// The pending sales of a depositant as seller or buyer (its branch with it) that settle within
// @dias days from today, late ones included; with @incluir_completas also those fully assigned
// and ready for the transfer. The columns of the report, by currency and settlement date.
const char* const kOperacionesPendientes =
    "select i.mon_ins, m.des_mon, v.venta, convert(char(10), v.fecha_venta, 103),"
    " convert(char(10), v.fecha_cumplimiento, 103), v.recompra, v.nem_ins, v.nem_emi, v.origen, v.facial,"
    " v.facial - v.asignado, v.pue_com, v.suc_com, v.nem_dep, v.nem_suc, datediff(day, v.fecha_cumplimiento, getdate())"
    " from custodia..INT_OPERACION_VENTA v"
    " join marbo..CEINSTRU i on i.nem_ins = v.nem_ins"
    " join marbo..CEMONEDA m on m.cod_mon = i.mon_ins"
    " where v.estado = 'P'"
    " and datediff(day, getdate(), v.fecha_cumplimiento) <= @dias"
    " and (v.facial > v.asignado or (@incluir_completas = 1 and v.facial = v.asignado))"
    " and (@depositante is null"
    " or (v.nem_dep = @depositante and (@sucursal is null or v.nem_suc = @sucursal))"
    " or (v.pue_com = @depositante and (@sucursal is null or v.suc_com = @sucursal)))"
    " order by i.mon_ins, v.fecha_cumplimiento, v.venta";

// The sales still to assign that settle by @fec_liq (any date when null), of a seller and buyer
// (each with its branch) when given, of the operation types (1 ordinary sale, 2 repurchase, 3
// forward sale), markets (international custody trades on the secondary market, 2) and origins
// (1 AES, 2 ALO, 3 FCE, 4 INT, 5 LOC, 6 REG) whose digits the texts hold (any when null); by
// seller and settlement currency. Columns 2 and 4 name seller and buyer; 20 and 21 the report's
// date and time. A participant reads the sales it sells or buys (@_lee), whoever it names.
const char* const kVentasPorAsignar =
    "select v.nem_dep, dv.nom_dep, v.pue_com, dc.nom_dep, i.mon_ins, v.venta,"
    " convert(char(10), v.fecha_venta, 103), convert(char(10), v.fecha_cumplimiento, 103),"
    " datediff(day, v.fecha_cumplimiento, getdate()), v.estado, v.origen, v.nem_emi, v.nem_ins, v.cod_emi,"
    " convert(char(10), v.fecha_vencim, 103), '2', v.tipo_operacion, v.facial - v.asignado, v.aceptado,"
    " convert(char(10), getdate(), 103), convert(char(8), getdate(), 108), m.des_mon"
    " from custodia..INT_OPERACION_VENTA v"
    " join marbo..CEDEPOSI dv on dv.nem_dep = v.nem_dep and dv.nem_suc = v.nem_suc"
    " join marbo..CEDEPOSI dc on dc.nem_dep = v.pue_com and dc.nem_suc = v.suc_com"
    " join marbo..CEINSTRU i on i.nem_ins = v.nem_ins"
    " join marbo..CEMONEDA m on m.cod_mon = i.mon_ins"
    " where v.estado = 'P' and v.facial > v.asignado"
    " and (@fec_liq is null or v.fecha_cumplimiento <= @fec_liq)"
    " and (@pue_ven is null or v.nem_dep = @pue_ven) and (@suc_ven is null or v.nem_suc = @suc_ven)"
    " and (@pue_com is null or v.pue_com = @pue_com) and (@suc_com is null or v.suc_com = @suc_com)"
    " and (@_lee is null or v.nem_dep = @_lee or v.pue_com = @_lee)"
    " and (@tipo is null or charindex(case v.tipo_operacion when 'H' then '2' when 'P' then '3' else '1' end, @tipo) > 0)"
    " and (@mercado is null or charindex('2', @mercado) > 0)"
    " and (@origen is null or charindex(case v.origen when 'AES' then '1' when 'ALO' then '2' when 'FCE' then '3'"
    " when 'INT' then '4' when 'LOC' then '5' else '6' end, @origen) > 0)"
    " order by v.nem_dep, m.des_mon, v.fecha_cumplimiento, v.venta";

void VentasPorAsignar(servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, kVentasPorAsignar); }

}  // namespace informes_ventas_pendientes_cpp

void RegistreInformesVentasPendientes() {
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_InfOperacionesPend",
                                     Opcionales({"@depositante", "@sucursal", "@dias", "@incluir_completas"}),
                                     informes_ventas_pendientes_cpp::kOperacionesPendientes);
  servidor::RegistreProcedimiento(
      "custodia", "sp_INT_InformeVenPen",
      Opcionales({"@pue_ven", "@suc_ven", "@pue_com", "@suc_com", "@tipo", "@mercado", "@origen", "@fec_liq"}),
      informes_ventas_pendientes_cpp::VentasPorAsignar);
}

}  // namespace procedimientos
