/*
 * Stores typed titles, their coupons and their amortisations as rows of CETITULO, and answers the
 * balance, ISIN and delete requests about them. One table holds all three kinds: a title has zeros
 * in num_cup and num_amo, a coupon has a real num_cup, and an amortisation a real num_amo.
 * Encabezado writes the operation's header and then one row, taking its conse from the tit_dig
 * counter of the denomination in CEOPEDEN. Vector needs the title to be there already, because its
 * rows copy that title's conse, and BorreTodo relies on the shared conse to remove them together.
 * The methods pass values to their SQL through variables set on the context, so each variable must
 * be set before the statement that names it.
 */
#include "server/procedures/TitulosDigitados.h"

#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace titulos_digitados_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;
using servidor::RegistreProcedimientoSql;
using servidor::Valor;

// Twelve characters, the same width as the numbers Vector cuts from its batches. The comparison is
// made on text, so a shorter run of zeros would not match the stored rows.
const char* const kCeros = "000000000000";

// 'MM/DD/YYYY' as 'YYYYMMDD' so the stored date never depends on the server's date order.
Valor FechaIso(const Valor& v) {
  // "03/15/2026" becomes "20260315". A null, or a text without ten characters and slashes at
  // positions 2 and 5, goes back unchanged, so a date already in the target form survives a second
  // pass.
  const std::string& t = v.Texto();
  if (v.EsNulo() || t.size() != 10 || t[2] != '/' || t[5] != '/') return v;
  return Valor::DeTexto(t.substr(6, 4) + t.substr(0, 2) + t.substr(3, 2));
}

const char* const kImpuesto = "select por_imp from CEIMPUES where tip_imp = @tipo";

// Face value of the denominations less what was typed: titles, or coupon lines in line mode.
void Saldo(ContextoProc& c) {
  // Any value other than "T", null included, selects coupon lines.
  const bool titulos = c.Arg("@ind_tit").Texto() == "T";
  c.FijeVariable("@ceros", Valor::DeTexto(kCeros));
  const std::string tipeados = titulos ? "t.num_cup = @ceros and t.num_amo = @ceros"
                                       : "t.num_cup <> @ceros and t.num_amo = @ceros";
  // Each sum falls back to 0 when it has no rows, so an operation with nothing typed still owes
  // its full face value. Ten titles of 1000.00 with 4000.00 typed leave 6000.00; typing more than
  // the face gives a negative balance.
  auto saldo = c.Consulte(
      "select convert(numeric(18,2), isnull((select sum(d.can_tit * d.val_fa) from CEOPEDEN d "
      "where d.num_ope = @num_ope), 0) - isnull((select sum(t.val_fa) from CETITULO t "
      "where t.num_ope = @num_ope and " + tipeados + "), 0))");
  if (!saldo.ok) return;
  c.FijeVariable("@saldo", Valor{false, saldo.Valor(0, 0), Valor::Clase::Decimal});
  // The balance is stored in the pending operation before it is returned, so a failed update sends
  // no balance to the caller.
  if (!c.Ejecute("update CEOPENDI set sal_pen = convert(numeric(18,2), @saldo) where num_ope = @num_ope")) return;
  c.Devuelva({"saldo"}, {{saldo.Valor(0, 0)}});
}

// Keeps one header per operation: inserts it the first time and overwrites it afterwards. It
// expects @fec_pri to have gone through FechaIso already, as Encabezado does before calling.
bool GuardeEncabezado(ContextoProc& c) {
  auto hay = c.Consulte("select count(*) from CEDETITU where num_ope = @num_ope");
  if (!hay.ok) return false;
  if (hay.Valor(0, 0) == "0")
    return c.Ejecute(
        "insert into CEDETITU (num_ope, fec_pri, por_pre, pue_ven, suc_ven, nem_emi, pue_com, des_tit, nem_ins, "
        "ind_dev) values (@num_ope, convert(datetime, @fec_pri), convert(numeric(9,4), @por_pre), @pue_ven, "
        "@suc_ven, @nem_emi, @pue_com, @des_tit, @nem_ins, @ind_dev)");
  return c.Ejecute(
      "update CEDETITU set fec_pri = convert(datetime, @fec_pri), por_pre = convert(numeric(9,4), @por_pre), "
      "pue_ven = @pue_ven, suc_ven = @suc_ven, nem_emi = @nem_emi, pue_com = @pue_com, des_tit = @des_tit, "
      "nem_ins = @nem_ins, ind_dev = @ind_dev where num_ope = @num_ope");
}

