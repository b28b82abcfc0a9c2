/*
 * Answers the custody queries on holdings, on the movements of the month and on the two
 * certificates. The handlers check their arguments or the holder, and then either refuse with a
 * numeric code or return one select; the long lists go through Pagina, which adds the row limit,
 * the starting key and the order. The certificates have no handler: their SQL is put together at
 * registration. The SQL pieces fit each other by alias: e is the operation (CEMAENCA), d its
 * holdings (CEMADETA) and h a movement record (CEHISENC).
 */
#include "server/procedures/ConsultasCustodiaLocal.h"

#include <string>

#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace consultas_custodia_local_cpp {

using servidor::ContextoProc;

// A refusal is a row of two columns, 1 and the code. Encabezado and Movimientos begin their good
// rows with 0, 0, so there the first two columns tell both cases apart.
void Rechace(ContextoProc& c, int codigo) { c.Devuelva({"estado", "codigo"}, {{"1", std::to_string(codigo)}}); }

// Gives the first value as text, or an empty text when there are no rows. The callers pass counts
// and compare with "0".
std::string Primero(ContextoProc& c, const std::string& sql) {
  const auto r = c.Consulte(sql);
  return r.Filas() > 0 ? r.Valor(0, 0) : std::string();
}

// The holder's check: 100 not in custody (another participant's is none), 104 another branch's
// or, for the depository and the regulator, another depositant's.
int Titular(ContextoProc& c) {
  // Must come before the queries, which read @_lee: when it is null they accept an operation of
  // any depositant, otherwise only of that one.
  FijeLecturaPropia(c);
  const char* const operacion =
      "from CEMAENCA e where e.num_ope = @num_ope and e.fec_ope = convert(datetime, @fec_ope) and "
      "(@_lee is null or e.nem_dep = @_lee)";
  // This goes first, so a reader limited to its own operations gets the same 100 for another's
  // operation as for one that does not exist.
  if (Primero(c, std::string("select count(*) ") + operacion) == "0") return 100;
  // Needs @_dep and @_suc, which the caller copies from its own arguments because the procedures
  // name them differently.
  if (Primero(c, std::string("select count(*) ") + operacion + " and e.nem_dep = " + "@_dep and e.nem_suc = @_suc") ==
      "0")
    return 104;
  return 0;
}

// 24 columns; the amount counts title rows only for instruments of titles (ind_tit 'T'). Column
// 20: 1 no exchange rate for the issue date, 2 none for today.
const char* const kEncabezado =
    "select 0, 0, '', e.nem_emi, e.nem_ins, isnull(e.nem_ava, ''), isnull(e.tas_fac, 0), isnull(e.precio, 0), "
    "isnull(e.perio, 0), isnull(e.ind_fluc, ''), isnull(e.ind_amo, ''), isnull(e.por_pre, 0), "
    "isnull(convert(char(8), e.fec_int, 112), ''), isnull(e.can_amo, 0), isnull(convert(char(8), e.fec_pri, 112), ''), "
    "e.cod_mon, e.man_val, isnull(i.for_puja, ''), 0, "
    "case when e.man_val <> 'S' then 0 "
    "when not exists (select 1 from bursatil..GETIPCAM t where t.cod_mone = e.cod_mon and "
    "t.fecha = isnull(e.fec_emi, e.fec_ope)) then 1 "
    "when not exists (select 1 from bursatil..GETIPCAM t where t.cod_mone = e.cod_mon and "
    "t.fecha = convert(datetime, convert(char(8), getdate(), 112))) then 2 else 0 end, "
    "isnull(convert(char(8), e.fec_emi, 112), ''), '', '', "
    "(select isnull(round(sum(d.val_fa), 2), 0) from CEMADETA d where d.num_ope = e.num_ope and "
    "d.fec_ope = e.fec_ope and (i.ind_tit = 'C' or (d.num_cup = '000000000000' and d.num_amo = '000000000000'))) "
    "from CEMAENCA e left join CEINSTRU i on i.nem_ins = e.nem_ins where e.num_ope = @num_ope and "
    "e.fec_ope = convert(datetime, @fec_ope)";

