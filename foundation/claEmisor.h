// An issuer's dividend-payment data for the shareholder screen.
#pragma once

#include <QString>
#include <cstdint>

class claEmisor {
 public:
  QString Codigo;
  QString Pago_dividendos = QStringLiteral("1");  // payment way "1" to "4"
  QString cuenta;
  QString Banco;
  std::int16_t CantTiposPago = 4;

  // The wording of a payment way; only its first character counts.
  static QString DescripcionPago(const QString& formaPago);
};
