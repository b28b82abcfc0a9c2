// Payment-date and coupon arithmetic of the custodia utilities (sp_UTIL_FechaPago,
// sp_UTIL_ProximaFecha, sp_UTIL_NumeroDePagos, sp_INT_*): plain functions, no database.
//
// A periodicity is the number of payments a year (12 monthly ... 1 yearly); 0 pays once, at
// maturity; 84 counts the term in days instead of months. Dates step back from maturity so
// that the payment dates keep its day of the month (clamped to the month's last day).
#pragma once

#include <optional>

#include "server/dialect/Tipos.h"

namespace procedimientos::fechas {

using Fecha = servidor::FechaHora;

constexpr int kPeriodoEnDias = 84;

// Months between two payments; 0 when the periodicity gives none.
int MesesPorPago(int periodicidad);
Fecha SumeMeses(const Fecha& f, int meses);
Fecha SumeDias(const Fecha& f, long dias);
long Dias(const Fecha& desde, const Fecha& hasta);
bool Antes(const Fecha& a, const Fecha& b);
bool Iguales(const Fecha& a, const Fecha& b);

// The last payment date on or before `hoy`.
std::optional<Fecha> FechaPago(const Fecha& hoy, int periodicidad, const Fecha& vencimiento);

// The payment after `inicio`, never past the maturity when one is given.
std::optional<Fecha> ProximaFecha(const Fecha& inicio, const std::optional<Fecha>& vencimiento, int plazo,
                                  int periodicidad);

// Payments from the next one to maturity; tipo 0 when they fall evenly on the maturity, 1 when
// the last one is a shorter period.
struct Pagos {
  int numero = 0;
  int tipo = 0;
};
Pagos NumeroDePagos(const Fecha& fechaPago, const std::optional<Fecha>& proximoPago, const Fecha& vencimiento,
                    int periodicidad);

// A value group's coupons: last payment, next payment, maturity, periodicity, yearly rate (%)
// and the day-count base (days of a month, 30 or actual; days of a year).
struct Cupones {
  Fecha fechaPago, proximoPago, vencimiento;
  int periodicidad = 0;
  double tasa = 0;
  int baseDia = 30, baseAno = 360;
};
// 1 every coupon alike; 2 the first differs from the rest; 3 first, intermediate and last differ.
int CantidadDiferente(const Cupones& c);
// Amount of the first (1), an intermediate (2) or the last (3) coupon of `principal`.
double MontoCupon(const Cupones& c, int cual, double principal);
// Amortisations from the first one to maturity at `perio_amor` payments a year; 1 at maturity.
int CantAmortizaciones(const std::optional<Fecha>& primera, const Fecha& vencimiento, int perioAmor);

}  // namespace procedimientos::fechas
