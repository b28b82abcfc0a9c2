/*
 * Pages, marks and moves the holdings of a custody operation by building SQL around variables set
 * on the call's ContextoProc. Those variables are the shared state: FijeOperacion, FijeLlave and
 * the mark loops must set them before the statement that names them runs, and a later call
 * overwrites them. A page key is cut into four fields and compared field by field, so paging and
 * marking agree on which rows a page holds. Marque checks the whole request before
 * ApliqueMarcasPagina changes a mark; MuevaTenencias then acts on the marked rows and clears the
 * marks at the end.
 */
#include "server/procedures/TenenciasCustodia.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace tenencias_custodia_cpp {

using servidor::ContextoProc;
using servidor::Valor;

// The fields of a page key in their order, with where each starts in the key's text.
struct CampoLlave {
  // Bare column name; CompareLlave puts the table prefix in front, which is empty in the updates
  // and "d." in the page query.
  const char* columna;
  std::size_t desde, largo;
};
// Offsets must match the way LlavePagina joins the parts, and the field order must match OrdenSql.
// Traspaso adds up as 12 + 3 + 12 + 12 = 39. The loops that read these tables count on exactly
// four fields.
const CampoLlave kLlaveTraspaso[] = {{"num_tit", 0, 12}, {"conse", 12, 3}, {"num_cup", 15, 12}, {"num_amo", 27, 12}};
const CampoLlave kLlaveSalida[] = {{"num_tit", 0, 12}, {"num_amo", 12, 12}, {"num_cup", 24, 12}, {"conse", 36, 3}};
const CampoLlave* Campos(OrdenTenencias orden) {
  return orden == OrdenTenencias::Traspaso ? kLlaveTraspaso : kLlaveSalida;
}

// The key's fields as @_<nombre>1 … @_<nombre>4 (conse as a number).
void FijeLlave(ContextoProc& c, const std::string& nombre, OrdenTenencias orden, const std::string& llave) {
  // The name keeps keys apart, so "primero" and "ultimo" can both be bound for one statement. A
  // key that is too short leaves its missing fields as empty text, or 0 for conse: with only the
  // 12 characters of a title, fields 2 to 4 are bound that way.
  for (int i = 0; i < 4; ++i) {
    const CampoLlave& f = Campos(orden)[i];
    const std::string parte = llave.size() > f.desde ? llave.substr(f.desde, f.largo) : std::string();
    // As a number, "007" compares as 7 against the conse column rather than as text.
    const bool numero = std::string_view(f.columna) == "conse";
    c.FijeVariable("@_" + nombre + std::to_string(i + 1),
                   numero ? Valor::DeEntero(std::atol(parte.c_str())) : Valor::DeTexto(parte));
  }
}

// "The row's key <op> the key in @_<nombre>…", field by field: the index seeks the title and no
// key text is built per row. `op` is ">", ">=" or "<=".
std::string CompareLlave(OrdenTenencias orden, const std::string& p, const std::string& nombre, const std::string& op) {
  // Every field but the last compares strictly, because a tie there is settled by the next field.
  // Only the last field carries `op` itself, and so decides whether the equal key belongs to the
  // result.
  const std::string estricto = op == "<=" ? "<" : ">";
  auto var = [&](int i) { return "@_" + nombre + std::to_string(i + 1); };
  // Built from the last field outwards. With Traspaso, ">" and a key of title T and conse 2, a row
  // of T with conse 3 passes at once, one with conse 1 fails, and one with conse 2 goes on to the
  // coupon and then the amortisation.
  std::string sql = p + Campos(orden)[3].columna + " " + op + " " + var(3);
  for (int i = 2; i >= 0; --i) {
    const std::string col = p + Campos(orden)[i].columna;
    sql = "(" + col + " " + estricto + " " + var(i) + " or (" + col + " = " + var(i) + " and " + sql + "))";
  }
  // The first condition on num_tit is already implied by the nested one and leaves the result as
  // it is; it stands outside the "or" to give a plain range on the title.
  return p + "num_tit " + (op == "<=" ? "<= " : ">= ") + var(0) + " and " + sql;
}

