// The one valuation of repo in account. A face amount at price P (per cent of face) and the day's
// factor F from the instrument's currency to the valuation currency: valued = face x P/100 x F;
// margin and compliance are the portfolio's percentages of it; each to the cent, halves away from
// zero, in exact decimals. The entry panel, the portfolio file, the balances and their movements
// and the contributions XML all value here, so that each figure is in its balance's currency.
#pragma once

#include <optional>
#include <string>

#include "server/Servidor.h"
#include "server/dialect/NumeroExacto.h"

namespace procedimientos {

using servidor::NumeroExacto;

struct Valoracion {
  NumeroExacto valorado, margen, cumplimiento;
  // What margin and compliance leave of the valued amount.
  NumeroExacto Disponible() const { return valorado - margen - cumplimiento; }
  // The change from `antes` to this one, figure by figure.
  Valoracion Menos(const Valoracion& antes) const {
    return {valorado - antes.valorado, margen - antes.margen, cumplimiento - antes.cumplimiento};
  }
  Valoracion Mas(const Valoracion& otra) const {
    return {valorado + otra.valorado, margen + otra.margen, cumplimiento + otra.cumplimiento};
  }
  bool EsCero() const { return valorado.EsCero() && margen.EsCero() && cumplimiento.EsCero(); }
};

Valoracion Valore(const NumeroExacto& facial, const NumeroExacto& precio, const NumeroExacto& factor,
                  const NumeroExacto& porcMargen, const NumeroExacto& porcCumplimiento);

// A currency given as its two digits or as its international code (`CEMONEDA`); empty when unknown.
std::string CodigoMoneda(servidor::ContextoProc& c, const std::string& moneda);

// The day's factor (`bursatil..FACTMULT`) from the instrument's currency to the valuation currency,
// each as two digits or international code, as its text; none when the pair has no rate. Two
// equal currencies need no rate: their factor is 1.
std::optional<std::string> FactorCambio(servidor::ContextoProc& c, const std::string& monedaInstrumento,
                                        const std::string& monedaValoracion);

// The latest price (`estandar..VEPREMER`) up to the day (YYYYMMDD; today when empty), as its
// text; none when it has no price by then.
std::optional<std::string> PrecioVigente(servidor::ContextoProc& c, const std::string& emisor,
                                         const std::string& instrumento, const std::string& serie,
                                         const std::string& dia = {});

// What values a repo entry: its dirty price, its currencies and its portfolio's percentages, as
// the entry keeps them (`REPORTOSCUENTA`), and its issue, whose price of the day replaces the kept one.
struct PrecioEntrada {
  std::string precio, monedaIsin, monedaValoracion, porcMargen, porcCumplimiento;
  std::string emisor{}, instrumento{}, serie{};
};

// The entry at its issue's latest price up to the day (as PrecioVigente); at the price it keeps
// when the issue has none.
PrecioEntrada AlDia(servidor::ContextoProc& c, PrecioEntrada e, const std::string& dia = {});

// A face amount of the entry valued as above; none when its currencies have no rate today.
std::optional<Valoracion> ValoreEntrada(servidor::ContextoProc& c, const PrecioEntrada& e, const NumeroExacto& facial);

// One figure of a valuation to the cent, as the files show it; empty without a valuation.
std::string TextoMonto(const std::optional<Valoracion>& v, NumeroExacto Valoracion::*monto);

// A number as the server gives it; zero for anything else (an empty or null column).
NumeroExacto Leido(const std::string& texto);

// Whether a valued amount fits the balances' numeric(18,2).
bool CabeValorado(const NumeroExacto& valorado);

}  // namespace procedimientos
