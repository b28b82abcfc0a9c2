// See ReglaFacialPosiciones.h. A key is (kind, operation, client, state): 'cara' is recorded once
// per position, before its first write, with its face, settled and in-process amounts as they
// stood ("facial|liquidado|proceso", empty when it had no row); 'titulos' for the operation whose
// custody titles the request wrote (a batch's confirmation).
#include "server/procedures/ReglaFacialPosiciones.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/dialect/NumeroExacto.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace regla_facial_posiciones_cpp {

using servidor::ContextoProc;
using servidor::NumeroExacto;
using Llave = std::vector<std::string>;

const char* const kNombre = "facial_posiciones";

std::vector<servidor::VigiaRegla> Vigias() {
  const std::string dePosicion = "p.operacion = {fila}.operacion and p.cod_cta = {fila}.cod_cta and p.cod_sub = "
                                 "{fila}.cod_sub";
  servidor::VigiaRegla cara{
      "custodia", "INT_CUSTODIA",
      "select 'cara', {fila}.operacion, {fila}.cod_cta || {fila}.cod_sub, ifnull((select tsql_fmtnum(p.facial, 2) || "
      "'|' || tsql_fmtnum(p.facial_liquidado, 2) || '|' || tsql_fmtnum(p.facial_proceso, 2) from custodia.INT_CUSTODIA "
      "p where " + dePosicion + " limit 1), '') where not exists (select 1 from temp.tsql_tocadas x where x.regla = '" +
      kNombre + "' and x.k1 = 'cara' and x.k2 = {fila}.operacion and x.k3 = {fila}.cod_cta || {fila}.cod_sub)",
      "operacion, cod_cta, cod_sub, facial, facial_liquidado, facial_proceso"};
  cara.antes = true;
  return {cara, {"custodia", "INT_TITULO", "select 'titulos', {fila}.operacion, '', '' where '{evento}' = 'INSERT'", ""}};
}

// The position's amounts as the request leaves it, in the form recorded before it; empty when it
// has no row.
std::optional<std::string> Cara(ContextoProc& c, const Llave& l) {
  const auto r = c.Consulte("select facial, facial_liquidado, facial_proceso from custodia..INT_CUSTODIA where "
                            "operacion = " + LiteralSql(l[1]) + " and cod_cta = " + LiteralSql(l[2].substr(0, 3)) +
                            " and cod_sub = " + LiteralSql(l[2].size() > 3 ? l[2].substr(3) : ""));
  if (!r.ok) return std::nullopt;
  if (r.Filas() == 0) return std::string();
  return std::string(r.Valor(0, 0)) + "|" + r.Valor(0, 1) + "|" + r.Valor(0, 2);
}

// A position the request created with the titles of its operation: the one row of that operation,
// of the face of the batch's value group those titles came from, nothing settled nor in process.
bool DeSuLote(ContextoProc& c, const Llave& l) {
  const std::string operacion = LiteralSql(l[1]);
  return PrimerValor(c, "select count(*) from custodia..INT_CUSTODIA where operacion = " + operacion) == "1" &&
         ExisteFila(c, "custodia..INT_CUSTODIA p where p.operacion = " + operacion + " and p.facial_liquidado = 0 and "
                       "p.facial_proceso = 0 and p.facial = (select v.monto_original from custodia..INT_LOTE_VALOR v "
                       "where exists (select 1 from custodia..INT_TITULO t where t.operacion = p.operacion and "
                       "t.cod_cta = p.cod_cta and t.cod_sub = p.cod_sub and t.lote = v.lote and t.consecutivo = "
                       "v.consecutivo))");
}

// The three amounts of "facial|liquidado|proceso", none when the text is not that.
std::optional<std::vector<NumeroExacto>> Montos(const std::string& texto) {
  std::vector<NumeroExacto> r;
  for (const std::string& parte : PartesTexto(texto, '|')) {
    const auto n = NumeroExacto::Lea(parte);
    if (!n) return std::nullopt;
    r.push_back(*n);
  }
  if (r.size() != 3) return std::nullopt;
  return r;
}

bool MismosMontos(const std::string& a, const std::string& b) {
  const auto x = Montos(a), y = Montos(b);
  return x && y && x->at(0).Compare(y->at(0)) == 0 && x->at(1).Compare(y->at(1)) == 0 && x->at(2).Compare(y->at(2)) == 0;
}

// Whether a position that stood so held nothing: all its face settled, nothing in process.
bool Vacia(const std::string& antes) {
  const auto m = Montos(antes);
  return m && m->at(0).Compare(m->at(1)) == 0 && m->at(2).Compare(NumeroExacto()) == 0;
}

// The first position the request created without its batch, moved or took away holding something.
std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  std::set<std::string> conTitulos;
  for (const Llave& l : tocadas)
    if (l[0] == "titulos") conTitulos.insert(l[1]);
  for (const Llave& l : tocadas) {
    if (l[0] != "cara") continue;
    const auto cara = Cara(c, l);
    if (!cara) return l;
    if (*cara == l[3] || MismosMontos(*cara, l[3])) continue;
    if (l[3].empty() && conTitulos.count(l[1]) && DeSuLote(c, l)) continue;
    if (cara->empty() && Vacia(l[3])) continue;
    return l;
  }
  return std::nullopt;
}

void Rehuse(ContextoProc& c, const Llave& l) {
  c.Mensaje(50000, 16, "Las posiciones de custodia internacional entran con el facial de su lote y no cambian de "
                       "facial, liquidado ni en proceso por otro camino (operación " + SinBlancos(l[1]) +
                           " del cliente " + l[2] + ").");
}

}  // namespace regla_facial_posiciones_cpp

servidor::ReglaDatos ReglaFacialPosiciones() {
  return {regla_facial_posiciones_cpp::kNombre, 4, regla_facial_posiciones_cpp::Vigias(),
          regla_facial_posiciones_cpp::Quebrada, regla_facial_posiciones_cpp::Rehuse};
}

}  // namespace procedimientos