// Has to follow the field order of the key tables. If the sort and CompareLlave disagreed,
// continuing from the last key of a page would skip or repeat rows.
std::string OrdenSql(OrdenTenencias orden) {
  return orden == OrdenTenencias::Traspaso ? "d.num_tit, d.conse, d.num_cup, d.num_amo"
                                           : "d.num_tit, d.num_amo, d.num_cup, d.conse";
}

// Empty text counts as absent, so MuevaTenencias leaves a column alone for an empty target just as
// for a missing one.
Valor TextoONulo(const std::optional<std::string>& t) {
  return t && !t->empty() ? Valor::DeTexto(*t) : Valor::Nulo();
}

// Binds what kDeLaOperacion and the longer statements name. The date travels as text and is
// converted inside the SQL.
void FijeOperacion(ContextoProc& c, const std::string& numOpe, const std::string& fecOpe, const std::string& usuario) {
  c.FijeVariable("@_num_ope", Valor::DeTexto(numOpe));
  c.FijeVariable("@_fec_ope", Valor::DeTexto(fecOpe));
  c.FijeVariable("@_usuario", Valor::DeTexto(usuario));
}

// The columns have no prefix, so this fits statements on a single table; the joined queries spell
// the same condition out with "d.".
const char* const kDeLaOperacion = "num_ope = @_num_ope and fec_ope = convert(datetime, @_fec_ope)";

// Pads to three digits: 7 gives "007" and 45 gives "045". A value of four digits is not cut and
// would make the key longer than 39 characters.
std::string Ceros(int conse) {
  std::string t = std::to_string(conse);
  return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
}

// The dates of an operation in custody with its holder; a participant finds only its own,
// the exchange and the regulator every one.
const char* const kFechas =
    "select convert(char(10), e.fec_ope, 103), e.nem_dep, e.nem_suc from CEMAENCA e "
    "where e.num_ope = @num_ope and ((e.nem_dep = @empresa and e.nem_suc = @sucursal) or @_todos = 1) "
    "order by e.fec_ope";

// kFechas names @_todos besides the procedure's own arguments, so the reading rights are settled
// before the query is sent.
void Fechas(ContextoProc& c) {
  FijeLecturaDeTodos(c, "@empresa", "@sucursal");
  c.DevuelvaConsulta(kFechas);
}

// A refusal is one row with the single column codigo, sent as text.
void Rechace(ContextoProc& c, int codigo) { c.Devuelva({"codigo"}, {{std::to_string(codigo)}}); }

// Sets the user's marks of the page shown from its texts; a row answered is a refusal.
void Marque(ContextoProc& c) {
  const std::string usuario = c.Arg("@usuario").Texto();
  const std::string numOpe = c.Arg("@num_ope").Texto();
  const std::string fecOpe = c.Arg("@fec_ope").Texto();
  FijeOperacion(c, numOpe, fecOpe, usuario);
  // isnull turns an operation that nobody holds into empty text, which the check below lets
  // through. No row at all means that the operation does not exist, answered with 100.
  const auto op = c.Consulte(std::string("select isnull(usu_uso, '') from CEMAENCA where ") + kDeLaOperacion);
  if (!op.ok) return;
  if (op.Filas() == 0) return Rechace(c, 100);
  const std::string enUso = op.Valor(0, 0);
  // Only use by a different user refuses, with 105; the user who already holds the operation may
  // go on marking.
  if (!enUso.empty() && enUso != usuario) return Rechace(c, 105);
  // The 17 must equal the number of @hilera parameters declared in ParametrosMarca. Entries with a
  // conse that is not numeric are dropped while unpacking, so a request made only of those ends in
  // 115 as well.
  const auto marcadas = DesempaqueTenencias(HilerasDe(c, 17));
  if (marcadas.empty() || c.Arg("@cuantos").Entero(0) < 1) return Rechace(c, 115);
  // Each entry is looked up before any mark changes. One holding that is not in the operation
  // refuses the whole request with 119 and leaves the earlier marks as they were.
  for (const LlaveTenencia& m : marcadas) {
    c.FijeVariable("@_tit", Valor::DeTexto(m.num_tit));
    c.FijeVariable("@_cup", Valor::DeTexto(m.num_cup));
    c.FijeVariable("@_amo", Valor::DeTexto(m.num_amo));
    c.FijeVariable("@_conse", Valor::DeEntero(m.conse));
    const auto hay = c.Consulte(std::string("select 1 from CEMADETA where ") + kDeLaOperacion +
                                " and num_tit = @_tit and num_cup = @_cup and num_amo = @_amo and conse = @_conse");
    if (!hay.ok) return;
    if (hay.Filas() == 0) return Rechace(c, 119);
  }
  // Carries a null argument on as an absent end of the page; ApliqueMarcasPagina treats empty text
  // in the same way.
  const auto texto = [&c](const char* n) {
    const Valor& v = c.Arg(n);
    return v.EsNulo() ? std::optional<std::string>() : std::optional<std::string>(v.Texto());
  };
  ApliqueMarcasPagina(c, OrdenTenencias::Traspaso, usuario, numOpe, fecOpe, texto("@primero"), texto("@ultimo"),
                      marcadas);
}

