// Exact decimal arithmetic for the procedures that value money: the numeric columns of the
// store are SQLite numbers, so a procedure reads their text and computes here, never through a
// binary floating-point number. Rounding is half away from zero, as the exchange rounds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace procedimientos {

class DecimalExacto {
 public:
  DecimalExacto() = default;
  // "  -1,234.5 ", "98.3125", "1e3" is no number: nothing.
  static std::optional<DecimalExacto> Lea(std::string_view texto);
  static DecimalExacto Entero(long long n) { return DecimalExacto(n, 0); }

  bool EsCero() const { return unidades_ == 0; }
  bool Negativo() const { return unidades_ < 0; }
  // To `decimales` places, halves away from zero.
  DecimalExacto Redondeado(int decimales) const;
  // The quotient to `decimales` places; nothing when the divisor is zero.
  std::optional<DecimalExacto> Divida(const DecimalExacto& divisor, int decimales) const;
  // Whether the value is a whole number of times `paso` (a zero step never divides).
  bool EsMultiploDe(const DecimalExacto& paso) const;
  // Plain text with exactly `decimales` places ("200244.40").
  std::string Texto(int decimales) const;

  friend DecimalExacto operator+(const DecimalExacto& a, const DecimalExacto& b);
  friend DecimalExacto operator*(const DecimalExacto& a, const DecimalExacto& b);
  friend bool operator<(const DecimalExacto& a, const DecimalExacto& b);

 private:
  DecimalExacto(__int128 unidades, int escala) : unidades_(unidades), escala_(escala) {}
  DecimalExacto Escalado(int escala) const;  // only to a larger scale

  __int128 unidades_ = 0;  // the value times 10^escala_
  int escala_ = 0;
};

}  // namespace procedimientos
