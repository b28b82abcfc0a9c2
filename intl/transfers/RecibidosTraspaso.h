// What the receiver's two browse screens of a direct transfer share (operations to receive,
// titles to receive): search, show and `detalle` only; the balance of each record shown; and
// `detalle`, which reads the chosen row again before its clients screen opens.
#pragma once

#include "intl/transfers/DetalleTraspaso.h"

class RecibidosTraspaso : public DetalleTraspaso {
 public:
  QLineEdit *txAsignado = nullptr, *txSaldo = nullptr;

  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;

 protected:
  RecibidosTraspaso(std::int32_t traspaso, const char* nombre, const char* titulo, const char* cuadricula,
                    std::initializer_list<ColumnaDetalle> columnas, QWidget* padre);

  bool BotonPropio(const QString& clave) override;
  // Opens the clients of the record in the fields.
  virtual void AbraClientes() = 0;
};

// Face value minus assigned, exact, an empty box counting 0, with two decimals.
void EscribaSaldo(const QLineEdit& facial, const QLineEdit& asignado, QLineEdit& saldo);