// Declares the names that Marque reads through c.Arg and HilerasDe, so a change in the number of
// @hilera texts has to be made in both places.
std::vector<servidor::ParametroProc> ParametrosMarca() {
  auto ps = Opcionales({"@usuario", "@num_ope", "@fec_ope"});
  for (int k = 1; k <= 17; ++k) ps.push_back(servidor::ParametroProc::Opcional("@hilera" + std::to_string(k)));
  for (const char* x : {"@primero", "@ultimo", "@cuantos", "@fec_int"}) ps.push_back(servidor::ParametroProc::Opcional(x));
  return ps;
}

}  // namespace tenencias_custodia_cpp

// Nothing is padded here except conse, so title, coupon and amortisation must come at their full
// 12 characters; a shorter one would shift the offsets that FijeLlave cuts at. With Traspaso,
// conse 7 fills positions 12 to 14 as "007".
std::string LlavePagina(OrdenTenencias orden, const LlaveTenencia& l) {
  if (orden == OrdenTenencias::Traspaso) return l.num_tit + tenencias_custodia_cpp::Ceros(l.conse) + l.num_cup + l.num_amo;
  return l.num_tit + l.num_amo + l.num_cup + tenencias_custodia_cpp::Ceros(l.conse);
}

std::vector<std::vector<std::string>> DesempaqueHileras(const std::vector<std::string>& hileras,
                                                        const std::vector<int>& anchos) {
  int ancho = 0;
  for (int a : anchos) ancho += a;
  std::vector<std::vector<std::string>> entradas;
  // With a total width of zero the cutting loop below would never advance.
  if (ancho <= 0) return entradas;
  for (const std::string& h : hileras) {
    const auto ini = h.find_first_not_of(' ');
    if (ini == std::string::npos) continue;
    // Cutting starts at the first character that is not blank, so the first field of a text must
    // not begin with a blank, nor its last entry end in one, or the cuts would shift or the entry
    // fall short.
    const std::string t = h.substr(ini, h.find_last_not_of(' ') - ini + 1);
    // With a width of 39, a text of 80 characters gives entries at 0 and 39; the two characters
    // left over are dropped.
    for (std::size_t p = 0; p + ancho <= t.size(); p += ancho) {
      std::vector<std::string> campos;
      std::size_t q = p;
      for (int a : anchos) {
        campos.push_back(t.substr(q, a));
        q += a;
      }
      entradas.push_back(std::move(campos));
    }
  }
  return entradas;
}

std::vector<LlaveTenencia> DesempaqueTenencias(const std::vector<std::string>& hileras) {
  std::vector<LlaveTenencia> r;
  for (const auto& e : DesempaqueHileras(hileras, {12, 12, 12, 3})) {
    // Keeps std::stoi from throwing on text without digits. The field is three characters wide, so
    // the value stays within 0 to 999.
    if (e[3].find_first_not_of("0123456789") != std::string::npos) continue;
    r.push_back({e[0], e[1], e[2], std::stoi(e[3])});
  }
  return r;
}

