#include "local/capture/ReglasOperacion.h"

#include <algorithm>

namespace ReglasOperacion {

using ModUtil::NumeroDecimal;

QString FechaRegistro(const QString& pantalla) {
  return pantalla.mid(6, 4) + pantalla.mid(3, 2) + pantalla.mid(0, 2);
}

QString FechaPantalla(const QString& registro) {
  return registro.mid(6, 2) + QLatin1Char('-') + registro.mid(4, 2) + QLatin1Char('-') + registro.mid(0, 4);
}

namespace reglas_operacion_cpp {

QDate Dia(int dia, int mes, int anio) { return QDate(anio, mes, std::min(dia, 28)); }

int PasoMeses(int periodicidad) {
  const auto paso = NumeroDecimal(12).Divida(periodicidad, 0, ModUtil::Redondeo::MitadAlPar);
  return paso ? paso->enteros.toInt() : 12;
}

}  // namespace reglas_operacion_cpp

Propuesta PropongaFechaIntereses(const QDate& vencimiento, int periodicidad, QDate hoy) {
  if (hoy.day() == 31) hoy = QDate(hoy.year(), hoy.month(), 30);
  const int d = vencimiento.day();
  int m = vencimiento.month(), y = vencimiento.year();
  if (periodicidad > 12) {
    const int paso = vencimiento >= hoy.addDays(periodicidad) ? periodicidad : 28;
    QDate f = reglas_operacion_cpp::Dia(d, m, y);
    while (f > hoy) f = f.addDays(-paso);
    return {f, true};
  }
  const int paso = reglas_operacion_cpp::PasoMeses(periodicidad);
  while (reglas_operacion_cpp::Dia(d, m, y) > hoy) {
    m -= paso;
    if (m <= 0) {
      m += 12;
      --y;
    }
  }
  int dia = d;
  if (d == 31 && (m == 4 || m == 6 || m == 9 || m == 11)) dia = 30;
  if (m == 2 && d > 28) dia = 28;
  return {QDate(y, m, dia), false};
}

bool PeriodicidadPermitida(const NumeroDecimal& valor) {
  if (valor <= 0) return true;
  const NumeroDecimal entero = valor.Redondeado(0, ModUtil::Redondeo::MitadAlPar);
  for (int p : {0, 1, 2, 3, 4, 6, 12, 84})
    if (entero == NumeroDecimal(p)) return true;
  return false;
}

bool ExcedeMaximo(const NumeroDecimal& monto) {
  static const NumeroDecimal kMaximo = *ModUtil::LeaNumero(QStringLiteral("922337203685477.50"));
  return monto > kMaximo;
}

ExigenciasTipo Exigencias(const QString& tipo) {
  using E = ExigenciasTipo;
  if (tipo == QLatin1String("S") || tipo == QLatin1String("T"))
    return {E::Fecha, E::Fecha, E::Fecha, true, true, true, true};
  if (tipo == QLatin1String("N")) return {E::Blanco, E::Blanco, E::Sin, false, false, false, false};
  if (tipo == QLatin1String("V")) return {E::Fecha, E::Blanco, E::Fecha, true, true, false, false};
  if (tipo == QLatin1String("I")) return {E::Blanco, E::Fecha, E::Fecha, false, true, true, false};
  return {};
}

Custodia TraduzcaLugar(const QString& leido, const QString& subLeida) {
  const QString lugar = leido.trimmed();
  if (lugar == QLatin1String("PV") || lugar == QLatin1String("PC")) return {};
  if (lugar == QLatin1String("OP")) return {QStringLiteral("OPAB"), QStringLiteral("OPAB")};
  if (lugar == QLatin1String("EP")) return {QStringLiteral("EPREV"), QStringLiteral("+3DIA")};
  if (lugar == QLatin1String("CL")) return {QStringLiteral("CUSLI"), QStringLiteral("CUSLI")};
  return {leido, subLeida};
}

}  // namespace ReglasOperacion
