#include "server/procedures/InformeEImportacion.h"

#include "server/Servidor.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace informe_e_importacion_cpp {

using servidor::RegistreProcedimientoSql;

// One row of 39 columns per instruction, in number order: by number range (@criterio 0) or by
// instruction date (1); @reimpresion 0 leaves out the printed ones, @ignorar_nulas 1 the
// annulled ones; a null filter does not filter.
const char* const kInforme =
    "select depositante = coalesce(c.nem_dep, v.nem_dep, e.nem_dep), descripcion_dep = d.nom_dep, "
    "sucursal = coalesce(c.nem_suc, v.nem_suc, e.nem_suc), custodio = i.cod_custodio, "
    "descripcion_custodio = cu.nom_custodio, instruccion = i.instruccion, tipo_instruccion = i.cod_instruccion, "
    "descripcion_tipo = ti.descripcion, fecha_instruccion = convert(char(10), i.fecha, 103), "
    "operacion = coalesce(c.operacion, v.operacion), cuenta = i.num_cuenta, contraparte = i.contraparte, "
    "descripcion_contraparte = cp.nombre, isin = em.num_isi, moneda = i.cod_mon, descripcion_moneda = m.des_mon, "
    "precio = t.precio, fecha_negociacion = convert(char(10), t.fecha_negociacion, 103), "
    "fecha_est_cierre = convert(char(10), i.fecha_est_cierre, 103), estado = i.estado, valor_nominal = t.facial, "
    "valor_transado = i.valor_negociado, incluye = i.incluido, autoriza = i.autorizado, anula = i.anulado, "
    "fecha_cierre = convert(char(10), i.fecha_cierre, 103), banco_local = e.nem_ban, "
    "cuenta_local = e.num_cuenta_local, pais = e.cod_pai, banco_internacional = e.cod_banco, "
    "localizacion = e.localizacion, branch_code = e.branch_code, cuenta_internacional = e.num_cuenta_banco, "
    "tipo_de_instruccion = ti.tipo, emisor = coalesce(c.nem_emi, v.nem_emi), nombre_emisor = ie.nom_emi, "
    "instrumento = coalesce(c.nem_ins, v.nem_ins), nombre_instrumento = ins.nom_ins, comentario = i.comentario "
    "from custodia..INT_INSTRUCCION i "
    "left join custodia..INT_INTERNAS_COMPRAS c on c.instruccion = i.instruccion "
    "left join custodia..INT_INTERNAS_VENTAS v on v.instruccion = i.instruccion "
    "left join custodia..INT_TRANS_EFECTIVO e on e.instruccion = i.instruccion "
    "left join custodia..INT_TRANS_VALORES t on t.instruccion = i.instruccion "
    "left join marbo..CEDEPOSI d on d.nem_dep = coalesce(c.nem_dep, v.nem_dep, e.nem_dep) "
    "and d.nem_suc = coalesce(c.nem_suc, v.nem_suc, e.nem_suc) "
    "left join custodia..INT_CUSTODIO cu on cu.cod_custodio = i.cod_custodio "
    "left join custodia..INT_TIPO_INSTRUCCION ti on ti.cod_custodio = i.cod_custodio "
    "and ti.cod_instruccion = i.cod_instruccion "
    "left join custodia..INT_CONTRAPARTE cp on cp.contraparte = i.contraparte "
    "left join marbo..CEMONEDA m on m.cod_mon = i.cod_mon "
    "left join marbo..CEMISION em on em.nem_emi = coalesce(c.nem_emi, v.nem_emi) "
    "and em.nem_ins = coalesce(c.nem_ins, v.nem_ins) and em.cod_emi = coalesce(c.cod_emi, v.cod_emi) "
    "left join marbo..CEMISORE ie on ie.nem_emi = coalesce(c.nem_emi, v.nem_emi) "
    "left join marbo..CEINSTRU ins on ins.nem_ins = coalesce(c.nem_ins, v.nem_ins) "
    "where (@criterio = 1 or i.instruccion between @instr_desde and @instr_hasta) "
    "and (@criterio = 0 or i.fecha between convert(datetime, @fecha_desde) and convert(datetime, @fecha_hasta)) "
    "and (@depositante is null or coalesce(c.nem_dep, v.nem_dep, e.nem_dep) = @depositante) "
    "and (@sucursal is null or coalesce(c.nem_suc, v.nem_suc, e.nem_suc) = @sucursal) "
    "and (@custodio is null or i.cod_custodio = @custodio) "
    "and (@reimpresion = 1 or i.impresa <> 'S') "
    "and (@ignorar_nulas = 0 or i.estado <> 'N') "
    "order by i.instruccion";

// One line of a custodian's file; the dates come month first.
const char* const kImportada =
    "insert into custodia..INT_INST_CLEARSTREAM (TIPO, CUENTA, CONTRAPARTE, FECHA_CIERRE, FECHA_NEGOCIACION, ISIN, "
    "NOMINAL, NEGOCIADO, ESTATUS) values (@TIPO, @CUENTA, @CONTRAPARTE, convert(datetime, @FECHA_CIERRE), "
    "convert(datetime, @FECHA_NEGOCIACION), @ISIN, @NOMINAL, @NEGOCIADO, @ESTATUS)";

}  // namespace informe_e_importacion_cpp

void RegistreInformeEImportacion() {
  informe_e_importacion_cpp::RegistreProcedimientoSql("custodia", "sp_INT_InformeInstIndividual",
                           Opcionales({"@criterio", "@fecha_desde", "@fecha_hasta", "@instr_desde", "@instr_hasta",
                                       "@depositante", "@sucursal", "@custodio", "@reimpresion", "@ignorar_nulas"}),
                           informe_e_importacion_cpp::kInforme);
  informe_e_importacion_cpp::RegistreProcedimientoSql("custodia", "INT_INST_CLEARSTREAM_INS",
                           Opcionales({"@TIPO", "@CUENTA", "@CONTRAPARTE", "@FECHA_CIERRE", "@FECHA_NEGOCIACION",
                                       "@ISIN", "@NOMINAL", "@NEGOCIADO", "@ESTATUS"}),
                           informe_e_importacion_cpp::kImportada);
}

}  // namespace procedimientos
