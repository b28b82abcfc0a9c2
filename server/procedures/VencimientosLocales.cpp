// The prepared maturities of one processing day: the report's day is the caller's server date,
// or the server's own day for the calls that send none.
#include "server/procedures/VencimientosLocales.h"

#include <string>

#include "server/Servidor.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace vencimientos_locales_cpp {

const char* const kOrigen =
    " from marbo..CEVENDIA v"
    " join marbo..CEDEPOSI d on d.nem_dep = v.nem_dep and d.nem_suc = v.nem_suc"
    " join marbo..CEMONEDA o on o.cod_mon = v.cod_mon"
    " left join marbo..CECUENTA a on a.nem_dep = v.nem_dep and a.nem_suc = v.nem_suc and a.cod_cta = v.cod_cta"
    " and a.cod_sub = v.cod_sub"
    " where (@nem_dep is null or v.nem_dep = @nem_dep) and (@nem_suc is null or v.nem_suc = @nem_suc)"
    " and (@cod_cta is null or v.cod_cta = @cod_cta) and (@cod_sub is null or v.cod_sub = @cod_sub)"
    " and (@moneda is null or convert(int, v.cod_mon) = @moneda)";
const char* const kHoy =
    " and v.fec_pro >= convert(char(8), getdate(), 112) and v.fec_pro < dateadd(day, 1, convert(char(8), getdate(), 112))";

// The 33 columns of the report: operation, an unused one, title, amortisation, coupon,
// depositant name and code, branch, instrument, issuer, custody text, custody, sub-custody,
// account, sub-account, maturity, face, cancellation value, type, days, currency and its name,
// an unused one, custody place and its name, account name, rate, periodicity, inclusion date,
// existence, exemption, series and state; in the report's groups.
std::string Reporte(const std::string& dia, const char* recompra) {
  return std::string(
             "select v.num_ope, '', v.num_tit, v.num_amo, v.num_cup, d.nom_dep, v.nem_dep, v.nem_suc, v.nem_ins,"
             " v.nem_emi, v.des_cus, v.nem_cus, v.nem_sub, v.cod_cta, v.cod_sub, convert(char(10), v.fec_ven, 103),"
             " v.val_fac, v.val_can, convert(varchar(2), v.tip_ven), convert(varchar(5), v.dias), v.cod_mon, o.des_mon,"
             " '', v.lugar, v.nom_lugar, isnull(a.des_cta, ''), v.tasa, v.perio, convert(char(10), v.fec_inc, 103),"
             " v.ind_exi, v.ind_exe, v.serie, v.estado") +
         kOrigen + dia + " and v.recompra = '" + recompra +
         "' order by v.lugar, v.cod_mon, v.nem_cus, v.nem_sub, v.nem_dep, v.nem_suc, v.cod_cta, v.cod_sub,"
         " v.tip_ven, v.fec_ven, v.num_ope, v.num_tit";
}

const std::string kDelDia =
    " and v.fec_pro >= @fecha and v.fec_pro < dateadd(day, 1, @fecha)";

// Depositant, branch, maturity, issuer, instrument, series, ISIN, rate, periodicity, account,
// custody, sub-custody, coupon, amortisation, face, cancellation value and currency.
const std::string kPorIsin =
    std::string("select v.nem_dep, v.nem_suc, convert(char(10), v.fec_ven, 103), rtrim(v.nem_emi), v.nem_ins, v.serie,"
                " v.num_isi, v.tasa, v.perio, v.cod_cta + v.cod_sub, v.nem_cus, v.nem_sub, v.num_cup, v.num_amo,"
                " v.val_fac, v.val_can, v.cod_mon") +
    kOrigen + kHoy + " and v.recompra = 'N' order by v.nem_dep, v.fec_ven, v.num_isi, v.cod_cta, v.cod_sub, v.num_ope";

}  // namespace vencimientos_locales_cpp

void RegistreVencimientosLocales() {
  servidor::RegistreProcedimientoSql(
      "marbo", "sp_CUST_reporte_vencimientos",
      Opcionales({"@nem_dep", "@nem_suc", "@p3", "@p4", "@cod_cta", "@cod_sub", "@moneda", "@fecha", "@p9", "@p10"}),
      vencimientos_locales_cpp::Reporte(vencimientos_locales_cpp::kDelDia, "N"));
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_ReporteVencRecompras",
                                     Opcionales({"@nem_dep", "@nem_suc", "@cod_cta", "@cod_sub", "@moneda"}),
                                     vencimientos_locales_cpp::Reporte(vencimientos_locales_cpp::kHoy, "S"));
  servidor::RegistreProcedimientoSql(
      "marbo", "sp_CUST_reporte_venc_isin",
      Opcionales({"@nem_dep", "@nem_suc", "@p3", "@p4", "@cod_cta", "@cod_sub", "@moneda", "@p8", "@p9", "@tipo"}),
      vencimientos_locales_cpp::kPorIsin);
}

}  // namespace procedimientos