// The titles (or coupon lines) typed for a denomination add up to no more than its face value:
// its titles times the face of each.
bool CabeEnLaDenominacion(ContextoProc& c, bool linea) {
  const std::string denominacion = "CEOPEDEN where num_ope = @num_ope and con_ope = convert(smallint, @con_ope)";
  if (!ExisteFila(c, denominacion)) return true;  // nothing was typed
  // Encabezado calls this after its insert or update, so the sum already includes the new amount.
  // With can_tit 10 and val_fa 1000.00 the limit is 10000.00. The query uses @ceros, which the
  // caller must have set.
  return TotalDentroDe(c,
                       std::string("select isnull(sum(val_fa), 0) from CETITULO where num_ope = @num_ope and con_ope "
                                   "= convert(smallint, @con_ope) and num_amo = @ceros and num_cup ") +
                           (linea ? "<>" : "=") + " @ceros",
                       "select convert(numeric(18,2), can_tit * val_fa) from " + denominacion,
                       "el facial de la denominación");
}

// One title (num_cup zero) or one coupon line; 100 when the number is already held for the
// issuer and instrument by another row.
void Encabezado(ContextoProc& c, bool linea) {
  if (!ArgumentoMontoValido(c, "@val_fa")) return;
  // The dates are set again under their own names, so the statements below and those in
  // GuardeEncabezado convert the rewritten text.
  for (const char* f : {"@fec_pla", "@fec_int", "@fec_pri", "@fec_emi", "@fec_ven"})
    c.FijeVariable(f, FechaIso(c.Arg(f)));
  c.FijeVariable("@ceros", Valor::DeTexto(kCeros));
  // @num_ant is the number the row had before the edit; null or zero means a new row.
  const bool nuevo = c.Arg("@num_ant").EsNulo() || c.Arg("@num_ant").Entero() == 0;
  const std::string cupon = linea ? " and t.num_cup = @num_cup" : " and t.num_cup = @ceros";
  // The search crosses operations, since a number must be unique for the issuer and instrument. An
  // edit leaves out the rows this operation holds under the old number; otherwise saving a title
  // without renumbering it would find itself and answer 100.
  auto duplicado = c.Consulte(
      "select count(*) from CETITULO t, CEOPENDI o where o.num_ope = t.num_ope and o.nem_emi = @nem_emi "
      "and o.nem_ins = @nem_ins and t.num_tit = @num_tit and t.num_amo = @ceros" + cupon +
      (nuevo ? std::string() : " and not (t.num_ope = @num_ope and t.num_tit = @num_ant)"));
  if (!duplicado.ok) return;
  // Answered before the first write, so a duplicate leaves the header as it was too.
  if (duplicado.Valor(0, 0) != "0") return c.Devuelva({"codigo"}, {{"100"}});
  if (!GuardeEncabezado(c)) return;
  const std::string llave = " where num_ope = @num_ope and con_ope = convert(smallint, @con_ope)";
  if (!nuevo) {
    // The title's rows (its coupons and amortisations too) follow its new number.
    const std::string propio = llave + " and num_tit = @num_ant" + (linea ? " and num_cup <> @ceros" : "");
    auto conse = c.Consulte("select min(conse) from CETITULO" + propio);
    if (!conse.ok) return;
    c.FijeVariable("@conse", Valor{false, conse.Valor(0, 0), Valor::Clase::Entero});
    // In title mode the amount, due date and ind_exi go only to the title's own row, the one with
    // both zeros; its coupons and amortisations keep their own values.
    if (!c.Ejecute("update CETITULO set num_tit = @num_tit, val_fa = convert(numeric(18,2), @val_fa), "
                   "fec_ven = convert(datetime, @fec_ven), ind_exi = @ind_exi" +
                   std::string(linea ? ", num_cup = @num_cup" : "") + propio +
                   (linea ? std::string() : " and num_cup = @ceros and num_amo = @ceros")))
      return;
    // The title's own row was renumbered just above. This reaches the coupons and amortisations
    // still stored under @num_ant, which would otherwise lose their title.
    if (!linea) c.Ejecute("update CETITULO set num_tit = @num_tit" + propio);
    if (!CabeEnLaDenominacion(c, linea)) return;
    return c.Devuelva({"codigo"}, {{"0"}});
  }
  // The counter must rise before the insert, which reads tit_dig back as the new row's conse: a
  // denomination at 3 goes to 4 and the row gets conse 4.
  if (!c.Ejecute("update CEOPEDEN set tit_dig = tit_dig + 1" + llave)) return;
  // The row is selected from the denomination rather than given as values, so when no denomination
  // matches, nothing is inserted.
  if (!c.Ejecute("insert into CETITULO (num_ope, con_ope, num_tit, num_cup, num_amo, conse, val_fa, fec_ven, "
                 "ind_exi, ind_ext, ind_imp, est_tit) select @num_ope, con_ope, @num_tit, " +
                 std::string(linea ? "@num_cup" : "@ceros") +
                 ", @ceros, tit_dig, convert(numeric(18,2), @val_fa), convert(datetime, @fec_ven), @ind_exi, "
                 "@ind_ext, '0', '000' from CEOPEDEN" + llave))
    return;
  if (!CabeEnLaDenominacion(c, linea)) return;
  c.Devuelva({"codigo"}, {{"0"}});
}

