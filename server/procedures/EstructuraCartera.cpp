// A past month reads its history tables (historico..CEMEyymm / CEMDyymm); the current month the
// holdings in custody today. Face values are summed as whole cents, so no sum passes through a
// binary floating number.
#include "server/procedures/EstructuraCartera.h"

#include <string>
#include <vector>

#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace estructura_cartera_cpp {

using servidor::ContextoProc;

// The value that num_cup and num_amo hold when a row is not a coupon or not an amortisation,
// already quoted for pasting into SQL.
const char* const kCeros = "'000000000000'";

// Serves queries that yield a single value; a result with no rows reads as an empty text.
std::string Primero(ContextoProc& c, const std::string& sql) {
  const auto r = c.Consulte(sql);
  return r.Filas() > 0 ? r.Valor(0, 0) : std::string();
}

// The holdings of the month as one derived table `h`; empty when the month has no tables.
std::string Origen(ContextoProc& c) {
  // The third argument, @p3, is the month as yyyymm. A null becomes an empty text, which matches
  // no month and so ends in an empty origin.
  const std::string corte = c.Arg(2).EsNulo() ? std::string() : c.Arg(2).Texto();
  // Both sources must expose the same column names under the alias h, because the joins, filters
  // and groupings of every breakdown are written against it.
  if (corte == Primero(c, "select convert(char(6), getdate(), 112)"))
    return "(select e.nem_dep, e.nem_suc, e.nem_emi, e.nem_ins, e.cod_mon, t.num_cup, t.num_amo, t.val_fa, "
           "t.cod_cta, t.cod_sub, t.nem_cus, t.sub_cus, 'DOREZ' nem_lug, datediff(day, getdate(), t.fec_ven) dia_ven "
           "from marbo..CEMAENCA e join marbo..CEMADETA t on t.num_ope = e.num_ope and t.fec_ope = e.fec_ope) h";
  // The month's digits name the history tables: anything else names none.
  if (corte.size() != 6 || !SoloDigitos(corte)) return std::string();
  // For 202403 this gives 2403, so the tables read are CEME2403 and CEMD2403.
  const std::string mes = corte.substr(2, 4);
  // Checked first because a select naming a table that does not exist would fail instead of
  // answering no rows. Only the CEME table is looked up; its CEMD pair is taken to exist with it.
  if (Primero(c, "select count(*) from historico..sysobjects where name = 'CEME" + mes + "'") == "0") return {};
  // The currency comes from the instrument here, and the days to maturity are the ones stored with
  // the month, where the live branch counts them from today.
  return "(select e.nem_dep, e.nem_suc, e.nem_emi, e.nem_ins, i.mon_ins cod_mon, t.num_cup, t.num_amo, t.val_fa, "
         "t.cod_cta, t.cod_sub, t.nem_cus, t.sub_cus, isnull(t.nem_lug, 'DOREZ') nem_lug, t.dia_ven "
         "from historico..CEME" + mes + " e join historico..CEMD" + mes +
         " t on t.num_ope = e.num_ope and t.fec_ope = e.fec_ope join marbo..CEINSTRU i on i.nem_ins = e.nem_ins) h";
}

// Counts, then face values in cents, of titles, coupons and amortisations.
std::string Sumas() {
  // The three conditions exclude one another, so a row is counted once: a row with a coupon number
  // is a coupon even if it also carries an amortisation number.
  const std::string titulo = std::string("h.num_cup = ") + kCeros + " and h.num_amo = " + kCeros;
  const std::string cupon = std::string("h.num_cup <> ") + kCeros;
  const std::string amortizacion = std::string("h.num_cup = ") + kCeros + " and h.num_amo <> " + kCeros;
  std::string s;
  // All three counts go before the three amounts; primerMonto relies on this order.
  for (const auto& clase : {titulo, cupon, amortizacion}) s += "sum(case when " + clase + " then 1 else 0 end), ";
  for (const auto& clase : {titulo, cupon, amortizacion})
    s += "sum(case when " + clase + " then convert(int, round(h.val_fa * 100, 0)) else 0 end), ";
  // The text ends in a comma and a space, which Responda cuts off.
  return s;
}

