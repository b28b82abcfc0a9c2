// See PrecioQueValora.h. A key is the row taken away as it stood (a deletion's, or the old key of
// an update that moved it); it is refused only while no row of that key stands again when the
// request's statement ends, so a price deleted and written again in one call passes. A price
// or rate is corrected in place (its value changed), which values the balances again.
#include "server/procedures/PrecioQueValora.h"

#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace precio_que_valora_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;

// The balances an entry r of `donde` counts in, on their latest day (alias s: the day still valued),
// as "4, 5, 6"; none when the read failed, which a rule cannot take for an answer.
std::optional<std::string> SaldosValorados(ContextoProc& c, const std::string& donde) {
  const auto r = c.Consulte(
      "select distinct s.Id from custodia..SALDOREPORTOCUENTA s, custodia..ISINSALDOREPORTOENCUENTA i, "
      "custodia..REPORTOSCUENTA r where i.IdSaldo = s.Id and r.IdReporto = i.IdReporto and s.FechaSaldo = (select "
      "max(t.FechaSaldo) from custodia..SALDOREPORTOCUENTA t where t.Id = s.Id) and " + donde + " order by s.Id");
  if (!r.ok) return std::nullopt;
  std::string saldos;
  for (std::size_t f = 0; f < r.Filas(); ++f) saldos += (f ? ", " : "") + r.Valor(f, 0);
  return saldos;
}

std::optional<Llave> Rehuso(const std::string& que, const std::optional<std::string>& saldos, const char* como) {
  if (!saldos) return Llave{que + " no se pudo comprobar contra los saldos de reporto en cuenta: no se grabó nada."};
  if (saldos->empty()) return std::nullopt;
  return Llave{que + " valora los saldos de reporto en cuenta (" + *saldos + ") de su día: no se quita mientras "
               "los valore; se corrige cambiando " + como + ": no se grabó nada."};
}

// The price of the day l[3] taken away, while a balance of that day or later holding an
// entry of the issue has no later price of it up to its day: the balance is valued at that price.
std::optional<Llave> PrecioQuitado(ContextoProc& c, const Llave& l) {
  const std::string emision = "r.nem_emi = " + LiteralSql(l[0]) + " and r.nem_ins = " + LiteralSql(l[1]) +
                              " and r.serie = " + LiteralSql(l[2]);
  const std::string dia = "convert(char(8), convert(datetime, " + LiteralSql(l[3]) + "), 112)";
  const std::string donde =
      emision + " and convert(char(8), s.FechaSaldo, 112) >= " + dia + " and not exists (select 1 from "
      "estandar..VEPREMER p where p.nemo_emi = r.nem_emi and p.nemo_ins = r.nem_ins and p.serie = r.serie and "
      "convert(char(8), p.fec_vec, 112) >= " + dia + " and convert(char(8), p.fec_vec, 112) <= convert(char(8), "
      "s.FechaSaldo, 112))";
  const std::string fecha = PrimerValor(c, "select " + dia);
  return Rehuso("El precio de " + SinBlancos(l[0]) + " " + SinBlancos(l[1]) + " " + SinBlancos(l[2]) + " del " + fecha,
                SaldosValorados(c, donde), "su precio");
}

// The currency of the entry's column `columna` is `codigo` (its two digits or international code).
std::string MonedaEs(const std::string& columna, const std::string& codigo) {
  return "exists (select 1 from marbo..CEMONEDA m where m.cod_mon = " + codigo + " and (m.cod_mon = r." + columna +
         " or m.codigo_internacional = r." + columna + "))";
}

// The rate from l[0] to l[1] taken away while an entry of a balance is valued through it (between
// two equal currencies no rate is read).
std::optional<Llave> TipoQuitado(ContextoProc& c, const Llave& l) {
  const std::string de = LiteralSql(l[0]), a = LiteralSql(l[1]);
  const std::string donde = de + " <> " + a + " and not exists (select 1 from bursatil..FACTMULT x where x.cod_mon = " +
                            de + " and x.cod_liq = " + a + ") and " + MonedaEs("MonedaIsin", de) + " and " +
                            MonedaEs("MonedaValoracion", a);
  return Rehuso("El tipo de cambio de la moneda " + SinBlancos(l[0]) + " a la moneda " + SinBlancos(l[1]),
                SaldosValorados(c, donde), "su factor");
}

servidor::ReglaDatos Regla(const char* nombre, int columnas, servidor::VigiaRegla vigia,
                           std::optional<Llave> (*quitado)(ContextoProc&, const Llave&)) {
  return {nombre, columnas, {std::move(vigia)},
          [quitado](ContextoProc& c, const std::vector<Llave>& tocadas) -> std::optional<Llave> {
            for (const Llave& l : tocadas)
              if (auto rehuso = quitado(c, l)) return rehuso;
            return std::nullopt;
          },
          [](ContextoProc& c, const Llave& l) { c.Mensaje(50000, 16, l[0]); }};
}

}  // namespace precio_que_valora_cpp

void RegistrePrecioQueValora() {
  namespace p = precio_que_valora_cpp;
  servidor::RegistreRegla(p::Regla("precio_que_valora", 4,
                                   {"estandar", "VEPREMER",
                                    "select {fila}.nemo_emi, {fila}.nemo_ins, {fila}.serie, {fila}.fec_vec where "
                                    "'{evento}' <> 'INSERT'",
                                    "nemo_emi, nemo_ins, serie, fec_vec"},
                                   p::PrecioQuitado));
  servidor::RegistreRegla(p::Regla("tipo_que_valora", 2,
                                   {"bursatil", "FACTMULT",
                                    "select {fila}.cod_mon, {fila}.cod_liq where '{evento}' <> 'INSERT'",
                                    "cod_mon, cod_liq"},
                                   p::TipoQuitado));
}

}  // namespace procedimientos
