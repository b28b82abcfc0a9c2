#include "intl/assignment/ReglasAsignacion.h"

#include "foundation/ModUtil_Formatos.h"

namespace ReglasAsignacion {

QString MontoEnMensaje(const NumeroDecimal& monto) {
  return ModUtil::FormateeConMascara(monto, QStringLiteral("###,###,###.##")).trimmed();
}

namespace reglas_asignacion_cpp {

std::int64_t EnteroLargo(const NumeroDecimal& valor) {
  return valor.Redondeado(0, ModUtil::Redondeo::MitadAlPar).Texto().toLongLong();
}

}  // namespace reglas_asignacion_cpp

std::int32_t Entero(const NumeroDecimal& valor) { return static_cast<std::int32_t>(reglas_asignacion_cpp::EnteroLargo(valor)); }

namespace reglas_asignacion_cpp {

std::optional<QString> BajoMinimo(const NumeroDecimal& v, const NumeroDecimal& minimo) {
  if (minimo > NumeroDecimal() && v < minimo)
    return QStringLiteral("El monto mínimo aceptable para este instrumento es de ") + MontoEnMensaje(minimo);
  return std::nullopt;
}

}  // namespace reglas_asignacion_cpp

std::optional<QString> ReviseLinea(int columna, const NumeroDecimal& v, const NumeroDecimal& w,
                                   const NumeroDecimal& minimo, const NumeroDecimal& multiplo) {
  if (columna == 1)
    if (auto m = reglas_asignacion_cpp::BajoMinimo(v, minimo)) return m;
  if (multiplo > NumeroDecimal()) {
    const NumeroDecimal a = w * v;
    const NumeroDecimal veces = a.Divida(multiplo, 0, ModUtil::Redondeo::Trunque).value_or(NumeroDecimal());
    if (!(a - multiplo * veces).EsCero())
      return QStringLiteral("El monto asignado debe ser divisible por ") + MontoEnMensaje(multiplo);
  }
  return std::nullopt;
}

std::optional<QString> RevisEditor(int columna, const NumeroDecimal& v, const NumeroDecimal& minimo,
                                   const NumeroDecimal& multiplo) {
  if (v <= NumeroDecimal())
    return columna == 1 ? QStringLiteral("Monto incorrecto") : QStringLiteral("Cantidad de títulos incorrecta");
  if (columna != 1) return std::nullopt;
  if (auto m = reglas_asignacion_cpp::BajoMinimo(v, minimo)) return m;
  if (multiplo > NumeroDecimal()) {
    const std::int64_t divisor = reglas_asignacion_cpp::EnteroLargo(multiplo);
    if (divisor != 0 && reglas_asignacion_cpp::EnteroLargo(v) % divisor != 0)
      return QStringLiteral("El monto del valor debe ser divisible por ") + MontoEnMensaje(multiplo);
  }
  return std::nullopt;
}

}  // namespace ReglasAsignacion