// One breakdown as pieces of SQL that Responda joins. `columnas` must end in a comma, `grupo` must
// cover each column it selects, and primerMonto is the number of those columns plus the three
// counts: four columns give 7.
struct Desglose {
  const char* nombre;
  const char* columnas;  // before the sums (after them in the detailed one: name and keys)
  const char* union_;    // further joins
  const char* filtro;    // over @p5, @p6
  const char* grupo;
  int primerMonto;       // column (from 0) of the first face value
};

// The day ranges include both ends, so 90 days falls in 31 to 90 and 91 in the next. Being an
// inner join, they leave out a holding whose days fall in no range.
const Desglose kDesgloses[] = {
    {"sp_CUST_estruct_cartera_todo",
     "h.nem_cus, h.sub_cus, h.cod_cta, h.cod_sub, h.nem_emi, h.nem_ins, r.des, r.has, ", " join (" 
     "select 0 des, 30 has union all select 31, 90 union all select 91, 180 union all select 181, 365 "
     "union all select 366, 9999) r on h.dia_ven between r.des and r.has", "",
     "h.nem_cus, h.sub_cus, h.cod_cta, h.cod_sub, h.nem_emi, h.nem_ins, r.des, r.has", 11},
    {"sp_CUST_estruct_cartera_custod", "h.nem_cus, h.sub_cus, d.nom_dep, isnull(u.des_cus, ''), ",
     " left join marbo..CECUSTOD u on u.nem_cus = h.nem_cus and u.sub_cus = h.sub_cus",
     " and (@p5 is null or h.nem_cus = @p5) and (@p6 is null or h.sub_cus = @p6)",
     "h.nem_cus, h.sub_cus, d.nom_dep, u.des_cus", 7},
    {"sp_CUST_estruct_cartera_cuenta", "h.cod_cta, h.cod_sub, d.nom_dep, isnull(a.des_cta, ''), ",
     " left join marbo..CECUENTA a on a.nem_dep = h.nem_dep and a.nem_suc = h.nem_suc and a.cod_cta = h.cod_cta"
     " and a.cod_sub = h.cod_sub",
     " and (@p5 is null or h.cod_cta = @p5) and (@p6 is null or h.cod_sub = @p6)",
     "h.cod_cta, h.cod_sub, d.nom_dep, a.des_cta", 7},
    {"sp_CUST_estruct_cartera_emisor", "h.nem_emi, isnull(m.nom_emi, ''), d.nom_dep, ",
     " left join marbo..CEMISORE m on m.nem_emi = h.nem_emi", " and (@p5 is null or h.nem_emi = @p5)",
     "h.nem_emi, m.nom_emi, d.nom_dep", 6},
    {"sp_CUST_estruct_cartera_dias", "r.des, r.has, d.nom_dep, ",
     " join (select 0 des, 30 has union all select 31, 90 union all select 91, 180 union all select 181, 365 "
     "union all select 366, 9999) r on h.dia_ven between r.des and r.has",
     " and (@p5 is null or h.dia_ven >= @p5) and (@p6 is null or h.dia_ven <= @p6)", "r.des, r.has, d.nom_dep", 6},
    {"sp_CUST_estruct_cartera_instru", "h.nem_ins, isnull(i.nom_ins, ''), d.nom_dep, ",
     " left join marbo..CEINSTRU i on i.nem_ins = h.nem_ins", " and (@p5 is null or h.nem_ins = @p5)",
     "h.nem_ins, i.nom_ins, d.nom_dep", 6},
    {"sp_CUST_estruct_cartera_lugar", "h.nem_lug, isnull(l.nom_lug, ''), d.nom_dep, ",
     " left join marbo..CELUCUST l on l.nem_lug = h.nem_lug", " and (@p5 is null or h.nem_lug = @p5)",
     "h.nem_lug, l.nom_lug, d.nom_dep", 6},
};

