// Exact decimal arithmetic for the valuation procedures: the stand-in keeps numeric columns as
// SQLite numbers, so amounts, prices and percentages are read back as their text at the column's
// scale and computed here as scaled integers, never as binary floating point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace procedimientos {

class DecimalExacto {
 public:
  DecimalExacto() = default;
  // "1234.5", "-0.05", "+7", "1,234.5"; none for anything else (blanks around are allowed).
  static std::optional<DecimalExacto> Lea(std::string_view texto);
  static DecimalExacto Entero(long long valor);

  DecimalExacto operator+(const DecimalExacto& otro) const;
  DecimalExacto operator-(const DecimalExacto& otro) const;
  DecimalExacto operator*(const DecimalExacto& otro) const;
  // Divided by 10^n, exactly (the scale grows).
  DecimalExacto EntreDiezALa(int n) const;
  // Rounded to `decimales` places, halves away from zero.
  DecimalExacto Redondeado(int decimales) const;
  bool operator<(const DecimalExacto& otro) const;
  bool EsCero() const { return valor_ == 0; }
  bool Negativo() const { return valor_ < 0; }
  // The quotient to `decimales` places, halves away from zero; nothing when the divisor is zero.
  std::optional<DecimalExacto> Divida(const DecimalExacto& divisor, int decimales) const;
  // Whether the value is a whole number of times `paso` (a zero step never divides).
  bool EsMultiploDe(const DecimalExacto& paso) const;

  // Plain text with exactly `decimales` places (rounded as above).
  std::string Texto(int decimales) const;

 private:
  DecimalExacto(__int128 valor, int escala) : valor_(valor), escala_(escala) {}
  static __int128 Potencia(int n);
  static void Iguale(DecimalExacto& a, DecimalExacto& b);
  __int128 valor_ = 0;
  int escala_ = 0;
};

}  // namespace procedimientos
