// The arithmetic of splitting a distribution line that carries sale offers: the whole line, the
// new part and the remainder, each with its size, committed part and balance. The new part's
// size and committed part are typed; the remainder follows, and no row ever holds more
// committed than its size.
#pragma once

#include <QString>
#include <cstdint>

class DivisionLinea {
 public:
  enum Fila { kTotal = 0, kNueva = 1, kRemanente = 2 };
  enum Columna { kCantidad = 1, kVendido = 2, kSaldo = 3 };

  DivisionLinea(std::int64_t total, std::int64_t vendido);

  std::int64_t Valor(int fila, int columna) const;
  // An edit of the new part's size or committed part: the refusal's message, or empty when
  // accepted and the rows were brought in line.
  QString Edite(int columna, std::int64_t c);

 private:
  std::int64_t v_[3][4] = {};
};
