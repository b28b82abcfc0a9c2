// An exact decimal as the server keeps numeric, decimal and money: a coefficient and a scale.
// The coefficient is a 512-bit magnitude, so that a product or a quotient of two 38-digit values
// is computed whole before it is rounded to its result's scale. The engine's arithmetic and the
// procedures' amounts are this one type. Qt-free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace servidor {

class NumeroExacto {
 public:
  NumeroExacto() = default;
  static NumeroExacto DeEntero(long long v);
  // "-123.45", " 1e3 ", ".5"; nothing when the text is no number or has more than 60 digits.
  static std::optional<NumeroExacto> Lea(std::string_view s);
  // A text as the server converts a varchar to numeric: blanks, a sign, digits and one point;
  // no exponent (float text) and no thousands separator.
  static std::optional<NumeroExacto> LeaTexto(std::string_view s);
  // The decimal a double stands for: its shortest form that reads back to it.
  static std::optional<NumeroExacto> DeDoble(double d);
  // A float converted to a decimal as the server converts it: its 17 significant digits.
  static std::optional<NumeroExacto> DeFlotante(double d);

  int Escala() const { return escala_; }
  bool Negativo() const { return negativo_; }
  bool EsCero() const;
  // To `s` decimals: more adds zeros, fewer rounds halves away from zero.
  NumeroExacto AEscala(int s) const;
  // Trailing zeros of the fraction dropped (the form every equal value shares).
  NumeroExacto Normalizado() const;
  // Digits of the coefficient (1 for zero) and digits left of the point (0 below 1).
  int Digitos() const;
  int DigitosEnteros() const { return Digitos() > escala_ ? Digitos() - escala_ : 0; }

  // Results rounded to `s` decimals; a quotient by zero is nothing.
  NumeroExacto Sume(const NumeroExacto& b, int s) const;
  NumeroExacto Reste(const NumeroExacto& b, int s) const;
  NumeroExacto Multiplique(const NumeroExacto& b, int s) const;
  std::optional<NumeroExacto> Divida(const NumeroExacto& b, int s) const;
  // What is left of a / b truncated, with a's sign, at the larger scale; by zero nothing.
  std::optional<NumeroExacto> Resto(const NumeroExacto& b) const;
  // To `s` decimals, the rest dropped (towards zero); floor and ceiling to whole numbers.
  NumeroExacto Truncado(int s) const;
  NumeroExacto Piso() const;
  NumeroExacto Techo() const;
  NumeroExacto Opuesto() const;
  int Compare(const NumeroExacto& b) const;

  // Exact: a sum keeps the larger scale, a product adds the scales.
  NumeroExacto operator+(const NumeroExacto& b) const;
  NumeroExacto operator-(const NumeroExacto& b) const;
  NumeroExacto operator*(const NumeroExacto& b) const;
  bool operator<(const NumeroExacto& b) const { return Compare(b) < 0; }
  // Divided by 10^n, exactly (the scale grows).
  NumeroExacto EntreDiezALa(int n) const;
  // Whether the value is a whole number of times `paso` (a zero step never divides).
  bool EsMultiploDe(const NumeroExacto& paso) const;

  // Plain text at its own scale ("-0.05", "7") and rounded to `decimales`.
  std::string Texto() const;
  std::string Texto(int decimales) const { return AEscala(decimales).Texto(); }
  double Doble() const;
  // The value when it is whole and fits 64 bits.
  bool ComoEntero(long long& v) const;
  // The coefficient at scale `s` when it fits 128 bits (what a sum adds up).
  bool Coeficiente(int s, __int128& c) const;
  static NumeroExacto DeCoeficiente(__int128 c, int s);

  // An order-preserving key: two keys compare byte by byte as their numbers compare.
  std::string Clave() const;

 private:
  struct Magnitud {
    std::uint64_t l[8] = {};
  };
  bool negativo_ = false;
  Magnitud m_;
  int escala_ = 0;

  static bool EsCero(const Magnitud& m);
  static int Compare(const Magnitud& a, const Magnitud& b);
  static std::uint64_t MultipliquePequenio(Magnitud& m, std::uint64_t k, std::uint64_t suma = 0);
  static std::uint64_t DividaPequenio(Magnitud& m, std::uint64_t k);
  static void PorPotencia(Magnitud& m, int n);
  static void SumeM(Magnitud& a, const Magnitud& b);
  static void ResteM(Magnitud& a, const Magnitud& b);  // a >= b
  static Magnitud MultipliqueM(const Magnitud& a, const Magnitud& b);
  static Magnitud DividaM(const Magnitud& a, const Magnitud& b, Magnitud& resto);
  static std::string DigitosDe(Magnitud m);
  static NumeroExacto SumaConSigno(const NumeroExacto& a, const NumeroExacto& b, bool resta, int s);
};

}  // namespace servidor
