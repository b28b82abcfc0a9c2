// The securities loans (see PrestamoValores.h).
#include "server/procedures/PrestamoValores.h"

#include <string>

#include "server/Servidor.h"
#include "server/procedures/EmpresaLogin.h"

namespace procedimientos {

namespace prestamo_valores_cpp {


// Thirteen positional arguments: issuer, instrument, series, participant's company and branch,
// position ('C' borrower, 'V' lender, 'A' either), currency of the instrument, date kind ('O'
// execution, 'P' maturity), from and to as 'YYYYMMDD', loan type ('N' voluntary, 'S' forced,
// 'A' both) and the caller's company and branch. A caller that is neither the exchange nor the
// regulator (the login, by its identity) gets only the loans its own company and branch lend or borrow, whatever participant
// it names.
const char* const kPrestamos =
    "select o.nemo_emi, o.nemo_ins, o.serie, o.pue_com, o.sucur_com, o.nemo_pue, o.nemo_sucur, "
    "convert(char(10), o.fec_ope, 103), convert(char(10), o.fec_pla, 103), o.val_fa, o.pre_hoy, o.val_tran, "
    "o.pre_pla, o.val_tran_pla, o.rendimiento, o.por_gar, o.dias, o.num_ope, o.num_ope_pla, o.age_com, o.age_pue "
    "from estandar..MEPREOPE o, bursatil..GEINSTRU i where o.nemo_ins = i.nemo_ins "
    "and (@emisor is null or o.nemo_emi = @emisor) "
    "and (@instrumento is null or o.nemo_ins = @instrumento) "
    "and (@serie is null or o.serie = @serie) "
    "and (@empresa is null or "
    "(@posicion in ('C', 'A') and o.pue_com = @empresa and (@sucursal is null or o.sucur_com = @sucursal)) or "
    "(@posicion in ('V', 'A') and o.nemo_pue = @empresa and (@sucursal is null or o.nemo_sucur = @sucursal))) "
    "and (@moneda is null or i.cod_mone = @moneda) "
    "and (@tipo_fecha is null or @fec_ini is null or convert(char(8), "
    "case when @tipo_fecha = 'P' then o.fec_pla else o.fec_ope end, 112) >= @fec_ini) "
    "and (@tipo_fecha is null or @fec_fin is null or convert(char(8), "
    "case when @tipo_fecha = 'P' then o.fec_pla else o.fec_ope end, 112) <= @fec_fin) "
    "and (@tipo is null or @tipo = 'A' or o.ing_bol = @tipo) "
    "and (@_todos = 1 or "
    "(o.pue_com = @empresa_usu and o.sucur_com = @sucursal_usu) or "
    "(o.nemo_pue = @empresa_usu and o.nemo_sucur = @sucursal_usu)) "
    "order by o.fec_ope, o.num_ope";

bool FechaValida(const servidor::Valor& v) { return v.EsNulo() || v.Texto().empty() || v.Fecha().has_value(); }

void InfoPrestamos(servidor::ContextoProc& c) {
  if (!FechaValida(c.Arg("@fec_ini")) || !FechaValida(c.Arg("@fec_fin"))) {
    c.Devuelva({"codigo", "mensaje"}, {{"1", "La fecha digitada no es válida"}});
    return;
  }
  FijeLecturaDeTodos(c, "@empresa_usu", "@sucursal_usu");
  c.DevuelvaConsulta(kPrestamos);
}

}  // namespace prestamo_valores_cpp

void RegistrePrestamoValores() {
  std::vector<servidor::ParametroProc> parametros;
  for (const char* nombre : {"@emisor", "@instrumento", "@serie", "@empresa", "@sucursal", "@posicion", "@moneda",
                             "@tipo_fecha", "@fec_ini", "@fec_fin", "@tipo", "@empresa_usu", "@sucursal_usu"})
    parametros.push_back(servidor::ParametroProc::Opcional(nombre));
  servidor::RegistreProcedimiento("estandar", "sp_PRE_info_prestamos", std::move(parametros),
                                  prestamo_valores_cpp::InfoPrestamos);
}

}  // namespace procedimientos
