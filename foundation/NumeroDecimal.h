// The one amount type of the system: a number held as exact decimal digits. Amounts come from
// the server, boxes and grid cells as text, are added, multiplied, divided and rounded here,
// and go back to SQL as plain text; none of it passes through a binary floating-point number,
// so an amount of 18 integer digits keeps its cents.
#pragma once

#include <QMetaType>
#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

namespace ModUtil {

// Masks round halves away from zero; a rule that asks for it rounds halves to the even digit.
enum class Redondeo { MitadLejosDeCero, MitadAlPar, Trunque };

struct NumeroDecimal {
  bool negativo = false;
  QString enteros = QStringLiteral("0");  // no leading zeros, at least one digit
  QString fraccion;                       // no trailing zeros

  NumeroDecimal() = default;
  // A whole number is an amount too: `monto > 0`, `Minimo(monto, 100)`.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  NumeroDecimal(T entero) : NumeroDecimal(DeEntero(static_cast<std::int64_t>(entero))) {}
  // Digits as given, normalised (leading zeros of `enteros`, trailing zeros of `fraccion` and
  // the sign of zero dropped). The digits must be 0-9.
  static NumeroDecimal Desde(bool negativo, QString enteros, QString fraccion);

  bool EsCero() const { return enteros == QLatin1String("0") && fraccion.isEmpty(); }
  // Plain decimal form, also the SQL literal: "-1234.5", "0.25", "7".
  QString Texto() const;
  // The number times 10^exponente.
  NumeroDecimal PorPotenciaDeDiez(int exponente) const;
  // To `decimales` places (0 or more).
  NumeroDecimal Redondeado(int decimales, Redondeo modo = Redondeo::MitadLejosDeCero) const;
  // The quotient to `decimales` places (0 or more); nothing when the divisor is zero.
  std::optional<NumeroDecimal> Divida(const NumeroDecimal& divisor, int decimales,
                                      Redondeo modo = Redondeo::MitadLejosDeCero) const;
  NumeroDecimal Absoluto() const;

  NumeroDecimal operator-() const;
  friend NumeroDecimal operator+(const NumeroDecimal& a, const NumeroDecimal& b);
  friend NumeroDecimal operator-(const NumeroDecimal& a, const NumeroDecimal& b);
  friend NumeroDecimal operator*(const NumeroDecimal& a, const NumeroDecimal& b);
  NumeroDecimal& operator+=(const NumeroDecimal& b) { return *this = *this + b; }
  NumeroDecimal& operator-=(const NumeroDecimal& b) { return *this = *this - b; }
  friend std::strong_ordering operator<=>(const NumeroDecimal& a, const NumeroDecimal& b);
  friend bool operator==(const NumeroDecimal& a, const NumeroDecimal& b) {
    return a.negativo == b.negativo && a.enteros == b.enteros && a.fraccion == b.fraccion;
  }

 private:
  static NumeroDecimal DeEntero(std::int64_t entero);
};

// The same exact number for a report's many lines: a 128-bit integer and a count of decimal
// places while it has at most 38 digits (nearly every amount), a NumeroDecimal beyond. Reading,
// subtracting, scaling and dividing build no text; every result equals NumeroDecimal's.
class DecimalCompacto {
 public:
  DecimalCompacto() = default;
  explicit DecimalCompacto(const NumeroDecimal& n);
  // The plain form "-123.45" (ASCII, no blanks, grouping or exponent), as LeaNumero reads it;
  // nothing for any other text.
  static std::optional<DecimalCompacto> Lea(std::string_view texto);

  NumeroDecimal Numero() const;
  bool EsCero() const { return grande_ ? grande_->EsCero() : coeficiente_ == 0; }
  bool Negativo() const { return grande_ ? grande_->negativo : negativo_; }
  DecimalCompacto PorPotenciaDeDiez(int exponente) const;
  // The quotient to `decimales` places (0 or more); nothing when the divisor is zero.
  std::optional<DecimalCompacto> Divida(const DecimalCompacto& divisor, int decimales,
                                        Redondeo modo = Redondeo::MitadLejosDeCero) const;
  friend DecimalCompacto operator+(const DecimalCompacto& a, const DecimalCompacto& b);
  friend DecimalCompacto operator-(const DecimalCompacto& a, const DecimalCompacto& b);

  // The digits of a value without its sign, written backwards from `fin` (48 characters of room
  // before it): where they start and where the point goes. Nothing beyond 38 digits.
  struct Digitos {
    const char16_t *inicio, *punto, *fin;
  };
  std::optional<Digitos> EscribaDigitos(char16_t* fin) const;

 private:
  friend class SumaDecimal;
  static DecimalCompacto Compacto(bool negativo, unsigned __int128 coeficiente, int escala, int digitos);

