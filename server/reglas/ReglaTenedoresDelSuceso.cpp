// See ReglaTenedoresDelSuceso.h. A key is ("assembly.event", holder, instrument, issue), the codes
// in capitals without trailing blanks: the old row of a beneficiary deleted or moved, the holder
// of a book movement written in an issue an event names, or each holder of the book in the issues
// of an event whose record date was written. That last write also records, before it, the holders
// its event left out at the date it had ("antes " before the event): a list still being built
// keeps what it lacked. The watches and the check are SQLite over the stored tables, the shares
// summed exactly.
#include "server/reglas/ReglaTenedoresDelSuceso.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/dialect/Tipos.h"

namespace procedimientos {
namespace regla_tenedores_del_suceso_cpp {

using servidor::ContextoProc;
using servidor::Valor;
using Llave = std::vector<std::string>;

const std::string kAntes = "antes ";

// The shares of an issue that the book gives a holder at a date.
std::string Acciones(const std::string& tenedor, const std::string& instrumento, const std::string& emision,
                     const std::string& fecha) {
  return "(select ifnull(tsql_sum(m.cantidad, 2, " + std::to_string(static_cast<int>(servidor::Clase::Numeric)) +
         "), 0) from custodia.ACC_MOVIMIENTO m where rtrim(m.num_acc) = " + tenedor + " and upper(rtrim(m.nem_ins)) = " +
         instrumento + " and upper(rtrim(m.cod_emi)) = " + emision + " and substr(m.fecha, 1, 10) <= substr(" + fecha +
         ", 1, 10))";
}

// The event left the holder out of the issue: the book gives it shares at the record date
// `fecha`, and the event has no row of it there.
std::string Fuera(const std::string& asamblea, const std::string& suceso, const std::string& fecha,
                  const std::string& tenedor, const std::string& instrumento, const std::string& emision) {
  return "not exists (select 1 from custodia.AES_SUCESO_BENEFICIARIO b where b.asamblea = " + asamblea +
         " and b.suceso = " + suceso + " and rtrim(b.num_acc) = " + tenedor + " and upper(rtrim(b.instrumento)) = " +
         instrumento + " and upper(rtrim(b.emision)) = " + emision + ") and tsql_dcmp(" +
         Acciones(tenedor, instrumento, emision, fecha) + ", 0) <> 0";
}

// The holders of the book in the issues the event {fila} names, each as a key (`prefijo` before
// the event).
std::string TenedoresDelSuceso(const std::string& prefijo) {
  return "select '" + prefijo + "' || {fila}.asamblea || '.' || {fila}.suceso, x.num_acc, x.instrumento, x.emision "
         "from (select distinct rtrim(m.num_acc) as num_acc, upper(rtrim(m.nem_ins)) as instrumento, "
         "upper(rtrim(m.cod_emi)) as emision from custodia.ACC_MOVIMIENTO m where exists (select 1 from "
         "custodia.AES_SUCESO_BENEFICIARIO b where b.asamblea = {fila}.asamblea and b.suceso = {fila}.suceso and "
         "upper(rtrim(b.instrumento)) = upper(rtrim(m.nem_ins)) and upper(rtrim(b.emision)) = upper(rtrim(m.cod_emi)))) "
         "x";
}

std::vector<servidor::VigiaRegla> Vigias() {
  const char* const fecha = "asamblea, suceso, fecha_corte_suceso";
  servidor::VigiaRegla antes{"custodia", "AES_SUCESO_FINANCIERO",
                             TenedoresDelSuceso(kAntes) + " where '{fila}' = 'old' and " +
                                 Fuera("{fila}.asamblea", "{fila}.suceso", "{fila}.fecha_corte_suceso", "x.num_acc",
                                       "x.instrumento", "x.emision"),
                             fecha};
  antes.viejaAntes = true;
  return {{"custodia", "AES_SUCESO_BENEFICIARIO",
           "select {fila}.asamblea || '.' || {fila}.suceso, rtrim({fila}.num_acc), upper(rtrim({fila}.instrumento)), "
           "upper(rtrim({fila}.emision)) where '{fila}' = 'old'",
           "asamblea, suceso, num_acc, instrumento, emision"},
          {"custodia", "ACC_MOVIMIENTO",
           "select distinct b.asamblea || '.' || b.suceso, rtrim({fila}.num_acc), upper(rtrim({fila}.nem_ins)), "
           "upper(rtrim({fila}.cod_emi)) from custodia.AES_SUCESO_BENEFICIARIO b where '{fila}' = 'new' and "
           "upper(rtrim(b.instrumento)) = upper(rtrim({fila}.nem_ins)) and upper(rtrim(b.emision)) = "
           "upper(rtrim({fila}.cod_emi))",
           "num_acc, nem_ins, cod_emi, fecha, cantidad"},
          {"custodia", "AES_SUCESO_FINANCIERO", TenedoresDelSuceso("") + " where '{fila}' = 'new'", fecha},
          antes};
}

// The holder's shares of the issue at the event's record date, when the event left it out.
const std::string kFuera = "select tsql_fmtnum(" + Acciones("?2", "?3", "?4", "s.fecha_corte_suceso") +
                           ", 2) from custodia.AES_SUCESO_FINANCIERO s where s.asamblea || '.' || s.suceso = ?1 and " +
                           Fuera("s.asamblea", "s.suceso", "s.fecha_corte_suceso", "?2", "?3", "?4");

// The first key whose holder the request left out of its event, with its shares, unless the event
// lacked it before; a read that fails cannot tell, and counts as broken.
std::optional<Llave> Quebrada(ContextoProc& c, const std::vector<Llave>& tocadas) {
  std::set<Llave> faltaban;
  for (const Llave& l : tocadas)
    if (l[0].rfind(kAntes, 0) == 0) faltaban.insert({l[0].substr(kAntes.size()), l[1], l[2], l[3]});
  for (const Llave& l : tocadas) {
    if (l[0].rfind(kAntes, 0) == 0 || faltaban.count(l)) continue;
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
