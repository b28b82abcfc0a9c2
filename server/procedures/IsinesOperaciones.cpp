// The ISIN queries' procedures (see IsinesOperaciones.h).
#include "server/procedures/IsinesOperaciones.h"

#include <string>

#include "server/Servidor.h"

namespace procedimientos {

namespace isines_operaciones_cpp {

// Every filter is optional (null: any); the branch null gives every branch of the depositant.
// Title rows only: a coupon or an amortisation is no title to offer. At most 250 rows, as the
// screens announce.
const std::string kFiltros =
    " and d.num_cup = '000000000000' and d.num_amo = '000000000000'"
    " and (@num_isi is null or e.num_isi = @num_isi) and (@nem_emi is null or e.nem_emi = @nem_emi)"
    " and (@nem_ins is null or e.nem_ins = @nem_ins)"
    " and (@serie is null or exists (select 1 from estandar..MEMISION m where m.num_isi = e.num_isi and m.serie = @serie))"
    " and (@cliente is null or d.cod_cta + d.cod_sub = @cliente)";

// Titles free to be offered: neither blocked nor held as a guarantee.
const std::string kDisponibles =
    "select top 250 e.num_ope, d.num_tit, d.val_fa, convert(char(10), d.fec_ven, 103), d.cod_cta + d.cod_sub, "
    "d.nem_cus, d.sub_cus, e.pue_com, e.num_isi, e.nem_emi, e.nem_ins "
    "from marbo..CEMAENCA e, marbo..CEMADETA d where d.num_ope = e.num_ope and d.fec_ope = e.fec_ope "
    "and d.ind_blo = 'N' and d.ind_gar = 'N' and (@num_ope is null or e.num_ope = @num_ope) "
    "and (@nem_dep is null or e.nem_dep = @nem_dep) and (@nem_suc is null or e.nem_suc = @nem_suc)" +
    kFiltros + " order by e.num_ope, d.num_tit, d.conse";

// The titles a repurchase's spot leg left in custody, by its term operation and pact date; the
// depositant and branch are the buyer at term.
const std::string kRecompra =
    "select top 250 r.num_ope_pla, d.num_tit, d.val_fa, convert(char(10), r.fec_pla, 103), d.cod_cta + d.cod_sub, "
    "r.pue_pla, e.num_isi, e.nem_emi, e.nem_ins "
    "from marbo..CEOPERECO r, marbo..CEMAENCA e, marbo..CEMADETA d "
    "where e.num_ope = r.num_ope and e.fec_ope = r.fec_ope and d.num_ope = e.num_ope and d.fec_ope = e.fec_ope "
    "and (@num_ope is null or r.num_ope_pla = @num_ope) "
    "and (@fec_pla is null or convert(char(8), r.fec_pla, 112) = @fec_pla) "
    "and (@nem_dep is null or r.pue_pla = @nem_dep) and (@nem_suc is null or r.suc_pla = @nem_suc)" +
    kFiltros + " order by r.num_ope_pla, d.num_tit, d.conse";

const char* const kEmision = "select nemo_emi, nemo_ins, serie from estandar..MEMISION where num_isi = @num_isi";

std::vector<servidor::ParametroProc> Parametros(bool conPacto) {
  std::vector<servidor::ParametroProc> p;
  for (const char* n : {"@num_isi", "@nem_emi", "@nem_ins", "@serie", "@nem_dep", "@nem_suc", "@num_ope"})
    p.push_back(servidor::ParametroProc::Opcional(n));
  if (conPacto) p.push_back(servidor::ParametroProc::Opcional("@fec_pla"));
  for (const char* n : {"@cliente", "@sistema", "@proceso", "@empresa", "@usuario"})
    p.push_back(servidor::ParametroProc::Opcional(n));
  return p;
}

}  // namespace isines_operaciones_cpp

void RegistreIsinesOperaciones() {
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_extrae_oper_isin", isines_operaciones_cpp::Parametros(false),
                                     isines_operaciones_cpp::kDisponibles);
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_extrae_reco_isin", isines_operaciones_cpp::Parametros(true),
                                     isines_operaciones_cpp::kRecompra);
  servidor::RegistreProcedimientoSql("estandar", "sp_ME_retorna_informacion_TEB",
                                     {servidor::ParametroProc::Opcional("@num_isi"), servidor::ParametroProc::Opcional("@serie"),
                                      servidor::ParametroProc::Opcional("@tipo")},
                                     isines_operaciones_cpp::kEmision);
}

}  // namespace procedimientos