// The result has one element per number asked for, in order; the empty ones that stand for nulls
// are skipped later by DesempaqueHileras.
std::vector<std::string> HilerasDe(tenencias_custodia_cpp::ContextoProc& c, int cuantas) {
  std::vector<std::string> r;
  for (int k = 1; k <= cuantas; ++k) {
    const tenencias_custodia_cpp::Valor& v = c.Arg("@hilera" + std::to_string(k));
    r.push_back(v.EsNulo() ? std::string() : v.Texto());
  }
  return r;
}

bool DevuelvaPagina(tenencias_custodia_cpp::ContextoProc& c, OrdenTenencias orden, const std::string& usuario, const std::string& numOpe,
                    const std::string& fecOpe, const std::optional<std::string>& condicion, int direccion,
                    int maxRegistros, bool cuentaDestino) {
  tenencias_custodia_cpp::FijeOperacion(c, numOpe, fecOpe, usuario);
  // Today read once, not once a row.
  const auto hoy = c.Consulte("select convert(char(23), getdate(), 121)");
  if (!hoy.ok) return false;
  c.FijeVariable("@_hoy", tenencias_custodia_cpp::Valor::DeTexto(hoy.Valor(0, 0)));
  // Without a key there is no lower bound, so the page starts at the operation's first row
  // whatever `direccion` says.
  const bool conCondicion = condicion && !condicion->empty();
  if (conCondicion) tenencias_custodia_cpp::FijeLlave(c, "condicion", orden, *condicion);
  // A negative limit becomes 0. conse gets its zeros by adding 1000 and dropping the first digit:
  // 7 becomes 1007 and then "007", the form Ceros gives up to 999. The left joins keep holdings
  // that have no custody row or no chosen target, and isnull fills their columns. A `direccion` of
  // 1 includes the key's own row; any other value starts after it.
  const std::string sql =
      "select top " + std::to_string(std::max(0, maxRegistros)) +
      " case when d.usu_mar = @_usuario then 'X' else '' end, d.num_tit, d.num_cup, d.num_amo, "
      "substring(convert(varchar(4), d.conse + 1000), 2, 3), d.val_fa, d.val_fa, convert(char(10), d.fec_ven, 103), "
      + std::string(cuentaDestino ? "isnull(t.cod_cta, '000'), isnull(t.cod_sub, '000'), " : "d.cod_cta, d.cod_sub, ") +
      "isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), "
      "isnull(datediff(day, @_hoy, d.fec_ven), 0), "
      "case when d.ind_gar = 'S' or u.pig_bol = 'S' then 'S' else 'N' end, "
      "case when d.ind_gar = 'S' or u.pig_dep = 'S' then 'S' else 'N' end, "
      "d.ind_blo, isnull(u.ope_sal, ''), case when d.usu_sal is null then 'N' else 'S' end "
      "from CEMADETA d left join CECUSTOD u on u.nem_cus = d.nem_cus and u.sub_cus = d.sub_cus " +
      (cuentaDestino ? "left join CEDETTRA t on t.num_ope = d.num_ope and t.fec_ope = d.fec_ope and t.num_tit = "
                       "d.num_tit and t.conse = d.conse and t.num_cup = d.num_cup and t.num_amo = d.num_amo "
                     : "") +
      "where d.num_ope = @_num_ope and d.fec_ope = convert(datetime, @_fec_ope)" +
      (conCondicion ? " and " + tenencias_custodia_cpp::CompareLlave(orden, "d.", "condicion", direccion == 1 ? ">=" : ">") : std::string()) +
      " order by " + tenencias_custodia_cpp::OrdenSql(orden);
  return c.DevuelvaConsulta(sql);
}