// One batch of coupons (or amortisations) of a title: fixed-width pieces, @cuantos of them.
void Vector(ContextoProc& c, bool cupones) {
  // Coupons and amortisations share this path and differ in the vector read, the column that
  // receives the number, and ind_exi, which only coupons fill. Amortisations also end with a check
  // of their total against the title's face value.
  const std::string vecNum = cupones ? "@vec_cup" : "@vec_amo";
  const std::string numeros = c.Arg(vecNum).Texto(), consecutivos = c.Arg("@vec_con").Texto(),
                    fechas = c.Arg("@vec_fec").Texto(), valores = c.Arg("@vec_val").Texto(),
                    existe = cupones ? c.Arg("@vec_exi").Texto() : std::string();
  const long long cuantos = c.Arg("@cuantos").Entero();
  c.FijeVariable("@ceros", Valor::DeTexto(kCeros));
  const std::string titulo = " where num_ope = @num_ope and con_ope = convert(smallint, @con_ope) and num_tit = @num_tit";
  // The title's own row supplies the conse for the whole batch. Without it the new rows could not
  // be tied to their title, so an untyped title stops here, before any delete or insert.
  auto conse = c.Consulte("select conse from CETITULO" + titulo + " and num_cup = @ceros and num_amo = @ceros");
  if (!conse.ok) return;
  if (conse.Filas() == 0) return c.Mensaje(50000, 16, "El título no está digitado.");
  c.FijeVariable("@conse", Valor{false, conse.Valor(0, 0), Valor::Clase::Entero});
  // The same filter serves the delete below and the closing sum of amortisations, so that sum also
  // counts rows stored by earlier batches.
  const std::string clase = cupones ? " and num_cup <> @ceros and num_amo = @ceros" : " and num_amo <> @ceros";
  // A batch whose first consecutive is "000" starts the set over and clears the stored rows of its
  // kind; any other start appends. Only the first three characters are looked at, and an empty
  // vector deletes nothing.
  if (consecutivos.substr(0, 3) == "000" && !c.Ejecute("delete CETITULO" + titulo + clase)) return;
  for (long long i = 0; i < cuantos; ++i) {
    // Piece i takes characters i * ancho up to (i + 1) * ancho - 1: for i = 2 and width 10,
    // characters 20 to 29. A vector too short to hold the whole piece gives an empty text, where
    // substr alone could throw or return a fragment.
    const auto pieza = [](const std::string& v, long long i, std::size_t ancho) {
      return v.size() >= (i + 1) * ancho ? v.substr(i * ancho, ancho) : std::string();
    };
    c.FijeVariable("@pnum", Valor::DeTexto(pieza(numeros, i, 12)));
    c.FijeVariable("@pfec", FechaIso(Valor::DeTexto(pieza(fechas, i, 10))));
    // Each amount is checked as it was sent, before its row is inserted; a refused one ends the
    // batch.
    if (!MontoValido(c, pieza(valores, i, 18))) return;
    c.FijeVariable("@pval", Valor{false, pieza(valores, i, 18), Valor::Clase::Decimal});
    c.FijeVariable("@pexi", cupones ? Valor::DeTexto(pieza(existe, i, 1)) : Valor::Nulo());
    // The number goes in one column and zeros in the other, which is what makes the row match the
    // filter of its kind.
    if (!c.Ejecute(std::string("insert into CETITULO (num_ope, con_ope, num_tit, num_cup, num_amo, conse, val_fa, "
                               "fec_ven, ind_exi, ind_imp, est_tit) values (@num_ope, convert(smallint, @con_ope), "
                               "@num_tit, ") +
                   (cupones ? "@pnum, @ceros" : "@ceros, @pnum") +
                   ", @conse, convert(numeric(18,2), @pval), convert(datetime, @pfec), @pexi, '0', '000')"))
      return;
  }
  // Amortisations are parts of the title's principal.
  if (!cupones && cuantos > 0)
    TotalDentroDe(c, "select isnull(sum(val_fa), 0) from CETITULO" + titulo + clase,
                  "select val_fa from CETITULO" + titulo + " and num_cup = @ceros and num_amo = @ceros",
                  "el facial del título");
}

