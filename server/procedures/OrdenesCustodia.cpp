// The transfer and exit orders of titles in custody (see OrdenesCustodia.h). Each procedure
// checks first and writes after: a refusal leaves the holdings as they were.
#include "server/procedures/OrdenesCustodia.h"

#include <optional>
#include <string>
#include <vector>

#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/TenenciasCustodia.h"

namespace procedimientos {
namespace ordenes_custodia_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::Valor;

// Names no table, so it serves CEMAENCA, CEMADETA and CEMATOTA alike, in a query where these
// columns are not ambiguous. FijeOperacion must have set both variables before.
const char* const kOperacion = "num_ope = @_num_ope and fec_ope = convert(datetime, @_fec_ope)";
// Held as a guarantee: by the row itself or by its custody, for the exchange or a participant.
const char* const kGarantia =
    "(ind_gar = 'S' or exists (select 1 from CECUSTOD u where u.nem_cus = CEMADETA.nem_cus and "
    "u.sub_cus = CEMADETA.sub_cus and (u.pig_bol = 'S' or u.pig_dep = 'S')))";
// A null ope_sal counts as 'S': an explicit 'N' is what lets the titles of that custody be marked
// for exit. Like kGarantia it names CEMADETA in full, so the outer query must not give that table
// an alias.
const char* const kPideOperacion =
    "exists (select 1 from CECUSTOD u where u.nem_cus = CEMADETA.nem_cus and u.sub_cus = CEMADETA.sub_cus and "
    "isnull(u.ope_sal, 'S') <> 'N')";

// Null, empty and blank arguments become none, so callers test one case; otherwise the blanks at
// both ends go. In '  AB ' the first letter is at 2 and the last at 3, and two characters are
// kept.
std::optional<std::string> Texto(ContextoProc& c, const char* nombre) {
  const Valor& v = c.Arg(nombre);
  if (v.EsNulo()) return std::nullopt;
  const auto ini = v.Texto().find_first_not_of(' ');
  if (ini == std::string::npos) return std::nullopt;
  return v.Texto().substr(ini, v.Texto().find_last_not_of(' ') - ini + 1);
}

// Success and refusal share two columns: estado 0 with codigo 0 is success, estado 1 carries the
// refusal code.
void Responda(ContextoProc& c, int estado, int codigo) {
  c.Devuelva({"estado", "codigo"}, {{std::to_string(estado), std::to_string(codigo)}});
}
void Rechace(ContextoProc& c, int codigo) { Responda(c, 1, codigo); }
// Unlike Rechace, which answers a row, this raises a server message; it serves the refusals that
// have a text instead of a code.
void Rehuse(ContextoProc& c, const std::string& texto) { c.Mensaje(50000, 16, texto); }
// A blocked title never leaves custody nor its account, alone or with its operation.
void RehuseBloqueados(ContextoProc& c) {
  Rehuse(c, "La operación tiene títulos bloqueados: no pueden salir de la custodia ni cambiar de cuenta.");
}

// The operation the call names, as the procedure's own @_ variables.
void FijeOperacion(ContextoProc& c, const char* numero, const char* fecha) {
  // Must run before a query that uses kOperacion. The argument names are parameters because the
  // exit procedures call them @numope_maes and @fecope_maes.
  c.FijeVariable("@_num_ope", Valor::DeTexto(Texto(c, numero).value_or("")));
  c.FijeVariable("@_fec_ope", Valor::DeTexto(Texto(c, fecha).value_or("")));
}

struct Encabezado {
  bool ok = false, existe = false;
  std::string nemDep, nemSuc, pueCom, usuUso, indMac;
};

Encabezado LeaEncabezado(ContextoProc& c) {
  Encabezado e;
  const auto r = c.Consulte(std::string("select nem_dep, nem_suc, isnull(pue_com, ''), isnull(usu_uso, ''), ind_mac "
                                        "from CEMAENCA where ") +
                            kOperacion);
  e.ok = r.ok;
  // A header without titles counts as no operation, so callers answer 100 for it. The other fields
  // then stay empty, while ok still tells a failed header query from an absent row.
  e.existe = r.Filas() > 0 && c.Consulte(std::string("select top 1 1 from CEMADETA where ") + kOperacion).Filas() > 0;
  if (!e.existe) return e;
  e.nemDep = r.Valor(0, 0), e.nemSuc = r.Valor(0, 1), e.pueCom = r.Valor(0, 2), e.usuUso = r.Valor(0, 3);
  e.indMac = r.Valor(0, 4);
  return e;
}

// The condition is joined with "and", so one that contains "or" must come in parentheses. One
// matching title of the operation is enough.
bool Hay(ContextoProc& c, const std::string& condicion) {
  return c.Consulte("select top 1 1 from CEMADETA where " + std::string(kOperacion) + " and " + condicion).Filas() > 0;
}

// The code that refuses the caller an operation it does not hold, or one in another's hands.
int CodigoTitular(const Encabezado& e, const std::string& usuario, const std::optional<std::string>& dep,
                  const std::optional<std::string>& suc) {
  // The first reason found is answered. With holder AAA and buyer BBB, a caller BBB gets 101 and a
  // caller CCC gets 104; the holder itself gets 105 while usu_uso names another user. An empty
  // usu_uso leaves the operation free.
  if (!e.existe) return 100;
  if (e.nemDep != dep.value_or("") || e.nemSuc != suc.value_or("")) return e.pueCom == dep.value_or("") ? 101 : 104;
  if (!e.usuUso.empty() && e.usuUso != usuario) return 105;
  return 0;
}

// ---- Verification --------------------------------------------------------------------------

// The titles' face value: the operation's total kept in CEMATOTA when it holds an exact one,
// else the sum of its titles (the same numeric either way).
const char* const kSumaTitulos =
    "(select isnull(sum(d.val_fa), 0) from CEMADETA d where d.num_ope = e.num_ope and d.fec_ope = e.fec_ope "
    "and d.num_cup = '000000000000' and d.num_amo = '000000000000')";
// Chosen when HayTotalExacto holds. Like kSumaTitulos it refers to the header as e, so it fits
// just inside a query with that alias.
const char* const kTotalTitulos =
    "(select isnull(sum(o.val_fa), 0) from CEMATOTA o where o.num_ope = e.num_ope and o.fec_ope = e.fec_ope "
    "and o.can_tit > 0)";

// A folder made before the totals has no CEMATOTA: its titles are summed.
bool HayTotalExacto(ContextoProc& c) {
  // The order matters: a query that names CEMATOTA fails in a database without it, so sysobjects
  // is asked first and a miss skips the second query.
  return c.Consulte("select 1 from sysobjects where name = 'CEMATOTA'").Filas() > 0 &&
         c.Consulte(std::string("select 1 from CEMATOTA where exa = 1 and ") + kOperacion).Filas() > 0;
}

// Column 15: 1 no rate for the operation's day, 2 none for today, 0 none missing; column 17 the
// titles' face value.
std::string Verificacion(const char* sumaTitulos) {
  // The answer goes by position, so the empty columns hold their places. The first is the 0 of
  // success, where a refusal has 1. A man_val other than 'S' gives 0 in column 15 without looking
  // for a rate, and today's date is cut to the day so that it can equal a t.fecha without a time.
  // The last column turns ind_mac round: 'S' gives 'N'.
  return std::string(
    "select 0, rtrim(e.nem_emi), rtrim(e.nem_ins), isnull(e.num_isi, ''), isnull(e.tas_fac, 0), "
    "isnull(e.precio, 0), isnull(e.perio, 0), '', case e.cod_mon when '02' then 2 else 1 end, e.man_val, "
    "e.ind_tas, case e.ind_fun when 'S' then 1 else 0 end, isnull(e.ind_fec, ''), '', "
    "case when e.man_val <> 'S' then 0 "
    "when not exists (select 1 from bursatil..GETIPCAM t where t.cod_mone = e.cod_mon and t.fecha = e.fec_ope) "
    "then 1 when not exists (select 1 from bursatil..GETIPCAM t where t.cod_mone = e.cod_mon and "
    "t.fecha = convert(datetime, convert(char(8), getdate(), 112))) then 2 else 0 end, "
    "convert(char(8), e.fec_ope, 112), ") + sumaTitulos + ", "
    "case e.ind_mac when 'S' then 'N' else 'S' end "
    "from CEMAENCA e where e.num_ope = @_num_ope and e.fec_ope = convert(datetime, @_fec_ope)";
}

void Verifique(ContextoProc& c, bool salida) {
  FijeOperacion(c, "@num_ope", "@fec_ope");
  Encabezado e = LeaEncabezado(c);
  if (!e.ok) return;
  // a participant verifies what it holds or bought: another's operation is one not in custody
  const std::string lee = EmpresaQueLeeFueraDeReporto(c);
  // Turning existe off makes the answer 100, as for a number that does not exist, in place of 101
  // or 104. An empty lee means no restriction.
  if (!lee.empty() && SinBlancos(e.nemDep) != lee && SinBlancos(e.pueCom) != lee) e.existe = false;
  int codigo = CodigoTitular(e, Texto(c, "@usuario").value_or(""), Texto(c, "@depositante"), Texto(c, "@sucursal"));
  // Asked last and for exits alone: an operation with ind_mac 'S' can be verified for a transfer
  // but not for an exit.
  if (codigo == 0 && salida && e.indMac == "S") codigo = 117;
  if (codigo != 0) return Rechace(c, codigo);
  c.DevuelvaConsulta(Verificacion(HayTotalExacto(c) ? kTotalTitulos : kSumaTitulos));
}

// ---- Pages ---------------------------------------------------------------------------------

// The marks of the page left first (a paging fetch carries its keys), then the page asked.
// Another participant's operation is a number nobody has: no marks, no rows.
void Pagina(ContextoProc& c, OrdenTenencias orden) {
  const std::string usuario = Texto(c, "@usuario").value_or("");
  const std::string fecOpe = Texto(c, "@fec_ope").value_or("");
  std::string numOpe = Texto(c, "@num_ope").value_or("");
  if (!OperacionLegible(c, numOpe, fecOpe)) numOpe.clear();
  const auto primero = Texto(c, "@primero"), ultimo = Texto(c, "@ultimo");
  // A request without either key applies no marks. When the marks cannot be applied no page is
  // sent, so the user does not go on as if they had been kept.
  if ((primero || ultimo) &&
      !ApliqueMarcasPagina(c, orden, usuario, numOpe, fecOpe, primero, ultimo, DesempaqueTenencias(HilerasDe(c, 17))))
    return;
  DevuelvaPagina(c, orden, usuario, numOpe, fecOpe, Texto(c, "@condicion"),
                 static_cast<int>(c.Arg("@direccion").Entero(2)), static_cast<int>(c.Arg("@maxregistros").Entero(101)));
}

// ---- Transfer ------------------------------------------------------------------------------

// The target exists and the caller may use it; else the server's message.
bool DestinoValido(ContextoProc& c, const MovimientoTenencias& m, const Encabezado& e, bool bolsa) {
  // The account is looked up under the holder in the header, not under the arguments. A change of
  // account also needs an existing motive; a change of custody alone does not. In the returns,
  // Rehuse raises the message and the comma then gives false.
  if (m.codCta) {
    c.FijeVariable("@_dep", Valor::DeTexto(e.nemDep));
    c.FijeVariable("@_suc", Valor::DeTexto(e.nemSuc));
    if (!c.Consulte("select 1 from CECUENTA where nem_dep = @_dep and nem_suc = @_suc and cod_cta = @cod_cta and "
                    "cod_sub = @cod_sub and estado = 'A'")
             .Filas())
      return Rehuse(c, "La cuenta destino no existe o no está activa."), false;
    if (!m.idMot || !c.Consulte("select 1 from custodia..INT_MOTIVO_TRASPASO where IdMotivo = @IdMotivo").Filas())
      return Rehuse(c, "El motivo del traspaso no existe."), false;
  }
  if (m.nemCus) {
    if (!c.Consulte("select 1 from CECUSTOD where nem_cus = @nem_cus and sub_cus = @sub_cus and estado = 'A'").Filas())
      return Rehuse(c, "La custodia destino no existe."), false;
    // A participant may name PIGNO with sub_cus PIGNO, but not PIGNO with another sub_cus nor a
    // third custody. The exchange is free of this limit.
    if (!bolsa && !((*m.nemCus == "PIGNO" || *m.nemCus == "CUSLI") && m.subCus == m.nemCus))
      return Rehuse(c, "Un participante solo puede traspasar a las custodias PIGNO y CUSLI."), false;
  }
  if (!m.codCta && !m.nemCus) return Rehuse(c, "Debe indicar la cuenta o la custodia destino."), false;
  return true;
}

// A custody that takes only some days to maturity refuses the rows outside them.
bool FueraDePlazo(ContextoProc& c, const std::string& elegidas) {
  // One row outside the term is enough: with dia_min 30, a title that matures in 20 days has the
  // whole transfer refused. A null limit does not count, and a custody whose ind_cus is not 'S'
  // sets no term. The chosen rows must be qualified with d, because two tables are joined.
  return c.Consulte("select 1 from CEMADETA d, CECUSTOD u where u.nem_cus = @nem_cus and u.sub_cus = @sub_cus and "
                    "u.ind_cus = 'S' and " + elegidas + " and ((u.dia_min is not null and datediff(day, getdate(), "
                    "d.fec_ven) < u.dia_min) or (u.dia_max is not null and datediff(day, getdate(), d.fec_ven) > "
                    "u.dia_max))")
             .Filas() > 0;
}

void Traspase(ContextoProc& c, bool todo) {
  FijeOperacion(c, "@num_ope", "@fec_ope");
  MovimientoTenencias m;
  m.numOpe = Texto(c, "@num_ope").value_or(""), m.fecOpe = Texto(c, "@fec_ope").value_or("");
  m.usuario = Texto(c, "@usuario").value_or(""), m.todo = todo;
  m.codCta = Texto(c, "@cod_cta"), m.codSub = Texto(c, "@cod_sub");
  m.nemCus = Texto(c, "@nem_cus"), m.subCus = Texto(c, "@sub_cus");
  // Stays unset when the argument is null, which DestinoValido refuses if the account changes.
  if (!c.Arg("@IdMotivo").EsNulo()) m.idMot = static_cast<int>(c.Arg("@IdMotivo").Entero());
  const Encabezado e = LeaEncabezado(c);
  if (!e.ok) return;
  if (const int codigo = CodigoTitular(e, m.usuario, Texto(c, "@nem_dep"), Texto(c, "@nem_suc"))) return Rechace(c, codigo);
  c.FijeVariable("@_usuario", Valor::DeTexto(m.usuario));
  // Needs the @_usuario set just above. A full transfer takes the operation's titles without a
  // filter; a partial one takes those this user marked on the pages.
  const std::string elegidas = todo ? "1 = 1" : "usu_mar = @_usuario";
  if (!Hay(c, elegidas)) return Rechace(c, 115);
  // A full transfer answers a blocked title with a code, a partial one with a message. The partial
  // one looks just at the marked titles, so a blocked title left unmarked does not stop the
  // others.
  if (todo && Hay(c, "ind_blo = 'S'")) return Rechace(c, 128);
  if (!todo && Hay(c, "usu_mar = @_usuario and ind_blo = 'S'")) return RehuseBloqueados(c);
  if (!DestinoValido(c, m, e, LlamaLaBolsa(c, Texto(c, "@empresa").value_or(""), ""))) return;
  // The same operation as kOperacion, qualified with d for the join in FueraDePlazo. The term is
  // checked just when the custody changes, since a new account leaves the titles where they are.
  const std::string deLaOperacion = "d.num_ope = @_num_ope and d.fec_ope = convert(datetime, @_fec_ope)";
  if (m.nemCus && FueraDePlazo(c, deLaOperacion + (todo ? "" : " and d.usu_mar = @_usuario"))) return Rechace(c, 213);
  // A negative result is a failure: the success row must not be sent.
  if (MuevaTenencias(c, m) < 0) return;
  Responda(c, 0, 0);
}

// ---- Exit ----------------------------------------------------------------------------------

// Refusals shared by the exit marks: what the header says.
int CodigoSalida(const Encabezado& e, const std::string& usuario) {
  // Comes first because an absent operation has empty fields, which the tests below would let
  // through.
  if (!e.existe) return 100;
  if (e.indMac == "S") return 117;
  if (!e.usuUso.empty() && e.usuUso != usuario) return 105;
  return 0;
}

void MarqueSalidaTodo(ContextoProc& c) {
  FijeOperacion(c, "@num_ope", "@fec_ope");
  const std::string usuario = Texto(c, "@usuario").value_or("");
  const Encabezado e = LeaEncabezado(c);
  if (!e.ok) return;
  if (const int codigo = CodigoSalida(e, usuario)) return Rechace(c, codigo);
  // One title that fails stops the marking of the whole operation, so the update below needs no
  // filter by title. The guarantee is asked first: an operation that meets both conditions answers
  // 129, not 128.
  if (Hay(c, kGarantia)) return Rechace(c, 129);
  if (Hay(c, kPideOperacion)) return Rechace(c, 128);
  if (Hay(c, "ind_blo = 'S'")) return RehuseBloqueados(c);
  c.FijeVariable("@_usuario", Valor::DeTexto(usuario));
  // usu_mar is emptied as usu_sal is set, so a title marked for exit is no longer among those a
  // partial transfer would take.
  if (!c.Ejecute(std::string("update CEMADETA set usu_sal = @_usuario, usu_mar = null where ") + kOperacion)) return;
  Responda(c, 0, 0);
}

// The current page's marks applied, then every row the user marked becomes marked for exit.
void MarqueSalida(ContextoProc& c) {
  FijeOperacion(c, "@num_ope", "@fec_ope");
  const std::string usuario = Texto(c, "@usuario").value_or("");
  const Encabezado e = LeaEncabezado(c);
  if (!e.ok) return;
  if (const int codigo = CodigoSalida(e, usuario)) return Rechace(c, codigo);
  // Must come before the search for marked titles: the marks of the page on screen arrive with
  // this call, and without them a user who marked just that page would get 115.
  if (!ApliqueMarcasPagina(c, OrdenTenencias::Salida, usuario, Texto(c, "@num_ope").value_or(""),
                           Texto(c, "@fec_ope").value_or(""), Texto(c, "@primero"), Texto(c, "@ultimo"),
                           DesempaqueTenencias(HilerasDe(c, 17))))
    return;
  c.FijeVariable("@_usuario", Valor::DeTexto(usuario));
  if (!Hay(c, "usu_mar = @_usuario")) return Rechace(c, 115);
  // Both causes answer 128 here, while MarqueSalidaTodo tells a guarantee apart with 129. The
  // parentheses keep the "or" within this user's marks; without them a title the user did not mark
  // could refuse the exit.
  if (Hay(c, std::string("usu_mar = @_usuario and (") + kGarantia + " or " + kPideOperacion + ")"))
    return Rechace(c, 128);
  if (Hay(c, "usu_mar = @_usuario and ind_blo = 'S'")) return RehuseBloqueados(c);
  if (!c.Ejecute(std::string("update CEMADETA set usu_sal = @_usuario, usu_mar = null where usu_mar = @_usuario and ") +
                 kOperacion))
    return;
  Responda(c, 0, 0);
}

void LibereSalida(ContextoProc& c) {
  FijeOperacion(c, "@num_ope", "@fec_ope");
  const Encabezado e = LeaEncabezado(c);
  if (!e.ok) return;
  if (!e.existe) return Rechace(c, 100);
  if (!Hay(c, "usu_sal is not null")) return Rechace(c, 121);
  // Marking for exit emptied usu_mar and this does not restore it, so the titles must be chosen
  // again before another exit.
  if (!c.Ejecute(std::string("update CEMADETA set usu_sal = null where ") + kOperacion)) return;
  Responda(c, 0, 0);
}

// The exit-marked rows leave custody: their history written first ('A', as they stood), the
// operation's header removed with its last row.
void SaqueMarcadas(ContextoProc& c, bool todo) {
  FijeOperacion(c, "@numope_maes", "@fecope_maes");
  const std::string usuario = Texto(c, "@usuario").value_or("");
  const Encabezado e = LeaEncabezado(c);
  if (!e.ok) return;
  if (const int codigo = CodigoTitular(e, usuario, Texto(c, "@nem_dep"), Texto(c, "@nem_suc"))) return Rechace(c, codigo);
  // A full exit asks that no title be left unmarked: with two of three marked it answers 121,
  // while the other form takes the two and leaves the header with the third.
  if (!Hay(c, "usu_sal is not null") || (todo && Hay(c, "usu_sal is null"))) return Rechace(c, 121);
  // Asked again although the marking asked it too, since a title may have been blocked in between.
  if (Hay(c, "usu_sal is not null and ind_blo = 'S'")) return RehuseBloqueados(c);
  c.FijeVariable("@_usuario", Valor::DeTexto(usuario));
  // One number serves the whole exit, and its history rows share it. With 41 as the highest it is
  // 42; an empty table gives 1.
  const auto con = c.Consulte("select isnull(max(con_mov), 0) + 1 from CEHISENC");
  if (!con.ok) return;
  c.FijeVariable("@_con_mov", Valor::DeTexto(con.Valor(0, 0)));
  // The three statements depend on their order, and a failure skips the rest. The history copies
  // from CEMADETA and CEMAENCA, so it must run while the rows are there; the header goes last, as
  // its condition looks for titles that remain after the delete. fec_mov gets today's date without
  // the time.
  if (!c.Ejecute("insert into CEHISENC (con_mov, fec_mov, tip_mov, ind_esp, num_ope, fec_ope, nem_dep, nem_suc, "
                 "num_tit, num_cup, num_amo, conse, cod_cta, cod_sub, nem_cus, sub_cus, val_fa, usuario) "
                 "select @_con_mov, convert(datetime, convert(char(8), getdate(), 112)), 'SAL', 'A', d.num_ope, "
                 "d.fec_ope, e.nem_dep, e.nem_suc, d.num_tit, d.num_cup, d.num_amo, d.conse, d.cod_cta, d.cod_sub, "
                 "d.nem_cus, d.sub_cus, d.val_fa, @_usuario from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope "
                 "and e.fec_ope = d.fec_ope where d.num_ope = @_num_ope and d.fec_ope = convert(datetime, @_fec_ope) "
                 "and d.usu_sal is not null") ||
      !c.Ejecute(std::string("delete CEMADETA where usu_sal is not null and ") + kOperacion) ||
      !c.Ejecute(std::string("delete CEMAENCA where ") + kOperacion +
                 " and not exists (select 1 from CEMADETA d where d.num_ope = CEMAENCA.num_ope and "
                 "d.fec_ope = CEMAENCA.fec_ope)"))
    return;
  Responda(c, 0, 0);
}

// ---- Parameters ----------------------------------------------------------------------------

std::vector<ParametroProc> ConHileras(std::initializer_list<const char*> antes, std::initializer_list<const char*> despues) {
  // The packed rows stand between the two groups to keep the order of the arguments. The 17 is
  // repeated in the calls HilerasDe(c, 17), so they must change together.
  auto ps = Opcionales(antes);
  for (int k = 1; k <= 17; ++k) ps.push_back(ParametroProc::Opcional("@hilera" + std::to_string(k)));
  for (const char* n : despues) ps.push_back(ParametroProc::Opcional(n));
  return ps;
}

}  // namespace ordenes_custodia_cpp

