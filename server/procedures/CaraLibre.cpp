// See CaraLibre.h. Every table is named with its database: the callers live in marbo, custodia
// and bursatil.
#include "server/procedures/CaraLibre.h"

#include "server/dialect/Lexico.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {

const char* const kTituloLibre =
    "d.num_cup = '000000000000' and d.num_amo = '000000000000' and d.ind_blo = 'N' and d.ind_gar = 'N' "
    "and d.usu_sal is null and not exists (select 1 from marbo..CECUSTOD u where u.nem_cus = d.nem_cus "
    "and u.sub_cus = d.sub_cus and (u.pig_bol = 'S' or u.pig_dep = 'S'))";

namespace cara_libre_cpp {

// The free title rows with their operation and account. The operations come first (a cross join
// keeps its order in SQLite): the account's ISIN picks them, and their holdings are read by the
// operation's index, where the planner, knowing no row counts, would pass over every holding.
std::string DeTenenciasLibres() {
  return std::string("from marbo..CEMAENCA e cross join marbo..CEMADETA d cross join marbo..CECUENTA k where e.num_ope = d.num_ope "
                     "and e.fec_ope = d.fec_ope and k.nem_dep = e.nem_dep and k.nem_suc = e.nem_suc "
                     "and k.cod_cta = d.cod_cta and k.cod_sub = d.cod_sub and ") +
         kTituloLibre;
}

// The same of one account (`cuenta`, an SQL expression): its rows come before the titles, so that
// of each operation's titles only those of its subaccounts are asked whether they are free.
std::string DeTenenciasLibresDe(const std::string& cuenta) {
  return "from marbo..CEMAENCA e cross join marbo..CECUENTA k cross join marbo..CEMADETA d where k.nem_dep = "
         "e.nem_dep and k.nem_suc = e.nem_suc and k.cuenta = " + cuenta + " and d.num_ope = e.num_ope and d.fec_ope = "
         "e.fec_ope and d.cod_cta = k.cod_cta and d.cod_sub = k.cod_sub and " + kTituloLibre;
}

// The title rows of the account in the ISIN that direct transfers presented and not yet carried
// out ('300') take: pledged until carried out or withdrawn.
std::string SqlPresentado(const std::string& dep, const std::string& cuenta, const std::string& isin) {
  return "(select isnull(sum(r.monto), 0) from marbo..CETRADIR t, marbo..CETRADET r, marbo..CEMADETA d, "
         "marbo..CEMAENCA e, marbo..CECUENTA k where t.cod_est = '300' and r.num_ope = t.num_ope and r.fec_ope = "
         "t.fec_ope and r.nue_ope = t.nue_ope and r.num_cup = '000000000000' and r.num_amo = '000000000000' and d.num_ope = r.num_ope and "
         "d.fec_ope = r.fec_ope and d.num_tit = r.num_tit and d.conse = r.conse and d.num_cup = r.num_cup and "
         "d.num_amo = r.num_amo and e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and k.nem_dep = e.nem_dep and "
         "k.nem_suc = e.nem_suc and k.cod_cta = d.cod_cta and k.cod_sub = d.cod_sub and upper(e.nem_dep) = upper(" + dep + ")" +
         " and k.cuenta = " + cuenta + " and upper(e.num_isi) = upper(" + isin + "))";
}

// What is pledged from an account, over three SQL literals: depositant, long account, ISIN.
std::string SqlComprometido(const std::string& dep, const std::string& cuenta, const std::string& isin) {
  const std::string entrada = "upper(r.nem_dep) = upper(" + dep + ") and r.cuenta = " + cuenta +
                              " and upper(r.isin) = upper(" + isin + ")" +
                              " and r.EsEfectivo = 0";
  return "((select isnull(sum(r.MontoTraspasado - r.MontoDevuelto - r.MontoLiquidado - r.MontoVencido), 0) "
         "from custodia..REPORTOSCUENTA r where " + entrada + ") + (select isnull(sum(x.MontoPendiente), 0) "
         "from custodia..DETREPORTOSCUENTA x, custodia..REPORTOSCUENTA r where x.IdReporto = r.IdReporto "
         "and x.Estado = 'INCL' and " + entrada + ") + (select isnull(sum(t.facial), 0) from bursatil..TRASAPOR t "
         "where upper(t.nem_dep) = upper(" + dep + ") and t.cuenta = " + cuenta + " and upper(t.num_isi) = upper(" + isin + ")" +
         " and exists (select 1 from bursatil..MSGAROPE g where g.num_ope = t.num_ope and g.cons = 1 "
         "and g.fec_pla >= convert(datetime, convert(char(8), getdate(), 112)))) + " + SqlPresentado(dep, cuenta, isin) +
         ")";
}

// A value of a key bound to the variable `nombre` (answered), never written into the text: the
// figure's text is the same for every key, translated and prepared once a connection.
std::string Vincule(servidor::ContextoProc& c, const std::string& nombre, const std::string& valor) {
  c.FijeVariable(nombre, servidor::Valor::DeTexto(valor));
  return nombre;
}

// Over the stored tables (SQLite), for the keys' sets: a code as the figure compares it, trailing
// blanks aside (so SQLite's own equality serves), in capitals where the figure takes them so.
std::string Codigo(const std::string& v, bool mayusculas) {
  return "rtrim(" + (mayusculas ? "tsql_upper(" + v + ")" : v) + ", ' ')";
}
std::string Donde(const std::string& dep, const std::string& cuenta, const std::string& isin) {
  return Codigo(dep, true) + " dep, " + Codigo(cuenta, false) + " cuenta, " + Codigo(isin, true) + " isin";
}
std::string Real(const std::string& v) { return "cast(" + v + " as real)"; }

// What is pledged from each account and ISIN, as reals, never less than the figure takes: a
// guarantee's contributions whatever its term (each at least zero).
std::string ComprometidoDeTodas() {
  const std::string reporto = Donde("r.nem_dep", "r.cuenta", "r.isin");
  return "select dep, cuenta, isin, total(m) m from (select " + reporto + ", " + Real("r.MontoTraspasado") + " - " +
         Real("r.MontoDevuelto") + " - " + Real("r.MontoLiquidado") + " - " + Real("r.MontoVencido") +
         " m from custodia.REPORTOSCUENTA r where r.EsEfectivo = 0 union all select " + reporto + ", " +
         Real("x.MontoPendiente") + " from custodia.DETREPORTOSCUENTA x, custodia.REPORTOSCUENTA r where x.IdReporto = "
         "r.IdReporto and x.Estado = 'INCL' and r.EsEfectivo = 0 union all select " +
         Donde("t.nem_dep", "t.cuenta", "t.num_isi") + ", max(" + Real("t.facial") + ", 0) from bursatil.TRASAPOR t "
         "where exists (select 1 from bursatil.MSGAROPE g where g.num_ope = t.num_ope and g.cons = 1) union all select " +
         Donde("e.nem_dep", "k.cuenta", "e.num_isi") + ", " + Real("r.monto") + " from marbo.CETRADIR t, "
         "marbo.CETRADET r, marbo.CEMADETA d, marbo.CEMAENCA e, marbo.CECUENTA k where t.cod_est = '300' and r.num_ope = "
         "t.num_ope and r.fec_ope = t.fec_ope and r.nue_ope = t.nue_ope and r.num_cup = '000000000000' and r.num_amo = "
         "'000000000000' and d.num_ope = r.num_ope and d.fec_ope = r.fec_ope and d.num_tit = r.num_tit and d.conse = "
         "r.conse and d.num_cup = r.num_cup and d.num_amo = r.num_amo and e.num_ope = d.num_ope and e.fec_ope = "
         "d.fec_ope and k.nem_dep = e.nem_dep and k.nem_suc = e.nem_suc and k.cod_cta = d.cod_cta and k.cod_sub = "
         "d.cod_sub) group by dep, cuenta, isin";
}

}  // namespace cara_libre_cpp

