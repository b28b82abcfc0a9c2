// See ReglaInvariantes.h. The rows found are named in the refusal: they are read while the
// request's writes stand (Quebrada) and handed on as the second value of the key.
#include "server/reglas/ReglaInvariantes.h"

#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/reglas/Invariantes.h"

namespace procedimientos {
namespace regla_invariantes_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;

// The first key on which the select `sql` (of an invariant, by key) finds rows, with them named (a few).
std::optional<Llave> Quebrada(const std::string& sql, ContextoProc& c, const std::vector<Llave>& tocadas) {
  for (const Llave& l : tocadas) {
    const auto filas = c.ConsulteAlmacenadas(sql, servidor::Valor::DeTexto(l[0]));
    if (!filas) return Llave{l[0], "no se pudieron leer las filas de la clave " + l[0]};
    if (filas->empty()) continue;
    std::string nombres;
    for (std::size_t i = 0; i < filas->size() && i < 5; ++i)
      nombres += (i ? "; " : "") + (*filas)[i].back();
    if (filas->size() > 5) nombres += "; ...";
    return Llave{l[0], nombres};
  }
  return std::nullopt;
}

}  // namespace regla_invariantes_cpp

void RegistreInvariantes() {
  for (const Invariante& inv : Invariantes()) {
    const std::string sql = ConsultaInvariante(inv, true);
    servidor::RegistreRegla(
        {inv.nombre, 1, inv.vigias,
         [sql](servidor::ContextoProc& c, const std::vector<std::vector<std::string>>& tocadas) {
           return regla_invariantes_cpp::Quebrada(sql, c, tocadas);
         },
         [&inv](servidor::ContextoProc& c, const std::vector<std::string>& l) {
           c.Mensaje(50000, 16, inv.mensaje + ": " + (l.size() > 1 ? l[1] : l[0]) + ".");
         },
         {},
         inv.alConfirmar});
  }
}

}  // namespace procedimientos
