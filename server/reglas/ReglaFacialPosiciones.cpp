// See ReglaFacialPosiciones.h. A key is (kind, operation, client, state): 'cara' is recorded once
// per position (operation and client), before its first write, with its rows and their face,
// settled and in-process amounts as they stood ("rows|facial|liquidado|proceso"); 'titulos' for
// the operation whose custody titles the request wrote (a batch's confirmation).
#include "server/reglas/ReglaFacialPosiciones.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/dialect/NumeroExacto.h"
#include "server/dialect/Tipos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace regla_facial_posiciones_cpp {

using servidor::ContextoProc;
using servidor::NumeroExacto;
using Llave = std::vector<std::string>;

const char* const kNombre = "facial_posiciones";

// A position's rows and amounts as recorded ("rows|facial|liquidado|proceso"), of the position whose
// operation, account and subaccount are these (columns of the row written, or parameters bound).
std::string CaraDe(const std::string& operacion, const std::string& cuenta, const std::string& subcuenta) {
  const std::string numerico = std::to_string(static_cast<int>(servidor::Clase::Numeric));
  const auto suma = [&numerico](const char* columna) {
    return std::string("ifnull(tsql_fmtnum(tsql_sum(p.") + columna + ", 2, " + numerico + "), 2), '0.00')";
  };
  return "select count(*) || '|' || " + suma("facial") + " || '|' || " + suma("facial_liquidado") + " || '|' || " +
         suma("facial_proceso") + " from custodia.INT_CUSTODIA p where p.operacion = " + operacion +
         " and p.cod_cta = " + cuenta + " and p.cod_sub = " + subcuenta;
}

std::vector<servidor::VigiaRegla> Vigias() {
  servidor::VigiaRegla cara{
      "custodia", "INT_CUSTODIA",
      "select 'cara', {fila}.operacion, {fila}.cod_cta || {fila}.cod_sub, (" +
          CaraDe("{fila}.operacion", "{fila}.cod_cta", "{fila}.cod_sub") +
          ") where not exists (select 1 from temp.tsql_tocadas x where x.regla = '" + kNombre +
          "' and x.k1 = 'cara' and x.k2 = {fila}.operacion and x.k3 = {fila}.cod_cta || {fila}.cod_sub)",
      "operacion, cod_cta, cod_sub, facial, facial_liquidado, facial_proceso"};
  cara.antes = true;
  return {cara, {"custodia", "INT_TITULO", "select 'titulos', {fila}.operacion, '', '' where '{evento}' = 'INSERT'", ""}};
}

// The rows of the position and their amounts summed as the request leaves them, in the form
// recorded before it: "rows|facial|liquidado|proceso".
std::optional<std::string> Cara(ContextoProc& c, const Llave& l) {
  static const std::string sql = CaraDe("?1", "?2", "?3");
  using servidor::Valor;
  const auto r = c.ConsulteAlmacenadas(sql, {Valor::DeTexto(l[1]), Valor::DeTexto(l[2].substr(0, 3)),
                                             Valor::DeTexto(l[2].size() > 3 ? l[2].substr(3) : "")});
  if (!r || r->empty() || r->front().empty()) return std::nullopt;
  return r->front().front();
}

// A position the request created with the titles of its operation: the one row of that operation,
// of the face of the batch's value group those titles came from, nothing settled nor in process.
bool DeSuLote(ContextoProc& c, const Llave& l) {
  c.FijeVariable("@operacion", servidor::Valor::DeTexto(l[1]));
  return PrimerValor(c, "select count(*) from custodia..INT_CUSTODIA where operacion = @operacion") == "1" &&
         ExisteFila(c, "custodia..INT_CUSTODIA p where p.operacion = @operacion and p.facial_liquidado = 0 and "
                       "p.facial_proceso = 0 and p.facial = (select v.monto_original from custodia..INT_LOTE_VALOR v "
                       "where exists (select 1 from custodia..INT_TITULO t where t.operacion = p.operacion and "
                       "t.cod_cta = p.cod_cta and t.cod_sub = p.cod_sub and t.lote = v.lote and t.consecutivo = "
                       "v.consecutivo))");
}

// The four numbers of "rows|facial|liquidado|proceso", none when the text is not that.
std::optional<std::vector<NumeroExacto>> Montos(const std::string& texto) {
  std::vector<NumeroExacto> r;
  for (const std::string& parte : PartesTexto(texto, '|')) {
    const auto n = NumeroExacto::Lea(parte);
    if (!n) return std::nullopt;
    r.push_back(*n);
  }
  if (r.size() != 4) return std::nullopt;
  return r;
}

bool MismosMontos(const std::vector<NumeroExacto>& a, const std::vector<NumeroExacto>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Compare(b[i]) != 0) return false;
  return true;
}

// The first position the request created without its batch, moved or took away holding something.
std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  std::set<std::string> conTitulos;
  for (const Llave& l : tocadas)
    if (l[0] == "titulos") conTitulos.insert(l[1]);
  for (const Llave& l : tocadas) {
    if (l[0] != "cara") continue;
    const auto texto = Cara(c, l);
    const auto antes = Montos(l[3]), despues = texto ? Montos(*texto) : std::nullopt;
    if (!antes || !despues) return l;
    if (MismosMontos(*antes, *despues)) continue;
    const NumeroExacto cero;
    const bool nueva = antes->at(0).Compare(cero) == 0, ida = despues->at(0).Compare(cero) == 0;
    if (nueva && conTitulos.count(l[1]) && DeSuLote(c, l)) continue;
    // gone holding nothing: all its face settled, nothing in process
    if (ida && antes->at(1).Compare(antes->at(2)) == 0 && antes->at(3).Compare(cero) == 0) continue;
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
