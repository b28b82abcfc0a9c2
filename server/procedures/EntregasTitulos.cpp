#include "server/procedures/EntregasTitulos.h"

#include <string>

#include "server/Servidor.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/OperacionesPendientes.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace entregas_titulos_cpp {

// "0" while a row closes the process for the company and branch at the server's time.
const char* const kHorario =
    "select case when exists (select 1 from CEHORPRO where nem_emp = @empresa and nem_suc = @sucursal "
    "and proceso = @proceso and convert(char(8), getdate(), 8) between hor_ini and hor_fin) "
    "then '0' else '1' end";

// The 32 columns of the letter and where they come from.
const char* const kColumnasCarta =
    "select rtrim(o.nem_emi), rtrim(o.nem_ins), o.tas_fac, convert(char(10), t.fec_ven, 103), t.num_ope, "
    "t.num_tit, t.num_amo, t.num_cup, t.val_fa, '', '', o.pue_ven, o.suc_ven, o.des_tit, i.mon_ins, '', "
    "t.num_lot, case when t.est_tit = '011' then m.nom_emi else p.nom_dep end, "
    "case t.ind_ext when 'S' then 'E' when 'O' then 'O' else '' end, '', "
    "isnull(d.cus_ent, ''), '', i.ind_tit, '', o.ind_mer, isnull(o.nem_lug, ''), isnull(h.por_pre, 0), "
    "isnull(o.perio, 0), '', convert(char(10), o.fec_int, 103), convert(char(10), o.fec_emi, 103), "
    "isnull(d.cod_cta, '000') + isnull(d.cod_sub, '000') "
    "from CETITULO t join CEOPENDI o on o.num_ope = t.num_ope "
    "join CEINSTRU i on i.nem_ins = o.nem_ins "
    "join CEMISORE m on m.nem_emi = o.nem_emi "
    "left join CEDEPOSI p on p.nem_dep = o.pue_ven and p.nem_suc = o.suc_ven "
    "left join CEDETITU h on h.num_ope = t.num_ope "
    "left join CEOPEDEN d on d.num_ope = t.num_ope and d.con_ope = t.con_ope ";
const char* const kOrdenCarta = " order by t.num_lot, o.pue_ven, o.suc_ven, t.num_ope, t.num_tit, t.num_amo, t.num_cup";

// The titles, coupons and amortisations moved to delivery ("001") of a seller (and branch), or
// ("011") of an issuer, grouped by lot and seller: of operations the login sells, buys or issues.
const std::string kEntregas =
    std::string("where ((t.est_tit = '001' and o.pue_ven = @codigo and (@sucursal is null or o.suc_ven = @sucursal)) "
                "or (t.est_tit = '011' and o.nem_emi = @codigo)) "
                "and (@moneda is null or i.mon_ins = @moneda)") + kPendienteDelLector;

// The rows of one operation an issuer delivered ("011"), for its buyer's letter: of an operation
// the login sells, buys or issues.
const std::string kEntregasOperacion = std::string("where t.num_ope = @num_ope and t.est_tit = '011'") + kPendienteDelLector;

}  // namespace entregas_titulos_cpp

void RegistreEntregasTitulos() {
  servidor::RegistreProcedimientoSql("marbo", "sp_Horario", Opcionales({"@empresa", "@sucursal", "@proceso"}),
                                     entregas_titulos_cpp::kHorario);
  servidor::RegistreProcedimiento("marbo", "sp_Entregas_TRUSK", Opcionales({"@moneda", "@codigo", "@sucursal"}),
                                  [](servidor::ContextoProc& c) {
                                    DevuelvaLecturaPropia(c, entregas_titulos_cpp::kColumnasCarta +
                                                                 entregas_titulos_cpp::kEntregas +
                                                                 entregas_titulos_cpp::kOrdenCarta);
                                  });
  servidor::RegistreProcedimiento("marbo", "sp_Entregas_TID", Opcionales({"@num_ope"}), [](servidor::ContextoProc& c) {
    DevuelvaLecturaPropia(c, "select @num_ope = right('000000000000' + convert(varchar(12), @num_ope), 12) " +
                                 std::string(entregas_titulos_cpp::kColumnasCarta) + entregas_titulos_cpp::kEntregasOperacion +
                                 entregas_titulos_cpp::kOrdenCarta);
  });
}

}  // namespace procedimientos
