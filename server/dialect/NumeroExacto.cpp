// Exact decimals of the dialect (see NumeroExacto.h).
#include "server/dialect/NumeroExacto.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace servidor {

namespace numero_exacto_cpp {
// Keeps an exact decimal as a sign, a whole coefficient and a count of decimals: 1.50 is 150 at
// scale 2. The coefficient is eight 64-bit limbs, lowest first, worked on by static helpers that
// know nothing of sign or scale. Sums align the scales and products add them, and both then round
// once through AEscala; a quotient rounds by its own remainder. Text and doubles come in through
// Lea. The helpers drop what passes 512 bits, so a coefficient has to stay within 154 digits.
constexpr std::uint64_t kDiezALas19 = 10000000000000000000ULL;
constexpr int kDigitosMaximos = 60;  // of a value read: with the scale below, within the 154 the 512 bits hold
constexpr int kEscalaMaxima = 90;

std::uint64_t PotenciaPequenia(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}
}  // namespace numero_exacto_cpp

bool NumeroExacto::EsCero(const Magnitud& m) {
  for (std::uint64_t x : m.l)
    if (x) return false;
  return true;
}

bool NumeroExacto::EsCero() const { return EsCero(m_); }

int NumeroExacto::Compare(const Magnitud& a, const Magnitud& b) {
  for (int i = 7; i >= 0; --i)
    if (a.l[i] != b.l[i]) return a.l[i] < b.l[i] ? -1 : 1;
  return 0;
}

// Computes m * k + suma in place and returns what is carried out of the top limb. With k = 10 it
// appends a digit, and with k = 1 and suma = 1 it adds one. The 128-bit step cannot overflow, even
// with all its inputs at their largest.
std::uint64_t NumeroExacto::MultipliquePequenio(Magnitud& m, std::uint64_t k, std::uint64_t suma) {
  unsigned __int128 acarreo = suma;
  for (std::uint64_t& x : m.l) {
    const unsigned __int128 p = static_cast<unsigned __int128>(x) * k + acarreo;
    x = static_cast<std::uint64_t>(p);
    acarreo = p >> 64;
  }
  return static_cast<std::uint64_t>(acarreo);
}

// Goes from the top limb down, as in long division by hand, and returns the remainder. `resto`
// stays below k, so each partial quotient fits one limb; k must not be zero.
std::uint64_t NumeroExacto::DividaPequenio(Magnitud& m, std::uint64_t k) {
  unsigned __int128 resto = 0;
  for (int i = 7; i >= 0; --i) {
    const unsigned __int128 actual = (resto << 64) | m.l[i];
    m.l[i] = static_cast<std::uint64_t>(actual / k);
    resto = actual % k;
  }
  return static_cast<std::uint64_t>(resto);
}

// 10^19 is the largest power of ten that fits a limb, so n = 45 takes two steps of 19 and one of
// 7.
void NumeroExacto::PorPotencia(Magnitud& m, int n) {
  for (; n >= 19; n -= 19) MultipliquePequenio(m, numero_exacto_cpp::kDiezALas19);
  if (n > 0) MultipliquePequenio(m, numero_exacto_cpp::PotenciaPequenia(n));
}

void NumeroExacto::SumeM(Magnitud& a, const Magnitud& b) {
  unsigned __int128 acarreo = 0;
  for (int i = 0; i < 8; ++i) {
    const unsigned __int128 s = static_cast<unsigned __int128>(a.l[i]) + b.l[i] + acarreo;
    a.l[i] = static_cast<std::uint64_t>(s);
    acarreo = s >> 64;
  }
}

void NumeroExacto::ResteM(Magnitud& a, const Magnitud& b) {
  std::uint64_t presta = 0;
  for (int i = 0; i < 8; ++i) {
    const std::uint64_t x = a.l[i], y = b.l[i];
    a.l[i] = x - y - presta;
    // Equal limbs borrow too when a borrow is pending: 5 - 5 - 1 wraps around and has to take one
    // from the next limb.
    presta = (x < y || (x == y && presta)) ? 1 : 0;
  }
}

NumeroExacto::Magnitud NumeroExacto::MultipliqueM(const Magnitud& a, const Magnitud& b) {
  Magnitud r;
  for (int i = 0; i < 8; ++i) {
    if (!a.l[i]) continue;
    unsigned __int128 acarreo = 0;
    for (int j = 0; i + j < 8; ++j) {
      const unsigned __int128 p = static_cast<unsigned __int128>(a.l[i]) * b.l[j] + r.l[i + j] + acarreo;
      r.l[i + j] = static_cast<std::uint64_t>(p);
      acarreo = p >> 64;
    }
  }
  return r;
}