void Encabezado(ContextoProc& c) {
  // Titular reads the holder from these two variables, so they are set before the call.
  c.FijeVariable("@_dep", c.Arg("@depositante"));
  c.FijeVariable("@_suc", c.Arg("@sucursal"));
  if (const int codigo = Titular(c)) return Rechace(c, codigo);
  // The amount depends on the instrument: with ind_tit 'C' all rows are added, otherwise only
  // those whose coupon and amortisation numbers are all zeros. A title of 1000.00 with two coupon
  // rows of 50.00 gives 1100.00 in the first case and 1000.00 in the second. An operation without
  // an issue date looks for its exchange rate on the operation date.
  c.DevuelvaConsulta(kEncabezado);
}

// "top N" and the page condition on a key expression.
std::string Pagina(ContextoProc& c, const std::string& columnas, const std::string& desde, const std::string& llave) {
  // A missing limit, zero or a negative one all become 1001, so the "top" is never left without a
  // usable number.
  const long long maximo = c.Arg("@maxregistros").Entero(1001);
  // The text in desde must already have its "where", as the page condition is added with "and". A
  // null @condicion gives the first page. Direction 2 goes on strictly after the given key, for
  // the page that follows the last row received, and any other starts at the key itself. The key
  // expression should differ from row to row: of several rows sharing the last key, those not yet
  // sent would be skipped by the strict comparison.
  return "select top " + std::to_string(maximo > 0 ? maximo : 1001) + " " + columnas + " " + desde +
         " and (@condicion is null or (@direccion = 2 and " + llave + " > @condicion) or (@direccion <> 2 and " +
         llave + " >= @condicion)) order by " + llave;
}

// Padded to three digits so that the order as text is the numeric one: 9 and 10 become "009" and
// "010", while unpadded "10" would come before "9". Pagina compares and sorts by it within a
// longer key.
const char* const kConse = "right('000' + convert(varchar(3), d.conse), 3)";

// 19 columns of an operation's holdings, in title, conse, coupon, amortisation order.
void DatosOperacion(ContextoProc& c) {
  // The holder comes here as @nem_dep and @nem_suc, and is passed to Titular under the names it
  // reads.
  c.FijeVariable("@_dep", c.Arg("@nem_dep"));
  c.FijeVariable("@_suc", c.Arg("@nem_suc"));
  if (const int codigo = Titular(c)) return Rechace(c, codigo);
  const std::string conse = kConse;
  // The operation is fixed by the where, so the key needs just title, conse, coupon and
  // amortisation. The custody is a left join: a holding whose custody is not in CECUSTOD is still
  // listed, with 'N' in both pledge columns.
  c.DevuelvaConsulta(Pagina(
      c,
      "d.num_tit, d.num_cup, d.num_amo, " + conse +
          ", d.val_fa, d.val_fa, convert(char(10), d.fec_ven, 103), d.cod_cta, d.cod_sub, isnull(d.nem_cus, ''), "
          "isnull(d.sub_cus, ''), '', isnull(u.pig_bol, 'N'), isnull(u.pig_dep, 'N'), 0, isnull(u.ope_sal, ''), "
          "convert(char(10), d.fec_inc, 103), '', isnull(e.num_isi, '')",
      "from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope left join CECUSTOD u on "
      "u.nem_cus = d.nem_cus and u.sub_cus = d.sub_cus where d.num_ope = @num_ope and "
      "d.fec_ope = convert(datetime, @fec_ope)",
      "d.num_tit + " + conse + " + d.num_cup + d.num_amo"));
}

// Treats a text of zeros or blanks, or an empty one, as a number not given, so "000000000000" and
// "" are alike.
bool Cero(ContextoProc& c, const char* parametro) {
  const std::string t = c.Arg(parametro).Texto();
  return t.find_first_not_of("0 ") == std::string::npos;
}

