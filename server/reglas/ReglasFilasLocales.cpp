// See ReglasFilasLocales.h. A key is (table, its key in up to three texts): the watches record
// the rows a request left (new) and the headers it took away (old); the checks read the tables
// as the request leaves them, in Transact-SQL through the procedure's context.
#include "server/reglas/ReglasFilasLocales.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "server/procedures/CaraLibre.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace reglas_filas_locales_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;

// A holding's key past its operation, as one text: title|conse|coupon|amortisation.
std::string Titulo(const std::string& f) {
  return f + ".num_tit || '|' || " + f + ".conse || '|' || " + f + ".num_cup || '|' || " + f + ".num_amo";
}

// Recorded for the row the request leaves ('new') or the one it took away ('old').
std::string Si(const char* cual) { return std::string(" where '{fila}' = '") + cual + "'"; }

std::vector<servidor::VigiaRegla> Vigias() {
  const char* const kMontosReporto =
      "IdReporto, MontoTraspasado, MontoPendiente, MontoLiquidado, MontoDevuelto, MontoVencido, MontoRechazado";
  return {
      {"marbo", "CEMADETA", "select 'CEMADETA', {fila}.num_ope, {fila}.fec_ope, " + Titulo("{fila}") + Si("new"),
       "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, val_fa"},
      {"marbo", "CEMADETA",
       "select 'CETRADIR', r.num_ope, r.fec_ope, '' from marbo.CETRADET r where r.num_ope = {fila}.num_ope and "
       "r.fec_ope = {fila}.fec_ope and r.num_tit = {fila}.num_tit and r.conse = {fila}.conse and r.num_cup = "
       "{fila}.num_cup and r.num_amo = {fila}.num_amo and '{fila}' = 'old'",
       "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, val_fa, usu_sal, cod_cta, cod_sub"},
      {"marbo", "CEMAENCA", "select 'CEMAENCA', {fila}.num_ope, {fila}.fec_ope, ''" + Si("old"),
       "num_ope, fec_ope, nem_dep, nem_suc"},
      {"marbo", "CEMAENCA",
       "select 'CETRADIR', t.num_ope, t.fec_ope, '' from marbo.CETRADIR t where t.num_ope = {fila}.num_ope and "
       "t.fec_ope = {fila}.fec_ope",
       "num_ope, fec_ope, nem_dep, nem_suc"},
      {"marbo", "CETRADET", "select 'CETRADET', {fila}.num_ope, {fila}.fec_ope, " + Titulo("{fila}") + Si("new"), ""},
      {"marbo", "CETRADET", "select 'CETRADIR', {fila}.num_ope, {fila}.fec_ope, ''", ""},
      {"marbo", "CETRADIR", "select 'CETRADIR', {fila}.num_ope, {fila}.fec_ope, ''", ""},
      {"bursatil", "TRASAPOR", "select 'TRASAPOR', {fila}.num_ope, {fila}.cons, ''" + Si("new"), ""},
      {"bursatil", "MSGAROPE", "select 'MSGAROPE', {fila}.num_ope, '', ''" + Si("old"), "num_ope"},
      {"bursatil", "APORTES",
       "select 'APORTES', {fila}.NumeroContratoNegociacion, {fila}.Consecutivo, ''" + Si("new"), ""},
      // what an instruction pledged from an account before the request: face|account|ISIN
      {"bursatil", "TRASAPOR",
       "select 'PRENDA', {fila}.num_ope, {fila}.cons, {fila}.facial || '|' || {fila}.cuenta || '|' || {fila}.num_isi" +
           Si("old") + " and {fila}.cuenta is not null and {fila}.num_isi is not null",
       "num_ope, cons, facial, cuenta, num_isi"},
      // the term a guarantee ran to before the request, which its pledges follow
      {"bursatil", "MSGAROPE", "select 'PLAZO', {fila}.num_ope, {fila}.fec_pla, ''" + Si("old") + " and {fila}.cons = 1",
       "num_ope, cons, fec_pla"},
      // An entry taken away while it pledged is marked so: its figures are gone with it.
      {"custodia", "REPORTOSCUENTA",
       "select 'REPORTOSCUENTA', {fila}.IdReporto, case when '{fila}' = 'old' and {fila}.EsEfectivo = 0 and "
       "{fila}.MontoTraspasado - {fila}.MontoDevuelto - {fila}.MontoLiquidado - {fila}.MontoVencido + "
       "{fila}.MontoPendiente > 0 then 'prenda' else '' end, ''",
       std::string(kMontosReporto) + ", nem_dep, cuenta, isin, EsEfectivo"},
      {"custodia", "DETREPORTOSCUENTA", "select 'REPORTOSCUENTA', {fila}.IdReporto, '', ''", kMontosReporto},
  };
}

