// See ReglaTitulosLigados.h. A key is (kind, title, where it stands, face), the title as
// "operation|date as stored|title|conse|coupon|amortisation": 'ligado' is recorded once per
// bound title, before the request's first write of it or of its operation's header, with its
// holder, account and custody and its face as they stood; 'presentado' for each presented title
// written. The watches are SQLite over the stored tables, the checks Transact-SQL through the
// procedure's context; text compares as the server's does (trailing blanks aside, case kept).
#include "server/reglas/ReglaTitulosLigados.h"

#include <optional>
#include <string>
#include <vector>

#include "server/procedures/Parametros.h"
#include "server/reglas/ReglaFacialTitulos.h"

namespace procedimientos {
namespace regla_titulos_ligados_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;

const char* const kNombre = "titulos_ligados";

std::string Titulo(const std::string& f) {
  return f + ".num_ope || '|' || " + f + ".fec_ope || '|' || " + f + ".num_tit || '|' || " + f + ".conse || '|' || " +
         f + ".num_cup || '|' || " + f + ".num_amo";
}

// The bound titles `donde` names (alias d), each as it stands, unless recorded already.
std::string Ligados(const std::string& donde) {
  return "select 'ligado', " + Titulo("d") + ", ifnull(rtrim(e.nem_dep), '') || '|' || ifnull(rtrim(e.nem_suc), '') || "
         "'|' || rtrim(d.cod_cta) || '|' || rtrim(d.cod_sub) || '|' || ifnull(rtrim(d.nem_cus), '') || '|' || "
         "ifnull(rtrim(d.sub_cus), ''), tsql_fmtnum(d.val_fa, 2) from marbo.CEMADETA d left join marbo.CEMAENCA e on "
         "e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where '{fila}' = 'old' and " + donde +
         " and not (d.ind_blo = 'N' and d.ind_gar = 'N') and not exists (select 1 from "
         "temp.tsql_tocadas x where x.regla = '" + kNombre + "' and x.k1 = 'ligado' and x.k2 = " + Titulo("d") + ")";
}

std::vector<servidor::VigiaRegla> Vigias() {
  const std::string operacion = "d.num_ope = {fila}.num_ope and d.fec_ope = {fila}.fec_ope";
  servidor::VigiaRegla titulo{
      "marbo", "CEMADETA",
      // the row written is the stored one: a free row is passed over before any read
      Ligados("not ({fila}.ind_blo = 'N' and {fila}.ind_gar = 'N') and " + operacion +
              " and d.num_tit = {fila}.num_tit and d.conse = {fila}.conse and d.num_cup = {fila}.num_cup and "
              "d.num_amo = {fila}.num_amo"),
      "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, nem_cus, sub_cus, ind_blo, "
      "ind_gar"};
  titulo.antes = true;
  servidor::VigiaRegla cabecera{"marbo", "CEMAENCA", Ligados(operacion), "num_ope, fec_ope, nem_dep, nem_suc"};
  cabecera.antes = true;
  return {titulo, cabecera,
          {"marbo", "CETRADET", "select 'presentado', " + Titulo("{fila}") + ", '', '' where '{fila}' = 'new'", ""}};
}

// A key's parts as the checks' variables, bound and never written into their text, so that each
// check is translated and prepared once a connection: @t1 to @t6 the title's six parts, @donde
// where it stood and @cara its face. False when the key names no title.
bool Vincule(ContextoProc& c, const Llave& l) {
  const std::vector<std::string> p = PartesTexto(l[1], '|');
  if (p.size() != 6) return false;
  for (std::size_t i = 0; i < p.size(); ++i) c.FijeVariable("@t" + std::to_string(i + 1), servidor::Valor::DeTexto(p[i]));
  c.FijeVariable("@donde", servidor::Valor::DeTexto(l[2]));
  c.FijeVariable("@cara", servidor::Valor::DeTexto(l[3]));
  return true;
}

// The condition on the title of the key bound (alias `a`).
std::string DelTitulo(const std::string& a) {
  return a + ".num_ope = @t1 and " + a + ".fec_ope = convert(datetime, @t2) and " + a + ".num_tit = @t3 and " + a +
         ".conse = convert(int, @t4) and " + a + ".num_cup = @t5 and " + a + ".num_amo = @t6";
}

const char* const kLigado = "not (d.ind_blo = 'N' and d.ind_gar = 'N')";

// A read that fails cannot tell: the title counts as broken.
bool Quebrada(ContextoProc& c, const Llave& l) {
  const bool titulo = Vincule(c, l);
  if (l[0] == "presentado") {
    static const std::string presentado =
        "marbo..CETRADET r, marbo..CETRADIR t, marbo..CEMADETA d where " + DelTitulo("r") +
        " and t.num_ope = r.num_ope and t.fec_ope = r.fec_ope and t.nue_ope = r.nue_ope and t.cod_est = '300' and " +
        DelTitulo("d") + " and " + kLigado;
    return titulo && HayFila(c, presentado).value_or(true);
  }
  // the title where it stood, with the face it had; its flags may have been released
  static const std::string comoEstaba =
      "marbo..CEMADETA d left join marbo..CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where " +
      DelTitulo("d") + " and isnull(rtrim(e.nem_dep), '') + '|' + isnull(rtrim(e.nem_suc), '') + '|' + "
      "rtrim(d.cod_cta) + '|' + rtrim(d.cod_sub) + '|' + isnull(rtrim(d.nem_cus), '') + '|' + "
      "isnull(rtrim(d.sub_cus), '') = @donde and d.val_fa = convert(numeric(38, 2), @cara)";
  return !titulo || !HayFila(c, comoEstaba).value_or(false);
}

std::optional<Llave> PrimeraQuebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  for (const Llave& l : tocadas)
    if (Quebrada(c, l)) return l;
  return std::nullopt;
}

// What binds the title of the key: blocked, in guarantee or both.
std::string Estado(ContextoProc& c, const Llave& l) {
  if (!Vincule(c, l)) return "bloqueado o en garantía";
  const auto r = c.Consulte("select case when d.ind_blo = 'N' then '' else 'bloqueado' end, case when d.ind_gar = 'N' "
                            "then '' else 'en garantía' end from marbo..CEMADETA d where " + DelTitulo("d"));
  if (!r.ok || r.Filas() == 0 || (r.Valor(0, 0).empty() && r.Valor(0, 1).empty())) return "bloqueado o en garantía";
  if (r.Valor(0, 0).empty()) return std::string(r.Valor(0, 1));
  if (r.Valor(0, 1).empty()) return std::string(r.Valor(0, 0));
  return std::string(r.Valor(0, 0)) + " y " + std::string(r.Valor(0, 1));
}

// Said on the data before the request: the title and what binds it.
void Rehuse(ContextoProc& c, const Llave& l) {
  const std::vector<std::string> p = PartesTexto(l[1], '|');
  const std::string titulo = p.size() == 6 ? NombreTitulo(p[0], p[2], p[4], p[5]) : "título";
  c.Mensaje(50000, 16, "El " + titulo + " está " + Estado(c, l) + ": no puede salir de la custodia de su tenedor, en todo "
                       "ni en parte, ni presentarse en un traspaso ni cambiar de cuenta hasta que se libere.");
}

}  // namespace regla_titulos_ligados_cpp

servidor::ReglaDatos ReglaTitulosLigados() {
  return {regla_titulos_ligados_cpp::kNombre, 4, servidor::DeValores(regla_titulos_ligados_cpp::Vigias()),
          regla_titulos_ligados_cpp::PrimeraQuebrada, regla_titulos_ligados_cpp::Rehuse};
}

}  // namespace procedimientos