// 18 columns of the holdings of a title, coupon or amortisation, within a depositant and branch
// when given; a participant (no @central) only within its own.
void ConsultaTitulo(ContextoProc& c) {
  // At least one of the three numbers is needed, and a coupon or an amortisation may be asked for
  // without its title.
  if (Cero(c, "@num_tit") && Cero(c, "@num_amo") && Cero(c, "@num_cup")) return Rechace(c, 102);
  // A coupon and an amortisation together are refused, since the request is for one or the other.
  if (!Cero(c, "@num_amo") && !Cero(c, "@num_cup")) return Rechace(c, 103);
  const std::string conse = kConse;
  // A missing or zero title matches any title, but a missing coupon or amortisation is taken as
  // zeros and must match exactly: asking for a title alone brings its own rows and not those of
  // its coupons. With neither @central nor @nem_dep the last condition is false and the list comes
  // back empty. The key begins with the operation and its date because the same title number can
  // appear in several operations.
  c.DevuelvaConsulta(Pagina(
      c,
      "d.num_ope, convert(char(10), d.fec_ope, 103), d.num_tit, d.num_cup, d.num_amo, " + conse +
          ", d.val_fa, convert(char(10), d.fec_ven, 103), d.cod_cta, d.cod_sub, isnull(d.nem_cus, ''), "
          "isnull(d.sub_cus, ''), e.nem_dep, e.nem_suc, e.nem_emi, e.nem_ins, convert(char(10), d.fec_inc, 103), "
          "isnull(e.num_isi, '')",
      "from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where "
      "(@num_tit is null or convert(numeric(12,0), @num_tit) = 0 or d.num_tit = @num_tit) and "
      "d.num_amo = isnull(@num_amo, '000000000000') and d.num_cup = isnull(@num_cup, '000000000000') and "
      "(@nem_dep is null or e.nem_dep = @nem_dep) and (@nem_suc is null or e.nem_suc = @nem_suc) and "
      "(@central is not null or @nem_dep is not null)",
      "d.num_ope + convert(char(8), d.fec_ope, 112) + d.num_tit + d.num_cup + d.num_amo + " + conse));
}

// ---- Movements of this month (CEHISENC) ----------------------------------------------------

const char* const kConMov = "right('0000000000' + convert(varchar(10), h.con_mov), 10)";

// A column of the movement's after-record ('P'), or the movement's own when it has none.
std::string Despues(const std::string& columna) {
  // The min reduces the after-records, which may be one per holding, to a single value. The text
  // refers to h, so it fits only a query with that alias; in Movimientos, which groups its rows,
  // the column must also be in the group by because of the fallback.
  return "isnull((select min(p." + columna + ") from CEHISENC p where p.con_mov = h.con_mov and p.fec_mov = "
         "h.fec_mov and p.tip_mov = h.tip_mov and p.ind_esp = 'P'), h." + columna + ")";
}

// One row per movement of the operation held by the depositant and branch (before-records);
// 100 no movement this month (another participant's is none), 101 another depositant's (for the
// depository and the regulator), 102 another branch's.
void Movimientos(ContextoProc& c) {
  // Sets up the reading limit that the first count below applies through @_lee.
  FijeLecturaPropia(c);
  const char* const antes =
      "from CEHISENC h where h.num_ope = @num_ope and h.ind_esp = 'A' and (@_lee is null or h.nem_dep = @_lee)";
  // Each count adds one condition to the previous one, so the code tells the first that failed:
  // the operation, the depositant or the branch. Testing them in another order would change the
  // code the caller receives.
  if (Primero(c, std::string("select count(*) ") + antes) == "0") return Rechace(c, 100);
  if (Primero(c, std::string("select count(*) ") + antes + " and h.nem_dep = @depositante") == "0")
    return Rechace(c, 101);
  if (Primero(c, std::string("select count(*) ") + antes + " and h.nem_dep = @depositante and h.nem_suc = @sucursal") ==
      "0")
    return Rechace(c, 102);
  // CEHISENC has one row per holding, and the group by reduces them to one per movement: a
  // movement of three titles gives one row. Columns selected outside an aggregate have to be
  // listed there too. The holder before the movement comes from h and the one after it from
  // Despues, so a transfer shows both.
  c.DevuelvaConsulta(
      std::string("select 0, 0, ") + kConMov +
      ", convert(char(10), h.fec_mov, 103), h.tip_mov, h.ind_esp, convert(char(10), h.fec_ope, 103), h.nem_dep, "
      "h.nem_suc, isnull(e.nem_emi, ''), isnull(e.nem_ins, ''), isnull(e.tas_fac, 0), isnull(e.nem_ava, ''), "
      "isnull(e.precio, 0), isnull(e.perio, 0), " + Despues("num_ope") + ", convert(char(10), " + Despues("fec_ope") +
      ", 103), " + Despues("nem_dep") + ", " + Despues("nem_suc") +
      " from CEHISENC h left join CEMAENCA e on e.num_ope = h.num_ope and e.fec_ope = h.fec_ope where "
      "h.num_ope = @num_ope and h.ind_esp = 'A' and h.nem_dep = @depositante and h.nem_suc = @sucursal group by "
      "h.con_mov, h.fec_mov, h.tip_mov, h.ind_esp, h.num_ope, h.fec_ope, h.nem_dep, h.nem_suc, e.nem_emi, e.nem_ins, "
      "e.tas_fac, e.nem_ava, e.precio, e.perio order by h.con_mov");
}

