#include "server/procedures/InformesVentasPendientes.h"

#include "server/Servidor.h"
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

}  // namespace informes_ventas_pendientes_cpp

void RegistreInformesVentasPendientes() {
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_InfOperacionesPend",
                                     Opcionales({"@depositante", "@sucursal", "@dias", "@incluir_completas"}),
                                     informes_ventas_pendientes_cpp::kOperacionesPendientes);
}

}  // namespace procedimientos