std::string SqlCaraLibre(const std::string& dep, const std::string& cuenta, const std::string& isin) {
  using cara_libre_cpp::DeTenenciasLibresDe;
  using cara_libre_cpp::SqlComprometido;
  return "((select isnull(sum(d.val_fa), 0) " + DeTenenciasLibresDe(cuenta) + " and upper(e.nem_dep) = upper(" + dep +
         ") and upper(e.num_isi) = upper(" + isin + ")) - " + SqlComprometido(dep, cuenta, isin) + ")";
}

const std::string& SqlCaraLibreSospechosas() {
  using namespace cara_libre_cpp;
  static const std::string sql =
      "with x as materialized (select k1, k2, k3, k4, " + Donde("k1", "k2", "k3") + " from {llaves}), t as materialized "
      "(select " + Donde("e.nem_dep", "k.cuenta", "e.num_isi") + ", total(" + Real("d.val_fa") + ") cara " +
      servidor::dialecto::Reemplace(DeTenenciasLibres(), "..", ".") + " group by dep, cuenta, isin), c as materialized (" +
      ComprometidoDeTodas() + "), s as materialized (select x.k1, x.k2, x.k3, x.k4, ifnull(t.cara, 0) cara, "
      "ifnull(c.m, 0) m from x left join t on t.dep = x.dep and t.cuenta = x.cuenta and t.isin = x.isin left join c on "
      "c.dep = x.dep and c.cuenta = x.cuenta and c.isin = x.isin) select k1, k2, k3, k4 from s where cara - m < "
      "0.01 + 1e-9 * (abs(cara) + abs(m))";
  return sql;
}

NumeroExacto CaraLibre(servidor::ContextoProc& c, const std::string& dep, const std::string& cuenta,
                        const std::string& isin) {
  using cara_libre_cpp::Vincule;
  static const std::string sql = "select " + SqlCaraLibre("@cara_dep", "@cara_cuenta", "@cara_isin");
  Vincule(c, "@cara_dep", dep), Vincule(c, "@cara_cuenta", cuenta), Vincule(c, "@cara_isin", isin);
  return NumeroExacto::Lea(PrimerValor(c, sql)).value_or(NumeroExacto());
}

bool EnCustodiaLocal(servidor::ContextoProc& c, const std::string& isin) {
  return c.Consulte("select top 1 1 from marbo..CEMAENCA where upper(num_isi) = upper(" +
                    cara_libre_cpp::Vincule(c, "@cara_isin", isin) + ")").Filas() > 0;
}

void RehuseSalida(servidor::ContextoProc& c, const std::string& cuenta, const std::string& isin,
                  const NumeroExacto& libre) {
  c.Mensaje(50000, 16, "El facial del Isin " + SinBlancos(isin) + " en la cuenta " + SinBlancos(cuenta) +
                           " respalda reportos en cuenta o garantías: solo " +
                           (libre.Negativo() ? NumeroExacto() : libre).Texto(2) + " está libre para salir de la cuenta.");
}

}  // namespace procedimientos