// The holdings a movement record moved: CEHISENC keeps one row per holding; its maturity,
// inclusion date and ISIN are the holding's and the operation's.
const char* const kTitulosMovidos =
    "from CEHISENC h left join CEMADETA d on d.num_ope = h.num_ope and d.fec_ope = h.fec_ope and "
    "d.num_tit = h.num_tit and d.conse = h.conse and d.num_cup = h.num_cup and d.num_amo = h.num_amo "
    "left join CEMAENCA e on e.num_ope = h.num_ope and e.fec_ope = h.fec_ope where h.num_tit <> '000000000000'";

// The same padding as kConse, but on the movement's own conse. The holding is a left join here,
// and a null from d would make the whole key null and drop the row from the pages after the first.
const char* const kConseMovido = "right('000' + convert(varchar(3), h.conse), 3)";

// The movement is identified by number, date, type and record side together with its operation and
// holder. There is no refusal code: if something does not match, the list is empty.
void DetalleMovimiento(ContextoProc& c) {
  const std::string conse = kConseMovido, conMov = kConMov;
  // Dates are compared as eight digits, year first, so a time of day stored in the column does not
  // prevent the match. The front parts of the key are the same for all rows of one movement, and
  // the order really comes from title, amortisation, coupon and conse.
  c.DevuelvaConsulta(Pagina(
      c,
      "h.num_tit, h.num_amo, h.num_cup, " + conse +
          ", isnull(convert(char(10), d.fec_ven, 103), ''), h.val_fa, isnull(h.nem_cus, ''), isnull(h.sub_cus, ''), "
          "isnull(h.cod_cta, ''), isnull(h.cod_sub, ''), isnull(convert(char(10), d.fec_inc, 103), ''), "
          "isnull(h.usuario, ''), isnull(e.num_isi, '')",
      std::string(kTitulosMovidos) +
          " and h.con_mov = convert(int, @con_mov) and convert(char(8), h.fec_mov, 112) = @fec_mov and "
          "h.tip_mov = @tip_mov and h.ind_esp = @ind_esp and h.num_ope = @num_ope and "
          "convert(char(8), h.fec_ope, 112) = @fec_ope and h.nem_dep = @nem_dep and h.nem_suc = @nem_suc",
      conMov + " + convert(char(8), h.fec_mov, 112) + h.tip_mov + h.ind_esp + h.num_tit + h.num_amo + h.num_cup + " +
          conse));
}

// The movements of a title, coupon or amortisation this month; 102 no title, 103 coupon and
// amortisation both given.
void MovimientosTitulo(ContextoProc& c) {
  // Unlike ConsultaTitulo, the title is required here: a coupon or an amortisation alone is
  // refused with 102.
  if (Cero(c, "@num_tit")) return Rechace(c, 102);
  if (!Cero(c, "@num_amo") && !Cero(c, "@num_cup")) return Rechace(c, 103);
  const std::string conse = kConseMovido, conMov = kConMov;
  // Both the before and the after records are listed, told apart by ind_esp, so that one is in the
  // key. Coupon and amortisation follow the rule of ConsultaTitulo, with a missing one taken as
  // zeros, and so does the need for @central or a depositant.
  c.DevuelvaConsulta(Pagina(
      c,
      "0, " + conMov + ", convert(char(10), h.fec_mov, 103), h.tip_mov, h.ind_esp, h.num_ope, "
          "convert(char(10), h.fec_ope, 103), h.num_tit, h.num_amo, h.num_cup, " + conse +
          ", isnull(convert(char(10), d.fec_ven, 103), ''), h.val_fa, isnull(h.nem_cus, ''), isnull(h.sub_cus, ''), "
          "isnull(h.cod_cta, ''), isnull(h.cod_sub, ''), isnull(convert(char(10), d.fec_inc, 103), ''), "
          "isnull(h.usuario, ''), isnull(e.num_isi, ''), h.nem_dep",
      std::string(kTitulosMovidos) +
          " and h.num_tit = @num_tit and h.num_amo = isnull(@num_amo, '000000000000') and "
          "h.num_cup = isnull(@num_cup, '000000000000') and (@nem_dep is null or h.nem_dep = @nem_dep) and "
          "(@nem_suc is null or h.nem_suc = @nem_suc) and (@central is not null or @nem_dep is not null)",
      conMov + " + convert(char(8), h.fec_mov, 112) + h.tip_mov + h.ind_esp + h.num_ope + "
               "convert(char(8), h.fec_ope, 112) + h.num_tit + h.num_amo + h.num_cup + " + conse));
}