// A key's parts as the checks' variables, bound and never written into their text, so that each
// check is translated and prepared once a connection: @k1 and @k2 its second and third texts (an
// operation and its date, or a consecutive), @t1 to @t4 its fourth split at '|' (a holding's
// title, a pledge's face, account and ISIN).
void Vincule(ContextoProc& c, const Llave& l) {
  c.FijeVariable("@k1", servidor::Valor::DeTexto(l[1]));
  c.FijeVariable("@k2", servidor::Valor::DeTexto(l[2]));
  const std::vector<std::string> p = PartesTexto(l[3], '|');
  for (std::size_t i = 0; i < 4; ++i)
    c.FijeVariable("@t" + std::to_string(i + 1), servidor::Valor::DeTexto(i < p.size() ? p[i] : ""));
}

const std::string kFecha = "convert(datetime, @k2)";

// The condition on a holding's key in its operation (table alias `a`), the same text for every key.
std::string CondicionTitulo(const std::string& a) {
  return " and " + a + ".num_ope = @k1 and " + a + ".fec_ope = " + kFecha + " and " + a + ".num_tit = @t1 and " + a +
         ".conse = @t2 and " + a + ".num_cup = @t3 and " + a + ".num_amo = @t4";
}

// The same for key `l`: none when its fourth text is no holding's key (four parts).
const std::string& DelTitulo(const Llave& l, const std::string& a) {
  static const std::string ninguno = " and 1 = 0", d = CondicionTitulo("d"), r = CondicionTitulo("r");
  if (std::count(l[3].begin(), l[3].end(), '|') != 3) return ninguno;
  return a == "d" ? d : a == "r" ? r : ninguno;
}

// Where a key is: the account and ISIN (either may be empty), or its operation.
struct Lugar {
  std::string cuenta, isin, operacion;
};

// The account and ISIN of an operation in custody, of the title row itself for a holding's key.
std::string SqlLugarOperacion(const Llave& l) {
  return "select top 1 k.cuenta, e.num_isi from marbo..CEMAENCA e, marbo..CEMADETA d, marbo..CECUENTA k where "
         "e.num_ope = @k1 and e.fec_ope = " + kFecha + " and d.num_ope = e.num_ope and "
         "d.fec_ope = e.fec_ope and k.nem_dep = e.nem_dep and k.nem_suc = e.nem_suc and k.cod_cta = d.cod_cta and "
         "k.cod_sub = d.cod_sub" + (l[3].empty() ? std::string() : DelTitulo(l, "d"));
}

std::string SqlLugar(const Llave& l) {
  const std::string& t = l[0];
  if (t == "PRENDA") {
    const auto p = PartesTexto(l[3], '|');
    return p.size() == 3 ? "select @t2, @t3" : "select '', ''";
  }
  if (t == "CEMADETA" || t == "CETRADET" || t == "CEMAENCA" || t == "CETRADIR") return SqlLugarOperacion(l);
  if (t == "TRASAPOR" || t == "MSGAROPE" || t == "PLAZO")
    return "select top 1 isnull(cuenta, ''), isnull(num_isi, '') from bursatil..TRASAPOR where num_ope = @k1" +
           (t == "TRASAPOR" ? std::string(" and cons = @k2") : std::string()) +
           " order by case when cuenta is null then 1 else 0 end, cons";
  if (t == "APORTES")
    return "select top 1 '', Isin from bursatil..APORTES where NumeroContratoNegociacion = @k1 and Consecutivo = @k2";
  return "select top 1 cuenta, isin from custodia..REPORTOSCUENTA where IdReporto = @k1";
}

Lugar LugarDe(ContextoProc& c, const Llave& l) {
  Lugar lugar{"", "", l[1]};
  Vincule(c, l);
  const auto r = c.Consulte(SqlLugar(l));
  if (r.ok && r.Filas() > 0) {
    lugar.cuenta = r.EsNulo(0, 0) ? "" : SinBlancos(r.Valor(0, 0));
    lugar.isin = r.EsNulo(0, 1) ? "" : SinBlancos(r.Valor(0, 1));
  }
  return lugar;
}

