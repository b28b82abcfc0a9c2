/*
 * These procedures carry a purchase from proposed lines to a stored distribution. AltaDenominacion
 * gathers lines in INT_DENOMINACIONES_TMP under a key, PreProcesaVentas matches them with the sale
 * offers and keeps the relations in INT_OFERTA_VENTA_TMP, and ActualiceDenominaciones moves both
 * into the lasting tables and empties them. TerceroRechaza works on the stored distribution and
 * needs no key. The steps share no C++ state: what joins them is the key, together with the
 * TrabajoPropio() condition on the queries that look a key up.
 */
#include "server/procedures/ConfirmacionCompras.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/MontosPositivos.h"

namespace procedimientos {
namespace confirmacion_compras_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;
using servidor::Valor;

// Strips blanks from both ends, so that a padded column value compares equal to a literal such as
// "P" or "AES".
std::string Recorte(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// Amounts in cents: they never pass through floating point.
long long Centavos(const std::string& texto) {
  // Reads digit by digit and skips whatever is neither a digit nor the point: "12.5" gives 1250,
  // "1,000.50" gives 100050 and an empty text gives 0.
  const std::string t = Recorte(texto);
  // The sign is taken from the text because the whole part of "-0.05" is 0 and could not carry it.
  const bool negativo = !t.empty() && t[0] == '-';
  long long enteros = 0, decimales = 0;
  int cifras = 0;
  bool punto = false;
  for (char ch : t) {
    if (ch == '.') punto = true;
    else if (ch >= '0' && ch <= '9') {
      // Decimals after the second are dropped, not rounded: "3.999" gives 399. With fewer than
      // two, the loop below fills up with zeros, so the 5 of "12.5" becomes 50.
      if (!punto) enteros = enteros * 10 + (ch - '0');
      else if (cifras < 2) decimales = decimales * 10 + (ch - '0'), ++cifras;
    }
  }
  while (cifras++ < 2) decimales *= 10;
  return (negativo ? -1 : 1) * (enteros * 100 + decimales);
}

// The inverse of Centavos for amounts that are not negative: 1205 gives "12.05", the lone 5 being
// padded to two digits. A negative amount would put its sign in both parts, so callers pass what
// they have already found to be above zero.
std::string Monto(long long centavos) {
  std::string c = std::to_string(centavos % 100);
  return std::to_string(centavos / 100) + "." + (c.size() < 2 ? "0" + c : c);
}

// Pads an operation number with zeros on the left to twelve digits: "345" gives "000000000345". A
// longer number stays as it is, since the subtraction is made only below twelve and so cannot wrap
// around.
std::string Doce(const std::string& numero) {
  std::string s = Recorte(numero);
  return std::string(s.size() < 12 ? 12 - s.size() : 0, '0') + s;
}

// A refusal: the message for the user, -1 and the text for the caller.
void Niegue(ContextoProc& c, const std::string& mensaje) {
  // The refusal goes out twice, as a raised message and as a result row, so a caller that reads
  // just one of them still learns of it. The caller of Niegue must return afterwards, as nothing
  // here stops the procedure.
  c.Mensaje(50000, 16, mensaje);
  c.Devuelva({"resultado", "mensaje"}, {{"-1", mensaje}});
}

// Meant for "select count(*)" queries: true when the first value is something other than "0". A
// query that fails counts as finding nothing, which makes the checks built on it refuse.
bool Hay(ContextoProc& c, const std::string& sql) {
  auto r = c.Consulte(sql);
  return r.ok && r.Filas() > 0 && r.Valor(0, 0) != "0";
}

// The lines under the key replace the caller's own lines of the purchase: with the parts kept
// for other depositants they may not exceed its face value.
bool CabeEnLaCompra(ContextoProc& c) {
  // Reads the key from @_llave and not from @llave, because AltaDenominacion may have just
  // generated it; each caller must set that variable first. With a face value of 1000.00 of which
  // 300.00 went to other depositants, the limit for the lines is 700.00. When this gives false the
  // callers return at once, with no message of their own.
  return TotalDentroDe(
      c, "select isnull(sum(convert(numeric(18,2), cantidad * facial)), 0) from custodia..INT_DENOMINACIONES_TMP "
         "where llave = @_llave and " + TrabajoPropio() + " and operacion = @operacion",
      "select v.facial - isnull((select sum(convert(numeric(18,2), l.titulos * l.denominacion)) from "
      "custodia..INT_DISTRIBUCION_COMPRA l where l.venta = v.venta and not (l.dep_rec = @pue_com and "
      "l.suc_rec = @suc_com)), 0) from custodia..INT_OPERACION_VENTA v where v.venta = @operacion",
      "el facial de la compra que queda por distribuir");
}

// One line under the key; a null key opens a new one.
void AltaDenominacion(ContextoProc& c) {
  // The quantity, amount, account and custody are checked before a key is chosen or a row written,
  // so a line refused by them leaves no trace under the key.
  if (c.Arg("@cantidad").Entero() < 1)
    return Niegue(c, "La cantidad de títulos de la línea debe ser mayor que cero.");
  if (!ArgumentoMontoValido(c, "@facial")) return;
  // The account comes as one text and is compared with cod_cta + cod_sub joined; the insert splits
  // it again three and three, so "001002" is stored as "001" and "002". States 'A' and 'S' are
  // both accepted.
  if (!Hay(c, "select count(*) from marbo..CECUENTA where nem_dep = @pue_com and nem_suc = @suc_com and "
              "cod_cta + cod_sub = @cuenta and estado in ('A', 'S')")) {
    return Niegue(c, "La cuenta " + Recorte(c.Arg("@cuenta").Texto()) + " no es una cuenta activa del depositante " +
                         Recorte(c.Arg("@pue_com").Texto()) + "-" + Recorte(c.Arg("@suc_com").Texto()) + ".");
  }
  // Being active is not enough for a custody: ope_sal must also be 'N' for it to receive
  // securities here.
  if (!Hay(c, "select count(*) from marbo..CECUSTOD where nem_cus = @custodia and sub_cus = @subcustodia and "
              "estado = 'A' and ope_sal = 'N'")) {
    return Niegue(c, "La custodia " + Recorte(c.Arg("@custodia").Texto()) + "-" +
                         Recorte(c.Arg("@subcustodia").Texto()) + " no es permitida para asignar valores.");
  }
  long long llave = c.Arg("@llave").Entero(0);
  if (c.Arg("@llave").EsNulo()) {
    // The new key is one above the highest in either temporary table: with 41 in one and 57 in the
    // other it is 58, and with both empty it is 1. Looking at the lines alone could reuse a key
    // that still has relations stored under it.
    auto r = c.Consulte(
        "select isnull(max(llave), 0) + 1 from (select llave from custodia..INT_DENOMINACIONES_TMP union all "
        "select llave from custodia..INT_OFERTA_VENTA_TMP) t");
    if (!r.ok) return;
    llave = std::stoll(r.Valor(0, 0));
  }
  // From here on the SQL uses @_llave, which holds the key whether it was given or just generated.
  c.FijeVariable("@_llave", Valor::DeEntero(llave));
  // The line number is the count of the caller's lines under the key plus one, so the first is 1
  // and the fourth is 4. PreProcesaVentas uses up the lines in this order, and
  // ActualiceDenominaciones derives con_ope from it.
  const bool ok = c.Ejecute(
      "insert into custodia..INT_DENOMINACIONES_TMP (llave, operacion, cantidad, facial, linea, cod_cta, cod_sub, "
      "custodia, subcustodia, exento, existe, pue_com, suc_com, vendido, anterior, est_asi) "
      "select @_llave, @operacion, @cantidad, @facial, "
      "(select count(*) + 1 from custodia..INT_DENOMINACIONES_TMP where llave = @_llave and " + TrabajoPropio() + "), "
      "substring(@cuenta, 1, 3), substring(@cuenta, 4, 3), @custodia, @subcustodia, @exento, @existe, @pue_com, "
      "@suc_com, isnull(@vendido, 0), @anterior, @est_asi");
  // The limit is checked after the insert so that the sum takes in the new line.
  if (!ok || !CabeEnLaCompra(c)) return;
  // The key goes back to the caller, who must send it with the following lines and steps for them
  // to join this one.
  c.Devuelva({"resultado", "llave"}, {{"0", std::to_string(llave)}});
}

// A client line as PreProcesaVentas uses it up: titulos and facial hold what is still free, not
// what was entered. The facial is that of one title, and cuenta is cod_cta and cod_sub joined.
struct Linea {
  std::string cuenta, custodia, subcustodia;
  long long titulos, facial;  // facial in cents
};

// Proposes, for every sale offer of the operation, the client lines under the key that cover it
// (in line order, whole titles unless fungible) and keeps them under the key.
void PreProcesaVentas(ContextoProc& c) {
  // Offers are served by number, and what an earlier one takes from a line is no longer there for
  // a later one.
  auto ofertas = c.Consulte(
      "select num_ofe, cod_cta + cod_sub, custodia, subcustodia, comprometido from custodia..INT_OFERTA_COMPRA "
      "where operacion = @operacion order by num_ofe");
  auto op = c.Consulte("select origen from custodia..INT_OPERACION_VENTA where venta = @operacion");
  if (!ofertas.ok || !op.ok) return;
  if (ofertas.Filas() == 0) {
    // With no offers there is nothing to relate: result 0 in a single column, against the 1 and
    // seven columns of an answer with relations.
    c.Devuelva({"resultado"}, {{"0"}});
    return;
  }
  const std::string origen = Recorte(op.Valor(0, 0));
  // For these two origins an amount can be cut to the cent; for the others a line gives whole
  // titles of its own denomination.
  const bool fungible = origen == "AES" || origen == "FCE";
  auto lineas = c.Consulte(
      "select cod_cta + cod_sub, custodia, subcustodia, cantidad, facial from custodia..INT_DENOMINACIONES_TMP "
      "where llave = @llave and " + TrabajoPropio() + " and operacion = @operacion and pue_com = @pue_com and suc_com = @suc_com order by linea");
  if (!lineas.ok) return;
  // Working copies: the matching reduces these and leaves the stored lines as the caller entered
  // them.
  std::vector<Linea> libres;
  for (std::size_t f = 0; f < lineas.Filas(); ++f)
    libres.push_back({Recorte(lineas.Valor(f, 0)), Recorte(lineas.Valor(f, 1)), Recorte(lineas.Valor(f, 2)),
                      std::stoll(lineas.Valor(f, 3)), Centavos(lineas.Valor(f, 4))});

  // The first row carries just the result, with the other columns blank. It is not a relation,
  // which is why the insert loop further down starts at 1.
  std::vector<std::vector<std::string>> filas = {{"1", "", "", "", "", "", ""}};
  for (std::size_t o = 0; o < ofertas.Filas(); ++o) {
    const std::string venta = Doce(ofertas.Valor(o, 0));
    // What the offer still lacks, in cents, beginning with its committed amount. Lines are taken
    // in order and without going back until this reaches zero.
    long long falta = Centavos(ofertas.Valor(o, 4));
    for (auto& l : libres) {
      if (falta <= 0) break;
      if (l.titulos <= 0 || l.facial <= 0) continue;  // a stored line of nothing covers nothing
      // A line can cover an offer only from the same account, custody and subcustody.
      if (l.cuenta != Recorte(ofertas.Valor(o, 1)) || l.custodia != Recorte(ofertas.Valor(o, 2)) ||
          l.subcustodia != Recorte(ofertas.Valor(o, 3)))
        continue;
      if (fungible) {
        const long long toma = std::min(falta, l.titulos * l.facial);
        if (toma <= 0) continue;
        // What remains of the line is folded into a single title. Ten titles of 100.00 against an
        // offer of 250.00 give 25000 cents and leave one title of 750.00; once a line is used up
        // its facial is 0 and the check above skips it.
        l.facial = (l.titulos * l.facial - toma), l.titulos = 1;
        falta -= toma;
        filas.push_back({"1", l.cuenta, "1", Monto(toma), venta, l.custodia, l.subcustodia});
      } else {
        // The division drops the fraction: ten titles of 100.00 against 250.00 give two titles and
        // leave 50.00 for other lines. A denomination larger than what is lacking gives 0 titles,
        // and the line is passed over so that a smaller one can fit.
        const long long titulos = std::min(l.titulos, falta / l.facial);
        if (titulos <= 0) continue;
        l.titulos -= titulos;
        falta -= titulos * l.facial;
        filas.push_back({"1", l.cuenta, std::to_string(titulos), Monto(l.facial), venta, l.custodia, l.subcustodia});
      }
    }
    // An offer must be covered to the cent. The refusal comes before anything is written, so
    // relations stored earlier under the key stay as they were.
    if (falta != 0)
      return Niegue(c, "La oferta de venta " + venta + " no queda cubierta por la distribución.");
  }
  // Clearing the key first lets the proposal be repeated after the lines change without doubling
  // its relations.
  if (!c.Ejecute("delete custodia..INT_OFERTA_VENTA_TMP where llave = @llave and " + TrabajoPropio())) return;
  for (std::size_t f = 1; f < filas.size(); ++f) {
    c.FijeVariable("@_cuenta", Valor::DeTexto(filas[f][1]));
    c.FijeVariable("@_cantidad", Valor::DeTexto(filas[f][2]));
    c.FijeVariable("@_facial", Valor::DeTexto(filas[f][3]));
    c.FijeVariable("@_venta", Valor::DeTexto(filas[f][4]));
    c.FijeVariable("@_custodia", Valor::DeTexto(filas[f][5]));
    c.FijeVariable("@_subcustodia", Valor::DeTexto(filas[f][6]));
    // The offer number is stored twice, as a number in num_ofe and as twelve digits in venta: 345
    // and "000000000345".
    if (!c.Ejecute("insert into custodia..INT_OFERTA_VENTA_TMP (llave, operacion, cod_cta, cod_sub, cantidad, facial, "
                   "num_ofe, venta, custodia, subcustodia) values (@llave, @operacion, substring(@_cuenta, 1, 3), "
                   "substring(@_cuenta, 4, 3), convert(int, @_cantidad), convert(numeric(18,2), @_facial), "
                   "convert(int, @_venta), @_venta, @_custodia, @_subcustodia)"))
      return;
  }
  c.Devuelva({"resultado", "cliente", "titulos", "facial", "venta", "custodia", "subcustodia"}, std::move(filas));
}

// Drops the proposed relations and leaves the lines, so a later ActualiceDenominaciones stores the
// distribution but, finding no relations under the key, keeps the committed amounts of the lines
// and the relations already stored. Having nothing to delete is also a success.
void ElimineVentasTemp(ContextoProc& c) {
  if (!c.Ejecute("delete custodia..INT_OFERTA_VENTA_TMP where llave = @llave and " + TrabajoPropio())) return;
  c.Devuelva({"resultado", "mensaje"}, {{"0", ""}});
}

// The statements of the update, in order; all or nothing.
const std::string kActualizacion[] = {
    // The parts passed to other depositants stay: the buyer never saw them among its lines.
    "delete custodia..INT_DISTRIBUCION_COMPRA where venta = @operacion and dep_rec = @pue_com and "
    "suc_rec = @suc_com",
    "insert into custodia..INT_DISTRIBUCION_COMPRA (venta, con_ope, titulos, denominacion, cod_cta, cod_sub, "
    "custodia, subcustodia, existe, exento, dep_rec, suc_rec, vendido, cuenta_anterior, estado) "
    "select @operacion, linea + @_base, cantidad, facial, cod_cta, cod_sub, custodia, subcustodia, isnull(existe, 'N'), "
    "isnull(exento, 'N'), pue_com, suc_com, vendido, anterior, 'P' from custodia..INT_DENOMINACIONES_TMP "
    "where llave = @llave and " + TrabajoPropio() + " and operacion = @operacion",
    // With relations the committed amount of a buyer's line is what its relations cover.
    "update custodia..INT_DISTRIBUCION_COMPRA set vendido = isnull((select sum(convert(numeric(18,2), "
    "t.cantidad * t.facial)) from custodia..INT_OFERTA_VENTA_TMP t where t.llave = @llave and " + TrabajoPropio("t.") + " and "
    "t.cod_cta = INT_DISTRIBUCION_COMPRA.cod_cta and t.cod_sub = INT_DISTRIBUCION_COMPRA.cod_sub and "
    "t.custodia = INT_DISTRIBUCION_COMPRA.custodia and t.subcustodia = INT_DISTRIBUCION_COMPRA.subcustodia and "
    "(@_fungible = 1 or t.facial = INT_DISTRIBUCION_COMPRA.denominacion)), 0) "
    "where venta = @operacion and dep_rec = @pue_com and suc_rec = @suc_com and "
    "exists (select 1 from custodia..INT_OFERTA_VENTA_TMP x where x.llave = @llave and " + TrabajoPropio("x.") + ")",
    "delete custodia..INT_RELACION_OFERTA where operacion = @operacion and "
    "exists (select 1 from custodia..INT_OFERTA_VENTA_TMP x where x.llave = @llave and " + TrabajoPropio("x.") + ")",
    "insert into custodia..INT_RELACION_OFERTA (operacion, cod_cta, cod_sub, cantidad, facial, num_ofe, venta, "
    "custodia, subcustodia) select @operacion, cod_cta, cod_sub, cantidad, facial, num_ofe, venta, custodia, "
    "subcustodia from custodia..INT_OFERTA_VENTA_TMP where llave = @llave and " + TrabajoPropio(),
    // The assigned amount is what the distribution holds besides what the seller's assignments cover.
    "update custodia..INT_OPERACION_VENTA set aceptado = @aceptado, asignado = isnull((select "
    "sum(convert(numeric(18,2), l.titulos * l.denominacion)) from custodia..INT_DISTRIBUCION_COMPRA l "
    "where l.venta = @operacion), 0) + isnull((select sum(a.conversion) from custodia..INT_ASIGNACION_VENTA a "
    "where a.venta = @operacion), 0) where venta = @operacion",
    "insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, "
    "suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) "
    "select @operacion, v.fecha_venta, @_ahora, case when l.dep_rec = v.pue_com and l.suc_rec = v.suc_com "
    "then 'A' else 'C' end, l.con_ope, v.pue_com, v.suc_com, l.dep_rec, l.suc_rec, l.titulos, "
    "convert(numeric(18,2), l.titulos * l.denominacion), l.cod_cta, l.cod_sub, l.custodia, l.subcustodia "
    "from custodia..INT_DISTRIBUCION_COMPRA l, custodia..INT_OPERACION_VENTA v "
    "where l.venta = @operacion and v.venta = l.venta",
    "delete custodia..INT_DENOMINACIONES_TMP where llave = @llave and " + TrabajoPropio(),
    "delete custodia..INT_OFERTA_VENTA_TMP where llave = @llave and " + TrabajoPropio(),
};

// Replaces the buyer's own lines of the operation with those under the key (numbered after the
// parts kept for other depositants), keeps their relations to the sale offers and writes the
// assignment's history.
void ActualiceDenominaciones(ContextoProc& c) {
  // One query brings all the update needs: state, origin, number of lines under the key, the
  // server's time and the highest con_ope among the parts of other depositants. It filters by
  // buyer, so no row means that the operation does not exist or belongs to another.
  auto op = c.Consulte(
      "select v.estado, v.origen, (select count(*) from custodia..INT_DENOMINACIONES_TMP t where t.llave = @llave and " + TrabajoPropio("t.") + " "
      "and t.operacion = @operacion), convert(char(8), getdate(), 112) + ' ' + convert(char(12), getdate(), 114), "
      "isnull((select max(l.con_ope) from custodia..INT_DISTRIBUCION_COMPRA l where l.venta = v.venta and "
      "not (l.dep_rec = v.pue_com and l.suc_rec = v.suc_com)), 0) "
      "from custodia..INT_OPERACION_VENTA v where v.venta = @operacion and v.pue_com = @pue_com and "
      "v.suc_com = @suc_com");
  if (!op.ok) return;
  if (op.Filas() == 0) return Niegue(c, "La operación " + Doce(c.Arg("@operacion").Texto()) + " no es de ese comprador.");
  if (Recorte(op.Valor(0, 0)) != "P") return Niegue(c, "La operación ya no está pendiente de asignar.");
  // The update deletes the buyer's lines before inserting the new ones, so going on without any
  // would leave the buyer with none.
  if (op.Valor(0, 2) == "0") return Niegue(c, "No hay líneas de distribución para actualizar.");
  // CabeEnLaCompra and the shared limit query read @_llave, so it must be set before the call.
  c.FijeVariable("@_llave", c.Arg("@llave"));
  if (!CabeEnLaCompra(c)) return;
  const std::string origen = Recorte(op.Valor(0, 1));
  // A fungible relation is stored as one title of the amount taken, which need not equal the
  // denomination of its line. This flag lets the update of vendido match such relations by account
  // and custody alone.
  c.FijeVariable("@_fungible", Valor::DeEntero(origen == "AES" || origen == "FCE" ? 1 : 0));
  // The time is read once, so all history rows of this confirmation carry the same one.
  c.FijeVariable("@_ahora", Valor::DeTexto(op.Valor(0, 3)));
  c.FijeVariable("@_base", Valor::DeEntero(std::stoll(op.Valor(0, 4))));
  if (!c.Ejecute("begin transaction")) return;
  // The order matters. Old lines go before the new ones enter, vendido is worked out on the new
  // lines, and the assigned amount and the history read the finished distribution. The history
  // takes in the parts of other depositants too, marked 'C' where the buyer's are 'A'. The
  // temporary rows are deleted last because the earlier statements read them.
  for (const std::string& sql : kActualizacion) {
    if (!c.Ejecute(sql)) {
      // Undoing the transaction brings back the buyer's former lines and the temporary ones, so
      // the confirmation can be sent again under the same key.
      c.Ejecute("rollback transaction");
      return Niegue(c, "No se pudo actualizar la distribución de la operación.");
    }
  }
  if (!c.Ejecute("commit transaction")) return;
  c.Devuelva({"resultado", "mensaje"}, {{"0", ""}});
}

// The caller's lines of the operation go back to the buyer's own account.
void TerceroRechaza(ContextoProc& c) {
  // Counts lines that the caller received in a pending operation where it is not itself the buyer;
  // a buyer cannot reject its own lines this way.
  auto op = c.Consulte(
      "select count(*), convert(char(8), getdate(), 112) + ' ' + convert(char(12), getdate(), 114) "
      "from custodia..INT_DISTRIBUCION_COMPRA l, custodia..INT_OPERACION_VENTA v where l.venta = @operacion and "
      "v.venta = l.venta and v.estado = 'P' and l.dep_rec = @depositante and l.suc_rec = @sucursal and "
      "not (v.pue_com = @depositante and v.suc_com = @sucursal)");
  if (!op.ok) return;
  if (op.Valor(0, 0) == "0") {
    // Nothing to reject is answered with result 1 and a text, without the raised message and the
    // -1 that Niegue gives.
    c.Devuelva({"resultado", "mensaje"},
               {{"1", "La operación " + Doce(c.Arg("@operacion").Texto()) + " no tiene asignación para rechazar."}});
    return;
  }
  c.FijeVariable("@_ahora", Valor::DeTexto(op.Valor(0, 1)));
  // The history must be written first: it finds the lines by the rejecting depositant and records
  // its account and custody, and the last statement overwrites dep_rec, suc_rec and the account.
  // The lines keep their titles, denomination and con_ope, so the total distributed does not
  // change.
  const char* const pasos[] = {
      "insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, "
      "suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) "
      "select @operacion, v.fecha_venta, @_ahora, 'R', l.con_ope, v.pue_com, v.suc_com, l.dep_rec, l.suc_rec, "
      "l.titulos, convert(numeric(18,2), l.titulos * l.denominacion), l.cod_cta, l.cod_sub, l.custodia, "
      "l.subcustodia from custodia..INT_DISTRIBUCION_COMPRA l, custodia..INT_OPERACION_VENTA v "
      "where l.venta = @operacion and v.venta = l.venta and l.dep_rec = @depositante and l.suc_rec = @sucursal",
      "update custodia..INT_ASIGNACION_TERCEROS set estado = 'R' where operacion = @operacion and "
      "dep_ter = @depositante and suc_ter = @sucursal",
      "update custodia..INT_DISTRIBUCION_COMPRA set dep_rec = (select v.pue_com from custodia..INT_OPERACION_VENTA v "
      "where v.venta = @operacion), suc_rec = (select v.suc_com from custodia..INT_OPERACION_VENTA v where "
      "v.venta = @operacion), cod_cta = '000', cod_sub = '000', cuenta_anterior = '000000' "
      "where venta = @operacion and dep_rec = @depositante and suc_rec = @sucursal",
  };
  // The three statements stand or fall together; otherwise a part could be marked 'R' while its
  // lines still belonged to the depositant who rejected it.
  if (!c.Ejecute("begin transaction")) return;
  for (const char* sql : pasos) {
    if (!c.Ejecute(sql)) {
      c.Ejecute("rollback transaction");
      return Niegue(c, "No se pudo rechazar la asignación.");
    }
  }
  if (!c.Ejecute("commit transaction")) return;
  c.Devuelva({"resultado", "mensaje"}, {{"0", ""}});
}

}  // namespace confirmacion_compras_cpp

void RegistreConfirmacionCompras() {
  // The flag makes the registration happen once per process, however many times or from however
  // many threads this is called.
  static std::once_flag una;
  std::call_once(una, [] {
    using P = confirmacion_compras_cpp::ParametroProc;
    // The key is optional because the first line of a purchase has none yet; AltaDenominacion then
    // generates it.
    confirmacion_compras_cpp::RegistreProcedimiento("custodia", "sp_INT_Alta_INT_DENOMINACIONES",
                          {P::Opcional("@llave"), P::Requerido("@operacion"), P::Requerido("@cantidad"),
                           P::Requerido("@facial"), P::Requerido("@cuenta"), P::Opcional("@custodia"),
                           P::Opcional("@subcustodia"), P::Opcional("@exento"), P::Opcional("@existe"),
                           P::Requerido("@pue_com"), P::Requerido("@suc_com"), P::Opcional("@vendido"),
                           P::Opcional("@anterior"), P::Opcional("@est_asi")},
                          confirmacion_compras_cpp::AltaDenominacion);
    confirmacion_compras_cpp::RegistreProcedimiento("custodia", "sp_EST_PreProcesaVentas",
                          {P::Opcional("@llave"), P::Requerido("@operacion"), P::Requerido("@pue_com"),
                           P::Requerido("@suc_com")},
                          confirmacion_compras_cpp::PreProcesaVentas);
    confirmacion_compras_cpp::RegistreProcedimiento("custodia", "sp_EST_ElimineVentasTemp", {P::Opcional("@llave")}, confirmacion_compras_cpp::ElimineVentasTemp);
    // When @aceptado is left out its default "S" is what the update writes in INT_OPERACION_VENTA.
    confirmacion_compras_cpp::RegistreProcedimiento("custodia", "sp_INT_ActualiceDenominaciones",
                          {P::Opcional("@llave"), P::Requerido("@operacion"), P::Requerido("@pue_com"),
                           P::Requerido("@suc_com"), P::Opcional("@aceptado", "S"), P::Opcional("@proceso"),
                           P::Opcional("@sistema"), P::Opcional("@empresa"), P::Opcional("@sucursal"),
                           P::Opcional("@usuario"), P::Opcional("@recompra", "0")},
                          confirmacion_compras_cpp::ActualiceDenominaciones);
    confirmacion_compras_cpp::RegistreProcedimiento("custodia", "sp_EST_TerceroRechaza",
                          {P::Requerido("@operacion"), P::Requerido("@depositante"), P::Requerido("@sucursal"),
                           P::Opcional("@proceso"), P::Opcional("@sistema"), P::Opcional("@empresa"),
                           P::Opcional("@usuario")},
                          confirmacion_compras_cpp::TerceroRechaza);
  });
}

}  // namespace procedimientos
