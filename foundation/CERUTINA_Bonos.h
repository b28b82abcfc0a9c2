// Price and yield of a bond with periodic coupons, per 100 of nominal. No screen offers them
// yet; they are kept with the report services that always carried them.
//
// Assumptions, since only their outline is fixed: days are counted from the settlement date;
// rates are annual percentages on a year of `baseAnual` days; the coupon of every period is the
// nominal times the coupon rate times the period over the year; the last flow, at maturity,
// carries the nominal and a full coupon; a flow d days away is discounted over d / period
// periods at the periodic rate. The period 84 stands for an instrument paid once at maturity:
// the period is then the days to maturity.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/NumeroDecimal.h"

namespace CERUTINA {

struct BonoPeriodico {
  double tasaCupon = 0;               // annual, in percent
  std::int32_t periodo = 0;           // days between coupons, or 84
  std::int32_t diasProximoCupon = 0;  // from settlement to the next coupon
  std::int32_t diasVencimiento = 0;   // from settlement to maturity
  std::int32_t baseAnual = 360;
};

// The discounting runs in binary floating point, as the financial library computes; the
// price and discount are rounded on its exact decimal text, halves away from zero.
struct PrecioBono {
  ModUtil::NumeroDecimal precio;     // per 100, two decimals
  ModUtil::NumeroDecimal descuento;  // 100 - price, three decimals
};

constexpr double kNominalBono = 1000000.0;
constexpr int kMaximoFlujos = 300;

// Nothing when the bond has no period or maturity, or more than kMaximoFlujos flows remain.
std::optional<PrecioBono> CalculePrecioBono(const BonoPeriodico& bono, double rendimiento);
// The annual yield, two decimals, at which the bond's price is `precio`.
std::optional<ModUtil::NumeroDecimal> CalculeRendimientoBono(const BonoPeriodico& bono,
                                                             const ModUtil::NumeroDecimal& precio);

}  // namespace CERUTINA
