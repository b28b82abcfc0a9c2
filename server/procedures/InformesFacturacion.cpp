#include "server/procedures/InformesFacturacion.h"

#include "server/Servidor.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace informes_facturacion_cpp {

// Every invoice dated in the period (of one depositant when given): its heading (type 0), then
// its charges in their order, each type in the columns the report reads.
const char* const kFacturas =
    "select x.c1, x.c2, x.c3, x.c4, x.c5, x.c6, x.c7, x.c8, x.c9, x.c10, x.c11, x.c12, x.c13, x.c14, x.c15, x.c16"
    " from (select f.factura, 0 as linea, f.nem_dep as c1, '0' as c2, d.nom_dep as c3,"
    " convert(varchar(20), f.monto) as c4, f.nota_debito as c5, convert(varchar(12), f.factura) as c6, '' as c7,"
    " convert(char(10), f.fecha_factura, 103) as c8, '' as c9, f.moneda as c10, '' as c11, '' as c12, '' as c13,"
    " '' as c14, '' as c15, '' as c16"
    " from custodia..INT_FACTURA f"
    " join marbo..CEDEPOSI d on d.nem_dep = f.nem_dep and d.nem_suc = f.nem_dep"
    " where (@depositante is null or f.nem_dep = @depositante)"
    " and f.fecha_factura >= @fecha_desde and f.fecha_factura < dateadd(day, 1, @fecha_hasta)"
    " union all"
    " select f.factura, l.linea, f.nem_dep, convert(varchar(1), l.tipo),"
    " case when l.tipo = 4 then l.descripcion else '' end, '', '', '', '', l.cod_custodio, l.codigo,"
    " case l.tipo when 1 then l.moneda when 4 then convert(varchar(20), l.cantidad) else l.descripcion end,"
    " case l.tipo when 1 then convert(varchar(20), l.saldo) when 2 then convert(varchar(20), l.cantidad)"
    " when 4 then convert(varchar(20), l.cantidad_macro) else '' end,"
    " case when l.tipo in (1, 2, 4) then convert(varchar(20), l.tarifa) else '' end,"
    " case l.tipo when 1 then convert(varchar(20), l.cantidad) when 4 then convert(varchar(20), l.tarifa_macro)"
    " else '' end,"
    " case when l.tipo = 1 then convert(varchar(20), l.desde) else convert(varchar(20), l.monto) end,"
    " case when l.tipo = 1 then convert(varchar(20), l.hasta) else '' end,"
    " case when l.tipo = 1 then convert(varchar(20), l.monto) else '' end"
    " from custodia..INT_FACTURA f"
    " join custodia..INT_FACTURA_DETALLE l on l.factura = f.factura"
    " where (@depositante is null or f.nem_dep = @depositante)"
    " and f.fecha_factura >= @fecha_desde and f.fecha_factura < dateadd(day, 1, @fecha_hasta)) x"
    " order by x.factura, x.linea";

const char* const kMovimientos =
    "select m.operacion, convert(char(10), m.fecha, 103), m.tipo_mov, m.nem_dep, m.nem_suc, m.nem_emi, m.nem_ins,"
    " m.serie, m.monto, m.cuenta, m.titulo, m.cupon, '', '', '', m.origen"
    " from custodia..INT_FACTURA_MOVIMIENTO m"
    " where m.nem_dep = @nem_dep and m.nem_suc = @nem_suc"
    " and m.fecha >= @fecha_ini and m.fecha < dateadd(day, 1, @fecha_fin)"
    " order by m.fecha, m.operacion, m.titulo";

const char* const kPrevias =
    "select convert(char(10), p.fecha, 103), p.nem_dep, p.tipo_proceso, '', p.moneda, p.observacion, p.operacion,"
    " p.monto"
    " from custodia..INT_FACTURA_PREVIA p"
    " where p.nem_dep = @nem_dep and p.fecha >= @fecha_ini and p.fecha < dateadd(day, 1, @fecha_fin)"
    " order by p.fecha, p.operacion";

}  // namespace informes_facturacion_cpp

void RegistreInformesFacturacion() {
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_InformeFactura",
                                     Opcionales({"@depositante", "@fecha_desde", "@fecha_hasta"}),
                                     informes_facturacion_cpp::kFacturas);
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_movimientos_factura",
                                     Opcionales({"@nem_dep", "@nem_suc", "@fecha_ini", "@fecha_fin"}),
                                     informes_facturacion_cpp::kMovimientos);
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_previas_factura",
                                     Opcionales({"@nem_dep", "@fecha_ini", "@fecha_fin"}),
                                     informes_facturacion_cpp::kPrevias);
}

}  // namespace procedimientos