// 0 when the operation has typed titles, else 1; read by its seller, its buyer and its issuer:
// another's operation answers as one nobody has.
void GeneraIsin(ContextoProc& c) {
  // This only reads; no ISIN is created here. A null @_lee lifts the ownership condition, and
  // otherwise it must equal one of the operation's three parties.
  DevuelvaLecturaPropia(c,
                        "select case when exists (select 1 from CETITULO t where t.num_ope = @num_ope and (@_lee is "
                        "null or exists (select 1 from CEOPENDI o where o.num_ope = t.num_ope and @_lee in "
                        "(o.pue_ven, o.pue_com, o.nem_emi)))) then 0 else 1 end");
}

// The title with its coupons and amortisations; the later titles of the denomination move down.
void BorreTodo(ContextoProc& c) {
  const std::string llave = " where num_ope = @num_ope and con_ope = convert(smallint, @con_ope)";
  c.FijeVariable("@ceros", Valor::DeTexto(kCeros));
  auto conse = c.Consulte("select conse from CETITULO" + llave + " and num_tit = @num_tit and num_cup = @ceros "
                          "and num_amo = @ceros");
  if (!conse.ok) return;
  // An unknown title ends the call without changes and without a result row.
  if (conse.Filas() == 0) return;
  c.FijeVariable("@conse", Valor{false, conse.Valor(0, 0), Valor::Clase::Entero});
  // Deleting by conse takes the title with its coupons and amortisations. It must come before the
  // shift: moving the next title down first would give it this same conse, and it would be deleted
  // as well.
  if (!c.Ejecute("delete CETITULO" + llave + " and conse = @conse")) return;
  // With four titles and conse 2 deleted, 3 and 4 become 2 and 3 and tit_dig drops to 3, so the
  // next title typed takes 4.
  if (!c.Ejecute("update CETITULO set conse = conse - 1" + llave + " and conse > @conse")) return;
  if (!c.Ejecute("update CEOPEDEN set tit_dig = case when tit_dig > 0 then tit_dig - 1 else 0 end" + llave)) return;
  // The header belongs to the whole operation, so it goes only when no denomination has titles
  // left.
  if (!c.Ejecute("if not exists (select 1 from CETITULO where num_ope = @num_ope) "
                 "delete CEDETITU where num_ope = @num_ope"))
    return;
  if (!EscribaBitacora(c, {"DORUN", "CETITULO", c.Arg("@argt").Texto(), c.Arg("@usuario").Texto(),
                           "BORRAR num_ope='" + c.Arg("@num_ope").Texto() + "',num_tit='" +
                               c.Arg("@num_tit").Texto() + "',con_ope='" + c.Arg("@con_ope").Texto() +
                               "' elimina el título"}))
    return;
  c.Devuelva({"codigo"}, {{"0"}});
}

