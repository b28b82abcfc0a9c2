#include "intl/assignment/ReglasTitulosVenta.h"

#include "foundation/ModUtil_Formatos.h"

namespace ReglasTitulosVenta {
namespace reglas_titulos_venta_cpp {

using ModUtil::Redondeo;
const Numero kCentavo = Numero::Desde(false, QStringLiteral("0"), QStringLiteral("01"));

Numero Centavos(const Numero& n) { return n.Redondeado(2, Redondeo::MitadAlPar); }
Numero Cociente(const Numero& a, const Numero& b, int decimales, Redondeo modo = Redondeo::MitadAlPar) {
  return a.Divida(b, decimales, modo).value_or(Numero());
}

}  // namespace reglas_titulos_venta_cpp

Numero Convierta(const Numero& monto, const Numero& tipoCambio) { return reglas_titulos_venta_cpp::Cociente(monto, tipoCambio, 2); }
Numero Reconvierta(const Numero& convertido, const Numero& tipoCambio) { return reglas_titulos_venta_cpp::Centavos(tipoCambio * convertido); }
Numero Denominacion(const Linea& l) { return reglas_titulos_venta_cpp::Cociente(l.monto, l.total, 2); }

void Devuelva(Linea& l, Numero& saldo) {
  saldo += l.conversion;
  l.conversion = l.escogido = l.titulos = Numero();
}

bool Escoja(Linea& l, Numero& saldo, const Condiciones& k) {
  if (l.escogido > Numero()) Devuelva(l, saldo);
  Numero monto = reglas_titulos_venta_cpp::Centavos(l.monto), titulos = l.total, convertido = Convierta(monto, l.tipoCambio);
  const Numero exceso = convertido - saldo;
  if (exceso > Numero()) {
    const bool entero = exceso <= reglas_titulos_venta_cpp::kCentavo && (!k.regional || exceso <= k.tolerancia) && !k.flexible;
    if (entero) {
    } else if (k.flexible) {
      convertido = saldo;
      monto = Reconvierta(saldo, l.tipoCambio);
    } else if (l.total <= Numero(1)) {
      monto = Numero();
    } else {
      // The balance is in the sale's terms: brought to the line's before counting titles, so
      // that a rate below 1 never takes more than the sale lacks.
      const Numero d = Denominacion(l);
      titulos = reglas_titulos_venta_cpp::Cociente(Reconvierta(saldo, l.tipoCambio), d, 0, reglas_titulos_venta_cpp::Redondeo::Trunque);
      monto = reglas_titulos_venta_cpp::Centavos(titulos * d);
      convertido = Convierta(monto, l.tipoCambio);
    }
  }
  if (monto.EsCero()) return false;
  l.conversion = convertido;
  l.escogido = monto;
  l.titulos = titulos;
  saldo = (monto - saldo).Absoluto() <= reglas_titulos_venta_cpp::kCentavo ? Numero() : saldo - convertido;
  return true;
}

std::optional<QString> Digite(Linea& l, ColumnaDigitada columna, const Numero& valor, Numero& saldo,
                              const Condiciones& k) {
  Numero a, c;
  if (columna == kTitulos) a = reglas_titulos_venta_cpp::Cociente(l.monto * valor, l.total, 2);
  else if (columna == kEscogido) a = valor;
  if (columna == kConversion) {
    c = valor;
    a = Reconvierta(c, l.tipoCambio);
  } else {
    c = Convierta(a, l.tipoCambio);
  }
  if (a > l.monto && (reglas_titulos_venta_cpp::Centavos(a - l.monto) > reglas_titulos_venta_cpp::kCentavo || k.flexible))
    return QStringLiteral("Monto escogido es mayor al saldo disponible del título o la operación pendiente");
  const Numero b = saldo + l.conversion - c;
  if (b < Numero() && (reglas_titulos_venta_cpp::Centavos(b.Absoluto()) > reglas_titulos_venta_cpp::kCentavo || k.flexible))
    return QStringLiteral("Monto escogido es mayor al saldo disponible en la venta");
  Numero titulos(1);
  if (l.total > Numero(1) && (!k.tituloEntero || (k.regional && l.titulo == QLatin1String("PENDIENTE")))) {
    const Numero d = Denominacion(l);
    titulos = reglas_titulos_venta_cpp::Cociente(a, d, 0);
    const Numero exacto = reglas_titulos_venta_cpp::Cociente(a, d, 12, reglas_titulos_venta_cpp::Redondeo::Trunque);
    if (!k.flexible && exacto != exacto.Redondeado(0, reglas_titulos_venta_cpp::Redondeo::Trunque))
      return QStringLiteral("Monto escogido no coincide con las denominaciones de ") +
             ModUtil::FormateeConMascara(d, QStringLiteral("###,###,###.00")).trimmed();
  } else if (!k.flexible && reglas_titulos_venta_cpp::Centavos((a - l.monto).Absoluto()) > reglas_titulos_venta_cpp::kCentavo) {
    return QStringLiteral("Monto escogido no coincide con el disponible");
  }
  saldo = b.Absoluto() <= reglas_titulos_venta_cpp::kCentavo ? Numero() : b;
  l.conversion = c;
  l.escogido = a;
  if (columna == kEscogido) l.titulos = titulos;
  else if (columna == kTitulos) l.titulos = valor;
  return std::nullopt;
}

}  // namespace ReglasTitulosVenta
