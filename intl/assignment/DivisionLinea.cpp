#include "intl/assignment/DivisionLinea.h"

DivisionLinea::DivisionLinea(std::int64_t total, std::int64_t vendido) {
  for (int f : {kTotal, kRemanente}) {
    v_[f][kCantidad] = total;
    v_[f][kVendido] = vendido;
    v_[f][kSaldo] = total - vendido;
  }
}

std::int64_t DivisionLinea::Valor(int fila, int columna) const { return v_[fila][columna]; }

QString DivisionLinea::Edite(int columna, std::int64_t c) {
  const std::int64_t T = v_[kTotal][kCantidad], V = v_[kTotal][kVendido];
  std::int64_t& n = v_[kNueva][kCantidad];
  std::int64_t& s = v_[kNueva][kVendido];
  std::int64_t& R = v_[kRemanente][kCantidad];
  std::int64_t& RS = v_[kRemanente][kVendido];
  if (columna == kCantidad && c >= T) return QStringLiteral("Cantidad nueva debe ser inferior a ") + QString::number(T);
  if (columna == kVendido && c > V)
    return QStringLiteral("Cantidad nueva vendida debe ser inferior o igual a ") + QString::number(V);
  if ((columna == kCantidad && c < s) || (columna == kVendido && c > n))
    return QStringLiteral("Cantidad vendida no puede superar la nueva cantidad de títulos");
  const std::int64_t l = columna == kCantidad ? T - c : R;
  std::int64_t d = columna == kCantidad ? RS : V - c;
  if (d > l) {
    if (columna == kVendido)
      return QStringLiteral("Cantidad vendida en el remanente no puede ser superior a cantidad disponible");
    // The surplus of committed titles goes with the new part.
    s += d - l;
    d = l;
  }
  if (columna == kCantidad) {
    R = l;
    n = c;
  } else {
    s = c;
  }
  RS = d;
  v_[kNueva][kSaldo] = n - s;
  v_[kRemanente][kSaldo] = l - d;
  return {};
}