void RegistreOrdenesCustodia() {
  // Both verifications share these parameters and differ in the flag: true adds the refusal for
  // ind_mac.
  const auto verificacion =
      Opcionales({"@usuario", "@num_ope", "@fec_ope", "@central", "@depositante", "@sucursal", "@tip_mov"});
  servidor::RegistreProcedimiento("marbo", "sp_CUST_verifica_operacion", verificacion,
                                  [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::Verifique(c, false); });
  servidor::RegistreProcedimiento("marbo", "sp_CUST_verifica_oper_salida", verificacion,
                                  [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::Verifique(c, true); });
  const auto pagina = ordenes_custodia_cpp::ConHileras({"@forma", "@usuario", "@num_ope", "@fec_ope", "@nem_dep", "@nem_suc", "@condicion",
                                  "@direccion"},
                                 {"@primero", "@ultimo", "@cuantos", "@maxregistros", "@empresa"});
  servidor::RegistreProcedimiento("marbo", "sp_CUST_trc_obtiene_operacion", pagina,
                                  [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::Pagina(c, OrdenTenencias::Traspaso); });
  // MarqueSalida applies its marks in this same order, so its @primero and @ultimo must be keys of
  // a page obtained here, not of the transfer page.
  servidor::RegistreProcedimiento("marbo", "sp_CUST_obtiene_operacion", pagina,
                                  [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::Pagina(c, OrdenTenencias::Salida); });
  const auto traspaso = Opcionales({"@usuario", "@sistema", "@forma", "@empresa", "@nem_dep", "@nem_suc", "@num_ope",
                                    "@fec_ope", "@cod_cta", "@cod_sub", "@nem_cus", "@sub_cus", "@num_ope_bol",
                                    "@fec_ope_bol", "@IdMotivo"});
  // the holder and the custody, as the rules compare them
  const auto codigos = {"@nem_dep", "@nem_suc", "@nem_cus", "@sub_cus"};
  servidor::RegistreProcedimiento("marbo", "sp_CUST_traspaso_cta_todo", traspaso,
                                  ConCodigos(codigos, [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::Traspase(c, true); }));
  servidor::RegistreProcedimiento("marbo", "sp_CUST_traspaso_cta_cus", traspaso,
                                  ConCodigos(codigos, [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::Traspase(c, false); }));
  const auto marcas = Opcionales({"@num_ope", "@fec_ope", "@usuario", "@nem_pro", "@sistema", "@empresa"});
  servidor::RegistreProcedimiento("marbo", "sp_CUST_marca_salida_todo", marcas, ordenes_custodia_cpp::MarqueSalidaTodo);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_libera_marca_salida", marcas, ordenes_custodia_cpp::LibereSalida);
  servidor::RegistreProcedimiento(
      "marbo", "sp_CUST_marca_salida",
      ordenes_custodia_cpp::ConHileras({"@usuario", "@num_ope", "@fec_ope"},
                 {"@primero", "@ultimo", "@cuantos", "@nem_pro", "@sistema", "@empresa"}),
      ordenes_custodia_cpp::MarqueSalida);
  // These need the exit marks set by an earlier call to one of the marking procedures; without
  // them the answer is 121.
  const auto salida = Opcionales({"@nem_dep", "@nem_suc", "@numope_maes", "@fecope_maes", "@usuario", "@nem_pro",
                                  "@sistema", "@empresa", "@ind_fec"});
  servidor::RegistreProcedimiento("marbo", "sp_CUST_salida_volu_todo", salida,
                                  [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::SaqueMarcadas(c, true); });
  servidor::RegistreProcedimiento("marbo", "sp_CUST_salida_voluntaria", salida,
                                  [](ordenes_custodia_cpp::ContextoProc& c) { ordenes_custodia_cpp::SaqueMarcadas(c, false); });
}

}  // namespace procedimientos
