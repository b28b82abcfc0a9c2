// Payment-date and coupon arithmetic (see CalculoFechas.h).
#include "server/procedures/CalculoFechas.h"

#include <algorithm>
#include <cmath>

namespace procedimientos::fechas {

namespace calculo_fechas_cpp {

int DiasDelMes(int anio, int mes) {
  static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
  return mes == 2 && bisiesto ? 29 : kDias[mes - 1];
}

// Payment dates counted back from maturity: the k-th before it.
Fecha PagoAntesDe(const Fecha& vencimiento, int meses, int k) { return SumeMeses(vencimiento, -meses * k); }

// Days of a period under the base: 30-day months, or the calendar.
long DiasBase(const Fecha& desde, const Fecha& hasta, int baseDia) {
  if (baseDia != 30) return Dias(desde, hasta);
  const int d1 = std::min(desde.dia, 30), d2 = std::min(hasta.dia, 30);
  return 360L * (hasta.anio - desde.anio) + 30L * (hasta.mes - desde.mes) + (d2 - d1);
}

// The last regular payment date before maturity, counting from the next payment.
Fecha UltimoRegular(const Cupones& c, int meses) {
  Fecha f = c.proximoPago;
  for (int k = 1;; ++k) {
    Fecha siguiente = SumeMeses(c.proximoPago, meses * k);
    if (!Antes(siguiente, c.vencimiento)) return f;
    f = siguiente;
  }
}

}  // namespace calculo_fechas_cpp

int MesesPorPago(int periodicidad) {
  return periodicidad > 0 && periodicidad <= 12 && 12 % periodicidad == 0 ? 12 / periodicidad : 0;
}

Fecha SumeMeses(const Fecha& f, int meses) {
  int total = f.anio * 12 + (f.mes - 1) + meses;
  Fecha r = f;
  r.anio = total / 12;
  r.mes = total % 12 + 1;
  r.dia = std::min(f.dia, calculo_fechas_cpp::DiasDelMes(r.anio, r.mes));
  return r;
}

Fecha SumeDias(const Fecha& f, long dias) {
  Fecha r = f;
  servidor::FechaDeDias(servidor::DiasDesde1900(f.anio, f.mes, f.dia) + dias, r.anio, r.mes, r.dia);
  return r;
}

long Dias(const Fecha& desde, const Fecha& hasta) {
  return servidor::DiasDesde1900(hasta.anio, hasta.mes, hasta.dia) -
         servidor::DiasDesde1900(desde.anio, desde.mes, desde.dia);
}

bool Antes(const Fecha& a, const Fecha& b) { return Dias(a, b) > 0; }
bool Iguales(const Fecha& a, const Fecha& b) { return Dias(a, b) == 0; }

std::optional<Fecha> FechaPago(const Fecha& hoy, int periodicidad, const Fecha& vencimiento) {
  if (!Antes(hoy, vencimiento)) return vencimiento;
  const int meses = MesesPorPago(periodicidad);
  if (meses == 0) return std::nullopt;  // nothing paid before maturity
  for (int k = 1;; ++k) {
    Fecha f = calculo_fechas_cpp::PagoAntesDe(vencimiento, meses, k);
    if (!Antes(hoy, f)) return f;
  }
}

std::optional<Fecha> ProximaFecha(const Fecha& inicio, const std::optional<Fecha>& vencimiento, int plazo,
                                  int periodicidad) {
  std::optional<Fecha> proxima;
  const int meses = MesesPorPago(periodicidad);
  if (periodicidad == kPeriodoEnDias || (meses == 0 && plazo > 0)) {
    if (plazo > 0) proxima = SumeDias(inicio, plazo);
  } else if (meses == 0) {
    proxima = vencimiento;
  } else if (vencimiento && Antes(inicio, *vencimiento)) {
    // the earliest payment date after the start, counted back from maturity
    Fecha f = *vencimiento;
    for (int k = 1;; ++k) {
      Fecha anterior = calculo_fechas_cpp::PagoAntesDe(*vencimiento, meses, k);
      if (!Antes(inicio, anterior)) break;
      f = anterior;
    }
    proxima = f;
  } else {
    proxima = SumeMeses(inicio, meses);
  }
  if (proxima && vencimiento && Antes(*vencimiento, *proxima)) proxima = vencimiento;
  return proxima;
}

Pagos NumeroDePagos(const Fecha& fechaPago, const std::optional<Fecha>& proximoPago, const Fecha& vencimiento,
                    int periodicidad) {
  const int meses = MesesPorPago(periodicidad);
  if (meses == 0) return {1, 0};
  const Fecha primero = proximoPago ? *proximoPago : SumeMeses(fechaPago, meses);
  if (!Antes(primero, vencimiento)) return {1, Iguales(primero, vencimiento) ? 0 : 1};
  Pagos p;
  Fecha f = primero;
  for (int k = 1; !Antes(vencimiento, f); ++k) {
    ++p.numero;
    if (Iguales(f, vencimiento)) return p;
    f = SumeMeses(primero, meses * k);
  }
  ++p.numero;  // a shorter last period ends at maturity
  p.tipo = 1;
  return p;
}

int CantidadDiferente(const Cupones& c) {
  const int meses = MesesPorPago(c.periodicidad);
  if (meses == 0) return 1;
  const bool ultimoRegular = NumeroDePagos(c.fechaPago, c.proximoPago, c.vencimiento, c.periodicidad).tipo == 0;
  if (!ultimoRegular) return 3;
  return Iguales(SumeMeses(c.fechaPago, meses), c.proximoPago) ? 1 : 2;
}

double MontoCupon(const Cupones& c, int cual, double principal) {
  const int meses = MesesPorPago(c.periodicidad);
  Fecha desde = c.fechaPago, hasta = c.proximoPago;
  if (meses == 0) {
    hasta = c.vencimiento;
  } else if (cual == 2) {
    desde = c.proximoPago;
    hasta = SumeMeses(c.proximoPago, meses);
  } else if (cual == 3) {
    desde = calculo_fechas_cpp::UltimoRegular(c, meses);
    hasta = c.vencimiento;
  }
  const double monto = principal * c.tasa / 100.0 * calculo_fechas_cpp::DiasBase(desde, hasta, c.baseDia) / c.baseAno;
  return std::nearbyint(monto * 100.0) / 100.0;  // halves to the even cent
}

int CantAmortizaciones(const std::optional<Fecha>& primera, const Fecha& vencimiento, int perioAmor) {
  const int meses = MesesPorPago(perioAmor);
  if (meses == 0 || !primera || !Antes(*primera, vencimiento)) return 1;
  int n = 1;
  for (Fecha f = *primera; Antes(f, vencimiento); ++n) f = SumeMeses(*primera, meses * n);
  return n;
}

}  // namespace procedimientos::fechas
