// Local maturities come from today's holdings (CEMADETA under CEMAENCA) whose maturity falls in
// the range; their custody place is the one of their custody (CECUSLUG), the retention of a
// coupon the one of its issuer's instrument (CERETCUP). Each statement orders its rows as its
// report groups them.
#include "server/procedures/ProyeccionVencimientos.h"

#include <string>

#include "server/Servidor.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace proyeccion_vencimientos_cpp {

// The payments projected for the coming weeks: client number and name, maturity YYYYMMDD in
// column 10; by depositant, currency and the date ('F') or the client ('C').
const char* const kInternacional =
    "select m.moneda, o.des_mon, p.nem_dep, p.nem_suc, p.operacion, p.num_isi, m.nemo_emi, m.nemo_ins,"
    " convert(varchar(6), p.cod_custodio), convert(char(8), p.fecha_pago, 112), p.cod_cta + p.cod_sub,"
    " isnull(a.des_cta, ''), m.serie, p.tasa, p.interes, p.amortizacion, p.cargo_servicio"
    " from custodia..INT_VENCIMIENTO_PAGO p"
    " join estandar..MEMISION m on m.num_isi = p.num_isi"
    " join marbo..CEMONEDA o on o.cod_mon = m.moneda"
    " left join marbo..CECUENTA a on a.nem_dep = p.nem_dep and a.nem_suc = p.nem_suc and a.cod_cta = p.cod_cta"
    " and a.cod_sub = p.cod_sub"
    " where p.proyectado = 'S' and p.fecha_pago >= @fecha_inicio and p.fecha_pago < dateadd(day, 1, @fecha_final)"
    " and (@depositante is null or p.nem_dep = @depositante) and (@sucursal is null or p.nem_suc = @sucursal)"
    " and (@cliente is null or p.cod_cta + p.cod_sub = @cliente) and (@emisor is null or m.nemo_emi = @emisor)"
    " and (@instrumento is null or m.nemo_ins = @instrumento)"
    " and (@serie is null or m.serie = @serie or m.num_isi = @serie)"
    " and (@xoperacion is null or p.operacion = @xoperacion) and (@moneda is null or m.moneda = @moneda)"
    " and (@cod_custodioP is null or p.cod_custodio = convert(int, @cod_custodioP))"
    " order by p.nem_dep, p.nem_suc, m.moneda,"
    " case when @grupodep = 'C' then p.cod_cta + p.cod_sub else convert(char(8), p.fecha_pago, 112) end,"
    " p.fecha_pago, p.operacion";

// Holdings that mature between the two dates, with their operation, issuer, account and place.
const char* const kTenencias =
    " from marbo..CEMADETA d join marbo..CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope"
    " left join marbo..CECUSLUG u on u.nem_cus = d.nem_cus"
    " left join marbo..CELUCUST l on l.nem_lug = u.nem_lug"
    " left join marbo..CECUENTA a on a.nem_dep = e.nem_dep and a.nem_suc = e.nem_suc and a.cod_cta = d.cod_cta"
    " and a.cod_sub = d.cod_sub";
const char* const kVencen = " where d.fec_ven >= @fecha_desde and d.fec_ven < dateadd(day, 1, @fecha_hasta)";

// A participant's own holdings: depositant, branch, currency and account when given.
const std::string kFiltroRangos = std::string(kTenencias) + kVencen +
                                  " and (@nem_dep is null or e.nem_dep = @nem_dep)"
                                  " and (@nem_suc is null or e.nem_suc = @nem_suc)"
                                  " and (@cod_mon is null or e.cod_mon = @cod_mon)"
                                  " and (@cod_cta is null or d.cod_cta = @cod_cta)"
                                  " and (@cod_sub is null or d.cod_sub = @cod_sub)";

// The report's 20 columns, by place, day, custody, sub-custody and account.
const std::string kRangos =
    "select e.nem_emi, e.nem_ins, convert(char(10), d.fec_ven, 103), d.num_ope, d.num_tit, d.num_cup, d.num_amo,"
    " isnull(e.tas_fac, 0), d.val_fa, case e.man_val when 'S' then d.val_fa else 0 end, e.cod_mon,"
    " isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), d.cod_cta, d.cod_sub, case d.ind_blo when 'S' then 'B' else 'S' end,"
    " isnull(l.nem_lug, ''), isnull(l.nom_lug, ''), isnull(a.des_cta, ''), ''" +
    kFiltroRangos +
    " order by l.nem_lug, d.fec_ven, d.nem_cus, d.sub_cus, d.cod_cta, d.cod_sub, e.nem_emi, e.nem_ins, d.num_ope,"
    " d.num_tit, d.num_cup, d.num_amo";