NumeroExacto::Magnitud NumeroExacto::DividaM(const Magnitud& a, const Magnitud& b, Magnitud& resto) {
  bool pequenio = true;
  for (int i = 1; i < 8; ++i)
    if (b.l[i]) pequenio = false;
  // `resto` is cleared while `a` and `b` are still to be read, so it must be a separate object
  // from both.
  Magnitud q = a;
  resto = Magnitud{};
  if (pequenio) {
    resto.l[0] = DividaPequenio(q, b.l[0]);
    return q;
  }
  q = Magnitud{};
  // Long division in base 2: each bit of `a` is shifted into the remainder, and where `b` fits it
  // is subtracted and the quotient gets that bit. The single-limb path above avoids these 512
  // rounds.
  for (int bit = 511; bit >= 0; --bit) {
    for (int i = 7; i > 0; --i) resto.l[i] = (resto.l[i] << 1) | (resto.l[i - 1] >> 63);
    resto.l[0] = (resto.l[0] << 1) | ((a.l[bit / 64] >> (bit % 64)) & 1);
    if (Compare(resto, b) >= 0) {
      ResteM(resto, b);
      q.l[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
  }
  return q;
}

std::string NumeroExacto::DigitosDe(Magnitud m) {
  if (EsCero(m)) return "0";
  std::string r;
  while (!EsCero(m)) {
    std::uint64_t trozo = DividaPequenio(m, numero_exacto_cpp::kDiezALas19);
    const bool ultimo = EsCero(m);
    // Digits come out lowest first, 19 to a piece. Inner pieces keep their zeros and the last one
    // stops at its leading digit, so 10^19 + 5 gives "5" with 18 zeros, then "1", before the
    // reversal.
    for (int i = 0; i < 19 && (!ultimo || trozo > 0); ++i) {
      r.push_back(static_cast<char>('0' + trozo % 10));
      trozo /= 10;
    }
  }
  return std::string(r.rbegin(), r.rend());
}

NumeroExacto NumeroExacto::DeEntero(long long v) {
  NumeroExacto x;
  x.negativo_ = v < 0;
  // Negated as unsigned, because the smallest long long has no positive counterpart; its magnitude
  // 2^63 fits the limb.
  x.m_.l[0] = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return x;
}

std::optional<NumeroExacto> NumeroExacto::Lea(std::string_view s) {
  std::size_t i = 0, f = s.size();
  while (i < f && (s[i] == ' ' || s[i] == '\t')) ++i;
  while (f > i && (s[f - 1] == ' ' || s[f - 1] == '\t')) --f;
  NumeroExacto x;
  if (i < f && (s[i] == '+' || s[i] == '-')) x.negativo_ = s[i++] == '-';
  int digitos = 0, fraccion = 0;
  bool alguno = false, punto = false;
  for (; i < f; ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      alguno = true;
      if (punto) ++fraccion;
      // Leading zeros count as decimals but not as digits: "0.005" ends with coefficient 5, one
      // digit and scale 3.
      if (digitos == 0 && c == '0') continue;
      if (++digitos > numero_exacto_cpp::kDigitosMaximos) return std::nullopt;
      MultipliquePequenio(x.m_, 10, static_cast<std::uint64_t>(c - '0'));
    } else if (c == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  if (!alguno) return std::nullopt;
  long exponente = 0;
  if (i < f) {
    if (s[i] != 'e' && s[i] != 'E') return std::nullopt;
    ++i;
    bool negativo = false;
    if (i < f && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    if (i == f) return std::nullopt;
    for (; i < f; ++i) {
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
      // Stops growing once it is past any usable size, so a long run of exponent digits cannot
      // overflow.
      if (exponente < 100000) exponente = exponente * 10 + (s[i] - '0');
    }
    if (negativo) exponente = -exponente;
  }
  long escala = fraccion - exponente;
  if (escala < 0) {
    // A negative scale becomes zeros in the coefficient: "1e3" has scale -3 and turns into 1000 at
    // scale 0. The zeros count towards the 60 digits.
    if (digitos - escala > numero_exacto_cpp::kDigitosMaximos) return std::nullopt;
    PorPotencia(x.m_, static_cast<int>(-escala));
    escala = 0;
  }
  // With at most 60 digits and over 150 decimals the value is below 10^-90 and rounds to zero, so
  // the division is spared.
  if (escala > numero_exacto_cpp::kEscalaMaxima + numero_exacto_cpp::kDigitosMaximos) {
    x.m_ = Magnitud{};
    escala = numero_exacto_cpp::kEscalaMaxima;
  }
  x.escala_ = static_cast<int>(escala);
  if (x.escala_ > numero_exacto_cpp::kEscalaMaxima) x = x.AEscala(numero_exacto_cpp::kEscalaMaxima);
  if (x.EsCero()) x.negativo_ = false;
  return x;
}

std::optional<NumeroExacto> NumeroExacto::LeaTexto(std::string_view s) {
  if (s.find_first_of("eE,") != std::string_view::npos) return std::nullopt;
  return Lea(s);
}

std::optional<NumeroExacto> NumeroExacto::DeDoble(double d) {
  if (!std::isfinite(d)) return std::nullopt;
  char b[40];
  const auto r = std::to_chars(b, b + sizeof b, d);
  return Lea(std::string_view(b, static_cast<std::size_t>(r.ptr - b)));
}

std::optional<NumeroExacto> NumeroExacto::DeFlotante(double d) {
  if (!std::isfinite(d)) return std::nullopt;
  char b[40];
  // One digit before the point and 16 after it: 0.1 becomes 0.10000000000000001, where DeDoble
  // gives 0.1.
  const auto r = std::to_chars(b, b + sizeof b, d, std::chars_format::scientific, 16);
  return Lea(std::string_view(b, static_cast<std::size_t>(r.ptr - b)));
}

NumeroExacto NumeroExacto::AEscala(int s) const {
  NumeroExacto x = *this;
  if (s >= escala_) {
    PorPotencia(x.m_, s - escala_);
  } else {
    int quita = escala_ - s;
    // every dropped digit but the first only tells it is not exactly a half: halves go up anyway
    for (; quita > 19; quita -= 19) DividaPequenio(x.m_, numero_exacto_cpp::kDiezALas19);
    if (quita > 1) DividaPequenio(x.m_, numero_exacto_cpp::PotenciaPequenia(quita - 1));
    // The last dropped digit decides: -2.345 to 2 decimals leaves 234 and remainder 5, so the
    // coefficient becomes 235 and the value -2.35. The sign is kept apart, which is why halves go
    // away from zero on both sides.
    if (DividaPequenio(x.m_, 10) >= 5) MultipliquePequenio(x.m_, 1, 1);
  }
  x.escala_ = s;
  if (x.EsCero()) x.negativo_ = false;
  return x;
}

NumeroExacto NumeroExacto::Normalizado() const {
  NumeroExacto x = *this;
  while (x.escala_ > 0) {
    Magnitud t = x.m_;
    // Divides a copy, so that the digit is dropped only when it proves to be zero. The loop ends
    // at scale 0, and 100 stays 100.
    if (DividaPequenio(t, 10) != 0) break;
    x.m_ = t;
    --x.escala_;
  }
  return x;
}

int NumeroExacto::Digitos() const { return static_cast<int>(DigitosDe(m_).size()); }

NumeroExacto NumeroExacto::SumaConSigno(const NumeroExacto& a, const NumeroExacto& b, bool resta, int s) {
  const int e = a.escala_ > b.escala_ ? a.escala_ : b.escala_;
  Magnitud x = a.m_, y = b.m_;
  PorPotencia(x, e - a.escala_);
  PorPotencia(y, e - b.escala_);
  // A subtraction is a sum with b's sign turned. For 1.5 - 2.25 the coefficients are 150 and 225
  // with opposite signs; the smaller is taken from the larger, whose sign stays: -0.75.
  const bool sa = a.negativo_, sb = b.negativo_ != resta;
  NumeroExacto r;
  r.escala_ = e;
  if (sa == sb) {
    SumeM(x, y);
    r.m_ = x;
    r.negativo_ = sa;
  } else if (Compare(x, y) >= 0) {
    ResteM(x, y);
    r.m_ = x;
    r.negativo_ = sa;
  } else {
    ResteM(y, x);
    r.m_ = y;
    r.negativo_ = sb;
  }
  return r.AEscala(s);
}

NumeroExacto NumeroExacto::Sume(const NumeroExacto& b, int s) const { return SumaConSigno(*this, b, false, s); }
NumeroExacto NumeroExacto::Reste(const NumeroExacto& b, int s) const { return SumaConSigno(*this, b, true, s); }

NumeroExacto NumeroExacto::Multiplique(const NumeroExacto& b, int s) const {
  NumeroExacto r;
  r.m_ = MultipliqueM(m_, b.m_);
  r.escala_ = escala_ + b.escala_;
  r.negativo_ = negativo_ != b.negativo_;
  return r.AEscala(s);
}

std::optional<NumeroExacto> NumeroExacto::Divida(const NumeroExacto& b, int s) const {
  if (b.EsCero()) return std::nullopt;
  // a/b at scale s: (A * 10^(sb + s - sa)) / B, the power on the divisor when negative
  Magnitud n = m_, d = b.m_;
  const int potencia = b.escala_ + s - escala_;
  // Checked before scaling, so that both operands and the doubled remainder below stay within the
  // 512 bits.
  if (Digitos() + (potencia > 0 ? potencia : 0) > 150 || b.Digitos() + (potencia < 0 ? -potencia : 0) > 150) {
    // beyond the 512 bits (scales far past any decimal type's): as near as a double gets
    const double v = Doble() / b.Doble();
    auto r = DeDoble(v);
    return r ? r->AEscala(s) : NumeroExacto{};
  }
  if (potencia >= 0) PorPotencia(n, potencia);
  else PorPotencia(d, -potencia);
  Magnitud resto;
  NumeroExacto r;
  r.m_ = DividaM(n, d, resto);
  Magnitud doble = resto;
  SumeM(doble, resto);
  // Twice the remainder against the divisor tells whether at least half is left: 2/3 at scale 4 is
  // 20000 / 3 = 6666, remainder 2, and 4 >= 3 makes it 0.6667.
  if (Compare(doble, d) >= 0) MultipliquePequenio(r.m_, 1, 1);
  r.escala_ = s;
  r.negativo_ = !r.EsCero() && negativo_ != b.negativo_;
  return r;
}

std::optional<NumeroExacto> NumeroExacto::Resto(const NumeroExacto& b) const {
  if (b.EsCero()) return std::nullopt;
  NumeroExacto r;
  r.escala_ = escala_ > b.escala_ ? escala_ : b.escala_;
  Magnitud x = m_, y = b.m_;
  PorPotencia(x, r.escala_ - escala_);
  PorPotencia(y, r.escala_ - b.escala_);
  // Only the remainder is kept, written straight into the result: 5.5 and 2 become 55 and 20,
  // which leaves 15, that is 1.5.
  DividaM(x, y, r.m_);
  r.negativo_ = negativo_ && !r.EsCero();
  return r;
}

NumeroExacto NumeroExacto::Truncado(int s) const {
  if (s >= escala_) return AEscala(s);
  NumeroExacto x = *this;
  for (int quita = escala_ - s; quita > 0; quita -= 19)
    DividaPequenio(x.m_, quita >= 19 ? numero_exacto_cpp::kDiezALas19 : numero_exacto_cpp::PotenciaPequenia(quita));
  x.escala_ = s;
  if (x.EsCero()) x.negativo_ = false;
  return x;
}

NumeroExacto NumeroExacto::Piso() const {
  const NumeroExacto t = Truncado(0);
  // Tests the sign of the original value, since -0.5 truncates to a zero without sign and must
  // still go down to -1.
  return negativo_ && t.Compare(*this) != 0 ? t.Reste(DeEntero(1), 0) : t;
}

NumeroExacto NumeroExacto::Techo() const {
  const NumeroExacto t = Truncado(0);
  return !negativo_ && t.Compare(*this) != 0 ? t.Sume(DeEntero(1), 0) : t;
}

NumeroExacto NumeroExacto::Opuesto() const {
  NumeroExacto r = *this;
  r.negativo_ = !r.negativo_ && !r.EsCero();
  return r;
}

int NumeroExacto::Compare(const NumeroExacto& b) const {
  const bool ca = EsCero(), cb = b.EsCero();
  const int signoA = ca ? 0 : (negativo_ ? -1 : 1), signoB = cb ? 0 : (b.negativo_ ? -1 : 1);
  if (signoA != signoB) return signoA < signoB ? -1 : 1;
  if (signoA == 0) return 0;
  const int e = escala_ > b.escala_ ? escala_ : b.escala_;
  Magnitud x = m_, y = b.m_;
  PorPotencia(x, e - escala_);
  PorPotencia(y, e - b.escala_);
  const int c = Compare(x, y);
  return negativo_ ? -c : c;
}

NumeroExacto NumeroExacto::operator+(const NumeroExacto& b) const {
  return Sume(b, escala_ > b.escala_ ? escala_ : b.escala_);
}

NumeroExacto NumeroExacto::operator-(const NumeroExacto& b) const {
  return Reste(b, escala_ > b.escala_ ? escala_ : b.escala_);
}

NumeroExacto NumeroExacto::operator*(const NumeroExacto& b) const {
  // decimals past 38 are beyond every type's: a chain of products stays within the 512 bits
  const int s = escala_ + b.escala_;
  // Factors of 20 and 25 decimals would give 45, and the product is rounded to 38.
  return Multiplique(b, s > 38 ? 38 : s);
}

NumeroExacto NumeroExacto::EntreDiezALa(int n) const {
  NumeroExacto x = *this;
  // Only the point moves: 1234 with n = 2 is 12.34. Rounding starts past 90 decimals.
  x.escala_ += n;
  return x.escala_ > numero_exacto_cpp::kEscalaMaxima ? x.AEscala(numero_exacto_cpp::kEscalaMaxima) : x;
}

bool NumeroExacto::EsMultiploDe(const NumeroExacto& paso) const {
  if (paso.EsCero()) return false;
  const int e = escala_ > paso.escala_ ? escala_ : paso.escala_;
  Magnitud x = m_, y = paso.m_, resto;
  PorPotencia(x, e - escala_);
  PorPotencia(y, e - paso.escala_);
  DividaM(x, y, resto);
  return EsCero(resto);
}

std::string NumeroExacto::Texto() const {
  std::string d = DigitosDe(m_);
  if (escala_ > 0) {
    // Zeros are put in front so that a digit stands left of the point: 5 at scale 2 becomes "005"
    // and then "0.05".
    if (static_cast<int>(d.size()) <= escala_) d.insert(0, static_cast<std::size_t>(escala_ + 1) - d.size(), '0');
    d.insert(d.size() - static_cast<std::size_t>(escala_), 1, '.');
  }
  if (negativo_ && !EsCero()) d.insert(0, 1, '-');
  return d;
}

double NumeroExacto::Doble() const { return std::strtod(Texto().c_str(), nullptr); }

bool NumeroExacto::ComoEntero(long long& v) const {
  const NumeroExacto n = escala_ > 0 ? Normalizado() : *this;
  if (n.escala_ != 0) return false;
  for (int i = 1; i < 8; ++i)
    if (n.m_.l[i]) return false;
  // The negative side reaches one further, to 2^63. On failure `v` is left untouched.
  const std::uint64_t limite = n.negativo_ ? (std::uint64_t{1} << 63) : (std::uint64_t{1} << 63) - 1;
  if (n.m_.l[0] > limite) return false;
  v = n.negativo_ ? static_cast<long long>(0 - n.m_.l[0]) : static_cast<long long>(n.m_.l[0]);
  return true;
}

bool NumeroExacto::Coeficiente(int s, __int128& c) const {
  const NumeroExacto x = AEscala(s);
  for (int i = 2; i < 8; ++i)
    if (x.m_.l[i]) return false;
  // Magnitudes from 2^127 up are refused, so the sign can be applied without overflow.
  if (x.m_.l[1] >> 63) return false;
  const __int128 u = static_cast<__int128>((static_cast<unsigned __int128>(x.m_.l[1]) << 64) | x.m_.l[0]);
  c = x.negativo_ ? -u : u;
  return true;
}

NumeroExacto NumeroExacto::DeCoeficiente(__int128 c, int s) {
  NumeroExacto x;
  x.negativo_ = c < 0;
  const unsigned __int128 u = c < 0 ? 0 - static_cast<unsigned __int128>(c) : static_cast<unsigned __int128>(c);
  x.m_.l[0] = static_cast<std::uint64_t>(u);
  x.m_.l[1] = static_cast<std::uint64_t>(u >> 64);
  x.escala_ = s;
  return x;
}

std::string NumeroExacto::Clave() const {
  if (EsCero()) return "1";
  const NumeroExacto n = Normalizado();
  std::string d = DigitosDe(n.m_);
  // The first character orders negative, zero and positive. Then comes the size: 12.5 has digits
  // "125" and scale 1, so its byte is 130, above the 129 of 9.9. The digits settle the rest.
  const int exponente = static_cast<int>(d.size()) - n.escala_ + 128;  // value = 0.d * 10^(exponente-128)
  std::string k;
  if (!negativo_) {
    k = "2";
    k.push_back(static_cast<char>(exponente));
    return k + d;
  }
  k = "0";
  k.push_back(static_cast<char>(255 - exponente));
  // Negatives sort backwards, so the size byte and the digits are complemented. The final '~' is
  // above any digit and puts the shorter number later: -12 gives "87~", after the "874~" of -12.5.
  for (char& c : d) c = static_cast<char>('9' - c + '0');
  return k + d + '~';
}

}  // namespace servidor
