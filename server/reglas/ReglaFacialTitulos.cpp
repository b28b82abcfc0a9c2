// See ReglaFacialTitulos.h. A key is (kind, operation|title|coupon|amortisation, the operation's
// date as stored, state): 'facial' is recorded once per title, before its first write, with its
// face as it stood (empty when it had no row); 'historia' for each movement row written of it.
#include "server/reglas/ReglaFacialTitulos.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/dialect/Tipos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace regla_facial_titulos_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;

const char* const kNombre = "facial_titulos";

std::string Titulo(const std::string& f) {
  return f + ".num_ope || '|' || " + f + ".num_tit || '|' || " + f + ".num_cup || '|' || " + f + ".num_amo";
}

// A title's face as recorded ('' when it has no row), of the title whose operation, date, number,
// coupon and amortisation are these (columns of the row written, or parameters bound). Sought by
// the key's index ('+' keeps the index of the operations' faces, which lacks the title, from being
// taken: it would read every title of the operation for each).
std::string FacialDe(const std::string& ope, const std::string& fec, const std::string& tit, const std::string& cup,
                     const std::string& amo) {
  const std::string numerico = std::to_string(static_cast<int>(servidor::Clase::Numeric));
  return "select case when count(*) = 0 then '' else ifnull(tsql_fmtnum(tsql_sum(t.val_fa, 2, " + numerico +
         "), 2), '0.00') end from marbo.CEMADETA t where t.num_ope = " + ope + " and t.fec_ope = " + fec +
         " and t.num_tit = " + tit + " and +t.num_cup = " + cup + " and +t.num_amo = " + amo;
}

std::vector<servidor::VigiaRegla> Vigias() {
  servidor::VigiaRegla facial{
      "marbo", "CEMADETA",
      "select 'facial', " + Titulo("{fila}") + ", {fila}.fec_ope, (" +
          FacialDe("{fila}.num_ope", "{fila}.fec_ope", "{fila}.num_tit", "{fila}.num_cup", "{fila}.num_amo") +
          ") where not exists (select 1 from temp.tsql_tocadas x where x.regla = '" + kNombre +
          "' and x.k1 = 'facial' and x.k2 = " + Titulo("{fila}") + " and x.k3 = {fila}.fec_ope)",
      "num_ope, fec_ope, num_tit, num_cup, num_amo, val_fa"};
  facial.antes = true;
  return {facial,
          {"marbo", "CEHISENC", "select 'historia', " + Titulo("{fila}") + ", {fila}.fec_ope, '' where '{evento}' = "
                                "'INSERT'", ""}};
}

// The title's face as the request leaves it, read as it was recorded before it.
std::optional<std::string> Facial(ContextoProc& c, const Llave& l) {
  const std::vector<std::string> p = PartesTexto(l[1], '|');
  if (p.size() != 4) return std::nullopt;
  static const std::string sql = FacialDe("?1", "?2", "?3", "?4", "?5");
  using servidor::Valor;
  const auto r = c.ConsulteAlmacenadas(
      sql, {Valor::DeTexto(p[0]), Valor::DeTexto(l[2]), Valor::DeTexto(p[1]), Valor::DeTexto(p[2]), Valor::DeTexto(p[3])});
  if (!r || r->empty() || r->front().empty()) return std::nullopt;
  return r->front().front();
}

// The first title whose face the request moved without recording its movement.
std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  std::set<std::pair<std::string, std::string>> movidos;
  for (const Llave& l : tocadas)
    if (l[0] == "historia") movidos.emplace(l[1], l[2]);
  for (const Llave& l : tocadas) {
    if (l[0] != "facial" || movidos.count({l[1], l[2]})) continue;
    const auto facial = Facial(c, l);
    if (!facial || *facial != l[3]) return l;
  }
  return std::nullopt;
}

// Of many keys, those the check reads: every movement, and every title whose face, read as Facial
// reads it (its key's parts as texts), is not the one recorded.
const std::string& Sospechosas() {
  static const std::string sql =
      "select x.k1, x.k2, x.k3, x.k4 from {llaves} x where x.k1 <> 'facial' or tsql_partes(x.k2) <> 4 or "
      "ifnull(cast(x.k4 as text), '') <> ifnull(cast((" +
      FacialDe("tsql_parte(x.k2, 1)", "cast(x.k3 as text)", "tsql_parte(x.k2, 2)", "tsql_parte(x.k2, 3)",
               "tsql_parte(x.k2, 4)") +
      ") as text), '')";
  return sql;
}

// Names the title: its operation, and its coupon or amortisation when it is one.
void Rehuse(ContextoProc& c, const Llave& l) {
  const std::vector<std::string> p = PartesTexto(l[1], '|');
  const std::string titulo = p.size() == 4 ? " (" + NombreTitulo(p[0], p[1], p[2], p[3]) + ")" : "";
  c.Mensaje(50000, 16, "Los títulos en custodia entran, cambian de facial y salen solo por los movimientos de "
                       "custodia, que guardan su historia" + titulo + ".");
}

}  // namespace regla_facial_titulos_cpp

std::string NombreTitulo(const std::string& operacion, const std::string& titulo, const std::string& cupon,
                         const std::string& amortizacion) {
  const std::string cero(12, '0');
  return "título " + SinBlancos(titulo) + (SinBlancos(cupon) == cero ? "" : ", cupón " + SinBlancos(cupon)) +
         (SinBlancos(amortizacion) == cero ? "" : ", amortización " + SinBlancos(amortizacion)) + " de la operación " +
         SinBlancos(operacion);
}

servidor::ReglaDatos ReglaFacialTitulos() {
  return {regla_facial_titulos_cpp::kNombre, 4, servidor::DeValores(regla_facial_titulos_cpp::Vigias()),
          regla_facial_titulos_cpp::Quebrada, regla_facial_titulos_cpp::Rehuse, regla_facial_titulos_cpp::Sospechosas()};
}

}  // namespace procedimientos
