#include "intl/assignment/VinculoOfertas.h"

#include "intl/assignment/ReglasAsignacion.h"

namespace vinculo_ofertas_cpp {

using Numero = ModUtil::NumeroDecimal;

Numero Redondo(const Numero& n) { return n.Redondeado(0, ModUtil::Redondeo::MitadAlPar); }

}  // namespace vinculo_ofertas_cpp

std::optional<QString> VinculoOfertas::Asocie(int l, int v) {
  if (l < 0 || l >= static_cast<int>(lineas.size()))
    return QStringLiteral("Debe escoger la línea de distribución que será asociada a una venta (mediante un click)");
  if (v < 0 || v >= static_cast<int>(ventas.size()))
    return QStringLiteral("Debe escoger la venta que será asociada a la línea de distribución (mediante un click)");
  Linea& linea = lineas[static_cast<std::size_t>(l)];
  Venta& venta = ventas[static_cast<std::size_t>(v)];
  vinculo_ofertas_cpp::Numero monto = linea.saldo < venta.saldo ? linea.saldo : venta.saldo;
  if (!(monto > vinculo_ofertas_cpp::Numero()))
    return QStringLiteral("Imposible asociar cliente [") + linea.cliente + QStringLiteral("] con venta [") + venta.numero;
  vinculo_ofertas_cpp::Numero titulos;
  if (!fungible_) {
    if (monto < linea.facial)
      return QStringLiteral("Monto mínimo a escoger debe ser de ") + ReglasAsignacion::MontoEnMensaje(linea.facial);
    const auto cociente = vinculo_ofertas_cpp::Redondo(monto).Divida(vinculo_ofertas_cpp::Redondo(linea.facial), 0, ModUtil::Redondeo::Trunque);
    if (!cociente) return QStringLiteral("Monto mínimo a escoger debe ser de ") + ReglasAsignacion::MontoEnMensaje(linea.facial);
    titulos = *cociente;
    monto = titulos * linea.facial;
  }
  Relacion nueva{linea.cliente, titulos, linea.facial, monto, venta.numero, linea.custodia, linea.subcustodia};
  bool hallada = false;
  for (Relacion& r : relaciones) {
    if (r.cliente == nueva.cliente && r.venta == nueva.venta && r.custodia == nueva.custodia &&
        r.subcustodia == nueva.subcustodia && (fungible_ || r.facial == nueva.facial)) {
      r.titulos += titulos;
      r.monto += monto;
      hallada = true;
      break;
    }
  }
  if (!hallada) relaciones.push_back(nueva);
  linea.titulosVendidos += titulos;
  linea.vendido += monto;
  linea.saldo -= monto;
  venta.asignado += monto;
  venta.saldo -= monto;
  cambiado_ = true;
  return std::nullopt;
}

int VinculoOfertas::LineaDe(const Relacion& r) const {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const Linea& l = lineas[i];
    if (l.cliente == r.cliente && (fungible_ || l.facial == r.facial) && l.custodia.trimmed() == r.custodia.trimmed() &&
        l.subcustodia.trimmed() == r.subcustodia.trimmed())
      return static_cast<int>(i);
  }
  return -1;
}

int VinculoOfertas::VentaDe(const Relacion& r) const {
  for (std::size_t i = 0; i < ventas.size(); ++i)
    if (ventas[i].numero == r.venta) return static_cast<int>(i);
  return -1;
}

std::optional<QString> VinculoOfertas::Busque(const Relacion& r, int& linea, int& venta) const {
  linea = LineaDe(r);
  venta = VentaDe(r);
  if (linea < 0) return QStringLiteral("No existe esa distribución, favor reportar de inmediato a MARBO/KTL");
  if (venta < 0) return QStringLiteral("No existe esa venta, favor reportar de inmediato a MARBO/KTL");
  return std::nullopt;
}

std::optional<QString> VinculoOfertas::EditeRelacion(int i, int columna, const vinculo_ofertas_cpp::Numero& nuevo) {
  Relacion& r = relaciones.at(static_cast<std::size_t>(i));
  if (!((columna == kTitulos && !fungible_) || (columna == kMonto && fungible_)))
    return QStringLiteral("Esta celda no puede ser modificada");
  const vinculo_ofertas_cpp::Numero cambio = fungible_ ? nuevo - r.monto : (nuevo - r.titulos) * r.facial;
  if (!(nuevo > vinculo_ofertas_cpp::Numero())) return QStringLiteral("El monto vendido debe ser positivo");
  int l = -1, v = -1;
  if (auto m = Busque(r, l, v)) return m;
  Linea& linea = lineas[static_cast<std::size_t>(l)];
  Venta& venta = ventas[static_cast<std::size_t>(v)];
  if (venta.saldo - cambio < vinculo_ofertas_cpp::Numero()) return QStringLiteral("El saldo de la venta no puede ser sobrepasado");
  if (linea.saldo - cambio < vinculo_ofertas_cpp::Numero()) return QStringLiteral("El saldo de la distribución no puede ser sobrepasado");
  venta.asignado += cambio;
  venta.saldo -= cambio;
  linea.vendido += cambio;
  linea.saldo -= cambio;
  if (fungible_) {
    r.monto = nuevo;
  } else {
    linea.titulosVendidos += nuevo - r.titulos;
    r.titulos = nuevo;
    r.monto = r.facial * nuevo;
  }
  cambiado_ = true;
  return std::nullopt;
}

std::optional<QString> VinculoOfertas::BorreRelacion(int i) {
  const Relacion r = relaciones.at(static_cast<std::size_t>(i));
  int l = -1, v = -1;
  if (auto m = Busque(r, l, v)) return m;
  Linea& linea = lineas[static_cast<std::size_t>(l)];
  Venta& venta = ventas[static_cast<std::size_t>(v)];
  if (!fungible_) linea.titulosVendidos -= r.titulos;
  linea.vendido -= r.monto;
  linea.saldo += r.monto;
  venta.asignado -= r.monto;
  venta.saldo += r.monto;
  relaciones.erase(relaciones.begin() + i);
  cambiado_ = true;
  return std::nullopt;
}

std::optional<std::pair<int, QString>> VinculoOfertas::VentaSinCubrir() const {
  for (std::size_t i = 0; i < ventas.size(); ++i)
    if (!ventas[i].saldo.EsCero())
      return std::make_pair(static_cast<int>(i),
                            QStringLiteral("La venta [") + ventas[i].numero + QStringLiteral("] no está asignada totalmente"));
  return std::nullopt;
}