// Both Encabezado procedures accept this full list, though the code reads only part of it. At
// namespace scope the array behind the list lives as long as the program, so it is still there at
// registration.
const std::initializer_list<const char*> kArgumentosTitulo = {
    "@num_ope", "@pue_ven", "@suc_ven", "@nem_emi", "@nem_ins", "@pue_com", "@suc_com", "@nem_ava", "@tas_fac",
    "@precio",  "@perio",   "@fec_pla", "@mon_liq", "@cus_sal", "@sub_sal", "@gar_rec", "@dia_rec", "@ind_paq",
    "@ind_flu", "@ind_amo", "@des_tit", "@ind_dev", "@por_pre", "@nem_lug", "@fec_int", "@can_amo", "@fec_pri",
    "@fec_emi", "@num_tit", "@num_amo", "@num_cup", "@con_ope", "@fec_ven", "@val_fa",  "@con_dev", "@ind_exi",
    "@ind_exe", "@cus_ent", "@sub_ent", "@cod_cta", "@cod_sub", "@ind_ext", "@ind_imp", "@num_ent", "@num_lot",
    "@nom_rep", "@nom_rev", "@nom_cus", "@est_tit", "@grabado", "@num_ant", "@argt",    "@usuario"};

std::vector<ParametroProc> ArgumentosVector(bool cupones) {
  std::vector<const char*> n = {"@num_ope", "@num_tit", cupones ? "@vec_cup" : "@vec_amo", "@con_ope", "@vec_con",
                                "@vec_fec", "@vec_val"};
  // Declared only for coupons, matching Vector, which reads @vec_exi only in that mode.
  if (cupones) n.push_back("@vec_exi");
  for (const char* m : {"@ind_exe", "@cus_ent", "@sub_ent", "@cod_cta", "@cod_sub", "@cuantos", "@nem_emi",
                        "@nem_ins", "@argt", "@usuario"})
    n.push_back(m);
  std::vector<ParametroProc> ps;
  for (const char* m : n) ps.push_back(ParametroProc::Opcional(m));
  return ps;
}

}  // namespace titulos_digitados_cpp

// Connects each procedure name to its code. Encabezado and Vector are registered twice each, with
// a lambda fixing the flag that separates titles from coupon lines, or coupons from amortisations.
void RegistreTitulosDigitados() {
  titulos_digitados_cpp::RegistreProcedimientoSql("marbo", "sp_CUST_extrae_impuesto", Opcionales({"@tipo"}), titulos_digitados_cpp::kImpuesto);
  titulos_digitados_cpp::RegistreProcedimiento("marbo", "sp_Calcula_Saldo",
                        Opcionales({"@num_ope", "@ind_tit", "@ind_amo", "@for_puja", "@ind_flu"}), titulos_digitados_cpp::Saldo);
  titulos_digitados_cpp::RegistreProcedimiento("marbo", "sp_Encabezado", Opcionales(titulos_digitados_cpp::kArgumentosTitulo),
                        [](titulos_digitados_cpp::ContextoProc& c) { titulos_digitados_cpp::Encabezado(c, false); });
  titulos_digitados_cpp::RegistreProcedimiento("marbo", "sp_Encabezado_Cupon", Opcionales(titulos_digitados_cpp::kArgumentosTitulo),
                        [](titulos_digitados_cpp::ContextoProc& c) { titulos_digitados_cpp::Encabezado(c, true); });
  titulos_digitados_cpp::RegistreProcedimiento("marbo", "sp_CUPONES", titulos_digitados_cpp::ArgumentosVector(true), [](titulos_digitados_cpp::ContextoProc& c) { titulos_digitados_cpp::Vector(c, true); });
  titulos_digitados_cpp::RegistreProcedimiento("marbo", "sp_AMORTIZA", titulos_digitados_cpp::ArgumentosVector(false), [](titulos_digitados_cpp::ContextoProc& c) { titulos_digitados_cpp::Vector(c, false); });
  titulos_digitados_cpp::RegistreProcedimiento("marbo", "sp_CUST_GeneraIsinTitulo",
                        Opcionales({"@usuario", "@pantalla", "@sistema", "@argt", "@num_ope"}), titulos_digitados_cpp::GeneraIsin);
  titulos_digitados_cpp::RegistreProcedimiento("marbo", "sp_Borra_Todo", Opcionales({"@num_ope", "@num_tit", "@con_ope", "@argt", "@usuario"}),
                        titulos_digitados_cpp::BorreTodo);
}

}  // namespace procedimientos