// ---- Custody certificates ------------------------------------------------------------------

// Columns 1-13 of both certificates: the holding, where it is held, the issue and its rate (a
// price operation has none).
const char* const kColumnasCertificado =
    "select d.num_ope, d.num_tit, d.num_amo, d.num_cup, isnull(convert(char(10), d.fec_ven, 103), ''), d.val_fa, "
    "isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), d.cod_cta, d.cod_sub, isnull(e.nem_emi, ''), isnull(e.nem_ins, ''), "
    "case when e.ind_tas = 1 then isnull(e.tas_fac, 0) else 0 end, ";

// The account is a left join so that a holding without an entry in CECUENTA still appears, with a
// blank description. The piece ends before any "where" because CertificadoOperacion adds two more
// joins after it.
const char* const kTenencias =
    "from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope left join CECUENTA c on "
    "c.nem_dep = e.nem_dep and c.nem_suc = e.nem_suc and c.cod_cta = d.cod_cta and c.cod_sub = d.cod_sub ";

// The account description in two parts of 30.
const char* const kDescripcion = "isnull(substring(c.des_cta, 1, 30), ''), isnull(substring(c.des_cta, 31, 30), ''), ";

// Goes last in a select that already has its "where", as it begins with "and" and ends with the
// order. A null account or subaccount means any. The order keeps the holdings of one custody and
// account together.
const char* const kCuentaYOrden =
    "and (@cod_cta is null or d.cod_cta = @cod_cta) and (@cod_sub is null or d.cod_sub = @cod_sub) "
    "order by isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), d.cod_cta, d.cod_sub, d.num_ope, d.num_tit, d.conse, "
    "d.num_cup, d.num_amo";

// The holdings of a depositant and branch in one currency that had entered custody by the date;
// a holding is a title of an issue (an operation kept only for its moves names none).
std::string Macrocertificado() {
  // A holding with no inclusion date of its own counts from the operation date. A null custody or
  // subcustody takes in all of them, while the depositant, the branch and the currency have to
  // match.
  return std::string(kColumnasCertificado) + kDescripcion + "isnull(e.por_pre, 0) " + kTenencias +
         "where e.nem_ins is not null and e.nem_dep = @nem_dep and e.nem_suc = @nem_suc and e.cod_mon = @cod_mon and "
         "(@nem_cus is null or d.nem_cus = @nem_cus) and (@sub_cus is null or d.sub_cus = @sub_cus) and "
         "convert(char(8), isnull(d.fec_inc, e.fec_ope), 112) <= @fecha " + kCuentaYOrden;
}

// The issue date: the operation's, else its ISIN's issue.
const char* const kEmision =
    "isnull(e.fec_emi, (select min(m.fec_emi) from CEMISION m where m.num_isi = e.num_isi))";

// The selling rate of the operation's currency on a day.
std::string Cambio(const std::string& fecha) {
  // Takes an SQL expression for the day, not a value. The min makes it a single value even with
  // several rates on one day, and it is null when there is none, which CertificadoOperacion tests
  // for. It depends on the alias e for the currency.
  return "(select min(t.venta) from bursatil..GETIPCAM t where t.cod_mone = e.cod_mon and t.fecha = " + fecha + ")";
}

