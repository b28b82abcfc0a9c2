// The amount rules of a sale of a repurchase position, on exact decimals with halves rounded to
// the even digit: the face value to deliver, the proposal of each client's part, the edit of
// one part and the over-assignment warning. A zero divisor gives 0 rather than failing.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "foundation/NumeroDecimal.h"

namespace ReglasVentaPosicion {

using ModUtil::NumeroDecimal;

// One client of the repurchase as the grid shows it (columns 0 to 6).
struct Cliente {
  QString codigo;
  NumeroDecimal facial, transado, transadoVendido, facialVendido, saldoFacial, saldoTransado;
};

struct Asignacion {
  NumeroDecimal facial;      // face value to deliver
  NumeroDecimal asignado;    // face value assigned
  NumeroDecimal saldo;       // facial - asignado
  NumeroDecimal transadoTot, transadoAsi, transadoSal;
  std::vector<Cliente> clientes;
};

// a / b to `decimales` places, halves to even; 0 when b is zero.
NumeroDecimal Cociente(const NumeroDecimal& a, const NumeroDecimal& b, int decimales);

// The sale's face value over the forward amount, as "##0.00%" shows it.
QString Porcentaje(const NumeroDecimal& facialVendido, const NumeroDecimal& transadoPlazo);

// The proposal: the face value to deliver (the repurchase's face value times the share sold,
// whole) taken from the clients in order. Nothing when the forward amount is zero.
std::optional<Asignacion> Proponga(const NumeroDecimal& facialRecompra, const NumeroDecimal& facialVendido,
                                   const NumeroDecimal& transadoPlazo, const std::vector<Cliente>& clientes);

// A typed traded value (columna 3) or face value (columna 4) of client `fila`: the refusal's
// message, or nothing with the assignment updated; any other column is refused without one.
std::optional<QString> Edite(Asignacion& a, int fila, int columna, const NumeroDecimal& valor);

// The traded value assigned beyond the sale by more than the tolerance.
bool Advierta(const Asignacion& a);

// "000" "Pendiente", "005" "Pendiente, asignada", "007" "Cumplida", else "NO CODIFICADO".
QString DescribaEstadoVenta(const QString& codigo);

}  // namespace ReglasVentaPosicion