// A repo entry's figures against its moves; what it returned, settled or expired within what it
// moved; no cash entry over an issue held in custody.
const char* const kReportoQuebrado =
    "(r.MontoTraspasado < 0 or r.MontoPendiente < 0 or r.MontoRechazado < 0 or r.MontoLiquidado < 0 or "
    "r.MontoDevuelto < 0 or r.MontoVencido < 0 or r.MontoDevuelto + r.MontoLiquidado + r.MontoVencido > "
    "r.MontoTraspasado or (r.EsEfectivo = 1 and exists (select 1 from marbo..CEMAENCA e where upper(e.num_isi) = "
    "upper(r.isin))) "
    "or exists (select 1 from custodia..DETREPORTOSCUENTA x where x.IdReporto = r.IdReporto and (x.MontoTraspasado "
    "< 0 or x.MontoPendiente < 0 or x.MontoRechazado < 0 or x.MontoLiquidado < 0 or x.MontoDevuelto < 0 or "
    "x.MontoVencido < 0 or x.MontoTraspasado + x.MontoPendiente + x.MontoRechazado + x.MontoLiquidado + "
    "x.MontoDevuelto + x.MontoVencido = 0)) or exists (select 1 from (select isnull(sum(x.MontoTraspasado), 0) t, "
    "isnull(sum(x.MontoPendiente), 0) p, isnull(sum(x.MontoLiquidado), 0) l, isnull(sum(x.MontoDevuelto), 0) d, "
    "isnull(sum(x.MontoVencido), 0) v from custodia..DETREPORTOSCUENTA x where x.IdReporto = r.IdReporto) s where "
    "s.t <> r.MontoTraspasado or s.p <> r.MontoPendiente or s.l <> r.MontoLiquidado or s.d <> r.MontoDevuelto or "
    "s.v <> r.MontoVencido))";

// A presented transfer whose titles no longer stand in its holder's operation as presented.
const char* const kPresentacionQuebrada =
    "(not exists (select 1 from marbo..CETRADET r where r.num_ope = t.num_ope and r.fec_ope = t.fec_ope and r.nue_ope = "
    "t.nue_ope) or exists (select 1 from marbo..CETRADET r where r.num_ope = t.num_ope and r.fec_ope = t.fec_ope and "
    "r.nue_ope = t.nue_ope and not exists (select 1 "
    "from marbo..CEMADETA d, marbo..CEMAENCA e where d.num_ope = r.num_ope and d.fec_ope = r.fec_ope and d.num_tit = "
    "r.num_tit and d.conse = r.conse and d.num_cup = r.num_cup and d.num_amo = r.num_amo and d.usu_sal is null and "
    "d.val_fa >= r.monto and e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and upper(e.nem_dep) = upper(t.nem_dep))))";

// What breaks at the key: "monto", "encabezado", "plazo", "prenda", "presentado"; empty when it
// holds.
std::string Quiebre(ContextoProc& c, const Llave& l) {
  const std::string& t = l[0];
  const std::string op = "@k1";
  Vincule(c, l);
  const auto hay = [&c](const std::string& desde) { return ExisteFila(c, desde); };
  if (t == "CEMADETA") return hay("marbo..CEMADETA d where d.val_fa <= 0" + DelTitulo(l, "d")) ? "monto" : "";
  if (t == "CETRADET")
    return hay("marbo..CETRADET r where (r.monto <= 0 or exists (select 1 from marbo..CEMADETA d where d.val_fa < "
               "r.monto" + DelTitulo(l, "d") + ")) and r.nue_ope = ''" + DelTitulo(l, "r"))
               ? "monto"
               : "";
  if (t == "TRASAPOR")
    return hay("bursatil..TRASAPOR where facial <= 0 and num_ope = " + op + " and cons = @k2") ? "monto" : "";
  if (t == "APORTES")
    return hay("bursatil..APORTES where MontoGarantia <= 0 and NumeroContratoNegociacion = " + op +
               " and Consecutivo = @k2")
               ? "monto"
               : "";
  if (t == "MSGAROPE")
    return hay("bursatil..TRASAPOR t where t.num_ope = " + op + " and not exists (select 1 from bursatil..MSGAROPE g "
               "where g.num_ope = t.num_ope and g.cons = 1)")
               ? "encabezado"
               : "";
  // A guarantee's term pledges what its instructions send from accounts in custody while it runs
  // (CaraLibre): a request may lengthen a running term, never end it before today.
  const std::string hoy = "convert(datetime, convert(char(8), getdate(), 112))";
  // nor take away or lessen, while the term runs, what an instruction pledged
  if (t == "PRENDA") {
    const auto p = PartesTexto(l[3], '|');
    if (p.size() != 3 || !EnCustodiaLocal(c, p[2])) return "";
    return hay("bursatil..MSGAROPE g where g.num_ope = " + op + " and g.cons = 1 and g.fec_pla >= " + hoy +
               " and not exists "
               "(select 1 from bursatil..TRASAPOR t where t.num_ope = g.num_ope and t.cons = @k2 and t.cuenta = @t2 "
               "and upper(t.num_isi) = upper(@t3) and t.facial >= convert(numeric(18,2), @t1))")
               ? "prenda"
               : "";
  }
  if (t == "PLAZO") {
    return hay("bursatil..TRASAPOR t where t.num_ope = " + op + " and t.cuenta is not null and " + kFecha +
               " >= " + hoy + " and exists (select 1 from marbo..CEMAENCA e where upper(e.num_isi) = upper(t.num_isi)) and not "
               "exists (select 1 from bursatil..MSGAROPE g where g.num_ope = t.num_ope and g.cons = 1 and g.fec_pla >= " +
               hoy + ")")
               ? "plazo"
               : "";
  }
  if (t == "CEMAENCA")
    return hay("marbo..CEMADETA d where d.num_ope = " + op + " and d.fec_ope = " + kFecha + " and not exists "
               "(select 1 from marbo..CEMAENCA e where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope)")
               ? "encabezado"
               : "";
  if (t == "CETRADIR") {
    const std::string operacion = " and t.num_ope = " + op + " and t.fec_ope = " + kFecha;
    if (hay("marbo..CETRADET t where not exists (select 1 from marbo..CETRADIR i where i.num_ope = t.num_ope and "
            "i.fec_ope = t.fec_ope and i.nue_ope = t.nue_ope)" + operacion))
      return "encabezado";
    return hay("marbo..CETRADIR t where t.cod_est = '300' and " + std::string(kPresentacionQuebrada) + operacion)
               ? "presentado"
               : "";
  }
  const std::string reporto = " r.IdReporto = convert(int, " + op + ")";
  if (!hay("custodia..REPORTOSCUENTA r where" + reporto))
    return l[2] == "prenda" || hay("custodia..DETREPORTOSCUENTA r where" + reporto) ? "encabezado" : "";
  return hay("custodia..REPORTOSCUENTA r where " + std::string(kReportoQuebrado) + " and" + reporto) ? "monto" : "";
}