// The comma file's 23 columns, by maturity and operation.
const std::string kRangosArchivo =
    "select d.num_ope, convert(char(10), d.fec_ope, 103), d.num_tit, d.num_cup, d.num_amo, convert(varchar(5), d.conse),"
    " convert(char(10), d.fec_ven, 103), e.nem_dep, e.nem_suc, e.nem_emi, e.nem_ins, isnull(s.cod_emi, ''),"
    " isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), d.cod_cta, d.cod_sub, isnull(a.des_cta, ''), d.val_fa, e.cod_mon,"
    " o.des_mon, isnull(l.nem_lug, ''), isnull(e.tas_fac, 0), isnull(e.perio, 0)" +
    std::string(" from marbo..CEMADETA d join marbo..CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope"
                " join marbo..CEMONEDA o on o.cod_mon = e.cod_mon"
                " left join marbo..CEMISION s on s.num_isi = e.num_isi and s.nem_emi = e.nem_emi"
                " and s.nem_ins = e.nem_ins"
                " left join marbo..CECUSLUG u on u.nem_cus = d.nem_cus"
                " left join marbo..CELUCUST l on l.nem_lug = u.nem_lug"
                " left join marbo..CECUENTA a on a.nem_dep = e.nem_dep and a.nem_suc = e.nem_suc"
                " and a.cod_cta = d.cod_cta and a.cod_sub = d.cod_sub"
                " where d.fec_ven >= @fecha_desde and d.fec_ven < dateadd(day, 1, @fecha_hasta)"
                " and (@nem_dep is null or e.nem_dep = @nem_dep) and (@nem_suc is null or e.nem_suc = @nem_suc)"
                " and (@cod_mon is null or e.cod_mon = @cod_mon) and (@cod_cta is null or d.cod_cta = @cod_cta)"
                " and (@cod_sub is null or d.cod_sub = @cod_sub)") +
    " order by d.fec_ven, d.num_ope, d.num_tit, d.num_cup, d.num_amo";

// The week's holdings of an instrument, issuer, custody and currency when given; a participant's
// own (@_lee, FijeLecturaPropia), the depository's and the regulator's every depositant's.
const std::string kFiltroSemana = std::string(kVencen) + " and (@_lee is null or e.nem_dep = @_lee)" +
                                  " and (@nem_ins is null or e.nem_ins = @nem_ins)"
                                  " and (@nem_emi is null or e.nem_emi = @nem_emi)"
                                  " and (@nem_cus is null or d.nem_cus = @nem_cus)"
                                  " and (@sub_cus is null or d.sub_cus = @sub_cus)"
                                  " and (@cod_mon is null or e.cod_mon = @cod_mon)";

// 21 columns, by issuer and instrument: 13-14 the instrument's and issuer's names, 16 the
// exemption mark, 17-18 the retention's kind and percentage, 19-20 the place, 21 the premium.
const std::string kSemanal =
    std::string("select convert(char(10), d.fec_ven, 103), d.num_ope, d.num_tit, d.num_amo, d.num_cup, e.nem_emi, e.nem_ins,"
    " e.nem_dep, e.nem_suc, d.val_fa, isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), isnull(i.nom_ins, ''),"
    " isnull(m.nom_emi, ''), isnull(e.num_isi, ''), isnull(r.ind_exe, 'S'), isnull(r.nem_ret, ''),"
    " isnull(convert(varchar(12), r.por_ret), ''), isnull(l.nem_lug, ''), isnull(l.nom_lug, ''), isnull(e.por_pre, 0)") +
    kTenencias +
    " left join marbo..CEINSTRU i on i.nem_ins = e.nem_ins left join marbo..CEMISORE m on m.nem_emi = e.nem_emi"
    " left join marbo..CERETCUP r on r.nem_emi = e.nem_emi and r.nem_ins = e.nem_ins" +
    kFiltroSemana +
    " order by e.nem_emi, e.nem_ins, d.fec_ven, d.num_ope, d.num_tit, d.num_cup, d.num_amo";

// 11 columns, by date, issuer, instrument and title; 10-11 the place.
const std::string kResumen =
    std::string("select convert(char(10), d.fec_ven, 103), e.nem_emi, e.nem_ins, d.val_fa, d.num_tit, d.num_cup, d.num_amo,"
    " isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), isnull(l.nem_lug, ''), isnull(l.nom_lug, '')") + kTenencias +
    kFiltroSemana + " order by d.fec_ven, e.nem_emi, e.nem_ins, d.num_tit, d.num_cup, d.num_amo";

void Semanal(servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, kSemanal); }
void Resumen(servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, kResumen); }

}  // namespace proyeccion_vencimientos_cpp

void RegistreProyeccionVencimientos() {
  using namespace proyeccion_vencimientos_cpp;
  servidor::RegistreProcedimientoSql(
      "custodia", "sp_INT_InformeProyeccionVencim",
      Opcionales({"@agrupado", "@grupodep", "@fecha_inicio", "@fecha_final", "@depositante", "@sucursal", "@cliente",
                  "@emisor", "@instrumento", "@serie", "@xoperacion", "@moneda", "@cod_custodioP"}),
      kInternacional);
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_reporte_venci_rangos",
                                     Opcionales({"@fecha_desde", "@fecha_hasta", "@nem_dep", "@nem_suc", "@cod_mon",
                                                 "@libre1", "@libre2", "@cod_cta", "@cod_sub", "@libre3", "@usuario"}),
                                     kRangos);
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_RepVenciRangosASCII",
                                     Opcionales({"@fecha_desde", "@fecha_hasta", "@nem_dep", "@nem_suc", "@libre1",
                                                 "@libre2", "@cod_cta", "@cod_sub", "@libre3", "@cod_mon", "@usuario"}),
                                     kRangosArchivo);
  const auto semana = {"@nem_ins", "@nem_emi", "@nem_cus", "@sub_cus", "@fecha_desde", "@fecha_hasta", "@cod_mon",
                       "@libre", "@detalle", "@resumen"};
  servidor::RegistreProcedimiento("marbo", "sp_CUST_vencimiento_semanal", Opcionales(semana), Semanal);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_resumen_venc_semanal", Opcionales(semana), Resumen);
}

}  // namespace procedimientos