bool ApliqueMarcasPagina(tenencias_custodia_cpp::ContextoProc& c, OrdenTenencias orden, const std::string& usuario,
                         const std::string& numOpe, const std::string& fecOpe,
                         const std::optional<std::string>& primero, const std::optional<std::string>& ultimo,
                         const std::vector<LlaveTenencia>& marcadas) {
  tenencias_custodia_cpp::FijeOperacion(c, numOpe, fecOpe, usuario);
  // A missing end of the page leaves that side open.
  std::string enPagina = tenencias_custodia_cpp::kDeLaOperacion;
  // The bounds are inclusive at both ends, since `primero` and `ultimo` are the keys of rows on
  // the page itself.
  if (primero && !primero->empty()) {
    tenencias_custodia_cpp::FijeLlave(c, "primero", orden, *primero);
    enPagina += " and " + tenencias_custodia_cpp::CompareLlave(orden, "", "primero", ">=");
  }
  if (ultimo && !ultimo->empty()) {
    tenencias_custodia_cpp::FijeLlave(c, "ultimo", orden, *ultimo);
    enPagina += " and " + tenencias_custodia_cpp::CompareLlave(orden, "", "ultimo", "<=");
  }
  // Clearing comes first, so that a holding left out of `marcadas` loses its mark. If the user had
  // marked A and B and now sends only B, both are cleared and B is marked again. Marks of other
  // users are not cleared.
  if (!c.Ejecute("update CEMADETA set usu_mar = null where usu_mar = @_usuario and " + enPagina)) return false;
  for (const LlaveTenencia& m : marcadas) {
    c.FijeVariable("@_tit", tenencias_custodia_cpp::Valor::DeTexto(m.num_tit));
    c.FijeVariable("@_cup", tenencias_custodia_cpp::Valor::DeTexto(m.num_cup));
    c.FijeVariable("@_amo", tenencias_custodia_cpp::Valor::DeTexto(m.num_amo));
    c.FijeVariable("@_conse", tenencias_custodia_cpp::Valor::DeEntero(m.conse));
    // The page condition is repeated here, so an entry that lies outside the page changes no row
    // and is not an error.
    if (!c.Ejecute("update CEMADETA set usu_mar = @_usuario where " + enPagina +
                   " and num_tit = @_tit and num_cup = @_cup and num_amo = @_amo and conse = @_conse"))
      return false;
  }
  return true;
}

long MuevaTenencias(tenencias_custodia_cpp::ContextoProc& c, const MovimientoTenencias& m) {
  tenencias_custodia_cpp::FijeOperacion(c, m.numOpe, m.fecOpe, m.usuario);
  c.FijeVariable("@_cod_cta", tenencias_custodia_cpp::TextoONulo(m.codCta));
  c.FijeVariable("@_cod_sub", tenencias_custodia_cpp::TextoONulo(m.codSub));
  c.FijeVariable("@_nem_cus", tenencias_custodia_cpp::TextoONulo(m.nemCus));
  // A sub-custody is taken only together with a custody. A custody given without one sets sub_cus
  // to null, rather than keeping the sub-custody of the former custody.
  c.FijeVariable("@_sub_cus", tenencias_custodia_cpp::TextoONulo(m.nemCus ? m.subCus : std::nullopt));
  c.FijeVariable("@_tip_mov", tenencias_custodia_cpp::Valor::DeTexto(m.tipMov));
  c.FijeVariable("@_id_mot", m.idMot ? tenencias_custodia_cpp::Valor::DeEntero(*m.idMot) : tenencias_custodia_cpp::Valor::Nulo());
  // An empty history starts at 1. The number is read once and shared by both history inserts, so
  // the 'A' and 'P' rows of a move can be paired by con_mov and the holding's key.
  const auto con = c.Consulte("select isnull(max(con_mov), 0) + 1 from CEHISENC");
  if (!con.ok) return -1;
  c.FijeVariable("@_con_mov", tenencias_custodia_cpp::Valor::DeTexto(con.Valor(0, 0)));
  const std::string elegidas =
      std::string("d.num_ope = @_num_ope and d.fec_ope = convert(datetime, @_fec_ope)") +
      (m.todo ? "" : " and d.usu_mar = @_usuario");
  // Copies the rows as they stand when it runs, so its place before or after the update is what
  // makes them 'A' or 'P'. The holder comes from CEMAENCA, and fec_mov keeps the day without the
  // time.
  const auto historia = [&](const char* esp) {
    return "insert into CEHISENC (con_mov, fec_mov, tip_mov, ind_esp, num_ope, fec_ope, nem_dep, nem_suc, "
           "num_tit, num_cup, num_amo, conse, cod_cta, cod_sub, nem_cus, sub_cus, val_fa, id_mot, usuario) "
           "select @_con_mov, convert(datetime, convert(char(8), getdate(), 112)), @_tip_mov, '" +
           std::string(esp) +
           "', d.num_ope, d.fec_ope, e.nem_dep, e.nem_suc, d.num_tit, d.num_cup, d.num_amo, d.conse, d.cod_cta, "
           "d.cod_sub, d.nem_cus, d.sub_cus, d.val_fa, @_id_mot, @_usuario from CEMADETA d join CEMAENCA e on "
           "e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where " +
           elegidas;
  };
  if (!c.Ejecute(historia("A"))) return -1;
  // Each null variable keeps its column. With only a custody given, the account and sub-account
  // stay and nem_cus and sub_cus change; with only an account, the custody pair stays.
  const auto cambio = c.Consulte(
      "update CEMADETA set cod_cta = isnull(@_cod_cta, cod_cta), cod_sub = isnull(@_cod_sub, cod_sub), "
      "nem_cus = isnull(@_nem_cus, nem_cus), sub_cus = case when @_nem_cus is null then sub_cus else @_sub_cus end "
      "from CEMADETA d where " +
      elegidas);
  if (!cambio.ok) return -1;
  if (!c.Ejecute(historia("P"))) return -1;
  if (!LimpieMarcas(c, m.numOpe, m.fecOpe, m.usuario)) return -1;
  // Zero is a normal answer when nothing was marked; only -1 means failure.
  return cambio.filasAfectadas;
}

