// See ReglaTenedoresDelSuceso.h. A key is ("assembly.event", holder, instrument, issue), the codes
// in capitals without trailing blanks: the old row of a beneficiary deleted or moved, or the
// holder of a book movement written in an issue an event names. The watches and the check are
// SQLite over the stored tables, the shares summed exactly.
#include "server/reglas/ReglaTenedoresDelSuceso.h"

#include <optional>
#include <string>
#include <vector>

#include "server/dialect/Tipos.h"

namespace procedimientos {
namespace regla_tenedores_del_suceso_cpp {

using servidor::ContextoProc;
using servidor::Valor;
using Llave = std::vector<std::string>;

std::vector<servidor::VigiaRegla> Vigias() {
  return {{"custodia", "AES_SUCESO_BENEFICIARIO",
           "select {fila}.asamblea || '.' || {fila}.suceso, rtrim({fila}.num_acc), upper(rtrim({fila}.instrumento)), "
           "upper(rtrim({fila}.emision)) where '{fila}' = 'old'",
           "asamblea, suceso, num_acc, instrumento, emision"},
          {"custodia", "ACC_MOVIMIENTO",
           "select distinct b.asamblea || '.' || b.suceso, rtrim({fila}.num_acc), upper(rtrim({fila}.nem_ins)), "
           "upper(rtrim({fila}.cod_emi)) from custodia.AES_SUCESO_BENEFICIARIO b where '{fila}' = 'new' and "
           "upper(rtrim(b.instrumento)) = upper(rtrim({fila}.nem_ins)) and upper(rtrim(b.emision)) = "
           "upper(rtrim({fila}.cod_emi))",
           "num_acc, nem_ins, cod_emi, fecha, cantidad"}};
}

// The holder's shares of the issue in the book at the event's record date, when it has some and
// the event no row of it in that issue.
const std::string kFuera =
    "select tsql_fmtnum(l.acciones, 2) from (select (select ifnull(tsql_sum(m.cantidad, 2, " +
    std::to_string(static_cast<int>(servidor::Clase::Numeric)) +
    "), 0) from custodia.ACC_MOVIMIENTO m where rtrim(m.num_acc) = ?2 and upper(rtrim(m.nem_ins)) = ?3 and "
    "upper(rtrim(m.cod_emi)) = ?4 and substr(m.fecha, 1, 10) <= substr(s.fecha_corte_suceso, 1, 10)) as acciones "
    "from custodia.AES_SUCESO_FINANCIERO s where s.asamblea || '.' || s.suceso = ?1 and not exists (select 1 from "
    "custodia.AES_SUCESO_BENEFICIARIO b where b.asamblea = s.asamblea and b.suceso = s.suceso and rtrim(b.num_acc) "
    "= ?2 and upper(rtrim(b.instrumento)) = ?3 and upper(rtrim(b.emision)) = ?4)) l where tsql_dcmp(l.acciones, 0) "
    "<> 0";

// The first key whose holder the request left out of its event, with its shares; a read that
// fails cannot tell, and counts as broken.
std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  for (const Llave& l : tocadas) {
    const auto filas = c.ConsulteAlmacenadas(
        kFuera, {Valor::DeTexto(l[0]), Valor::DeTexto(l[1]), Valor::DeTexto(l[2]), Valor::DeTexto(l[3])});
    if (!filas) return Llave{l[0], l[1], l[2], l[3], "?"};
    if (!filas->empty()) return Llave{l[0], l[1], l[2], l[3], filas->front().front()};
  }
  return std::nullopt;
}

void Rehuse(ContextoProc& c, const Llave& l) {
  c.Mensaje(50000, 16, "El suceso " + l[0] + " dejaría fuera al tenedor " + l[1] + ", que tiene " + l[4] + " " + l[2] +
                           " " + l[3] + " en el libro de accionistas a su fecha de corte: los beneficiarios de un "
                           "suceso son los tenedores del libro a esa fecha; no se grabó nada.");
}

}  // namespace regla_tenedores_del_suceso_cpp

servidor::ReglaDatos ReglaTenedoresDelSuceso() {
  namespace k = regla_tenedores_del_suceso_cpp;
  return {"tenedores_del_suceso", 4, k::Vigias(), k::Quebrada, k::Rehuse};
}

}  // namespace procedimientos
