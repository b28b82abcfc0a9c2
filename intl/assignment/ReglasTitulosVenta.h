// The amounts of one line of an original operation given to a sale, title by title: ticking a
// line takes what the sale's balance allows (whole titles, or any part for a flexible line),
// typing an amount is checked against the line and the balance. Every rounding halves to even.
#pragma once

#include <QString>
#include <optional>

#include "foundation/NumeroDecimal.h"

namespace ReglasTitulosVenta {

using Numero = ModUtil::NumeroDecimal;

struct Linea {
  QString titulo;  // title number, or "PENDIENTE"
  Numero monto, escogido, tipoCambio, conversion, titulos, total;
};

struct Condiciones {
  bool flexible = false;      // the sale's instrument is a share or lower-case code
  bool tituloEntero = false;  // the operation's instrument is taken title by title
  bool regional = false;      // origin "REG"
  Numero tolerancia;          // the regional tolerance
};

enum ColumnaDigitada { kEscogido, kConversion, kTitulos };

// Amount in the sale's terms and back, to cents.
Numero Convierta(const Numero& monto, const Numero& tipoCambio);
Numero Reconvierta(const Numero& convertido, const Numero& tipoCambio);
Numero Denominacion(const Linea& l);

// The line's choice given back to the balance.
void Devuelva(Linea& l, Numero& saldo);
// Ticks the line: false when nothing can be chosen (the choice is then given back).
bool Escoja(Linea& l, Numero& saldo, const Condiciones& k);
// A typed value; the refusal's text, or nothing when the line and balance took it.
std::optional<QString> Digite(Linea& l, ColumnaDigitada columna, const Numero& valor, Numero& saldo,
                              const Condiciones& k);

}  // namespace ReglasTitulosVenta