bool OperacionLegible(tenencias_custodia_cpp::ContextoProc& c, const std::string& numOpe, const std::string& fecOpe) {
  const std::string lee = EmpresaQueLeeFueraDeReporto(c);
  // An empty company means that the login is not limited to one, so no lookup is needed.
  if (lee.empty()) return true;
  c.FijeVariable("@_lee", tenencias_custodia_cpp::Valor::DeTexto(lee));
  c.FijeVariable("@_num_ope", tenencias_custodia_cpp::Valor::DeTexto(numOpe));
  c.FijeVariable("@_fec_ope", tenencias_custodia_cpp::Valor::DeTexto(fecOpe));
  const std::string operacion = "where num_ope = @_num_ope and fec_ope = convert(datetime, @_fec_ope) and ";
  // Only the company is compared, not the branch, unlike the dates query, which asks for both. The
  // transfer is looked up only when the company is not the holder, and counts only in state '300'.
  return ExisteFila(c, "CEMAENCA " + operacion + "nem_dep = @_lee") ||
         ExisteFila(c, "CETRADIR " + operacion + "cod_est = '300' and dep_com = @_lee");
}

// Covers the whole operation and not one page, and leaves the marks of other users in place.
bool LimpieMarcas(tenencias_custodia_cpp::ContextoProc& c, const std::string& numOpe, const std::string& fecOpe, const std::string& usuario) {
  tenencias_custodia_cpp::FijeOperacion(c, numOpe, fecOpe, usuario);
  return c.Ejecute(std::string("update CEMADETA set usu_mar = null where usu_mar = @_usuario and ") + tenencias_custodia_cpp::kDeLaOperacion);
}

// The names declared here are the ones the handlers read; all are optional, so a handler has to
// cope with a null argument.
void RegistreTenenciasCustodia() {
  servidor::RegistreProcedimiento("marbo", "sp_CUST_maccert_fecha", Opcionales({"@num_ope", "@empresa", "@sucursal"}),
                                  tenencias_custodia_cpp::Fechas);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_marca", tenencias_custodia_cpp::ParametrosMarca(), tenencias_custodia_cpp::Marque);
}

}  // namespace procedimientos
