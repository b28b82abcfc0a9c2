// Payment-date and coupon arithmetic, without a database.
#include <gtest/gtest.h>

#include "server/procedures/CalculoFechas.h"

namespace prueba_calculo_fechas_cpp {

using namespace procedimientos::fechas;

Fecha F(int a, int m, int d) { return Fecha{a, m, d}; }
std::string T(const std::optional<Fecha>& f) { return f ? servidor::FormateeFecha(*f, 112) : "-"; }

TEST(CalculoFechas, MonthsClampToTheMonthsLastDay) {
  EXPECT_EQ(T(SumeMeses(F(2026, 8, 31), 6)), "20270228");
  EXPECT_EQ(T(SumeMeses(F(2027, 2, 28), -12)), "20260228");
  EXPECT_EQ(T(SumeMeses(F(2026, 1, 15), -1)), "20251215");
  EXPECT_EQ(MesesPorPago(2), 6);
  EXPECT_EQ(MesesPorPago(5), 0);
  EXPECT_EQ(MesesPorPago(0), 0);
}

TEST(CalculoFechas, LastPaymentCountsBackFromMaturity) {
  struct {
    Fecha hoy;
    int periodicidad;
    const char* esperada;
  } casos[] = {
      {F(2026, 12, 14), 2, "20260715"},   // semi-annual, maturity 15 July 2028
      {F(2026, 7, 15), 2, "20260715"},    // on the payment day itself
      {F(2026, 12, 14), 12, "20261115"},  // monthly
      {F(2026, 12, 14), 0, "-"},          // paid only at maturity
      {F(2029, 1, 1), 2, "20280715"},     // past maturity
  };
  for (const auto& k : casos) EXPECT_EQ(T(FechaPago(k.hoy, k.periodicidad, F(2028, 7, 15))), k.esperada);
}

TEST(CalculoFechas, NextPaymentStaysOnTheMaturitysCalendar) {
  EXPECT_EQ(T(ProximaFecha(F(2026, 7, 15), F(2028, 7, 15), 0, 2)), "20270115");
  EXPECT_EQ(T(ProximaFecha(F(2026, 8, 1), F(2028, 7, 15), 0, 2)), "20270115");
  EXPECT_EQ(T(ProximaFecha(F(2026, 7, 15), std::nullopt, 0, 4)), "20261015");
  EXPECT_EQ(T(ProximaFecha(F(2026, 7, 15), F(2026, 9, 1), 0, 2)), "20260901");   // capped at maturity
  EXPECT_EQ(T(ProximaFecha(F(2026, 7, 15), F(2028, 7, 15), 0, 0)), "20280715");  // at maturity
  EXPECT_EQ(T(ProximaFecha(F(2026, 7, 15), F(2028, 7, 15), 90, kPeriodoEnDias)), "20261013");
}

TEST(CalculoFechas, CountsPaymentsAndTellsAShortLastPeriod) {
  auto p = NumeroDePagos(F(2026, 7, 15), F(2027, 1, 15), F(2028, 7, 15), 2);
  EXPECT_EQ(p.numero, 4);
  EXPECT_EQ(p.tipo, 0);
  p = NumeroDePagos(F(2026, 7, 15), F(2027, 1, 15), F(2028, 9, 1), 2);
  EXPECT_EQ(p.numero, 5);
  EXPECT_EQ(p.tipo, 1);
  p = NumeroDePagos(F(2026, 7, 15), std::nullopt, F(2028, 7, 15), 0);
  EXPECT_EQ(p.numero, 1);
}

TEST(CalculoFechas, CouponsAndTheirAmounts) {
  Cupones regular{F(2026, 7, 15), F(2027, 1, 15), F(2028, 7, 15), 2, 5.5, 30, 360};
  EXPECT_EQ(CantidadDiferente(regular), 1);
  EXPECT_DOUBLE_EQ(MontoCupon(regular, 1, 100000), 2750.00);
  EXPECT_DOUBLE_EQ(MontoCupon(regular, 2, 100000), 2750.00);
  EXPECT_DOUBLE_EQ(MontoCupon(regular, 3, 100000), 2750.00);

  Cupones primeroCorto = regular;
  primeroCorto.fechaPago = F(2026, 10, 15);  // three months to the first coupon
  EXPECT_EQ(CantidadDiferente(primeroCorto), 2);
  EXPECT_DOUBLE_EQ(MontoCupon(primeroCorto, 1, 100000), 1375.00);

  Cupones ultimoCorto = regular;
  ultimoCorto.vencimiento = F(2028, 9, 15);  // two months after the last regular coupon
  EXPECT_EQ(CantidadDiferente(ultimoCorto), 3);
  EXPECT_DOUBLE_EQ(MontoCupon(ultimoCorto, 3, 100000), 916.67);

  Cupones real = regular;
  real.baseDia = 365;
  real.baseAno = 365;
  EXPECT_DOUBLE_EQ(MontoCupon(real, 1, 100000), 2772.60);  // 184 days
}

TEST(CalculoFechas, Amortisations) {
  EXPECT_EQ(CantAmortizaciones(F(2027, 7, 15), F(2028, 7, 15), 2), 3);
  EXPECT_EQ(CantAmortizaciones(std::nullopt, F(2028, 7, 15), 2), 1);
  EXPECT_EQ(CantAmortizaciones(F(2027, 7, 15), F(2028, 7, 15), 0), 1);
}

}  // namespace prueba_calculo_fechas_cpp