  bool negativo_ = false;  // never for zero
  unsigned __int128 coeficiente_ = 0;
  int escala_ = 0;
  int digitos_ = 1;  // an upper bound of the coefficient's digits, 38 at most
  std::shared_ptr<const NumeroDecimal> grande_;  // the value when it does not fit
};

// A running sum of many amounts, equal to adding them one by one with +: kept in a machine
// integer while it fits there, so that a report's totals build no text per line.
class SumaDecimal {
 public:
  SumaDecimal& operator+=(const NumeroDecimal& n);
  SumaDecimal& operator+=(const DecimalCompacto& n);
  NumeroDecimal Total() const;
  bool EsCero() const { return Total().EsCero(); }

 private:
  // Adds a coefficient of the given scale to the integer; false, changing no value, when it
  // cannot take it.
  bool SumeEntero(bool negativo, unsigned __int128 coeficiente, int escala, int digitos);

  NumeroDecimal exacto_;  // what did not fit the integer
  __int128 entero_ = 0;   // the rest, times 10^escala_
  int escala_ = 0;
};

// The whole text of a box or cell as a number: blanks around it, a sign, "," grouping the
// integer digits by three and "." as decimal point are accepted; anything else is no number.
std::optional<NumeroDecimal> LeaNumero(const QString& texto);
std::optional<NumeroDecimal> LeaNumero(QStringView texto);
// The plain form "-123.45" (no blanks, grouping or exponent) as views into the text: the
// integer digits without leading zeros, the fraction without trailing zeros, the sign dropped
// for zero. Nothing when the text has another form.
struct PartesNumero {
  bool negativo = false;
  QStringView enteros, fraccion;
};
std::optional<PartesNumero> PartesDeNumeroSimple(QStringView texto);
// Where those parts lie in a text of either character type (offsets): the one reading of the
// plain form, kept here so that the writers of many numbers take it inline. `negativo`: the
// text starts with "-".
struct CortesNumero {
  bool negativo = false;
  std::size_t enteros = 0, finEnteros = 0, fraccion = 0, finFraccion = 0;
};
// The parts as they stand, the fraction with its trailing zeros.
template <typename Caracter>
[[gnu::always_inline]] inline std::optional<CortesNumero> CorteNumeroPlano(const Caracter* texto, std::size_t n) {
  using Unidad = std::make_unsigned_t<Caracter>;
  const auto digito = [](Caracter c) { return static_cast<Unidad>(c - Caracter('0')) < 10; };
  const Caracter* p = texto;
  const Caracter* const fin = texto + n;
  const bool conSigno = p != fin && (*p == Caracter('-') || *p == Caracter('+'));
  p += conSigno ? 1 : 0;
  const Caracter* const inicio = p;
  while (p != fin && *p == Caracter('0')) ++p;  // leading zeros
  const Caracter* const enteros = p;
  while (p != fin && digito(*p)) ++p;
  const Caracter* const finEnteros = p;
  const Caracter* fraccion = p;
  if (p != fin && *p == Caracter('.')) {
    fraccion = ++p;
    while (p != fin && digito(*p)) ++p;
  }
  if (p != fin || (finEnteros == inicio && p == fraccion)) return std::nullopt;
  CortesNumero c;
  c.negativo = conSigno && *texto == Caracter('-');
  c.enteros = static_cast<std::size_t>(enteros - texto);
  c.finEnteros = static_cast<std::size_t>(finEnteros - texto);
  c.fraccion = static_cast<std::size_t>(fraccion - texto);
  c.finFraccion = static_cast<std::size_t>(p - texto);
  return c;
}
// The fraction without its trailing zeros, the sign dropped for zero.
template <typename Caracter> std::optional<CortesNumero> CorteNumeroSimple(const Caracter* texto, std::size_t n) {
  std::optional<CortesNumero> c = CorteNumeroPlano(texto, n);
  if (!c) return c;
  while (c->finFraccion != c->fraccion && texto[c->finFraccion - 1] == Caracter('0')) --c->finFraccion;
  c->negativo = c->negativo && (c->finEnteros != c->enteros || c->finFraccion != c->fraccion);
  return c;
}
// The plain form read from ASCII bytes, as a server column sends a number.
struct PartesNumeroAscii {
  bool negativo = false;
  std::string_view enteros, fraccion;
};
inline std::optional<PartesNumeroAscii> PartesDeNumeroAscii(std::string_view texto) {
  const auto c = CorteNumeroSimple(texto.data(), texto.size());
  if (!c) return std::nullopt;
  return PartesNumeroAscii{c->negativo, std::string_view(texto.data() + c->enteros, c->finEnteros - c->enteros),
                           std::string_view(texto.data() + c->fraccion, c->finFraccion - c->fraccion)};
}
// The leading number of a text, blanks inside it skipped (0 when the text starts otherwise
// or its exponent passes any real number's).
NumeroDecimal LeaNumeroInicial(const QString& texto);
// For a value that arrives as a binary floating number from outside: its shortest exact form.
NumeroDecimal NumeroDeDoble(double valor);
// Rounded to `decimales` places, halves away from zero, as masks round.
NumeroDecimal RedondeeDecimal(const NumeroDecimal& numero, int decimales);

}  // namespace ModUtil

Q_DECLARE_METATYPE(ModUtil::NumeroDecimal)
