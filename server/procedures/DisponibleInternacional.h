// What is available of a holding of international custody or of a sale's cover: one figure for
// every mechanism that reserves it (direct transfers, sale instructions, sale assignments,
// annotations), so that together they never take more than the holding has.
// - position (custodia..INT_CUSTODIA `p`): face less settled, in process and annotated, less
//   its titles' pledges and the coupons of them pledged by annotations in force, less
//   the details of direct transfers not annulled (included, closed or accepted: nothing here
//   carries them out), of its own titles as of its operations, the client lines of sale
//   instructions not annulled that name it (closing one settles nothing), and what sales were
//   assigned of it, pending or settled (a settled sale's face was sold: it never comes back);
// - title of regional custody (custodia..INT_TITULO `t`): amount less settled, in process and
//   annotated, less the title details of direct transfers not annulled and its coupons pledged by
//   annotations in force (as its position counts them);
// - line of an original operation (custodia..INT_LINEA_ORIGINAL `l`): its amount less what
//   sales were assigned of it;
// - repurchase position (custodia..INT_RECOMPRA_POSICION `r`): its face less what position
//   sales registered of it.
// Codes (depositant, branch, custodian account, issue) compare without regard to case and
// trailing blanks: a code written in another form names the same holding.
// Nothing is flagged: each mechanism reads this figure before it reserves, and every report and
// list that shows what a position has available shows this figure.
#pragma once

#include <optional>
#include <string>

#include "server/Servidor.h"
#include "server/dialect/NumeroExacto.h"

namespace procedimientos {

using servidor::NumeroExacto;

enum class TenenciaInternacional { Posicion, Titulo, LineaOriginal, Recompra };

// The figure as an expression over the holding's row, under the alias above.
std::string SqlDisponible(TenenciaInternacional clase);

// A position's figure over its row under `alias`: what every report and procedure counts as the
// position's available face.
std::string SqlDisponiblePosicion(const std::string& alias);
// The same figure in SQLite's own SQL over the stored tables ("custodia.TABLA"), summed exactly:
// what the books' invariants read (server/reglas/Invariantes.h).
std::string SqlDisponiblePosicionAlmacenada(const std::string& alias);

// The figure of the one holding that `condicion` (over the alias above) names; none when none.
std::optional<NumeroExacto> Disponible(servidor::ContextoProc& c, TenenciaInternacional clase,
                                        const std::string& condicion);

// Among the holdings `condicion` names, the first reserved beyond what it has: how it is named
// (its operation, title or repurchase) and by how much; none when every one fits.
struct Excedida {
  std::string tenencia;
  NumeroExacto exceso;
};
std::optional<Excedida> PrimeraExcedida(servidor::ContextoProc& c, TenenciaInternacional clase,
                                        const std::string& condicion);

// The refusals' texts: an amount asked beyond what `tenencia` has available, and a holding left
// reserved beyond it.
std::string TextoExcedeDisponible(const std::string& tenencia, const NumeroExacto& disponible);
std::string TextoExcedida(const Excedida& excedida);

}  // namespace procedimientos