// Puts the decimal point into a whole number of cents by text alone: 123456 gives 1234.56, 5 is
// padded to 005 and gives 0.05, and an empty text gives 0.00.
std::string Centimos(const std::string& texto) {
  std::string digitos = texto.empty() ? "0" : texto;
  // The sign is set aside so that the padding zeros go after it: -5 becomes -0.05.
  const bool negativo = digitos.front() == '-';
  if (negativo) digitos.erase(0, 1);
  while (digitos.size() < 3) digitos.insert(0, "0");
  return (negativo ? "-" : "") + digitos.substr(0, digitos.size() - 2) + "." + digitos.substr(digitos.size() - 2);
}

// Builds the select of one breakdown, runs it and answers its rows with the amounts turned from
// cents to decimals.
void Responda(ContextoProc& c, const Desglose& d) {
  const std::string origen = Origen(c);
  // Only the detailed breakdown has its first amount at 11; its rows also carry the depositant's
  // name in the tail, since its leading columns lack it.
  const bool detallado = d.primerMonto == 11;
  const std::string cola = detallado ? "d.nom_dep, h.nem_dep, h.nem_suc" : "h.nem_dep, h.nem_suc";
  std::string sumas = Sumas();
  sumas.resize(sumas.size() - 2);
  // A null depositant or branch means all of them, while the currency has no such test. Grouping
  // and ordering start with depositant and branch, which keeps the rows of one depositant
  // together.
  const std::string sql =
      origen.empty() ? std::string()
                     : "select " + std::string(d.columnas) + sumas + ", " + cola + " from " + origen +
                           " join marbo..CEDEPOSI d on d.nem_dep = h.nem_dep and d.nem_suc = h.nem_suc" + d.union_ +
                           " where (@p1 is null or h.nem_dep = @p1) and (@p2 is null or h.nem_suc = @p2)"
                           " and h.cod_mon = @p4" + d.filtro + " group by h.nem_dep, h.nem_suc, d.nom_dep, " +
                           d.grupo + " order by h.nem_dep, h.nem_suc, " + d.grupo;
  std::vector<std::vector<std::string>> filas;
  // A month without tables still answers the full set of columns, with no rows.
  const auto r = sql.empty() ? ContextoProc::Consulta() : c.Consulte(sql);
  // Leading columns, six sums and the tail: 8 + 6 + 3 = 17, 4 + 6 + 2 = 12 and 3 + 6 + 2 = 11. A
  // breakdown of another shape needs its own case here.
  const int columnas = detallado ? 17 : (d.primerMonto == 7 ? 12 : 11);
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    std::vector<std::string> fila;
    for (int k = 0; k < columnas; ++k) {
      const std::string v = r.Valor(f, k);
      // Only the three amounts are in cents; with primerMonto 7 they are columns 7, 8 and 9, and
      // the counts before them pass unchanged.
      fila.push_back(k >= d.primerMonto && k < d.primerMonto + 3 ? Centimos(v) : v);
    }
    filas.push_back(std::move(fila));
  }
  std::vector<std::string> nombres;
  // The columns are named only by position, c1 onwards, so a caller has to read them in order.
  for (int k = 1; k <= columnas; ++k) nombres.push_back("c" + std::to_string(k));
  c.Devuelva(std::move(nombres), std::move(filas));
}

}  // namespace estructura_cartera_cpp

void RegistreEstructuraCartera() {
  // Each handler keeps a reference to its entry, which stays valid because the table has static
  // lifetime; a local copy of the entry would not.
  for (const auto& d : estructura_cartera_cpp::kDesgloses)
    servidor::RegistreProcedimiento("marbo", d.nombre, Opcionales({"@p1", "@p2", "@p3", "@p4", "@p5", "@p6"}),
                                    [&d](servidor::ContextoProc& c) { estructura_cartera_cpp::Responda(c, d); });
}

}  // namespace procedimientos
