// See ReglasLibros.h. The watches are SQLite over the stored tables ("base.TABLA"), "{fila}" the
// row written; the checks are Transact-SQL through the procedure's context.
#include "server/reglas/ReglasLibros.h"

#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/CaraLibre.h"
#include "server/reglas/ReglaFacialTitulos.h"
#include "server/reglas/ReglaTitulosLigados.h"
#include "server/reglas/ReglasFilasLocales.h"

namespace procedimientos {
namespace reglas_libros_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;  // depositant, long account, ISIN

// The account and ISIN of a title row of marbo..CEMADETA `d` (a select's own or the row written).
std::string CuentaDelTitulo(const std::string& desde, const std::string& d) {
  return "select e.nem_dep, k.cuenta, e.num_isi from " + desde + "marbo.CEMAENCA e, marbo.CECUENTA k where "
         "e.num_ope = " + d + ".num_ope and e.fec_ope = " + d + ".fec_ope and k.nem_dep = e.nem_dep and "
         "k.nem_suc = e.nem_suc and k.cod_cta = " + d + ".cod_cta and k.cod_sub = " + d + ".cod_sub";
}

// The title row a presented holding of marbo..CETRADET `r` names.
std::string TituloPresentado(const std::string& r) {
  return " and d.num_ope = " + r + ".num_ope and d.fec_ope = " + r + ".fec_ope and d.num_tit = " + r +
         ".num_tit and d.conse = " + r + ".conse and d.num_cup = " + r + ".num_cup and d.num_amo = " + r + ".num_amo";
}

std::vector<servidor::VigiaRegla> VigiasCustodia() {
  return {
      {"marbo", "CEMADETA", CuentaDelTitulo("", "{fila}"),
       "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, ind_blo, ind_gar, usu_sal, "
       "nem_cus, sub_cus"},
      {"marbo", "CETRADET", CuentaDelTitulo("marbo.CEMADETA d, ", "d") + TituloPresentado("{fila}"), ""},
      {"marbo", "CETRADIR",
       CuentaDelTitulo("marbo.CETRADET r, marbo.CEMADETA d, ", "d") + TituloPresentado("r") +
           " and r.num_ope = {fila}.num_ope and r.fec_ope = {fila}.fec_ope",
       "cod_est"},
      {"custodia", "REPORTOSCUENTA", "select {fila}.nem_dep, {fila}.cuenta, {fila}.isin",
       "nem_dep, cuenta, isin, MontoTraspasado, MontoDevuelto, MontoLiquidado, MontoVencido, EsEfectivo"},
      {"custodia", "DETREPORTOSCUENTA",
       "select r.nem_dep, r.cuenta, r.isin from custodia.REPORTOSCUENTA r where r.IdReporto = {fila}.IdReporto",
       "IdReporto, Estado, MontoPendiente"},
      {"bursatil", "TRASAPOR", "select {fila}.nem_dep, {fila}.cuenta, {fila}.num_isi", ""},
      // What the figure joins through: the operation's header, the account's numbers, the
      // custody's pledge flags and the guarantee's term.
      {"marbo", "CEMAENCA",
       "select {fila}.nem_dep, k.cuenta, {fila}.num_isi from marbo.CEMADETA d, marbo.CECUENTA k where d.num_ope = "
       "{fila}.num_ope and d.fec_ope = {fila}.fec_ope and k.nem_dep = {fila}.nem_dep and k.nem_suc = {fila}.nem_suc "
       "and k.cod_cta = d.cod_cta and k.cod_sub = d.cod_sub",
       "num_ope, fec_ope, nem_dep, nem_suc, num_isi"},
      {"marbo", "CECUENTA",
       "select {fila}.nem_dep, {fila}.cuenta, e.num_isi from marbo.CEMAENCA e, marbo.CEMADETA d where e.nem_dep = "
       "{fila}.nem_dep and e.nem_suc = {fila}.nem_suc and d.num_ope = e.num_ope and d.fec_ope = e.fec_ope and "
       "d.cod_cta = {fila}.cod_cta and d.cod_sub = {fila}.cod_sub union select r.nem_dep, r.cuenta, r.isin from "
       "custodia.REPORTOSCUENTA r where r.nem_dep = {fila}.nem_dep and r.cuenta = {fila}.cuenta union select "
       "t.nem_dep, t.cuenta, t.num_isi from bursatil.TRASAPOR t where t.nem_dep = {fila}.nem_dep and t.cuenta = "
       "{fila}.cuenta",
       "nem_dep, nem_suc, cod_cta, cod_sub, cuenta"},
      {"marbo", "CECUSTOD",
       CuentaDelTitulo("marbo.CEMADETA d, ", "d") + " and d.nem_cus = {fila}.nem_cus and d.sub_cus = {fila}.sub_cus",
       "nem_cus, sub_cus, pig_bol, pig_dep"},
      {"bursatil", "MSGAROPE",
       "select t.nem_dep, t.cuenta, t.num_isi from bursatil.TRASAPOR t where t.num_ope = {fila}.num_ope",
       "num_ope, cons, fec_pla"},
  };
}

// The first account and ISIN of local custody left with less than is pledged from it.
std::optional<Llave> CustodiaQuebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  for (const Llave& l : tocadas)
    if (EnCustodiaLocal(c, l[2]) && CaraLibre(c, l[0], l[1], l[2]).Negativo()) return l;
  return std::nullopt;
}

// Said on the data before the procedure: what was free to take out.
void RehuseCustodia(ContextoProc& c, const Llave& l) { RehuseSalida(c, l[1], l[2], CaraLibre(c, l[0], l[1], l[2])); }

}  // namespace reglas_libros_cpp

void RegistreReglasLibros() {
  // first: a bound title is named before the face it would take out of its account
  servidor::RegistreRegla(ReglaTitulosLigados());
  servidor::RegistreRegla({"custodia_local", 3, servidor::DeValores(reglas_libros_cpp::VigiasCustodia()), reglas_libros_cpp::CustodiaQuebrada,
                           reglas_libros_cpp::RehuseCustodia, SqlCaraLibreSospechosas()});
  servidor::RegistreRegla(ReglaFacialTitulos());
  servidor::RegistreRegla(ReglaFilasLocales());
}

}  // namespace procedimientos
