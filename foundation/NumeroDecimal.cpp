/*
 * Does exact decimal arithmetic, with no binary fractions involved. A number is turned into a
 * whole coefficient and a count of decimal places, worked on, and cut back into sign, integer
 * digits and fraction digits in normal form. Addition, multiplication, division and comparison
 * first try 128-bit integers; that path returns nothing when the digits might not fit, and the
 * digit-string functions then do the same work. DecimalCompacto keeps the integer form from one
 * operation to the next, and SumaDecimal keeps a running integer that spills into an exact number.
 * The readers at the end try the plain form first and use a pattern for other texts.
 */
#include "foundation/NumeroDecimal.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <cmath>
#include <string>
#include <utility>

namespace ModUtil {
namespace numero_decimal_cpp {

// A non-negative whole number as decimal digits, most significant first, without leading
// zeros ("0" for zero). Amounts stay far below a hundred digits, so school arithmetic serves.
using Digitos = std::string;

// Keeps the rule the other digit functions rest on: an empty or all-zero text becomes "0", and
// "007" becomes "7".
Digitos SinCerosIzquierda(Digitos d) {
  const std::size_t primero = d.find_first_not_of('0');
  return primero == Digitos::npos ? Digitos("0") : d.substr(primero);
}

// Both texts must come without leading zeros, since the longer one is taken as the larger ("100"
// over "99") before any digit is read. With equal lengths, text order is numeric order.
int Compare(const Digitos& a, const Digitos& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Digitos Sume(const Digitos& a, const Digitos& b) {
  Digitos r;
  int acarreo = 0;
  // The loop runs on while a carry is left, so "99" + "1" gives 0, 0 and then the carried 1, which
  // reversed is "100".
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || acarreo; ++i) {
    int s = acarreo;
    if (i < a.size()) s += a[a.size() - 1 - i] - '0';
    if (i < b.size()) s += b[b.size() - 1 - i] - '0';
    r.push_back(static_cast<char>('0' + s % 10));
    acarreo = s / 10;
  }
  std::reverse(r.begin(), r.end());
  return SinCerosIzquierda(r);
}

// a - b, with a >= b.
Digitos Reste(const Digitos& a, const Digitos& b) {
  Digitos r;
  int prestamo = 0;
  // Walks the digits of a from the units and lends ten when a digit falls short: "100" - "1" gives
  // 9, 9, 0, reversed "099", trimmed to "99". If a were smaller than b, the last borrow would be
  // lost and the result wrong.
  for (std::size_t i = 0; i < a.size(); ++i) {
    int d = a[a.size() - 1 - i] - '0' - prestamo;
    if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
    prestamo = d < 0 ? 1 : 0;
    r.push_back(static_cast<char>('0' + d + 10 * prestamo));
  }
  std::reverse(r.begin(), r.end());
  return SinCerosIzquierda(r);
}

Digitos Multiplique(const Digitos& a, const Digitos& b) {
  // A product has at most as many digits as both factors together. Cell i + j + 1 collects the raw
  // products and the carries are settled afterwards: "12" * "34" collects 0, 3, 10, 8, which
  // becomes 0, 4, 0, 8, that is "408".
  std::vector<int> r(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  for (std::size_t k = r.size() - 1; k > 0; --k) {
    r[k - 1] += r[k] / 10;
    r[k] %= 10;
  }
  Digitos d;
  for (int v : r) d.push_back(static_cast<char>('0' + v));
  return SinCerosIzquierda(d);
}

// Quotient and remainder of a / b, with b not zero.
std::pair<Digitos, Digitos> DividaEnteros(const Digitos& a, const Digitos& b) {
  Digitos cociente, resto = "0";
  // Long division, one digit of a at a time. The remainder is below b before a digit is appended,
  // so at most nine subtractions follow. "157" / "12" gives the digits 0, 1, 3 and leaves "1". A
  // zero b would never let the inner loop end.
  for (char c : a) {
    resto = SinCerosIzquierda(resto + c);
    char cifra = '0';
    while (Compare(resto, b) >= 0) {
      resto = Reste(resto, b);
      ++cifra;
    }
    cociente.push_back(cifra);
  }
  return {SinCerosIzquierda(cociente), resto};
}

// A number as a whole coefficient and a count of decimal places.
struct Escalado {
  bool negativo = false;
  Digitos coeficiente = "0";
  int escala = 0;
};

// The digits are joined without the point, which the scale remembers: 0.05 becomes "005", trimmed
// to "5", with scale 2.
Escalado Escale(const NumeroDecimal& n) {
  return {n.negativo, SinCerosIzquierda((n.enteros + n.fraccion).toStdString()),
          static_cast<int>(n.fraccion.size())};
}

NumeroDecimal DeEscalado(const Escalado& e) {
  Digitos d = e.coeficiente;
  // Pads so that at least one integer digit stands before the point: "5" with scale 2 becomes
  // "005", cut into "0" and "05". The scale must not be negative.
  if (static_cast<int>(d.size()) <= e.escala) d.insert(0, e.escala + 1 - d.size(), '0');
  const std::size_t corte = d.size() - e.escala;
  return NumeroDecimal::Desde(e.negativo, QString::fromStdString(d.substr(0, corte)),
                              QString::fromStdString(d.substr(corte)));
}

// Zero stays "0": "000" would break the length test of Compare and the comparisons with "0".
Digitos PorDiez(const Digitos& d, int veces) {
  return d == "0" ? d : d + Digitos(veces, '0');
}

// Both to the larger scale.
void Alinee(Escalado& a, Escalado& b) {
  if (a.escala < b.escala) a.coeficiente = PorDiez(a.coeficiente, b.escala - a.escala), a.escala = b.escala;
  if (b.escala < a.escala) b.coeficiente = PorDiez(b.coeficiente, a.escala - b.escala), b.escala = a.escala;
}

// Whether a truncated quotient goes one up, given its remainder against the divisor.
bool SubeUno(const Digitos& cociente, const Digitos& resto, const Digitos& divisor, Redondeo modo) {
  if (modo == Redondeo::Trunque || resto == "0") return false;
  // Doubling the remainder compares it with half the divisor without halving an odd number. 2.5 to
  // no decimals is 25 / 10, quotient 2 and remainder 5; twice 5 equals 10, a tie. It goes to 3
  // away from zero and stays 2 to the even digit, while 3.5 gives 4 both ways.
  const int mitad = Compare(Sume(resto, resto), divisor);
  if (mitad != 0) return mitad > 0;
  return modo == Redondeo::MitadLejosDeCero || (cociente.back() - '0') % 2 == 1;
}

// Amounts of up to 38 digits, nearly all of them, are worked in 128-bit integers (10^38 is below
// 2^128): the digit strings above serve the rest. Every path gives the same digits.
using Entero = unsigned __int128;
constexpr int kDigitosEntero = 38;

// The value is coeficiente / 10^escala with its sign. The overflow checks add up digitos before
// multiplying, so the bound may be too high, which just sends the work to the digit strings
// sooner, but must never be too low.
struct Escalado128 {
  bool negativo = false;
  Entero coeficiente = 0;
  int escala = 0;
  int digitos = 0;  // an upper bound of the coefficient's digits
};

// Holds 10^0 to 10^38, computed at compile time.
constexpr std::array<Entero, kDigitosEntero + 1> kPotencias10 = [] {
  std::array<Entero, kDigitosEntero + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// 10^n for n up to 38 (the callers keep within that).
Entero Potencia10(int n) { return kPotencias10[static_cast<std::size_t>(n)]; }

// Appends the digits to c, so a second call continues the same number: 12 followed by "345" is 12
// * 1000 + 345. The caller makes sure that the whole stays within 38 digits.
void AcumuleDigitos(Entero& c, const QString& digitos) {
  // Nineteen digits at a time in a machine word, the common amounts in one go.
  const auto* d = reinterpret_cast<const char16_t*>(digitos.constData());
  for (qsizetype i = 0, n = digitos.size(); i < n;) {
    std::uint64_t trozo = 0, escala = 1;
    // Nineteen is the limit because 10^19, the largest value escala reaches, still fits in 64
    // unsigned bits and 10^20 does not.
    for (const qsizetype fin = std::min<qsizetype>(n, i + 19); i < fin; ++i, escala *= 10)
      trozo = trozo * 10 + static_cast<unsigned>(d[i] - u'0');
    c = c * escala + trozo;
  }
}

std::optional<Escalado128> Escale128(const NumeroDecimal& n) {
  // The lone "0" before the point counts as a digit too, so 0.25 counts three. The bound is one
  // too high there, which is harmless.
  const qsizetype digitos = n.enteros.size() + n.fraccion.size();
  if (digitos > kDigitosEntero) return std::nullopt;
  Escalado128 e{n.negativo, 0, static_cast<int>(n.fraccion.size()), static_cast<int>(digitos)};
  AcumuleDigitos(e.coeficiente, n.enteros);
  AcumuleDigitos(e.coeficiente, n.fraccion);
  return e;
}

// Both to the larger scale, when both still fit.
bool Alinee128(Escalado128& a, Escalado128& b) {
  // With equal scales this picks b and raises it by zero places, changing nothing. For 1.5 and
  // 0.25, 15 with scale 1 becomes 150 with scale 2. The digit check comes before the product, so a
  // refusal leaves both operands as they were.
  Escalado128& menor = a.escala < b.escala ? a : b;
  const int subir = std::abs(a.escala - b.escala);
  if (menor.digitos + subir > kDigitosEntero) return false;
  menor.coeficiente *= Potencia10(subir);
  menor.digitos += subir;
  menor.escala += subir;
  return true;
}

// The decimal digits of c, written backwards from `fin`; returns where they start.
char16_t* EscribaDigitos(Entero c, char16_t* fin) {
  constexpr std::uint64_t k10a19 = 10000000000000000000ULL;
  // Cuts off groups of nineteen digits until the rest fits a machine word, so that most digits
  // come from 64-bit divisions instead of costly 128-bit ones.
  while (c > static_cast<Entero>(~std::uint64_t{0})) {
    std::uint64_t trozo = static_cast<std::uint64_t>(c % k10a19);
    c /= k10a19;
    // All nineteen digits are written, zeros included, because higher digits still follow: 10^20
    // gives nineteen zeros here and then 10 below.
    for (int i = 0; i < 19; ++i, trozo /= 10) *--fin = static_cast<char16_t>(u'0' + trozo % 10);
  }
  std::uint64_t resto = static_cast<std::uint64_t>(c);
  // The test comes last so that zero still writes one "0".
  do {
    *--fin = static_cast<char16_t>(u'0' + resto % 10);
    resto /= 10;
  } while (resto != 0);
  return fin;
}

// Writes the digits once into a local buffer and cuts them at the point. A coefficient of 5 with
// scale 2 is padded to "005", giving "0" and "05".
NumeroDecimal DeEscalado128(bool negativo, Entero coeficiente, int escala) {
  char16_t memoria[kDigitosEntero + 8];  // 39 digits at most, and the scale stays below them
  char16_t* const fin = memoria + std::size(memoria);
  char16_t* inicio = EscribaDigitos(coeficiente, fin);
  while (fin - inicio <= escala) *--inicio = u'0';
  const char16_t* punto = fin - escala;
  const char16_t* finFraccion = fin;
  while (finFraccion > punto && finFraccion[-1] == u'0') --finFraccion;
  // The fields are filled without Desde, so the normal form is kept by hand here: trailing zeros
  // are already cut, a lone "0" stays as the default text, and zero takes no sign. Comparing two
  // numbers for equality depends on it.
  NumeroDecimal n;
  if (punto - inicio > 1 || *inicio != u'0')
    n.enteros = QString(reinterpret_cast<const QChar*>(inicio), punto - inicio);
  if (finFraccion > punto) n.fraccion = QString(reinterpret_cast<const QChar*>(punto), finFraccion - punto);
  n.negativo = negativo && coeficiente != 0;
  return n;
}

// x + y, when both fit one scale; the sum may take a 39th digit (below 2^128 still).
std::optional<Escalado128> Sume128(Escalado128 x, Escalado128 y) {
  if (!Alinee128(x, y)) return std::nullopt;
  const int digitos = std::max(x.digitos, y.digitos) + 1;
  if (x.negativo == y.negativo) return Escalado128{x.negativo, x.coeficiente + y.coeficiente, x.escala, digitos};
  // The coefficients are unsigned, so the smaller is taken from the larger and the result has the
  // larger one's sign. Opposite equal amounts can leave a negative zero here; DeEscalado128 and
  // Compacto drop that sign.
  const bool xMayor = x.coeficiente >= y.coeficiente;
  return Escalado128{xMayor ? x.negativo : y.negativo,
                     xMayor ? x.coeficiente - y.coeficiente : y.coeficiente - x.coeficiente, x.escala, digitos};
}

std::optional<NumeroDecimal> Sume128(const NumeroDecimal& a, const NumeroDecimal& b) {
  const auto x = Escale128(a), y = Escale128(b);
  if (!x || !y) return std::nullopt;
  const auto suma = Sume128(*x, *y);
  if (!suma) return std::nullopt;
  return DeEscalado128(suma->negativo, suma->coeficiente, suma->escala);
}

std::optional<NumeroDecimal> Multiplique128(const NumeroDecimal& a, const NumeroDecimal& b) {
  const auto x = Escale128(a), y = Escale128(b);
  // Factors of m and n digits give at most m + n, so this sum bounds the product before it is
  // made. No common scale is needed, because the scales add: 1.5 * 0.25 is 15 * 25 = 375 with
  // scale 3, or 0.375.
  if (!x || !y || x->digitos + y->digitos > kDigitosEntero) return std::nullopt;
  return DeEscalado128(x->negativo != y->negativo, x->coeficiente * y->coeficiente, x->escala + y->escala);
}

// As Divida below: (A * 10^(decimales + escala b - escala a)) / B, rounded, with b not zero;
// the quotient's scale is `decimales`.
std::optional<Escalado128> Divida128(const Escalado128& a, const Escalado128& b, int decimales, Redondeo modo) {
  // A positive k lengthens the numerator: 1 / 3 to 2 places is 100 / 3 = 33, or 0.33. A negative k
  // lengthens the divisor instead: 1.23456 / 1 to 2 places has k = -3, so 123456 / 1000 = 123, or
  // 1.23.
  const int k = decimales + b.escala - a.escala;
  if (a.digitos + std::max(k, 0) > kDigitosEntero || b.digitos + std::max(-k, 0) > kDigitosEntero)
    return std::nullopt;
  const Entero numerador = a.coeficiente * Potencia10(std::max(k, 0));
  const Entero denominador = b.coeficiente * Potencia10(std::max(-k, 0));
  Entero cociente = 0, resto = 0;
  if ((numerador | denominador) >> 64 == 0) {  // a machine word's division when both fit one
    cociente = static_cast<std::uint64_t>(numerador) / static_cast<std::uint64_t>(denominador);
    resto = static_cast<std::uint64_t>(numerador) % static_cast<std::uint64_t>(denominador);
  } else {
    cociente = numerador / denominador;
    resto = numerador % denominador;
  }
  bool sube = false;
  if (modo != Redondeo::Trunque && resto != 0) {
    const Entero doble = resto * 2;  // below 2 * 10^38, within 128 bits
    sube = doble != denominador ? doble > denominador
                                : modo == Redondeo::MitadLejosDeCero || cociente % 2 == 1;
  }
  if (sube) ++cociente;  // the quotient stays below the numerator, 10^38
  // The numerator's digit bound holds for a raised quotient too: a remainder other than zero means
  // a divisor of at least 2, so one more never passes the numerator.
  return Escalado128{a.negativo != b.negativo && cociente != 0, cociente, decimales, a.digitos + std::max(k, 0)};
}

std::optional<NumeroDecimal> Divida128(const NumeroDecimal& dividendo, const NumeroDecimal& divisor, int decimales,
                                       Redondeo modo) {
  const auto a = Escale128(dividendo), b = Escale128(divisor);
  if (!a || !b) return std::nullopt;
  const auto cociente = Divida128(*a, *b, decimales, modo);
  if (!cociente) return std::nullopt;
  return DeEscalado128(cociente->negativo, cociente->coeficiente, cociente->escala);
}

// Compares magnitudes and ignores the signs; the caller settles those.
std::optional<int> Compare128(const NumeroDecimal& a, const NumeroDecimal& b) {
  auto x = Escale128(a), y = Escale128(b);
  if (!x || !y || !Alinee128(*x, *y)) return std::nullopt;
  return x->coeficiente < y->coeficiente ? -1 : (x->coeficiente > y->coeficiente ? 1 : 0);
}

// Beyond any number a server column or a binary float can hold; a larger exponent would only
// spell out a text of that many zeros.
constexpr int kMaximoExponente = 400;

std::optional<NumeroDecimal> DesdePartes(const QString& signo, QString enteros,
                                         const QString& fraccion, const QString& exponente) {
  enteros.remove(QLatin1Char(','));
  const NumeroDecimal n = NumeroDecimal::Desde(signo == QLatin1String("-"), enteros, fraccion);
  if (exponente.isEmpty()) return n;
  bool bien = false;
  // An exponent too long for an int fails the conversion and is refused like one beyond the limit.
  // Otherwise "1,250.5" with exponent "-2" gives 12.505.
  const int e = exponente.toInt(&bien);
  if (!bien || e > kMaximoExponente || e < -kMaximoExponente) return std::nullopt;
  return n.PorPotenciaDeDiez(e);
}

}  // namespace numero_decimal_cpp

NumeroDecimal NumeroDecimal::DeEntero(std::int64_t entero) {
  const bool negativo = entero < 0;
  // The magnitude of the smallest int64 does not fit in an int64: go through unsigned.
  const std::uint64_t magnitud = negativo ? 0 - static_cast<std::uint64_t>(entero)
                                          : static_cast<std::uint64_t>(entero);
  // For the smallest int64 the magnitude passed on is 9223372036854775808, one more than the
  // largest int64.
  return Desde(negativo, QString::number(magnitud), QString());
}

// Equality and EsCero compare the digits as text, so one value must have one spelling: "007" and
// "50" become 7.5, and empty integer digits become "0".
NumeroDecimal NumeroDecimal::Desde(bool negativo, QString enteros, QString fraccion) {
  while (enteros.size() > 1 && enteros.startsWith(QLatin1Char('0'))) enteros.remove(0, 1);
  if (enteros.isEmpty()) enteros = QStringLiteral("0");
  while (fraccion.endsWith(QLatin1Char('0'))) fraccion.chop(1);
  NumeroDecimal n;
  n.enteros = enteros;
  n.fraccion = fraccion;
  // The sign is set after the digits because EsCero reads them; a negative zero would differ from
  // zero in comparisons.
  n.negativo = negativo && !n.EsCero();
  return n;
}

QString NumeroDecimal::Texto() const {
  QString t = negativo ? QStringLiteral("-") : QString();
  t += enteros;
  if (!fraccion.isEmpty()) t += QLatin1Char('.') + fraccion;
  return t;
}

NumeroDecimal NumeroDecimal::PorPotenciaDeDiez(int exponente) const {
  numero_decimal_cpp::Escalado e = numero_decimal_cpp::Escale(*this);
  if (exponente >= 0) {
    // The point moves first and zeros are appended just for what is left, so the scale never goes
    // below zero: 1.25 by 10^3 uses up the two decimals and adds one zero, 1250. A negative
    // exponent raises the scale instead, and 1.25 by 10^-1 is 125 with scale 3.
    const int quitar = std::min(exponente, e.escala);
    e.escala -= quitar;
    e.coeficiente = numero_decimal_cpp::PorDiez(e.coeficiente, exponente - quitar);
  } else {
    e.escala -= exponente;
  }
  return numero_decimal_cpp::DeEscalado(e);
}

NumeroDecimal NumeroDecimal::Redondeado(int decimales, Redondeo modo) const {
  if (fraccion.size() <= decimales) return *this;
  // Rounding is a division by 1, which always has a result, hence the direct dereference. 1.005 to
  // 2 places is 1005 / 10, a tie at 100: 1.01 away from zero, 1 to the even digit.
  return *Divida(1, decimales, modo);
}

std::optional<NumeroDecimal> NumeroDecimal::Divida(const NumeroDecimal& divisor, int decimales,
                                                   Redondeo modo) const {
  // Neither division path can take a zero divisor, so it is turned away before both.
  if (divisor.EsCero()) return std::nullopt;
  decimales = std::max(decimales, 0);
  if (auto r = numero_decimal_cpp::Divida128(*this, divisor, decimales, modo)) return r;
  const numero_decimal_cpp::Escalado a = numero_decimal_cpp::Escale(*this), b = numero_decimal_cpp::Escale(divisor);
  // a/b to `decimales` places is (A * 10^(decimales + escala b - escala a)) / B.
  const int k = decimales + b.escala - a.escala;
  const numero_decimal_cpp::Digitos numerador = numero_decimal_cpp::PorDiez(a.coeficiente, std::max(k, 0));
  const numero_decimal_cpp::Digitos denominador = numero_decimal_cpp::PorDiez(b.coeficiente, std::max(-k, 0));
  auto [cociente, resto] = numero_decimal_cpp::DividaEnteros(numerador, denominador);
  if (numero_decimal_cpp::SubeUno(cociente, resto, denominador, modo)) cociente = numero_decimal_cpp::Sume(cociente, "1");
  // A quotient rounded to zero loses its sign in Desde, as it does on the 128-bit path.
  return numero_decimal_cpp::DeEscalado({negativo != divisor.negativo, cociente, decimales});
}

NumeroDecimal NumeroDecimal::Absoluto() const {
  NumeroDecimal n = *this;
  n.negativo = false;
  return n;
}

NumeroDecimal NumeroDecimal::operator-() const {
  // Goes through Desde so that the opposite of zero stays without a sign.
  return Desde(!negativo, enteros, fraccion);
}

NumeroDecimal operator+(const NumeroDecimal& a, const NumeroDecimal& b) {
  if (auto r = numero_decimal_cpp::Sume128(a, b)) return *std::move(r);
  numero_decimal_cpp::Escalado x = numero_decimal_cpp::Escale(a), y = numero_decimal_cpp::Escale(b);
  numero_decimal_cpp::Alinee(x, y);
  if (x.negativo == y.negativo) return numero_decimal_cpp::DeEscalado({x.negativo, numero_decimal_cpp::Sume(x.coeficiente, y.coeficiente), x.escala});
  // Reste needs the larger operand first, and the result takes that one's sign: 2.5 + (-4) is 25
  // against 40 at scale 1, giving 15 with the sign of -4, so -1.5.
  const bool xMayor = numero_decimal_cpp::Compare(x.coeficiente, y.coeficiente) >= 0;
  return numero_decimal_cpp::DeEscalado({xMayor ? x.negativo : y.negativo,
                     xMayor ? numero_decimal_cpp::Reste(x.coeficiente, y.coeficiente) : numero_decimal_cpp::Reste(y.coeficiente, x.coeficiente),
                     x.escala});
}

NumeroDecimal operator-(const NumeroDecimal& a, const NumeroDecimal& b) { return a + (-b); }

bool SumaDecimal::SumeEntero(bool negativo, unsigned __int128 coeficiente, int escala, int digitos) {
  // The integer stays below 10^37 in magnitude and takes amounts of up to 36 digits: no sum of
  // the two leaves 128 bits.
  constexpr int kDigitos = 36;
  const numero_decimal_cpp::Entero limite = numero_decimal_cpp::Potencia10(37);
  if (digitos > kDigitos) return false;
  // A finer amount raises the scale of the stored integer: with 1.5 held as 15, adding 0.25 makes
  // it 150 and then 175 with scale 2. The limit is divided by the factor rather than the magnitude
  // multiplied, so the test itself cannot overflow.
  if (escala > escala_) {
    const numero_decimal_cpp::Entero factor = numero_decimal_cpp::Potencia10(escala - escala_);
    const numero_decimal_cpp::Entero magnitud = entero_ < 0 ? -static_cast<numero_decimal_cpp::Entero>(entero_) : static_cast<numero_decimal_cpp::Entero>(entero_);
    if (magnitud > limite / factor) return false;
    entero_ *= static_cast<__int128>(factor);  // the same value at the larger scale
    escala_ = escala;
  }
  // A coarser amount is raised to the stored scale instead. This cannot follow the branch above,
  // which leaves both scales equal, so a refusal here has changed nothing in the sum.
  if (escala < escala_) {
    digitos += escala_ - escala;
    if (digitos > kDigitos) return false;
    coeficiente *= numero_decimal_cpp::Potencia10(escala_ - escala);
  }
  entero_ += negativo ? -static_cast<__int128>(coeficiente) : static_cast<__int128>(coeficiente);
  if (entero_ >= static_cast<__int128>(limite) || entero_ <= -static_cast<__int128>(limite)) {
    // Total reads entero_ and escala_, so it must run before they are cleared. The whole sum moves
    // to exacto_ and the integer starts again from zero, back within its limit.
    exacto_ = Total();
    entero_ = 0;
    escala_ = 0;
  }
  return true;
}

SumaDecimal& SumaDecimal::operator+=(const NumeroDecimal& n) {
  const std::optional<numero_decimal_cpp::Escalado128> e = numero_decimal_cpp::Escale128(n);
  // A refused amount goes to exacto_ alone and the integer keeps its share; Total joins the two.
  if (!e || !SumeEntero(e->negativo, e->coeficiente, e->escala, e->digitos)) exacto_ = exacto_ + n;
  return *this;
}

SumaDecimal& SumaDecimal::operator+=(const DecimalCompacto& n) {
  if (n.grande_ || !SumeEntero(n.negativo_, n.coeficiente_, n.escala_, n.digitos_)) exacto_ = exacto_ + n.Numero();
  return *this;
}

NumeroDecimal SumaDecimal::Total() const {
  const NumeroDecimal entero = numero_decimal_cpp::DeEscalado128(
      entero_ < 0, entero_ < 0 ? -static_cast<numero_decimal_cpp::Entero>(entero_) : static_cast<numero_decimal_cpp::Entero>(entero_), escala_);
  // While nothing has spilled over, the integer is the whole sum and the addition is skipped.
  return exacto_.EsCero() ? entero : exacto_ + entero;
}

NumeroDecimal operator*(const NumeroDecimal& a, const NumeroDecimal& b) {
  if (auto r = numero_decimal_cpp::Multiplique128(a, b)) return *std::move(r);
  const numero_decimal_cpp::Escalado x = numero_decimal_cpp::Escale(a), y = numero_decimal_cpp::Escale(b);
  return numero_decimal_cpp::DeEscalado({x.negativo != y.negativo, numero_decimal_cpp::Multiplique(x.coeficiente, y.coeficiente),
                     x.escala + y.escala});
}

std::strong_ordering operator<=>(const NumeroDecimal& a, const NumeroDecimal& b) {
  // Zero never has a sign, so differing signs settle the order at once. With equal signs the
  // magnitudes decide, reversed for negatives: -3 against -2 compares as 1 and turns into -1,
  // less.
  if (a.negativo != b.negativo) return a.negativo ? std::strong_ordering::less : std::strong_ordering::greater;
  int c = 0;
  if (const std::optional<int> rapido = numero_decimal_cpp::Compare128(a, b)) {
    c = a.negativo ? -*rapido : *rapido;
  } else {
    numero_decimal_cpp::Escalado x = numero_decimal_cpp::Escale(a), y = numero_decimal_cpp::Escale(b);
    numero_decimal_cpp::Alinee(x, y);
    c = a.negativo ? numero_decimal_cpp::Compare(y.coeficiente, x.coeficiente) : numero_decimal_cpp::Compare(x.coeficiente, y.coeficiente);
  }
  return c < 0 ? std::strong_ordering::less
               : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

// A value lives in one of two forms: the integer fields with grande_ null, or grande_ alone.
// Copies share that number, which is const.
DecimalCompacto::DecimalCompacto(const NumeroDecimal& n) {
  if (const auto e = numero_decimal_cpp::Escale128(n))
    *this = Compacto(e->negativo, e->coeficiente, e->escala, std::max(e->digitos, 1));
  else
    grande_ = std::make_shared<const NumeroDecimal>(n);
}

// The caller answers for the bounds: at most 38 digits and a scale of at most 38. Trailing zeros
// may remain, so 1.5 can be 15 with scale 1 or 150 with scale 2; Numero brings both to the same
// normal form.
DecimalCompacto DecimalCompacto::Compacto(bool negativo, unsigned __int128 coeficiente, int escala, int digitos) {
  DecimalCompacto d;
  d.negativo_ = negativo && coeficiente != 0;
  d.coeficiente_ = coeficiente;
  d.escala_ = escala;
  d.digitos_ = digitos;
  return d;
}

std::optional<DecimalCompacto> DecimalCompacto::Lea(std::string_view texto) {
  const std::optional<PartesNumeroAscii> partes = PartesDeNumeroAscii(texto);
  if (!partes) return std::nullopt;
  const auto [negativo, enteros, fraccion] = *partes;
  // Counted after the outer zeros are gone: "-0012.50" leaves "12" and "5", three digits, stored
  // as 125 with scale 1. "0" leaves none, hence the minimum of 1 further down.
  const std::size_t digitos = enteros.size() + fraccion.size();
  if (digitos > static_cast<std::size_t>(numero_decimal_cpp::kDigitosEntero))
    return DecimalCompacto(NumeroDecimal::Desde(negativo, QString::fromLatin1(enteros.data(), static_cast<qsizetype>(enteros.size())),
                                                QString::fromLatin1(fraccion.data(), static_cast<qsizetype>(fraccion.size()))));
  numero_decimal_cpp::Entero c = 0;
  if (digitos <= 19) {  // the common amounts: a machine word
    std::uint64_t corto = 0;
    for (const char d : enteros) corto = corto * 10 + static_cast<unsigned>(d - '0');
    for (const char d : fraccion) corto = corto * 10 + static_cast<unsigned>(d - '0');
    c = corto;
  } else {
    for (const std::string_view parte : {enteros, fraccion})
      for (std::size_t i = 0; i < parte.size();) {
        // Nineteen digits at a time in a machine word.
        std::uint64_t trozo = 0, escala = 1;
        for (const std::size_t fin = std::min(parte.size(), i + 19); i < fin; ++i, escala *= 10)
          trozo = trozo * 10 + static_cast<unsigned>(parte[i] - '0');
        c = c * escala + trozo;
      }
  }
  return Compacto(negativo, c, static_cast<int>(fraccion.size()), std::max(static_cast<int>(digitos), 1));
}

NumeroDecimal DecimalCompacto::Numero() const {
  return grande_ ? *grande_ : numero_decimal_cpp::DeEscalado128(negativo_, coeficiente_, escala_);
}

DecimalCompacto DecimalCompacto::PorPotenciaDeDiez(int exponente) const {
  if (!grande_ && exponente >= 0) {
    const int quitar = std::min(exponente, escala_), poner = exponente - quitar;
    // When the added zeros would pass 38 digits, control leaves the branch and reaches the general
    // route at the end.
    if (digitos_ + poner <= numero_decimal_cpp::kDigitosEntero)
      return Compacto(negativo_, coeficiente_ * numero_decimal_cpp::Potencia10(poner), escala_ - quitar, digitos_ + poner);
  } else if (!grande_ && exponente >= -numero_decimal_cpp::kDigitosEntero &&
             escala_ - exponente <= numero_decimal_cpp::kDigitosEntero) {
    // Just the scale grows, so it can exceed the digit count: 0.0125 is 125 with scale 4. The
    // condition holds it to 38 because the digit writers pad up to the scale in buffers of limited
    // size.
    return Compacto(negativo_, coeficiente_, escala_ - exponente, digitos_);
  }
  return DecimalCompacto(Numero().PorPotenciaDeDiez(exponente));
}

std::optional<DecimalCompacto> DecimalCompacto::Divida(const DecimalCompacto& divisor, int decimales, Redondeo modo) const {
  if (divisor.EsCero()) return std::nullopt;
  decimales = std::max(decimales, 0);
  // The digit checks in Divida128 do not bound decimales when a coefficient has fewer digits than
  // its scale, so the limit is set here; the quotient takes decimales as its scale.
  if (!grande_ && !divisor.grande_ && decimales <= numero_decimal_cpp::kDigitosEntero) {
    const numero_decimal_cpp::Escalado128 a{negativo_, coeficiente_, escala_, digitos_};
    const numero_decimal_cpp::Escalado128 b{divisor.negativo_, divisor.coeficiente_, divisor.escala_, divisor.digitos_};
    if (const auto q = numero_decimal_cpp::Divida128(a, b, decimales, modo))
      return Compacto(q->negativo, q->coeficiente, q->escala, std::max(q->digitos, 1));
  }
  return DecimalCompacto(*Numero().Divida(divisor.Numero(), decimales, modo));
}

DecimalCompacto operator+(const DecimalCompacto& a, const DecimalCompacto& b) {
  if (!a.grande_ && !b.grande_) {
    const numero_decimal_cpp::Escalado128 x{a.negativo_, a.coeficiente_, a.escala_, a.digitos_};
    const numero_decimal_cpp::Escalado128 y{b.negativo_, b.coeficiente_, b.escala_, b.digitos_};
    const auto suma = numero_decimal_cpp::Sume128(x, y);
    // A sum may reach a 39th digit, which this form does not hold. Below 10^38 the count is really
    // 38 at most, so the bound, which grows by one with each addition, is capped there.
    if (suma && suma->coeficiente < numero_decimal_cpp::Potencia10(numero_decimal_cpp::kDigitosEntero))
      return DecimalCompacto::Compacto(suma->negativo, suma->coeficiente, suma->escala,
                                       std::min(suma->digitos, numero_decimal_cpp::kDigitosEntero));
  }
  return DecimalCompacto(a.Numero() + b.Numero());
}

DecimalCompacto operator-(const DecimalCompacto& a, const DecimalCompacto& b) {
  // The sign of a large value lies inside the shared constant number and cannot be flipped in a
  // copy of the fields, so NumeroDecimal does the subtraction.
  if (b.grande_) return DecimalCompacto(a.Numero() - b.Numero());
  DecimalCompacto opuesto = b;
  opuesto.negativo_ = !b.negativo_ && b.coeficiente_ != 0;
  return a + opuesto;
}

std::optional<DecimalCompacto::Digitos> DecimalCompacto::EscribaDigitos(char16_t* fin) const {
  if (grande_) return std::nullopt;
  char16_t* inicio = numero_decimal_cpp::EscribaDigitos(coeficiente_, fin);
  while (fin - inicio <= escala_) *--inicio = u'0';
  return Digitos{inicio, fin - escala_, fin};
}

std::optional<PartesNumero> PartesDeNumeroSimple(QStringView texto) {
  const auto c = CorteNumeroSimple(texto.utf16(), static_cast<std::size_t>(texto.size()));
  if (!c) return std::nullopt;
  const auto parte = [&](std::size_t desde, std::size_t hasta) {
    return texto.sliced(static_cast<qsizetype>(desde), static_cast<qsizetype>(hasta - desde));
  };
  return PartesNumero{c->negativo, parte(c->enteros, c->finEnteros), parte(c->fraccion, c->finFraccion)};
}

std::optional<NumeroDecimal> LeaNumero(const QString& texto) {
  // The plain form, the usual one of a server column, is read without the pattern.
  if (const std::optional<PartesNumero> p = PartesDeNumeroSimple(texto))
    return NumeroDecimal::Desde(p->negativo, p->enteros.toString(), p->fraccion.toString());
  static const QRegularExpression kNumero(QStringLiteral(
      "^\\s*([-+]?)\\s*(\\d{1,3}(?:,\\d{3})+|\\d*)(?:\\.(\\d*))?(?:[eE]([-+]?\\d+))?\\s*$"));
  const QRegularExpressionMatch m = kNumero.match(texto);
  // The pattern lets both digit groups be empty, so "", "-" and "." match it and are refused here.
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
  return numero_decimal_cpp::DesdePartes(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
}

std::optional<NumeroDecimal> LeaNumero(QStringView texto) {
  // The parts of the plain form come normalised already.
  if (const std::optional<PartesNumero> p = PartesDeNumeroSimple(texto)) {
    NumeroDecimal n;
    n.negativo = p->negativo;
    // An integer part of zeros comes as an empty view; the default "0" then stays.
    if (!p->enteros.isEmpty()) n.enteros = p->enteros.toString();
    n.fraccion = p->fraccion.toString();
    return n;
  }
  return LeaNumero(texto.toString());
}

NumeroDecimal LeaNumeroInicial(const QString& texto) {
  // The plain form, whole, is its own leading number: read without the patterns.
  if (const std::optional<PartesNumero> p = PartesDeNumeroSimple(texto))
    return NumeroDecimal::Desde(p->negativo, p->enteros.toString(), p->fraccion.toString());
  // With no end anchor, whatever follows the number is ignored: "12 345abc" gives 12345. Commas
  // are not taken as grouping here, so "1,234" gives 1.
  static const QRegularExpression kInicio(
      QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d*))?(?:[eEdD]([-+]?\\d+))?"));
  static const QRegularExpression kBlancos(QStringLiteral("[ \\t\\r\\n]"));
  QString sinBlancos = texto;
  sinBlancos.remove(kBlancos);
  const QRegularExpressionMatch m = kInicio.match(sinBlancos);
  // Every part of the pattern is optional, so it matches any text; missing digits are what tell
  // that there is no number.
  if (m.captured(2).isEmpty() && m.captured(3).isEmpty()) return {};
  return numero_decimal_cpp::DesdePartes(m.captured(1), m.captured(2), m.captured(3), m.captured(4))
      .value_or(NumeroDecimal{});
}

NumeroDecimal NumeroDeDoble(double valor) {
  if (!std::isfinite(valor)) return {};
  char memoria[64];
  // Writes the shortest text that reads back as the same double, so 0.1 gives "0.1" and not its
  // long binary expansion. Large values may come as "1e+22", which LeaNumero reads through its
  // pattern.
  const auto r = std::to_chars(memoria, memoria + sizeof memoria, valor);
  return LeaNumero(QString::fromLatin1(memoria, static_cast<int>(r.ptr - memoria))).value_or(NumeroDecimal{});
}

NumeroDecimal RedondeeDecimal(const NumeroDecimal& numero, int decimales) {
  return numero.Redondeado(decimales, Redondeo::MitadLejosDeCero);
}

}  // namespace ModUtil
