// Fourteen positional arguments: depositant, branch, custody, sub-custody, account, sub-account,
// issuer, instrument, currency, month, year, place, 1 for issues without an issue record only,
// and the user. Today's holdings keep no month, so month and year only name the cut-off. A
// holding without a place is in the depository's own vault (DOREZ), as the portfolio structure
// reads it. The maintained value (column 23) is the face value here, as in the holdings pages.
#include "server/procedures/EstadoCuentaMensual.h"

#include <string>

#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace estado_cuenta_mensual_cpp {

using servidor::ContextoProc;

const char* const kLugar = "isnull(d.nem_lug, 'DOREZ')";

// The exchange and the regulator never receive account or branch descriptions: the user the call
// names (the login, or a second user of its company), by the server's identity of him.
bool Restringido(ContextoProc& c) {
  const servidor::Valor& usuario = c.Arg("@usuario");
  const servidor::IdentidadLogin quien =
      usuario.EsNulo() ? c.sesion().Identidad() : c.sesion().IdentidadDe(usuario.Texto());
  return quien.rol == servidor::Rol::Bolsa || quien.rol == servidor::Rol::Regulador;
}

void Corte(ContextoProc& c) {
  const bool soloSinEmision = c.Arg("@no_serializadas").Entero(1) == 1;
  const std::string descripciones = Restringido(c) ? "'  ', '  '" : "k.des_cta, isnull(k.des_suc, '')";
  const std::string lugar = kLugar;
  c.DevuelvaConsulta(
      "select e.num_ope, d.num_tit, d.num_amo, d.num_cup, e.nem_ins, e.nem_emi, convert(char(10), d.fec_ven, 103), "
      "isnull(e.tas_fac, 0), d.val_fa, isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), d.cod_cta, d.cod_sub, "
      "convert(char(10), e.fec_ope, 103), isnull(e.perio, 0), convert(char(10), d.fec_inc, 103), "
      "isnull(d.ind_exi, 'N'), isnull(d.ind_exe, 'N'), " + lugar + ", isnull(e.num_isi, ''), "
      "isnull(d.est_tit, '001'), null, d.val_fa, " + descripciones + ", " +
      (soloSinEmision ? std::string("''") : std::string("isnull(s.num_isi, '')")) +
      " from CEMAENCA e join CEMADETA d on d.num_ope = e.num_ope and d.fec_ope = e.fec_ope "
      "join CEINSTRU i on i.nem_ins = e.nem_ins "
      "join CECUENTA k on k.nem_dep = e.nem_dep and k.nem_suc = e.nem_suc and k.cod_cta = d.cod_cta and "
      "k.cod_sub = d.cod_sub "
      "left join CEMISION s on s.nem_emi = e.nem_emi and s.nem_ins = e.nem_ins and s.num_isi = e.num_isi "
      "where e.nem_dep = @nem_dep and e.nem_suc = @nem_suc and i.mon_ins = @cod_mon "
      "and (@nem_cus is null or @sub_cus is null or (d.nem_cus = @nem_cus and d.sub_cus = @sub_cus)) "
      "and (@cod_cta is null or (d.cod_cta = @cod_cta and d.cod_sub = @cod_sub)) "
      "and (@nem_emi is null or e.nem_emi = @nem_emi) and (@nem_ins is null or e.nem_ins = @nem_ins) "
      "and (@nem_lug is null or " + lugar + " = @nem_lug)" +
      (soloSinEmision ? " and s.num_isi is null" : "") + " order by " + lugar +
      ", d.nem_cus, d.sub_cus, d.cod_cta, d.cod_sub, d.fec_ven, d.num_tit");
}

}  // namespace estado_cuenta_mensual_cpp

void RegistreEstadoCuentaMensual() {
  servidor::RegistreProcedimiento(
      "marbo", "sp_CUST_corte_fecha_maestro",
      Opcionales({"@nem_dep", "@nem_suc", "@nem_cus", "@sub_cus", "@cod_cta", "@cod_sub", "@nem_emi", "@nem_ins",
                  "@cod_mon", "@mes", "@ano", "@nem_lug", "@no_serializadas", "@usuario"}),
      estado_cuenta_mensual_cpp::Corte);
}

}  // namespace procedimientos