// One operation at one of its dates; a null depositant (the exchange) any holder. Column 17 is
// the face value carried from the exchange rate to today's; 18 as the operation query.
std::string CertificadoOperacion() {
  // For the exchange rate an operation with no issue date falls back on its operation date; the
  // issue date column below uses kEmision without that fallback and so stays blank.
  const std::string emision = std::string("isnull(") + kEmision + ", e.fec_ope)";
  // The time of day is cut off because Cambio looks for the rate by equality with the day.
  const std::string hoy = "convert(datetime, convert(char(8), getdate(), 112))";
  // With a face value of 1000.00 and rates of 500 at issue and 550 today, column 17 is 1000 * 550
  // / 500 = 1100.00. If either rate is missing the product is null and becomes 0, and column 18
  // tells why: 1 for the issue, 2 for today, with the issue tested first. When man_val is not 'S'
  // both are 0. A null @nem_dep also lifts the condition on the branch.
  return std::string(kColumnasCertificado) +
         "isnull(r.num_ope_pla, ''), isnull(convert(char(10), r.fec_pla, 103), ''), e.man_val, "
         "convert(numeric(18,2), case when e.man_val = 'S' then isnull(round(d.val_fa * " + Cambio(hoy) +
         " / " + Cambio(emision) + ", 2), 0) else 0 end), "
         "case when e.man_val <> 'S' then 0 when " + Cambio(emision) + " is null then 1 when " + Cambio(hoy) +
         " is null then 2 else 0 end, "
         "isnull(convert(char(8), " + kEmision + ", 112), ''), " + kDescripcion +
         "isnull(p.nom_dep, ''), '', isnull(e.por_pre, 0) " + kTenencias +
         "left join CEOPERECO r on r.num_ope = e.num_ope and r.fec_ope = e.fec_ope left join CEDEPOSI p on "
         "p.nem_dep = e.nem_dep and p.nem_suc = e.nem_suc where d.num_ope = @num_ope and "
         "convert(char(8), d.fec_ope, 112) = @fec_ope and (@nem_dep is null or (e.nem_dep = @nem_dep and "
         "e.nem_suc = @nem_suc)) " + kCuentaYOrden;
}

}  // namespace consultas_custodia_local_cpp

// All parameters are registered as optional, so an argument left out reaches the handlers and the
// SQL, whose null tests decide what its absence means.
void RegistreConsultasCustodiaLocal() {
  servidor::RegistreProcedimiento(
      "marbo", "sp_CUST_consulta_operacion",
      Opcionales({"@usuario", "@num_ope", "@fec_ope", "@central", "@depositante", "@sucursal"}),
      consultas_custodia_local_cpp::Encabezado);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_datos_de_la_operacion",
                                  Opcionales({"@forma", "@usuario", "@central", "@num_ope", "@fec_ope", "@nem_dep",
                                              "@nem_suc", "@condicion", "@direccion", "@maxregistros"}),
                                  consultas_custodia_local_cpp::DatosOperacion);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_consulta_maeshistorico",
                                  Opcionales({"@forma", "@usuario", "@central", "@num_tit", "@num_amo", "@num_cup",
                                              "@nem_dep", "@nem_suc", "@condicion", "@direccion", "@maxregistros"}),
                                  consultas_custodia_local_cpp::ConsultaTitulo);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_movimiento_operacion",
                                  Opcionales({"@usuario", "@num_ope", "@depositante", "@sucursal"}),
                                  consultas_custodia_local_cpp::Movimientos);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_detalle_operacion",
                                  Opcionales({"@forma", "@usuario", "@central", "@con_mov", "@fec_mov", "@tip_mov",
                                              "@ind_esp", "@num_ope", "@fec_ope", "@nem_dep", "@nem_suc",
                                              "@condicion", "@direccion", "@maxregistros"}),
                                  consultas_custodia_local_cpp::DetalleMovimiento);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_consulta_detalle",
                                  Opcionales({"@forma", "@usuario", "@central", "@num_tit", "@num_amo", "@num_cup",
                                              "@nem_dep", "@nem_suc", "@condicion", "@direccion", "@maxregistros"}),
                                  consultas_custodia_local_cpp::MovimientosTitulo);
  // These two register a finished SQL text instead of a function. The text is built once, here,
  // but getdate() is part of it and is evaluated by the server on each call, so the rates of today
  // stay current.
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_maccertif_custod",
                                     Opcionales({"@nem_dep", "@nem_suc", "@nem_cus", "@sub_cus", "@cod_cta", "@cod_sub",
                                                 "@cod_mon", "@fecha", "@usuario"}),
                                     consultas_custodia_local_cpp::Macrocertificado());
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_certificados",
                                     Opcionales({"@nem_dep", "@nem_suc", "@num_ope", "@fec_ope", "@cod_cta", "@cod_sub",
                                                 "@usuario"}),
                                     consultas_custodia_local_cpp::CertificadoOperacion());
}

}  // namespace procedimientos
