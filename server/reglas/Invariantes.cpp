// See Invariantes.h. Each select reads the stored rows alone (SQLite over "base.TABLA", the
// server's functions for exact sums), so that a request and the reconciliation ask it the same.
#include "server/reglas/Invariantes.h"

#include <string>
#include <utility>
#include <vector>

#include "server/dialect/Lexico.h"
#include "server/dialect/Tipos.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/SqlColumnas.h"

namespace procedimientos {
namespace invariantes_cpp {

const std::string kNumerico = std::to_string(static_cast<int>(servidor::Clase::Numeric));

// An exact amount as text with two decimals ("0.00" for none).
std::string Monto(const std::string& x) { return "ifnull(tsql_fmtnum(" + x + ", 2), '0.00')"; }
std::string Suma(const std::string& x) { return Monto("tsql_sum(" + x + ", 2, " + kNumerico + ")"); }

// A new operation of a carried-out transfer is given once: the number of one that left
// custody is not given again (its history and both transfers would name it). A pending
// operation, whose number its seller types, names no operation custody holds or held.
Invariante NumeroDeOperacion() {
  return {"numero_operacion",
          "an operation number is given once: no two carried-out transfers name the same new operation, even after "
          "it left custody, and no pending operation takes the number of an operation in custody, in its history "
          "or given by a transfer",
          "Un número de operación no se da dos veces, aunque la operación haya salido de custodia",
          "select t.nue_ope, 'operación ' || trim(t.nue_ope) || ' (traspasos de ' || group_concat(trim(t.num_ope), "
          "', ') || ')' from marbo.CETRADIR t where t.nue_ope <> '' and {llave=t.nue_ope} group by t.nue_ope "
          "having count(*) > 1 union all select o.num_ope, 'operación ' || trim(o.num_ope) || ' (pendiente y de "
          "custodia)' from marbo.CEOPENDI o where {llave=o.num_ope} and (exists (select 1 from marbo.CEMAENCA e "
          "where trim(e.num_ope) = trim(o.num_ope)) or exists (select 1 from marbo.CEHISENC h where trim(h.num_ope) "
          "= trim(o.num_ope)) or exists (select 1 from marbo.CETRADIR t where trim(t.nue_ope) = trim(o.num_ope)))",
          {{"marbo", "CETRADIR", "select {fila}.nue_ope where {fila}.nue_ope <> ''", "nue_ope"},
           {"marbo", "CEOPENDI", "select {fila}.num_ope", "num_ope"},
           {"marbo", "CEMAENCA", "select {fila}.num_ope", "num_ope"},
           // the history, a log any login writes, names the numbers it holds as well
           {"marbo", "CEHISENC", "select {fila}.num_ope where '{fila}' = 'new'", "num_ope"}}};
}

// A consecutive of marbo.CECONSEC is where the next number is taken past (TomeNumero): set back,
// deleted or renamed, it would give again a number it gave, whose row may have left since (nothing
// stored tells of it then). So a consecutive written keys its row as it stood before
// ("<ultimo>|<cod_sis>|<cod_fue>|<cod_tip>"), which must stand after the request at that number or
// past it. Over the whole folder there is no number it stood at to ask.
Invariante ConsecutivoNoVuelveAtras() {
  const std::string llave = "{llave}";
  const std::string barra = "instr(" + llave + ", '|')";
  const std::string resto = "substr(" + llave + ", " + barra + " + 1)";
  const std::string numero = "substr(" + llave + ", 1, " + barra + " - 1)";
  return {"consecutivo_no_retrocede",
          "a consecutive numbers are given from (an annotation's, a movement's, an entry batch's, an international "
          "direct transfer's, a pending operation's) never goes back: set back, deleted or renamed it would give "
          "again a number given whose row may have left",
          "Un consecutivo no vuelve atrás: daría otra vez un número ya dado",
          "select " + llave + ", 'consecutivo ' || " + resto + " || ' (estaba en ' || " + numero + " || ')' where " +
              llave + " is not null and not exists (select 1 from marbo.CECONSEC c where c.cod_sis || '|' || "
              "c.cod_fue || '|' || c.cod_tip = " + resto + " and c.ultimo >= cast(" + numero + " as integer))",
          {{"marbo", "CECONSEC",
            "select {fila}.ultimo || '|' || {fila}.cod_sis || '|' || {fila}.cod_fue || '|' || {fila}.cod_tip where "
            "'{fila}' = 'old'",
            "cod_sis, cod_fue, cod_tip, ultimo"}}};
}

// The lines of the annotations' movements, each named by its annotation and holding.
const char* const kLineasMovimiento =
    "(select mov_anotacion, anotacion, 'anotación ' || anotacion || ', operación ' || trim(operacion) || ', título "
    "' || trim(titulo) as linea from custodia.INT_MOV_ANOTACION_TITULO union all select mov_anotacion, anotacion, "
    "'anotación ' || anotacion || ', operación ' || trim(operacion) || ', título ' || trim(titulo) || ', cupón ' || "
    "trim(cupon) from custodia.INT_MOV_ANOTACION_CUPON union all select mov_anotacion, anotacion, 'anotación ' || "
    "anotacion || ', operación ' || trim(operacion) from custodia.INT_MOV_ANOTACION_CUSTODIA) l";

// The lines of a movement stand under a movement of a type that takes them (debit or
// credit): a movement under its lines is neither deleted nor renumbered nor given another type.
Invariante LineasDeMovimiento() {
  std::vector<servidor::VigiaRegla> vigias;
  for (const char* t : {"INT_MOV_ANOTACION_TITULO", "INT_MOV_ANOTACION_CUPON", "INT_MOV_ANOTACION_CUSTODIA"})
    vigias.push_back({"custodia", t, "select {fila}.mov_anotacion", "mov_anotacion"});
  vigias.push_back({"custodia", "INT_MOVIMIENTO_ANOTACION", "select {fila}.mov_anotacion",
                    "mov_anotacion, tipo_movimiento"});
  return {"lineas_de_movimiento",
          "the lines of an annotation movement stand under a movement of type debit or credit: a movement with "
          "lines is neither deleted nor renumbered, and no line stands under a number no movement has",
          "Las líneas de un movimiento de anotación están bajo un movimiento de débito o de crédito: no se elimina "
          "ni se renumera un movimiento con líneas",
          std::string("select l.mov_anotacion, 'movimiento ' || l.mov_anotacion || ' (' || l.linea || ')' from ") +
              kLineasMovimiento + " where {llave=l.mov_anotacion} and not exists (select 1 from "
              "custodia.INT_MOVIMIENTO_ANOTACION h where h.mov_anotacion = l.mov_anotacion and h.tipo_movimiento "
              "in ('D', 'C'))",
          vigias};
}

// What an annotation holds, and its movements' lines, stand under the annotation: one with
// them is neither deleted nor renumbered.
Invariante LineasDeAnotacion() {
  std::vector<servidor::VigiaRegla> vigias;
  for (const char* t : {"INT_ANOTACION_CUSTODIA", "INT_ANOTACION_TITULO", "INT_ANOTACION_CUPON",
                        "INT_MOV_ANOTACION_TITULO", "INT_MOV_ANOTACION_CUPON", "INT_MOV_ANOTACION_CUSTODIA",
                        "INT_ANOTACION"})
    vigias.push_back({"custodia", t, "select {fila}.anotacion", "anotacion"});
  return {"lineas_de_anotacion",
          "what an annotation holds (positions, titles, coupons) and its movements' lines stand under an annotation "
          "that exists: an annotation with lines is neither deleted nor renumbered",
          "Lo anotado y las líneas de sus movimientos están bajo una anotación que existe: no se elimina ni se "
          "renumera una anotación con líneas",
          std::string("select l.anotacion, 'anotación ' || l.anotacion || ' (' || l.linea || ')' from (select "
                      "anotacion, 'posición de la operación ' || trim(operacion) as linea from "
                      "custodia.INT_ANOTACION_CUSTODIA union all select anotacion, 'título ' || trim(titulo) || ' de "
                      "la operación ' || trim(operacion) from custodia.INT_ANOTACION_TITULO union all select "
                      "anotacion, 'cupón ' || trim(cupon) || ' de la operación ' || trim(operacion) from "
                      "custodia.INT_ANOTACION_CUPON union all select anotacion, 'movimiento ' || mov_anotacion || ', ' "
                      "|| linea from ") +
              kLineasMovimiento + ") l where {llave=l.anotacion} and not exists (select 1 from custodia.INT_ANOTACION "
              "h where h.anotacion = l.anotacion)",
          vigias};
}

// An entry batch's value groups, titles and coupons stand under it, each title under its group and
// each coupon under its title: a batch or a group with lines is neither deleted nor renumbered
// (the next batch given that number would take them).
Invariante LineasDeLote() {
  std::vector<servidor::VigiaRegla> vigias = {{"custodia", "INT_LOTE", "select {fila}.lote", "lote"}};
  for (const auto& [t, llave] : {std::pair{"INT_LOTE_VALOR", "lote, consecutivo"},
                                 {"INT_TMP_TITULO", "lote, consecutivo, num_titulo"},
                                 {"INT_TMP_CUPON", "lote, consecutivo, num_titulo"}})
    vigias.push_back({"custodia", t, "select {fila}.lote", llave});
  return {"lineas_de_lote",
          "an entry batch's value groups, titles and coupons stand under a batch that exists, each title under its "
          "value group and each coupon under its title: a batch or a group with lines is neither deleted nor "
          "renumbered",
          "Los grupos de valores, títulos y cupones de un lote están bajo su lote, cada título bajo su grupo y cada "
          "cupón bajo su título: no se elimina ni se renumera un lote o un grupo con líneas",
          "select l.lote, 'lote ' || l.lote || ' (' || l.linea || ')' from (select v.lote, 'grupo de valores ' || "
          "v.consecutivo as linea, 1 as bajo from custodia.INT_LOTE_VALOR v union all select t.lote, 'título ' || "
          "trim(t.num_titulo) || ' del grupo ' || t.consecutivo, exists (select 1 from custodia.INT_LOTE_VALOR v "
          "where v.lote = t.lote and v.consecutivo = t.consecutivo) from custodia.INT_TMP_TITULO t union all select "
          "k.lote, 'cupón ' || trim(k.num_cupon) || ' del título ' || trim(k.num_titulo), exists (select 1 from "
          "custodia.INT_TMP_TITULO t where t.lote = k.lote and t.consecutivo = k.consecutivo and t.num_titulo = "
          "k.num_titulo) from custodia.INT_TMP_CUPON k) l where {llave=l.lote} and (not l.bajo or not exists "
          "(select 1 from custodia.INT_LOTE h where h.lote = l.lote))",
          vigias};
}

// The line `l` and the position `a` name the same codes, in whatever case and with whatever
// trailing blanks either is written.
std::string MismoCodigo(const std::vector<std::string>& columnas) {
  std::string sql;
  for (const auto& c : columnas) sql += " and " + procedimientos::CodigoSql("l." + c) + " = " + procedimientos::CodigoSql("a." + c);
  return sql;
}

// The custody lines of movements of type `tipo` on the annotated position `a`.
std::string LineasDeLaPosicion(const char* tipo) {
  return Suma("l.monto") + " from custodia.INT_MOV_ANOTACION_CUSTODIA l join custodia.INT_MOVIMIENTO_ANOTACION h on "
         "h.mov_anotacion = l.mov_anotacion and h.tipo_movimiento = '" + std::string(tipo) + "' where l.anotacion = "
         "a.anotacion and l.cod_custodio = a.cod_custodio" + MismoCodigo({"operacion", "num_cuenta", "nem_emi",
         "nem_ins", "cod_emi", "cod_cta", "cod_sub"});
}

// An annotated position's returned and added amounts are its debit and credit lines: a
// movement under its lines takes no other type.
Invariante AnotadoPorMovimientos() {
  const std::string lineas = "select l.anotacion from custodia.INT_MOV_ANOTACION_CUSTODIA l where l.mov_anotacion = "
                             "{fila}.mov_anotacion";
  return {"anotado_por_movimientos",
          "an annotated position's returned amount is the sum of its lines under debit movements, its added amount "
          "that of its lines under credit movements: a movement with lines takes no other type",
          "Lo devuelto y lo agregado de una posición anotada son sus líneas de movimientos de débito y de crédito: "
          "un movimiento con líneas no cambia de tipo",
          "select a.anotacion, 'anotación ' || a.anotacion || ', operación ' || trim(a.operacion) || ' (devuelto ' || " +
              Monto("a.devuelto") + " || ', agregado ' || " + Monto("a.agregado") +
              " || ')' from custodia.INT_ANOTACION_CUSTODIA a where {llave=a.anotacion} and (" + Monto("a.devuelto") +
              " <> (select " + LineasDeLaPosicion("D") + ") or " + Monto("a.agregado") + " <> (select " +
              LineasDeLaPosicion("C") + "))",
          {{"custodia", "INT_ANOTACION_CUSTODIA", "select {fila}.anotacion", "anotacion, devuelto, agregado"},
           {"custodia", "INT_MOV_ANOTACION_CUSTODIA", "select {fila}.anotacion", ""},
           {"custodia", "INT_MOVIMIENTO_ANOTACION", lineas, "mov_anotacion, tipo_movimiento"}}};
}

// The positions of international custody whose figure a row of `tabla` moves, by operation:
// the row's own, or those `sql` reads from it.
servidor::VigiaRegla DeLaOperacion(const char* tabla, const std::string& sql, const char* cambios = "") {
  return {"custodia", tabla, sql, cambios};
}

// A position's face holds every reservation on it together: what it has available
// (SqlDisponiblePosicion: settled, in process, its own, its titles' and their coupons' pledges,
// direct transfers, sale instructions, sale assignments) is never below zero, whichever
// mechanism reserved last.
Invariante DisponiblePosicion() {
  const std::string porInstruccion =
      "select x.operacion from custodia.INT_DETALLE_VENTAS x where x.instruccion = {fila}.instruccion union all "
      "select n.operacion from custodia.INT_INTERNAS_VENTAS n where n.instruccion = {fila}.instruccion";
  return {"disponible_posicion",
          "a position's face holds every reservation on it together: its available figure (face less settled, in "
          "process, its own, its titles' and their coupons' pledges, direct transfers' details, sale instructions' "
          "lines and sale assignments) is never below zero",
          "El facial de una posición no alcanza para todo lo que la reserva (liquidado, en proceso, anotado en ella, "
          "en sus títulos o sus cupones, traspasos directos, instrucciones de venta o ventas)",
          "select operacion, 'operación ' || trim(operacion) || ' del cliente ' || cod_cta || cod_sub || ' (disponible "
          "' || " + Monto("d") + " || ')' from (select p.operacion, p.cod_cta, p.cod_sub, " +
              SqlDisponiblePosicionAlmacenada("p") +
              " as d from custodia.INT_CUSTODIA p where {llave=p.operacion}) where tsql_dcmp(d, 0) < 0",
          {DeLaOperacion("INT_CUSTODIA", "select {fila}.operacion"),
           DeLaOperacion("INT_TITULO", "select {fila}.operacion",
                         "operacion, nem_dep, nem_suc, cod_cta, cod_sub, monto_anotado"),
           DeLaOperacion("INT_ANOTACION_CUPON", "select {fila}.operacion"),
           DeLaOperacion("INT_ANOTACION",
                         "select c.operacion from custodia.INT_ANOTACION_CUPON c where c.anotacion = {fila}.anotacion",
                         "anotacion, estado"),
           DeLaOperacion("INT_DETALLE_TRASPASO_INT", "select {fila}.operacion"),
           DeLaOperacion("INT_DETALLE_TRASPASO_REG",
                         "select t.operacion from custodia.INT_TITULO t where t.num_titulo = {fila}.titulo"),
           DeLaOperacion("INT_TRASPASO_DIRECTO",
                         "select d.operacion from custodia.INT_DETALLE_TRASPASO_INT d where d.traspaso = "
                         "{fila}.traspaso union all select t.operacion from custodia.INT_DETALLE_TRASPASO_REG d, "
                         "custodia.INT_TITULO t where d.traspaso = {fila}.traspaso and t.num_titulo = d.titulo",
                         "traspaso, estado, dep_ent, suc_ent"),
           DeLaOperacion("INT_DETALLE_VENTAS", "select {fila}.operacion"),
           DeLaOperacion("INT_INTERNAS_VENTAS", porInstruccion),
           DeLaOperacion("INT_TRANS_VALORES", porInstruccion),
           DeLaOperacion("INT_INSTRUCCION", porInstruccion, "instruccion, estado"),
           DeLaOperacion("INT_ASIGNACION_VENTA", "select {fila}.operacion"),
           DeLaOperacion("INT_OPERACION_VENTA",
                         "select a.operacion from custodia.INT_ASIGNACION_VENTA a where a.venta = {fila}.venta",
                         "venta, nem_dep, nem_suc")}};
}

// A coupon is pledged, by the annotations in force together, within its title's amount: a pledge
// of a coupon is a pledge of the face it pays on, which the title holds.
Invariante CuponDentroDelTitulo() {
  return {"cupon_dentro_del_titulo",
          "a coupon's pledges, by the annotations in force together, stay within its title's amount",
          "Un cupón no se anota por más que el monto de su título",
          "select titulo, 'cupón ' || trim(cupon) || ' del título ' || trim(titulo) || ' (anotado ' || " +
              Monto("c") + " || ', título ' || " + Monto("m") +
              " || ')' from (select x.titulo, x.cupon, tsql_sum(x.monto, 2, " + kNumerico +
              ") as c, (select ifnull(tsql_sum(t.monto, 2, " + kNumerico +
              "), 0) from custodia.INT_TITULO t where t.num_titulo = x.titulo) as m from custodia.INT_ANOTACION_CUPON x, "
              "custodia.INT_ANOTACION h where h.anotacion = x.anotacion and h.estado <> 'N' and {llave=x.titulo} group "
              "by x.titulo, x.cupon) where tsql_dcmp(c, m) > 0",
          {{"custodia", "INT_ANOTACION_CUPON", "select {fila}.titulo", ""},
           {"custodia", "INT_ANOTACION",
            "select c.titulo from custodia.INT_ANOTACION_CUPON c where c.anotacion = {fila}.anotacion",
            "anotacion, estado"},
           {"custodia", "INT_TITULO", "select {fila}.num_titulo", "num_titulo, monto"}}};
}

// What covers a sale (its assignments as converted to its terms, the buyer's distribution, the
// repurchases' position sales registered of it) stays within its face: assignments convert
// rounding, up to 0.06 beyond it, as the sale's assigned amount allows.
Invariante CoberturaDeVenta() {
  const std::string cubierto =
      "tsql_darit('+', tsql_darit('+', (select ifnull(tsql_sum(a.conversion, 2, " + kNumerico +
      "), 0) from custodia.INT_ASIGNACION_VENTA a where a.venta = v.venta), (select ifnull(tsql_sum(tsql_darit('*', "
      "l.titulos, l.denominacion, 2, " + kNumerico + ", 38), 2, " + kNumerico + "), 0) from custodia.INT_DISTRIBUCION_COMPRA l where l.venta = v.venta), 2, " +
      kNumerico + ", 38), (select ifnull(tsql_sum(x.facial, 2, " + kNumerico +
      "), 0) from custodia.INT_VENTA_POSICION x where x.venta_pos = v.venta), 2, " + kNumerico + ", 38)";
  return {"cobertura_de_venta",
          "what covers a sale (its assignments in its terms, the buyer's distribution and the repurchases' position "
          "sales) stays within its face (up to the 0.06 its assignments' conversion may round)",
          "Lo que cubre una venta (asignaciones, distribución del comprador y ventas de posición de recompras) no "
          "excede su facial",
          "select venta, 'venta ' || trim(venta) || ' (facial ' || " + Monto("facial") + " || ', cubierto ' || " +
              Monto("c") + " || ')' from (select v.venta, v.facial, " + cubierto +
              " as c from custodia.INT_OPERACION_VENTA v where {llave=v.venta}) where tsql_dcmp(c, tsql_darit('+', "
              "facial, 0.06, 2, " + kNumerico + ", 38)) > 0",
          {{"custodia", "INT_OPERACION_VENTA", "select {fila}.venta", "venta, facial"},
           {"custodia", "INT_ASIGNACION_VENTA", "select {fila}.venta", ""},
           {"custodia", "INT_DISTRIBUCION_COMPRA", "select {fila}.venta", ""},
           {"custodia", "INT_VENTA_POSICION", "select {fila}.venta_pos", ""}}};
}

// The states of a pending operation received: by its buyer ('002') or by the depository ('003' to
// '006').
const char* const kRecibida = "('002', '003', '004', '005', '006')";

// What a request does to a title of a received operation that it moves out of it (deleted, or
// renamed to another number): the depository's deletion or renumbering of the whole operation, its
// titles first and the operation after them, in statements one at a time. The key "-" and the
// operation's number asks, after the statement, only that no part of its titles stays behind; as
// the request commits, the operation's number alone asks the whole rule: gone, or made up of its
// titles (none left is no way to leave it).
const std::string kFueraDeLaRecibida =
    std::string("'{fila}' = 'old' and exists (select 1 from marbo.CEOPENDI o where o.num_ope = {fila}.num_ope and "
                "trim(o.est_ope) in ") + kRecibida + ")";

// A received title written by its operation's issuer to the state the operation was just moved to:
// delivered again ('011', the delivery of the rest after a partial acceptance and a rejection) or
// taken back ('000', printable again: the take-back after a partial acceptance). Both move every
// title of the operation; the one its buyer received stays as it stood (passed over), the rest
// moving. Any other column written with it leaves the write to the rules.
std::string RecibidoQuedaComoEstaba() {
  std::string iguales;
  for (const char* c : {"num_ope", "con_ope", "num_tit", "num_cup", "num_amo", "conse", "val_fa", "fec_ven", "ind_exi",
                        "ind_ext", "num_lot", "num_ent", "con_dev"})
    iguales += std::string(" AND new.") + c + " IS old." + c;
  return "BEFORE UPDATE OF est_tit ON {tabla} WHEN tsql_vigilando() AND tsql_sesion('programas') AND "
         "rtrim(old.est_tit) = '002' AND (rtrim(new.est_tit) = '011' AND new.ind_imp IS old.ind_imp OR "
         "rtrim(new.est_tit) = '000' AND (new.ind_imp IS old.ind_imp OR rtrim(new.ind_imp) = '0'))" + iguales +
         " AND EXISTS (SELECT 1 FROM CEOPENDI o WHERE o.num_ope = old.num_ope AND rtrim(o.est_ope) = "
         "rtrim(new.est_tit) AND " + CodigoSql("o.nem_emi") + " = " + CodigoSql("tsql_sesion('empresa')") +
         ") BEGIN SELECT RAISE(IGNORE); END";
}

// A pending operation delivered to its buyer ('011') or received ('002' by its buyer, '003' to '006'
// by the depository) is made up of its titles: its main titles (no coupon, no amortization) add up to
// its face, and received, each is received, its coupons and amortizations too ('002' under '002'; its
// distribution is its face, as the title's declaration holds). Before, while it is typed or moved to the depository, its titles are
// still being typed; a step that takes it further takes them along. A received operation's titles
// leave it only all together (kFueraDeLaRecibida): none stays short of its face.
Invariante RecibidaConSusTitulos() {
  const std::string titulos = "marbo.CETITULO t where t.num_ope = o.num_ope and t.num_cup = '000000000000' and "
                              "t.num_amo = '000000000000'";
  const std::string quebrada =
      std::string(" and (trim(o.est_ope) = '011' or trim(o.est_ope) in ") + kRecibida +
      ") and (tsql_dcmp(o.val_fa, (select ifnull(tsql_sum(t.val_fa, 2, " + kNumerico + "), 0) from " + titulos +
      ")) <> 0 or exists (select 1 from marbo.CETITULO t where t.num_ope = o.num_ope and case trim(o.est_ope) when "
      "'011' then 0 when '002' then ifnull(trim(t.est_tit), '') <> '002' "
      "else ifnull(trim(t.est_tit), '') not in " + kRecibida + " end))";
  const std::string fila = "select o.num_ope, 'operación ' || trim(o.num_ope) || ' (' || trim(o.est_ope) || ', facial "
                           "' || " + Monto("o.val_fa") + " || ', títulos ' || (select " + Suma("t.val_fa") + " from " +
                           titulos + ") || ')' from marbo.CEOPENDI o where ";
  Invariante inv{"recibida_con_sus_titulos",
          "a pending operation delivered to its buyer ('011') or received ('002' by its buyer, '003' to '006' by the "
          "depository) is made up of its titles: its main titles add up to its face, and received, each is received "
          "(its coupons and amortizations too); "
          "a received operation's titles leave it (deleted or renumbered) only all together, and the operation with "
          "them in the same request (asked again as it commits)",
          "Una operación entregada al comprador o recibida está hecha de sus títulos: suman su facial y, recibida, "
          "cada uno está recibido",
          fila + "{llave=o.num_ope}" + quebrada + " union " + fila + "{llave='-' || o.num_ope}" + quebrada +
              " and exists (select 1 from " + titulos + ")",
          {{"marbo", "CEOPENDI", "select {fila}.num_ope", "num_ope, est_ope, val_fa"},
           {"marbo", "CETITULO",
            "select case when " + kFueraDeLaRecibida + " then '-' || {fila}.num_ope else {fila}.num_ope end",
            "num_ope, num_cup, num_amo, val_fa, est_tit",
            false,
            {RecibidoQuedaComoEstaba()}}}};
  inv.alConfirmar = "-";
  return inv;
}

// A received title's distribution (its whole face, as the title's declaration holds when it is
// written) leaves it only with the title: the depository deletes a received operation's distribution
// first and its titles after, in statements one at a time, so a distribution deleted (or moved away)
// from a received title marks its operation ("-" and the number), asked nothing after the statement
// and the whole rule as the request commits: the title gone with it, or distributed whole again.
Invariante RecibidoConSuDistribucion() {
  const std::string reparto = "marbo.CEDISENT d where d.num_ope = t.num_ope and d.num_tit = t.num_tit and d.conse = "
                              "t.conse";
  Invariante inv{"recibido_con_su_distribucion",
                 "a title received by its buyer ('002') keeps its distribution, its whole face: its distribution "
                 "leaves it (deleted or moved away) only with the title, in the same request (asked as it commits)",
                 "Un título recibido conserva su distribución, todo su facial: se quita solo con el título en la "
                 "misma solicitud",
                 "select t.num_ope, 'título ' || trim(t.num_ope) || ' ' || trim(t.num_tit) || ' (facial ' || " +
                     Monto("t.val_fa") + " || ', distribuido ' || (select " + Suma("d.monto") + " from " + reparto +
                     ") || ')' from marbo.CETITULO t where {llave=t.num_ope} and trim(t.est_tit) = '002' and "
                     "t.num_cup = '000000000000' and t.num_amo = '000000000000' and tsql_dcmp(t.val_fa, (select "
                     "ifnull(tsql_sum(d.monto, 2, " + kNumerico + "), 0) from " + reparto + ")) <> 0",
                 {{"marbo", "CEDISENT",
                   "select '-' || {fila}.num_ope where '{fila}' = 'old' and exists (select 1 from marbo.CETITULO t "
                   "where t.num_ope = {fila}.num_ope and t.num_tit = {fila}.num_tit and t.conse = {fila}.conse and "
                   "trim(t.est_tit) = '002')",
                   "num_ope, num_tit, conse, monto"}}};
  inv.alConfirmar = "-";
  return inv;
}

// A custody title that came from its batch as an amortisation (its temporary title marked 'S') is a
// part of another title's principal.
const std::string kAmortizacion =
    "exists (select 1 from custodia.INT_TMP_TITULO m where m.lote = t.lote and m.consecutivo = t.consecutivo and "
    "m.num_titulo = t.num_titulo and rtrim(m.amortizacion) = 'S')";

// A position of international custody holds its titles: its operation's titles, amortisations
// apart, add up to no more than its face, and the amortisations to no more than those titles, by
// whichever path the position, its titles or its batch's record of them were written.
Invariante TitulosDeLaPosicion() {
  const auto titulos = [](const char* cuales) {
    return "(select ifnull(tsql_sum(t.monto, 2, " + kNumerico + "), 0) from custodia.INT_TITULO t where t.operacion "
           "= c.operacion and " + std::string(cuales) + kAmortizacion + ")";
  };
  return {"titulos_de_la_posicion",
          "an international custody position holds its titles: its operation's titles, amortisations apart, add up "
          "to no more than its face, and those its batch brought as amortisations (parts of a title's principal) to "
          "no more than the others",
          "Los títulos de una posición de custodia internacional no pasan de su facial, ni sus amortizaciones de sus "
          "demás títulos",
          "select x.operacion, 'operación ' || trim(x.operacion) || ' del ' || x.grupo || ' (facial ' || " +
              Monto("x.f") + " || ', títulos ' || " + Monto("x.t") + " || ', amortizaciones ' || " + Monto("x.a") +
              " || ')' from (select c.operacion, tsql_sum(c.facial, 2, " + kNumerico + ") as f, " + titulos("not ") +
              " as t, " + titulos("") + " as a, (select 'grupo de valores ' || t.consecutivo || ' del lote ' || "
              "t.lote from custodia.INT_TITULO t where t.operacion = c.operacion order by t.lote, t.consecutivo "
              "limit 1) as grupo from custodia.INT_CUSTODIA c where {llave=c.operacion} group by c.operacion) x "
              "where tsql_dcmp(x.t, x.f) > 0 or tsql_dcmp(x.a, x.t) > 0",
          {DeLaOperacion("INT_CUSTODIA", "select {fila}.operacion", "operacion, facial"),
           DeLaOperacion("INT_TITULO", "select {fila}.operacion", "lote, consecutivo, num_titulo, operacion, monto"),
           DeLaOperacion("INT_TMP_TITULO",
                         "select t.operacion from custodia.INT_TITULO t where t.lote = {fila}.lote and t.consecutivo "
                         "= {fila}.consecutivo and t.num_titulo = {fila}.num_titulo",
                         "lote, consecutivo, num_titulo, amortizacion")}};
}

// `a` `op` `b` exactly, rounded to `escala` decimals (halves away from zero).
std::string Exacta(char op, const std::string& a, const std::string& b, int escala) {
  return std::string("tsql_darit('") + op + "', " + a + ", " + b + ", " + std::to_string(escala) + ", " + kNumerico +
         ", 38)";
}
// The share `porc` (per cent) of the amount `a`, to the cent.
std::string Porcentaje(const std::string& a, const std::string& porc) {
  return Exacta('/', Exacta('*', a, porc, 6), "100", 2);
}

using sql_columnas::CodigoMoneda;

// Each repo entry e of a balance, on its balance's latest day (the one still valued): what it
// holds in repo, its issue's latest price up to that day (the one it keeps when the issue has
// none), the rate from its instrument's currency to its valuation currency (1 between equal ones,
// null when there is none) and its percentages.
const std::string kEntradasDelSaldo =
    "(select i.IdSaldo as saldo, " + Exacta('-', "r.MontoTraspasado", "r.MontoDevuelto", 2) + " as facial, "
    "ifnull((select p.precio from estandar.VEPREMER p where p.nemo_emi = r.nem_emi and p.nemo_ins = r.nem_ins and "
    "p.serie = r.serie and substr(p.fec_vec, 1, 10) <= substr(s.FechaSaldo, 1, 10) order by p.fec_vec desc limit 1), "
    "r.PrecioSucio) as precio, case when " + CodigoMoneda("r.MonedaIsin") + " = " + CodigoMoneda("r.MonedaValoracion") +
    " then 1 else (select x.factor from bursatil.FACTMULT x where x.cod_mon = " + CodigoMoneda("r.MonedaIsin") +
    " and x.cod_liq = " + CodigoMoneda("r.MonedaValoracion") + ") end as factor, r.PorcMargen as margen, "
    "r.PorcCumplimiento as cumplimiento from custodia.ISINSALDOREPORTOENCUENTA i join custodia.REPORTOSCUENTA r on "
    "r.IdReporto = i.IdReporto join custodia.SALDOREPORTOCUENTA s on s.Id = i.IdSaldo and s.FechaSaldo = (select "
    "max(t.FechaSaldo) from custodia.SALDOREPORTOCUENTA t where t.Id = s.Id) where {llave=i.IdSaldo})";

// An entry's valuation: face x price / 100 x rate, to the cent, then its margin and compliance.
const std::string kValorado = Exacta('/', Exacta('*', Exacta('*', "e.facial", "e.precio", 10), "e.factor", 0), "100", 2);

// A balance's valued figures are its entries' valuations at the day's price and rate, whichever of
// them moved: a rate changed revalues as a price does.
Invariante SaldoValorado() {
  const std::string valoradas =
      "(select v.saldo, " + Suma("v.valorado") + " as valorado, " + Suma(Porcentaje("v.valorado", "v.margen")) +
      " as margen, " + Suma(Porcentaje("v.valorado", "v.cumplimiento")) + " as cumplimiento, sum(case when "
      "v.valorado is null and tsql_dcmp(v.facial, 0) > 0 then 1 else 0 end) as sin_tipo from (select e.*, " +
      kValorado + " as valorado from " + kEntradasDelSaldo + " e) v group by v.saldo)";
  const std::string llaves = "select i.IdSaldo from custodia.ISINSALDOREPORTOENCUENTA i where i.IdReporto = "
                             "{fila}.IdReporto";
  const std::string todos = "select distinct s.Id from custodia.SALDOREPORTOCUENTA s";
  return {"saldo_valorado",
          "a repo balance's valued amount, margin and compliance, on its latest day, are the sums of its entries' "
          "valuations (what each holds in repo at its issue's price of that day and the day's rate between its "
          "currencies, and the portfolio's percentages of it), whichever of those inputs moved",
          "Lo valorado de un saldo de reporto en cuenta es la valoración de sus reportos al precio y al tipo de cambio "
          "del día",
          "select f.Id, 'saldo ' || f.Id || ' del ' || substr(f.FechaSaldo, 1, 10) || ' (valorado ' || " +
              Monto("f.SaldoValorado") + " || ', margen ' || " + Monto("f.SaldoMargen") + " || ', cumplimiento ' || " +
              Monto("f.SaldoCumplimiento") + " || '; sus reportos valen ' || " + Monto("a.valorado") + " || ', ' || " +
              Monto("a.margen") + " || ', ' || " + Monto("a.cumplimiento") +
              " || case when a.sin_tipo > 0 then ', sin tipo de cambio' else '' end || ')' from "
              "custodia.SALDOREPORTOCUENTA f left join " + valoradas + " a on a.saldo = f.Id where {llave=f.Id} and "
              "f.FechaSaldo = (select max(t.FechaSaldo) from custodia.SALDOREPORTOCUENTA t where t.Id = f.Id) and "
              "(ifnull(a.sin_tipo, 0) > 0 or " + Monto("f.SaldoValorado") + " <> " + Monto("a.valorado") + " or " +
              Monto("f.SaldoMargen") + " <> " + Monto("a.margen") + " or " + Monto("f.SaldoCumplimiento") + " <> " +
              Monto("a.cumplimiento") + ") order by f.Id",
          {{"custodia", "SALDOREPORTOCUENTA", "select {fila}.Id",
            "Id, FechaSaldo, SaldoValorado, SaldoMargen, SaldoCumplimiento"},
           {"custodia", "ISINSALDOREPORTOENCUENTA", "select {fila}.IdSaldo", ""},
           {"custodia", "REPORTOSCUENTA", llaves,
            "IdReporto, MontoTraspasado, MontoDevuelto, PrecioSucio, nem_emi, nem_ins, serie, MonedaIsin, "
            "MonedaValoracion, PorcMargen, PorcCumplimiento"},
           {"estandar", "VEPREMER",
            "select i.IdSaldo from custodia.ISINSALDOREPORTOENCUENTA i join custodia.REPORTOSCUENTA r on r.IdReporto "
            "= i.IdReporto where r.nem_emi = {fila}.nemo_emi and r.nem_ins = {fila}.nemo_ins and r.serie = "
            "{fila}.serie",
            ""},
           {"bursatil", "FACTMULT", todos, ""},
           {"marbo", "CEMONEDA", todos, "cod_mon, codigo_internacional"}}};
}

}  // namespace invariantes_cpp

const std::vector<Invariante>& Invariantes() {
  using namespace invariantes_cpp;
  static const std::vector<Invariante> lista = {NumeroDeOperacion(), ConsecutivoNoVuelveAtras(), LineasDeMovimiento(), LineasDeAnotacion(),
                                                LineasDeLote(), AnotadoPorMovimientos(), CuponDentroDelTitulo(),
                                                DisponiblePosicion(),
                                                CoberturaDeVenta(), RecibidaConSusTitulos(),
                                                RecibidoConSuDistribucion(), TitulosDeLaPosicion(),
                                                SaldoValorado()};
  return lista;
}

std::string ConsultaInvariante(const Invariante& inv, bool porLlave) {
  std::string sql = inv.filas;
  const std::string marca = "{llave=";
  for (auto i = sql.find(marca); i != std::string::npos; i = sql.find(marca, i)) {
    const auto fin = sql.find('}', i);
    const std::string expresion = sql.substr(i + marca.size(), fin - i - marca.size());
    const std::string condicion = porLlave ? expresion + " = ?1" : "1";
    sql.replace(i, fin + 1 - i, condicion);
    i += condicion.size();
  }
  return servidor::dialecto::Reemplace(sql, "{llave}", porLlave ? "?1" : "null");
}

}  // namespace procedimientos
