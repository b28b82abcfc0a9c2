// Exact decimal arithmetic for the procedures that value money: the numeric columns of the
// store are SQLite numbers, so a procedure reads their text and computes here, never through a
// binary floating-point number. Rounding is half away from zero, as the exchange rounds.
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
  // "1234.5", "-0.05", "+7"; none for anything else (blanks around are allowed).
  static DecimalExacto Entero(long long valor);

  DecimalExacto operator+(const DecimalExacto& otro) const;
  DecimalExacto operator-(const DecimalExacto& otro) const;
  DecimalExacto operator*(const DecimalExacto& otro) const;
  // Divided by 10^n, exactly (the scale grows).
  DecimalExacto EntreDiezALa(int n) const;
  // Rounded to `decimales` places, halves away from zero.
  bool operator<(const DecimalExacto& otro) const;
  bool EsCero() const { return valor_ == 0; }

  // Plain text with exactly `decimales` places (rounded as above).

  DecimalExacto(__int128 valor, int escala) : valor_(valor), escala_(escala) {}
  static __int128 Potencia(int n);
  static void Iguale(DecimalExacto& a, DecimalExacto& b);
  __int128 valor_ = 0;
  int escala_ = 0;
};

}  // namespace procedimientos
