#include "intl/assignment/ReglasVentaPosicion.h"

#include "foundation/ModUtil_Formatos.h"

namespace ReglasVentaPosicion {

using ModUtil::Redondeo;

namespace reglas_venta_posicion_cpp {

const QString kMascara = QStringLiteral("###,###,###.00");

NumeroDecimal Tolerancia() { return NumeroDecimal::Desde(false, QStringLiteral("0"), QStringLiteral("1")); }

// a / b * c, rounded to cents; 0 when b is zero.
NumeroDecimal Proporcion(const NumeroDecimal& a, const NumeroDecimal& b, const NumeroDecimal& c) {
  if (b.EsCero()) return NumeroDecimal();
  return (a * c).Divida(b, 2, Redondeo::MitadAlPar).value_or(NumeroDecimal());
}

}  // namespace reglas_venta_posicion_cpp

NumeroDecimal Cociente(const NumeroDecimal& a, const NumeroDecimal& b, int decimales) {
  return a.Divida(b, decimales, Redondeo::MitadAlPar).value_or(NumeroDecimal());
}

QString Porcentaje(const NumeroDecimal& facialVendido, const NumeroDecimal& transadoPlazo) {
  return ModUtil::FormateeConMascara(Cociente(facialVendido, transadoPlazo, 6), QStringLiteral("##0.00%"));
}

std::optional<Asignacion> Proponga(const NumeroDecimal& facialRecompra, const NumeroDecimal& facialVendido,
                                   const NumeroDecimal& transadoPlazo, const std::vector<Cliente>& clientes) {
  if (transadoPlazo.EsCero()) return std::nullopt;
  Asignacion a;
  a.facial = Cociente(facialRecompra * facialVendido, transadoPlazo, 0);
  a.transadoTot = facialVendido;
  a.saldo = a.facial;
  for (Cliente c : clientes) {
    c.transado = reglas_venta_posicion_cpp::Proporcion(facialVendido, a.facial, c.facial);
    c.transadoVendido = c.facialVendido = NumeroDecimal();
    if (a.saldo > NumeroDecimal()) {
      const NumeroDecimal t = a.saldo < c.facial ? a.saldo : c.facial;
      c.facialVendido = t;
      c.transadoVendido = reglas_venta_posicion_cpp::Proporcion(t, c.facial, c.transado);
      a.transadoAsi += c.transadoVendido;
      a.asignado += t;
      a.saldo -= t;
    }
    c.saldoFacial = c.facial - c.facialVendido;
    c.saldoTransado = c.transado - c.transadoVendido;
    a.clientes.push_back(std::move(c));
  }
  a.transadoSal = a.transadoTot - a.transadoAsi;
  return a;
}

std::optional<QString> Edite(Asignacion& a, int fila, int columna, const NumeroDecimal& valor) {
  Cliente& c = a.clientes.at(static_cast<std::size_t>(fila));
  NumeroDecimal facial, transado;
  if (columna == 3) {
    if (valor > c.transado)
      return QStringLiteral("Valor transado vendido no puede ser superior a ") +
             ModUtil::FormateeConMascara(c.transado, reglas_venta_posicion_cpp::kMascara);
    transado = valor;
    facial = reglas_venta_posicion_cpp::Proporcion(valor, c.transado, c.facial);
  } else if (columna == 4) {
    if (valor > c.facial)
      return QStringLiteral("Facial vendido no puede ser superior a ") + ModUtil::FormateeConMascara(c.facial, reglas_venta_posicion_cpp::kMascara);
    facial = valor;
    transado = reglas_venta_posicion_cpp::Proporcion(valor, c.facial, c.transado);
  } else {
    return QString();
  }
  a.asignado = a.asignado - c.facialVendido + facial;
  a.saldo = a.facial - a.asignado;
  a.transadoAsi = a.transadoAsi - c.transadoVendido + transado;
  a.transadoSal = a.transadoTot - a.transadoAsi;
  c.facialVendido = facial;
  c.transadoVendido = transado;
  c.saldoFacial = c.facial - facial;
  c.saldoTransado = c.transado - transado;
  return std::nullopt;
}

bool Advierta(const Asignacion& a) {
  return a.transadoSal < NumeroDecimal() && a.transadoSal.Absoluto() > reglas_venta_posicion_cpp::Tolerancia();
}

QString DescribaEstadoVenta(const QString& codigo) {
  if (codigo == QLatin1String("000")) return QStringLiteral("Pendiente");
  if (codigo == QLatin1String("005")) return QStringLiteral("Pendiente, asignada");
  if (codigo == QLatin1String("007")) return QStringLiteral("Cumplida");
  return QStringLiteral("NO CODIFICADO");
}

}  // namespace ReglasVentaPosicion
