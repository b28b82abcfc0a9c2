// See ReglasInternacionales.h. The watches are SQLite over the stored tables ("custodia.TABLA"),
// "{fila}" the row written; each records the holdings and the documents the row names, as keys
// (kind, key...): P position (operation, account, subaccount), T title, X transfer, I instruction,
// V sale, R repurchase, O original line (operation, line), A annotation, L batch; in lower case,
// a header's own row written (so a line loaded before its header is no deletion); D a transfer's
// line written, C a transfer's parties before an update past its inclusion. The checks are
// Transact-SQL through the procedure's context, "{1}".."{3}" the key's values, bound.
#include "server/reglas/ReglasInternacionales.h"

#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/ReglaFacialPosiciones.h"

namespace procedimientos {
namespace reglas_internacionales_cpp {

using servidor::ContextoProc;
using servidor::VigiaRegla;
using Llave = std::vector<std::string>;

// The holding a row belongs to, as four columns: the kind and the three values that name a
// position. Without a "from" it yields one row straight from the placeholders of the row written.
// The fragment takes the row's name as text, so a caller passes "{fila}" and the row must carry
// operacion, cod_cta and cod_sub.
std::string Posicion(const std::string& f) {
  return "select 'P', " + f + ".operacion, " + f + ".cod_cta, " + f + ".cod_sub";
}
// A key of one or two values, padded with an empty literal to the same four columns as Posicion,
// since the parts of a "union all" must agree in their number of columns. The arguments valor and
// otro are SQL expressions, not values, which is why the default is the quoted literal ''.
// Clave("O", "{fila}.operacion", "{fila}.con_ope") gives "select 'O', {fila}.operacion,
// {fila}.con_ope, ''". Having no "from" or "where", the text can be followed by a " where ..."
// that decides whether the key is recorded.
std::string Clave(const char* clase, const std::string& valor, const std::string& otro = "''") {
  return std::string("select '") + clase + "', " + valor + ", " + otro + ", ''";
}
// Joins the selects of one watch into a single query. The separator goes in only once something
// has been written, so one part comes back as it was and two parts a and b become "a union all b".
// Repeated keys are kept, as "union all" removes none.
std::string Union(std::initializer_list<std::string> partes) {
  std::string r;
  for (const auto& p : partes) r += (r.empty() ? "" : " union all ") + p;
  return r;
}

// Builds the list that says, for each table, which keys a written row puts up for checking. A row
// rarely breaks a rule alone: the amounts compared are spread over headers, lines and holdings, so
// a watch records the document the row belongs to and, where the row reaches them, the positions
// and titles behind it. A table added to a check's query needs a watch here too, or a write to
// that table alone will not bring the check about.
std::vector<VigiaRegla> Vigias() {
  // The holdings behind a transfer's lines, looked up from its number. A write to the header, such
  // as a change of estado, touches no line row, yet the checks read the state, so the positions
  // and titles of the lines have to be recorded from here. INT_DETALLE_TRASPASO_REG appears twice
  // because each of its lines names both a position and a title, and a select yields one key per
  // row.
  const std::string detallesDelTraspaso =
      Union({"select 'P', d.operacion, d.cod_cta, d.cod_sub from custodia.INT_DETALLE_TRASPASO_INT d where d.traspaso = "
             "{fila}.traspaso",
             "select 'P', d.operacion, d.cod_cta, d.cod_sub from custodia.INT_DETALLE_TRASPASO_REG d where d.traspaso = "
             "{fila}.traspaso",
             "select 'T', d.titulo, '', '' from custodia.INT_DETALLE_TRASPASO_REG d where d.traspaso = {fila}.traspaso"});
  // The positions an instruction draws on, found in two ways. A line of INT_DETALLE_VENTAS names
  // the whole position; otherwise the operation stands in INT_INTERNAS_VENTAS and the account and
  // subaccount in INT_TRANS_VALORES, so the key exists only when both rows do. That is why the
  // watches of both tables carry this query: whichever row is written second finds the pair
  // complete.
  const std::string lineasDeVenta =
      Union({"select 'P', x.operacion, x.cod_cta, x.cod_sub from custodia.INT_DETALLE_VENTAS x where x.instruccion = "
             "{fila}.instruccion",
             "select 'P', n.operacion, v.cod_cta, v.cod_sub from custodia.INT_INTERNAS_VENTAS n, custodia.INT_TRANS_VALORES "
             "v where n.instruccion = {fila}.instruccion and v.instruccion = {fila}.instruccion"});
  // The holdings an annotation's lines name: positions from the custody lines, titles from the
  // title and coupon lines. The header's watch uses it because the sums of annotated amounts skip
  // annotations in state 'N', so a change of the header's state alone alters what a position or
  // title must keep annotated.
  const std::string lineasAnotadas =
      Union({"select 'P', a.operacion, a.cod_cta, a.cod_sub from custodia.INT_ANOTACION_CUSTODIA a where a.anotacion = "
             "{fila}.anotacion",
             "select 'T', a.titulo, '', '' from custodia.INT_ANOTACION_TITULO a where a.anotacion = {fila}.anotacion",
             "select 'T', a.titulo, '', '' from custodia.INT_ANOTACION_CUPON a where a.anotacion = {fila}.anotacion"});
  // Shared by the header, its three line tables and the three tables of moves, so a write to one
  // of them checks the amounts of the whole annotation again.
  const std::string anotacion = Clave("A", "{fila}.anotacion");
  // The transfer's document key, recorded by the header and by the lines of both the transfer and
  // its receipt, because what is received is measured against what was sent. The party key built
  // below joins four trimmed codes with '|', for instance 'A|1|B|2', and check 'C' rebuilds the
  // same text from the stored header. The order, the separator and the trimming must stay the same
  // in both places, or an unchanged transfer would be refused.
  const std::string traspaso = Clave("X", "{fila}.traspaso");
  // a line written, so that it stands under its header
  const std::string lineaDelTraspaso = Clave("D", "{fila}.traspaso") + " where '{fila}' = 'new'";
  // the parties a transfer past inclusion had before an update
  const std::string partes =
      Clave("C", "{fila}.traspaso",
            "rtrim({fila}.dep_ent) || '|' || rtrim({fila}.suc_ent) || '|' || rtrim({fila}.dep_rec) || '|' || "
            "rtrim({fila}.suc_rec)") +
      " where '{fila}' = 'old' and '{evento}' = 'UPDATE' and {fila}.estado <> 'I'";
  // Shared by the instruction, its sale lines, its internal sale and its transfer of securities:
  // the face in INT_TRANS_VALORES must equal the sum of the lines, so a write on either side has
  // to bring the comparison.
  const std::string instruccion = Clave("I", "{fila}.instruccion");
  // Header tables record two keys of the same number: the upper-case one leads to the checks on
  // the document's contents, the lower-case one to the check that a header has not gone from under
  // its lines. Line tables record only the upper-case key of their header. A row of INT_TITULO
  // also records its position and its batch, and INT_VENTA_POSICION records both the sale and the
  // repurchase it ties together.
  return {
      {"custodia", "INT_CUSTODIA", Posicion("{fila}"), ""},
      {"custodia", "INT_TITULO",
       Union({Clave("T", "{fila}.num_titulo"), Clave("t", "{fila}.num_titulo"), Posicion("{fila}"), Clave("L", "{fila}.lote")}),
       ""},
      {"custodia", "INT_TRASPASO_DIRECTO",
       Union({traspaso, Clave("x", "{fila}.traspaso"), partes, detallesDelTraspaso}), ""},
      {"custodia", "INT_DETALLE_TRASPASO_INT", Union({traspaso, lineaDelTraspaso, Posicion("{fila}")}), ""},
      {"custodia", "INT_DETALLE_TRASPASO_REG",
       Union({traspaso, lineaDelTraspaso, Posicion("{fila}"), Clave("T", "{fila}.titulo")}), ""},
      {"custodia", "INT_DETALLE_RECIBO_INT", Union({traspaso, lineaDelTraspaso}), ""},
      {"custodia", "INT_CLIENTE_RECIBO_INT", Union({traspaso, lineaDelTraspaso}), ""},
      {"custodia", "INT_DETALLE_RECIBO_REG", Union({traspaso, lineaDelTraspaso}), ""},
      {"custodia", "INT_TITULO_RECIBO_REG", Union({traspaso, lineaDelTraspaso}), ""},
      {"custodia", "INT_CLIENTE_RECIBO_REG", Union({traspaso, lineaDelTraspaso}), ""},
      {"custodia", "INT_INSTRUCCION", Union({instruccion, Clave("i", "{fila}.instruccion"), lineasDeVenta}), ""},
      {"custodia", "INT_INTERNAS_VENTAS", Union({instruccion, lineasDeVenta}), ""},
      {"custodia", "INT_TRANS_VALORES", Union({instruccion, lineasDeVenta}), ""},
      {"custodia", "INT_DETALLE_VENTAS", Union({instruccion, Posicion("{fila}")}), ""},
      {"custodia", "INT_OPERACION_VENTA",
       Union({Clave("V", "{fila}.venta"),
              "select 'P', a.operacion, a.cod_cta, a.cod_sub from custodia.INT_ASIGNACION_VENTA a where a.venta = "
              "{fila}.venta"}),
       ""},
      {"custodia", "INT_ASIGNACION_VENTA", Union({Clave("V", "{fila}.venta"), Posicion("{fila}")}), ""},
      {"custodia", "INT_VENTA_POSICION", Union({Clave("V", "{fila}.venta_pos"), Clave("R", "{fila}.operacion")}), ""},
      {"custodia", "INT_RECOMPRA_POSICION", Clave("R", "{fila}.operacion"), ""},
      {"custodia", "INT_LINEA_ORIGINAL", Clave("O", "{fila}.operacion", "{fila}.con_ope"), ""},
      {"custodia", "INT_ANOTACION", Union({anotacion, Clave("a", "{fila}.anotacion"), lineasAnotadas}), ""},
      {"custodia", "INT_ANOTACION_CUSTODIA", Union({anotacion, Posicion("{fila}")}), ""},
      {"custodia", "INT_ANOTACION_TITULO", Union({anotacion, Clave("T", "{fila}.titulo")}), ""},
      {"custodia", "INT_ANOTACION_CUPON", Union({anotacion, Clave("T", "{fila}.titulo")}), ""},
      {"custodia", "INT_MOV_ANOTACION_CUSTODIA", anotacion, ""},
      {"custodia", "INT_MOV_ANOTACION_TITULO", anotacion, ""},
      {"custodia", "INT_MOV_ANOTACION_CUPON", anotacion, ""},
      {"custodia", "INT_LOTE", Union({Clave("L", "{fila}.lote"), Clave("l", "{fila}.lote")}), ""},
      {"custodia", "INT_TMP_TITULO", Clave("L", "{fila}.lote"), ""},
      {"custodia", "INT_LOTE_VALOR", Clave("L", "{fila}.lote"), "lote, consecutivo, fecha_amortizacion"},
  };
}

// A check of one kind of key: a query answering the refusal's text when the key breaks it.
struct Reparo {
  // Compared with the single letter that opens a key, case included: 't' and 'T' are different
  // checks. Several entries may share a letter, and then each of them is run for the key.
  char clase;
  // Yields a row with the message when the rule is broken and no row when it holds. Its
  // placeholders follow the order of the values in the watch's select, so changing a key's columns
  // means changing every query of that kind.
  const char* sql;
};

// Codes compare as the books keep them: without regard to case, trailing blanks aside (the
// collation). The custodian account and issue of a row `a` are those of a position `p`.
#define MISMA_CUENTA(a, p) "upper(" a ".num_cuenta) = upper(" p ".num_cuenta)"
// The arguments must be string literals, as the text is put together by joining adjacent literals
// when compiling. MISMO_TITULO("n", "p") compares the issuer, instrument and issue code of alias n
// with those of alias p; both aliases must be declared by the query around it. All three columns
// are needed for the issue to be the same.
#define MISMO_TITULO(a, p)                                                                                \
  "upper(" a ".nem_emi) = upper(" p ".nem_emi) and upper(" a ".nem_ins) = upper(" p ".nem_ins) and upper(" a \
  ".cod_emi) = upper(" p ".cod_emi)"
// Account and issue together, for rows that carry both, such as annotation and transfer lines. An
// instruction keeps them in separate tables, so DE_LA_INSTRUCCION uses the two halves with
// different aliases.
#define MISMA_EMISION(a, p) MISMA_CUENTA(a, p) " and " MISMO_TITULO(a, p)
// A sale line's position `p` (of its operation, client, depositant `d` and branch) is of the
// instruction `i`'s custodian account and of its issue `n`.
#define DE_LA_INSTRUCCION(d)                                                                                   \
  "upper(p.nem_dep) = upper(" d ".nem_dep) and upper(p.nem_suc) = upper(" d ".nem_suc) and p.cod_custodio = " \
  "i.cod_custodio and " MISMA_CUENTA("i", "p") " and " MISMO_TITULO("n", "p")

// Annotation lines in force of a position `p` and of a title `t`.
#define LINEAS_POSICION                                                                                              \
  "(select isnull(sum(a.monto + a.agregado - a.devuelto), 0) from custodia..INT_ANOTACION_CUSTODIA a, "              \
  "custodia..INT_ANOTACION h where h.anotacion = a.anotacion and h.estado <> 'N' and a.operacion = p.operacion and " \
  "a.cod_cta = p.cod_cta and a.cod_sub = p.cod_sub and a.cod_custodio = p.cod_custodio and " MISMA_EMISION("a", "p") ")"
// Correlated with the alias t, which the surrounding query must give to INT_TITULO. With lines of
// 300 and 200 in force and one of 100 under an annotation in state 'N', the sum is 500, and a
// title with monto_anotado 450 is refused. Without lines isnull turns the sum into 0, since a
// comparison with null would never report anything.
#define LINEAS_TITULO                                                                                              \
  "(select isnull(sum(a.monto), 0) from custodia..INT_ANOTACION_TITULO a, custodia..INT_ANOTACION h where "        \
  "h.anotacion = a.anotacion and h.estado <> 'N' and a.titulo = t.num_titulo)"
// The common ending of the messages about amounts. It closes the Transact-SQL quote that the text
// before it leaves open, so a message using it must end inside a quoted string and must not add a
// quote of its own.
#define MONTOS " deben ser mayores que cero.'"

// Order matters within a letter, as the first message found is the one given: amounts above zero
// come before the comparisons of sums. The lower-case checks look for a missing header with lines
// still standing. For transfers the receipt forms a chain: clients' amounts within the received
// line, and that line within what was sent. With 1000 sent and a received line of 800, clients of
// 500 and 400 add up to 900 and are refused. Several checks pass over headers in state 'N', and
// the batch totals apply only while estado_lot is 'I'.
const Reparo kReparos[] = {
    {'P',
     "select 'La operación ' + rtrim(p.operacion) + ' del cliente ' + p.cod_cta + p.cod_sub + ' quedaría con montos "
     "negativos o con menos anotado que sus anotaciones vigentes.' from custodia..INT_CUSTODIA p where p.operacion = {1} "
     "and p.cod_cta = {2} and p.cod_sub = {3} and (p.facial < 0 or p.facial_liquidado < 0 or p.facial_proceso < 0 or "
     "p.facial_anotado < 0 or p.facial_anotado < " LINEAS_POSICION ")"},
    {'T',
     "select 'El título ' + rtrim(t.num_titulo) + ' quedaría con montos negativos o con menos anotado que sus "
     "anotaciones vigentes.' from custodia..INT_TITULO t where t.num_titulo = {1} and (t.monto < 0 or t.monto_liquidado "
     "< 0 or t.monto_proceso < 0 or t.monto_anotado < 0 or t.monto_anotado < " LINEAS_TITULO ")"},
    {'t',
     "select 'El título ' + {1} + ' está anotado o en un traspaso directo; no puede eliminarse.' where not exists "
     "(select 1 from custodia..INT_TITULO where num_titulo = {1}) and (exists (select 1 from "
     "custodia..INT_ANOTACION_TITULO a, custodia..INT_ANOTACION h where h.anotacion = a.anotacion and h.estado <> 'N' "
     "and a.titulo = {1}) or exists (select 1 from custodia..INT_DETALLE_TRASPASO_REG d, custodia..INT_TRASPASO_DIRECTO "
     "h where h.traspaso = d.traspaso and h.estado <> 'N' and d.titulo = {1}))"},
    {'D',
     "select 'El traspaso ' + {1} + ' no existe; no puede tener detalles.' where not exists (select 1 from "
     "custodia..INT_TRASPASO_DIRECTO where traspaso = {1})"},
    {'C',
     "select 'El traspaso ' + {1} + ' está cerrado: conserva el depositante que entrega y el que recibe.' where not "
     "exists (select 1 from custodia..INT_TRASPASO_DIRECTO h where h.traspaso = {1} and rtrim(h.dep_ent) + '|' + "
     "rtrim(h.suc_ent) + '|' + rtrim(h.dep_rec) + '|' + rtrim(h.suc_rec) = {2})"},
    {'x',
     "select 'El traspaso ' + {1} + ' tiene detalles; no puede eliminarse.' where not exists (select 1 from "
     "custodia..INT_TRASPASO_DIRECTO where traspaso = {1}) and (exists (select 1 from custodia..INT_DETALLE_TRASPASO_INT "
     "where traspaso = {1}) or exists (select 1 from custodia..INT_DETALLE_TRASPASO_REG where traspaso = {1}))"},
    {'X',
     "select 'Los montos del traspaso ' + {1} + ' y de su recibo" MONTOS " where exists (select 1 from "
     "custodia..INT_DETALLE_TRASPASO_INT where traspaso = {1} and facial <= 0) or exists (select 1 from "
     "custodia..INT_DETALLE_TRASPASO_REG where traspaso = {1} and facial <= 0) or exists (select 1 from "
     "custodia..INT_CLIENTE_RECIBO_INT where traspaso = {1} and facial <= 0) or exists (select 1 from "
     "custodia..INT_CLIENTE_RECIBO_REG where traspaso = {1} and facial <= 0) or exists (select 1 from "
     "custodia..INT_DETALLE_RECIBO_INT where traspaso = {1} and (facial <= 0 or asignado < 0)) or exists (select 1 from "
     "custodia..INT_TITULO_RECIBO_REG where traspaso = {1} and (facial <= 0 or asignado < 0))"},
    {'X',
     "select 'El traspaso ' + {1} + ' solo puede llevar tenencias del depositante que entrega.' from "
     "custodia..INT_TRASPASO_DIRECTO h where h.traspaso = {1} and h.estado <> 'N' and (exists (select 1 from "
     "custodia..INT_DETALLE_TRASPASO_INT d where d.traspaso = h.traspaso and not exists (select 1 from "
     "custodia..INT_CUSTODIA p where upper(p.nem_dep) = upper(h.dep_ent) and upper(p.nem_suc) = upper(h.suc_ent) and "
     "p.operacion = d.operacion and p.cod_cta = d.cod_cta and p.cod_sub = d.cod_sub and p.cod_custodio = "
     "d.cod_custodio and " MISMA_EMISION("d", "p") ")) or exists (select 1 "
     "from custodia..INT_DETALLE_TRASPASO_REG d where d.traspaso = h.traspaso and not exists (select 1 from "
     "custodia..INT_TITULO t where t.num_titulo = d.titulo and upper(t.nem_dep) = upper(h.dep_ent) and "
     "upper(t.nem_suc) = upper(h.suc_ent) and "
     "t.operacion = d.operacion and t.cod_cta = d.cod_cta and t.cod_sub = d.cod_sub)))"},
    {'X',
     "select 'Lo recibido del traspaso ' + {1} + ' excede lo traspasado.' where exists (select 1 from "
     "custodia..INT_DETALLE_RECIBO_INT r where r.traspaso = {1} and (r.asignado > r.facial or (select isnull(sum(c.facial), "
     "0) from custodia..INT_CLIENTE_RECIBO_INT c where c.traspaso = r.traspaso and c.operacion = r.operacion) > r.facial "
     "or r.facial > (select isnull(sum(d.facial), 0) from custodia..INT_DETALLE_TRASPASO_INT d where d.traspaso = "
     "r.traspaso and d.operacion = r.operacion))) or exists (select 1 from custodia..INT_CLIENTE_RECIBO_INT c where c.traspaso = {1} and not exists "
     "(select 1 from custodia..INT_DETALLE_RECIBO_INT r where r.traspaso = c.traspaso and r.operacion = c.operacion)) or "
     "exists (select 1 from custodia..INT_TITULO_RECIBO_REG r where r.traspaso = {1} and (r.asignado > r.facial or "
     "(select isnull(sum(c.facial), 0) from custodia..INT_CLIENTE_RECIBO_REG c where c.traspaso = r.traspaso and "
     "c.operacion = r.operacion and c.titulo = r.titulo) > r.facial or r.facial > (select isnull(sum(d.facial), 0) from "
     "custodia..INT_DETALLE_TRASPASO_REG d where d.traspaso = r.traspaso and d.operacion = r.operacion and d.titulo = "
     "r.titulo))) or exists (select 1 from custodia..INT_CLIENTE_RECIBO_REG c where c.traspaso = {1} and not exists "
     "(select 1 from custodia..INT_TITULO_RECIBO_REG r where r.traspaso = c.traspaso and r.operacion = c.operacion and "
     "r.titulo = c.titulo))"},
    {'i',
     "select 'La instrucción ' + {1} + ' tiene líneas; no puede eliminarse.' where not exists (select 1 from "
     "custodia..INT_INSTRUCCION where instruccion = {1}) and (exists (select 1 from custodia..INT_DETALLE_VENTAS where "
     "instruccion = {1}) or exists (select 1 from custodia..INT_TRANS_VALORES where instruccion = {1}) or exists (select 1 "
     "from custodia..INT_INTERNAS_VENTAS where instruccion = {1}))"},
    {'I',
     "select 'Las líneas y el facial de la instrucción ' + {1} + '" MONTOS " where exists (select 1 from "
     "custodia..INT_DETALLE_VENTAS where instruccion = {1} and facial <= 0) or exists (select 1 from "
     "custodia..INT_INTERNAS_VENTAS n where n.instruccion = {1} and not exists (select 1 from "
     "custodia..INT_TRANS_VALORES v where v.instruccion = {1} and v.facial > 0))"},
    // a sale line names a position of the instruction's custodian account and issue
    {'I',
     "select 'Las líneas de la instrucción ' + {1} + ' deben ser de posiciones de su custodio, cuenta y emisión.' "
     "from custodia..INT_INSTRUCCION i, custodia..INT_INTERNAS_VENTAS n where i.instruccion = {1} and n.instruccion = "
     "{1} and i.estado <> 'N' and (exists (select 1 from custodia..INT_DETALLE_VENTAS x where x.instruccion = {1} and "
     "not exists (select 1 from custodia..INT_CUSTODIA p where p.operacion = x.operacion and p.cod_cta = x.cod_cta "
     "and p.cod_sub = x.cod_sub and " DE_LA_INSTRUCCION("x") ")) or exists (select 1 from custodia..INT_TRANS_VALORES "
     "v where v.instruccion = {1} and n.operacion is not null and not exists (select 1 from "
     "custodia..INT_DETALLE_VENTAS x where x.instruccion = {1}) and not exists (select 1 from custodia..INT_CUSTODIA p "
     "where p.operacion = n.operacion and p.cod_cta = v.cod_cta and p.cod_sub = v.cod_sub and " DE_LA_INSTRUCCION("n")
     ")))"},
    {'I',
     "select 'El facial de la instrucción ' + {1} + ' debe ser igual a la suma de sus líneas (' + convert(varchar, "
     "sum(x.facial)) + ').' from custodia..INT_DETALLE_VENTAS x, custodia..INT_TRANS_VALORES v, custodia..INT_INSTRUCCION "
     "i where x.instruccion = {1} and v.instruccion = {1} and i.instruccion = {1} and i.estado <> 'N' group by v.facial "
     "having isnull(v.facial, 0) <> sum(x.facial)"},
    {'V',
     "select 'Los montos asignados y vendidos de la venta ' + rtrim({1}) + '" MONTOS " where exists (select 1 from "
     "custodia..INT_ASIGNACION_VENTA where venta = {1} and monto <= 0) or exists (select 1 from "
     "custodia..INT_VENTA_POSICION where venta_pos = {1} and facial <= 0)"},
    // an assignment counts against its position (line 0) or its original line, never neither
    {'V',
     "select 'La venta ' + rtrim({1}) + ' tiene montos asignados a una línea que no existe.' where exists (select 1 "
     "from custodia..INT_ASIGNACION_VENTA a where a.venta = {1} and (a.con_ope < 0 or (a.con_ope > 0 and not exists "
     "(select 1 from custodia..INT_LINEA_ORIGINAL l where l.operacion = a.operacion and l.con_ope = a.con_ope))))"},
    {'a',
     "select 'La anotación ' + {1} + ' tiene líneas; no puede eliminarse.' where not exists (select 1 from "
     "custodia..INT_ANOTACION where anotacion = {1}) and (exists (select 1 from custodia..INT_ANOTACION_CUSTODIA where "
     "anotacion = {1}) or exists (select 1 from custodia..INT_ANOTACION_TITULO where anotacion = {1}) or exists (select 1 "
     "from custodia..INT_ANOTACION_CUPON where anotacion = {1}))"},
    {'A',
     "select 'Los montos de la anotación ' + {1} + '" MONTOS " where exists (select 1 from "
     "custodia..INT_ANOTACION_CUSTODIA where anotacion = {1} and (monto <= 0 or devuelto < 0 or agregado < 0 or devuelto > "
     "monto + agregado)) or exists (select 1 from custodia..INT_ANOTACION_TITULO where anotacion = {1} and monto <= 0) or "
     "exists (select 1 from custodia..INT_ANOTACION_CUPON where anotacion = {1} and monto <= 0) or exists (select 1 from "
     "custodia..INT_MOV_ANOTACION_CUSTODIA where anotacion = {1} and monto <= 0) or exists (select 1 from "
     "custodia..INT_MOV_ANOTACION_TITULO where anotacion = {1} and monto <= 0) or exists (select 1 from "
     "custodia..INT_MOV_ANOTACION_CUPON where anotacion = {1} and monto <= 0)"},
    {'l',
     "select 'El lote ' + {1} + ' tiene títulos; no puede eliminarse.' where not exists (select 1 from custodia..INT_LOTE "
     "where lote = {1}) and (exists (select 1 from custodia..INT_TITULO where lote = {1}) or exists (select 1 from "
     "custodia..INT_TMP_TITULO where lote = {1}))"},
    {'L',
     "select 'Los títulos del lote ' + {1} + '" MONTOS " where exists (select 1 from custodia..INT_TMP_TITULO where lote = "
     "{1} and monto <= 0)"},
    {'L',
     "select 'Los títulos del lote ' + {1} + ' suman más que el lote (' + convert(varchar, l.monto) + ').' from "
     "custodia..INT_LOTE l where l.lote = {1} and l.estado_lot = 'I' and (select isnull(sum(monto), 0) from "
     "custodia..INT_TMP_TITULO where lote = {1} and amortizacion <> 'S') > l.monto"},
    // an amortisation title is a part of a title's principal: its group's amortisations add up to
    // no more than the group's titles, and a group without an amortisation date amortises nothing
    {'L',
     "select top 1 'Las amortizaciones del grupo de valores ' + convert(varchar, g.consecutivo) + ' del lote ' + {1} + "
     "' suman ' + convert(varchar, g.amortizado) + ', más que sus títulos (' + convert(varchar, g.titulos) + ').' "
     "from (select t.consecutivo, sum(case when t.amortizacion = 'S' then t.monto else 0 end) as amortizado, "
     "sum(case when t.amortizacion = 'S' then 0 else t.monto end) as titulos from custodia..INT_TMP_TITULO t, "
     "custodia..INT_LOTE l where t.lote = {1} and l.lote = t.lote and l.estado_lot = 'I' group by t.consecutivo) g "
     "where g.amortizado > g.titulos order by g.consecutivo"},
    {'L',
     "select top 1 'El grupo de valores ' + convert(varchar, t.consecutivo) + ' del lote ' + {1} + ' no tiene fecha "
     "de amortización: ninguno de sus títulos es de amortización.' from custodia..INT_TMP_TITULO t, custodia..INT_LOTE "
     "l where t.lote = {1} and l.lote = t.lote and l.estado_lot = 'I' and t.amortizacion = 'S' and not exists (select "
     "1 from custodia..INT_LOTE_VALOR v where v.lote = t.lote and v.consecutivo = t.consecutivo and "
     "v.fecha_amortizacion is not null) order by t.consecutivo"},
};

// The holdings a key names, each with what it has available (DisponibleInternacional).
struct Figura {
  // The key's letter, matched as in Reparo. One letter may have entries in both tables: 'T' and
  // 'V' are checked by text and by figure.
  char clase;
  // Which kind of holding PrimeraExcedida is to measure. 'O' and 'V' both measure original lines:
  // one names the line itself, the other reaches it through the sale's assignments.
  TenenciaInternacional tenencia;
  // A bare condition rather than a query: the aliases t, r and l are not declared here, so they
  // must match those of the query PrimeraExcedida puts it in. It takes the same placeholders as
  // the checks and goes through ConLlave in the same way.
  const char* condicion;
};
// A position's figure is the books' invariant disponible_posicion (Invariantes.h), checked after it.
const Figura kFiguras[] = {
    {'T', TenenciaInternacional::Titulo, "t.num_titulo = {1}"},
    {'R', TenenciaInternacional::Recompra, "r.operacion = {1}"},
    {'O', TenenciaInternacional::LineaOriginal, "l.operacion = {1} and l.con_ope = {2}"},
    {'V', TenenciaInternacional::LineaOriginal,
     "exists (select 1 from custodia..INT_ASIGNACION_VENTA q where q.venta = {1} and q.operacion = l.operacion and "
     "q.con_ope = l.con_ope and q.cod_cta = l.cod_cta and q.cod_sub = l.cod_sub)"},
};

// The check's text with "{1}".."{3}" as the variables @k1..@k3, the key's values bound to them and
// never written into it: the text is the same for every key, translated and prepared once a connection.
std::string ConLlave(std::string sql, ContextoProc& c, const Llave& k) {
  // Starts at 1 because k[0] is the kind, which only selects the checks. Value i of the key thus
  // goes with the placeholder of the same number. The text is received by value, so the constant
  // tables keep their placeholders for the next key.
  for (std::size_t i = 1; i < k.size(); ++i) {
    const std::string marca = "{" + std::to_string(i) + "}", variable = "@k" + std::to_string(i);
    // Set for every value of the key, even when the text does not mention it. The same names serve
    // all keys, so a text must be run before ConLlave is called with another key on this context.
    c.FijeVariable(variable, servidor::Valor::DeTexto(k[i]));
    // Replaces every occurrence, as most checks name the key several times. The search resumes
    // after the name just written: a "{1}" found at position 10 becomes "@k1", and the next search
    // starts at 13.
    for (auto p = sql.find(marca); p != std::string::npos; p = sql.find(marca, p + variable.size()))
      sql.replace(p, marca.size(), variable);
  }
  return sql;
}

// The first refusal the keys' holdings and documents call for: its text alone.
std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  // Keys are taken in the order received, and the first broken rule ends the search, so a request
  // that breaks several rules reports one of them.
  for (const Llave& k : tocadas) {
    // The letter is read from k[0][0] below, so a key without a kind of exactly one character is
    // passed over first.
    if (k.empty() || k[0].size() != 1) continue;
    for (const Reparo& r : kReparos) {
      if (r.clase != k[0][0]) continue;
      // An empty text means the check found nothing. For batch 77 with titles of 600 and 400 in
      // group 1 and amortisations of 700 and 400, the query adds 1000 and 1100; as 1100 is
      // greater, it answers the message with both sums, which is returned as it stands. With
      // amortisations of 600 and 400 the sums are equal and no row comes back.
      const std::string texto = PrimerValor(c, ConLlave(r.sql, c, k));
      // The refusal travels in the same type as a key, here with the message as its single
      // element, which is the one Rehuse reads.
      if (!texto.empty()) return Llave{texto};
    }
    // Reached only when every text check of this key has passed, so an amount that is itself
    // invalid is reported before an excess over what is available. Kinds without an entry in
    // kFiguras, such as 'P' or 'A', end here with nothing more to check.
    for (const Figura& f : kFiguras)
      if (f.clase == k[0][0])
        if (const auto excedida = PrimeraExcedida(c, f.tenencia, ConLlave(f.condicion, c, k)))
          return Llave{TextoExcedida(*excedida)};
  }
  // No key broke a rule, so there is nothing for Rehuse to report.
  return std::nullopt;
}

// Raises the text through the procedure's context as a Transact-SQL error of severity 16, the
// level of errors the user can correct. Quebrada puts one element in each refusal it returns;
// at(0) would throw on an empty one.
void Rehuse(ContextoProc& c, const Llave& texto) { c.Mensaje(50000, 16, texto.at(0)); }

}  // namespace reglas_internacionales_cpp

// Has to run before requests are served, since the rules take effect only once registered.
void RegistreReglasInternacionales() {
  // Ties the three parts together: the keys selected by Vigias are what Quebrada receives, and
  // what Quebrada returns is what Rehuse reports. A new kind of key therefore needs a watch that
  // records it and an entry in kReparos or kFiguras; with only one of the two it has no effect.
  servidor::RegistreRegla({"custodia_internacional", 4, reglas_internacionales_cpp::Vigias(),
                           reglas_internacionales_cpp::Quebrada, reglas_internacionales_cpp::Rehuse});
  servidor::RegistreRegla(ReglaFacialPosiciones());
}

}  // namespace procedimientos