// Of many keys, those the check may find broken: a holding only in an operation holding a face of
// zero or less, or one not kept as a plain number (an operation a holding's key names is matched as
// the check matches it, its other parts left out); every other kind of key.
const char* const kSospechosas =
    "select x.k1, x.k2, x.k3, x.k4 from {llaves} x where x.k1 <> 'CEMADETA' or cast(x.k2 as text) collate TSQL in "
    "(select d.num_ope from marbo.CEMADETA d where typeof(d.val_fa) not in ('integer', 'real') or d.val_fa <= 0)";

// The first key the request leaves broken: its kind, account, ISIN and operation.
std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  for (const Llave& l : tocadas) {
    const std::string quiebre = Quiebre(c, l);
    if (quiebre.empty()) continue;
    const Lugar lugar = LugarDe(c, l);
    return Llave{quiebre, lugar.cuenta, lugar.isin, lugar.operacion, l[0], l[1], l[2], l[3]};
  }
  return std::nullopt;
}

// Said on the data before the request; a row the request took away is found there.
void Rehuse(ContextoProc& c, const Llave& q) {
  Lugar lugar{q[1], q[2], q[3]};
  if (lugar.cuenta.empty() && lugar.isin.empty()) lugar = LugarDe(c, Llave(q.begin() + 4, q.end()));
  const std::string operacion = "operación " + SinBlancos(lugar.operacion), isin = "Isin " + lugar.isin;
  const std::string donde = lugar.cuenta.empty()
                                ? "la " + operacion + (lugar.isin.empty() ? "" : ", " + isin)
                                : "la cuenta " + lugar.cuenta + ", " + (lugar.isin.empty() ? operacion : isin);
  if (q[0] == "monto")
    return c.Mensaje(50000, 16, "Los libros no admiten en " + donde +
                                    " un monto de cero o negativo, ni mayor que el total que lo contiene.");
  if (q[0] == "plazo")
    return c.Mensaje(50000, 16, "Los libros no admiten terminar antes de hoy el plazo de la garantía de la " + operacion +
                                    " mientras sus aportes comprometen el facial de la cuenta " + lugar.cuenta + ", " +
                                    isin + ".");
  if (q[0] == "prenda")
    return c.Mensaje(50000, 16, "Los libros no admiten quitar ni reducir antes del plazo de la garantía de la " +
                                    operacion + " lo que sus aportes comprometen del facial de la cuenta " +
                                    lugar.cuenta + ", " + isin + ".");
  if (q[0] == "encabezado")
    return c.Mensaje(50000, 16, "Los libros no admiten quitar la operación de " + donde +
                                    " mientras tenga títulos, detalles o garantías.");
  c.Mensaje(50000, 16, "Los títulos de " + donde + " presentados en un traspaso directo quedan en la cuenta hasta "
                       "efectuarse o retirarse el traspaso.");
}

}  // namespace reglas_filas_locales_cpp

servidor::ReglaDatos ReglaFilasLocales() {
  return {"filas_locales", 4, servidor::DeValores(reglas_filas_locales_cpp::Vigias()), reglas_filas_locales_cpp::Quebrada,
          reglas_filas_locales_cpp::Rehuse, reglas_filas_locales_cpp::kSospechosas};
}

}  // namespace procedimientos
