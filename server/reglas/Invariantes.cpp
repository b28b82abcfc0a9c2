// See Invariantes.h. Each select reads the stored rows alone (SQLite over "base.TABLA", the
// server's functions for exact sums), so that a request and the reconciliation ask it the same.
#include "server/reglas/Invariantes.h"

#include <string>
#include <vector>

#include "server/dialect/Tipos.h"

namespace procedimientos {
namespace invariantes_cpp {

const std::string kNumerico = std::to_string(static_cast<int>(servidor::Clase::Numeric));

// An exact amount as text with two decimals ("0.00" for none).
std::string Monto(const std::string& x) { return "ifnull(tsql_fmtnum(" + x + ", 2), '0.00')"; }
std::string Suma(const std::string& x) { return Monto("tsql_sum(" + x + ", 2, " + kNumerico + ")"); }

// A new operation of a carried-out transfer is given once: the number of one that left
// custody is not given again (its history and both transfers would name it).
Invariante NumeroDeOperacion() {
  return {"numero_operacion",
          "an operation number is given once: no two carried-out transfers name the same new operation, even after "
          "it left custody",
          "Un número de operación no se da dos veces, aunque la operación haya salido de custodia",
          "select t.nue_ope, 'operación ' || trim(t.nue_ope) || ' (traspasos de ' || group_concat(trim(t.num_ope), "
          "', ') || ')' from marbo.CETRADIR t where t.nue_ope <> '' and {llave=t.nue_ope} group by t.nue_ope "
          "having count(*) > 1",
          {{"marbo", "CETRADIR", "select {fila}.nue_ope where {fila}.nue_ope <> ''", "nue_ope"}}};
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

// The line `l` and the position `a` name the same codes, in whatever case either is written.
std::string MismoCodigo(const std::vector<std::string>& columnas) {
  std::string sql;
  for (const auto& c : columnas) sql += " and upper(l." + c + ") = upper(a." + c + ")";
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

}  // namespace invariantes_cpp

const std::vector<Invariante>& Invariantes() {
  using namespace invariantes_cpp;
  static const std::vector<Invariante> lista = {NumeroDeOperacion(), LineasDeMovimiento(), LineasDeAnotacion(),
                                                AnotadoPorMovimientos()};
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
  return sql;
}

}  // namespace procedimientos
