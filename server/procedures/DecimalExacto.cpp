// Exact decimals (see DecimalExacto.h).
#include "server/procedures/DecimalExacto.h"

#include <algorithm>
#include <cctype>

namespace procedimientos {

namespace decimal_exacto_cpp {

__int128 Potencia(int n) {
  __int128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The quotient rounded half away from zero.
__int128 DividaRedondeando(__int128 n, __int128 d) {
  const bool negativo = (n < 0) != (d < 0);
  if (n < 0) n = -n;
  if (d < 0) d = -d;
  const __int128 q = (n + d / 2) / d;
  return negativo ? -q : q;
}

}  // namespace decimal_exacto_cpp

std::optional<DecimalExacto> DecimalExacto::Lea(std::string_view texto) {
  std::size_t i = 0, fin = texto.size();
  while (i < fin && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
  while (fin > i && std::isspace(static_cast<unsigned char>(texto[fin - 1]))) --fin;
  bool negativo = false;
  if (i < fin && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
  __int128 unidades = 0;
  int escala = 0, digitos = 0;
  bool punto = false;
  for (; i < fin; ++i) {
    const char ch = texto[i];
    if (ch == ',' && !punto) continue;
    if (ch == '.' && !punto) {
      punto = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(ch)) || digitos >= 36) return std::nullopt;
    unidades = unidades * 10 + (ch - '0');
    ++digitos;
    if (punto) ++escala;
  }
  if (digitos == 0) return std::nullopt;
  return DecimalExacto(negativo ? -unidades : unidades, escala);
}

DecimalExacto DecimalExacto::Escalado(int escala) const {
  return DecimalExacto(unidades_ * decimal_exacto_cpp::Potencia(escala - escala_), escala);
}

DecimalExacto DecimalExacto::Redondeado(int decimales) const {
  if (decimales >= escala_) return Escalado(decimales);
  return DecimalExacto(decimal_exacto_cpp::DividaRedondeando(unidades_, decimal_exacto_cpp::Potencia(escala_ - decimales)), decimales);
}

std::optional<DecimalExacto> DecimalExacto::Divida(const DecimalExacto& divisor, int decimales) const {
  if (divisor.unidades_ == 0) return std::nullopt;
  // (a / 10^ea) / (b / 10^eb) * 10^d = a * 10^(eb + d) / (b * 10^ea)
  const __int128 n = unidades_ * decimal_exacto_cpp::Potencia(divisor.escala_ + decimales);
  const __int128 d = divisor.unidades_ * decimal_exacto_cpp::Potencia(escala_);
  return DecimalExacto(decimal_exacto_cpp::DividaRedondeando(n, d), decimales);
}

bool DecimalExacto::EsMultiploDe(const DecimalExacto& paso) const {
  if (paso.unidades_ == 0) return false;
  const int escala = std::max(escala_, paso.escala_);
  return Escalado(escala).unidades_ % paso.Escalado(escala).unidades_ == 0;
__int128 DecimalExacto::Potencia(int n) {
  for (int i = 0; i < n; ++i) p *= 10;

  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) texto.remove_prefix(1);
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.remove_suffix(1);
  if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
    negativo = texto.front() == '-';
    texto.remove_prefix(1);
  __int128 valor = 0;
  for (const char c : texto) {
    if (c == '.' && !punto) {
    if (!std::isdigit(static_cast<unsigned char>(c)) || ++digitos > 36) return std::nullopt;
    valor = valor * 10 + (c - '0');
  return DecimalExacto(negativo ? -valor : valor, escala);

DecimalExacto DecimalExacto::Entero(long long valor) { return DecimalExacto(valor, 0); }

void DecimalExacto::Iguale(DecimalExacto& a, DecimalExacto& b) {
  const int escala = std::max(a.escala_, b.escala_);
  a.valor_ *= Potencia(escala - a.escala_);
  b.valor_ *= Potencia(escala - b.escala_);
  a.escala_ = b.escala_ = escala;

DecimalExacto DecimalExacto::operator+(const DecimalExacto& otro) const {
  DecimalExacto a = *this, b = otro;
  Iguale(a, b);
  return DecimalExacto(a.valor_ + b.valor_, a.escala_);

DecimalExacto DecimalExacto::operator-(const DecimalExacto& otro) const {
  DecimalExacto a = *this, b = otro;
  Iguale(a, b);
  return DecimalExacto(a.valor_ - b.valor_, a.escala_);

DecimalExacto DecimalExacto::operator*(const DecimalExacto& otro) const {
  // Products of three factors of the valuation keep well inside 128 bits; trim the scale first
  // so that a chain of products never grows past it.
  return DecimalExacto(valor_ * otro.valor_, escala_ + otro.escala_).Redondeado(std::min(escala_ + otro.escala_, 18));

DecimalExacto DecimalExacto::EntreDiezALa(int n) const { return DecimalExacto(valor_, escala_ + n); }

  if (decimales >= escala_) return DecimalExacto(valor_ * Potencia(decimales - escala_), decimales);
  const __int128 divisor = Potencia(escala_ - decimales);
  __int128 cociente = valor_ / divisor;
  const __int128 resto = valor_ % divisor;
  if ((resto < 0 ? -resto : resto) * 2 >= divisor) cociente += valor_ < 0 ? -1 : 1;
  return DecimalExacto(cociente, decimales);

bool DecimalExacto::operator<(const DecimalExacto& otro) const {
  DecimalExacto a = *this, b = otro;
  Iguale(a, b);
  return a.valor_ < b.valor_;
}

std::string DecimalExacto::Texto(int decimales) const {
  const DecimalExacto r = Redondeado(decimales);
  __int128 u = r.unidades_ < 0 ? -r.unidades_ : r.unidades_;
  std::string digitos;
  do {
    digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
    u /= 10;
  } while (u > 0);
  if (static_cast<int>(digitos.size()) <= decimales) digitos.insert(0, static_cast<std::size_t>(decimales + 1) - digitos.size(), '0');
  if (decimales > 0) digitos.insert(digitos.size() - static_cast<std::size_t>(decimales), ".");
  return (r.unidades_ < 0 ? "-" : "") + digitos;
}

DecimalExacto operator+(const DecimalExacto& a, const DecimalExacto& b) {
  const int escala = std::max(a.escala_, b.escala_);
  return DecimalExacto(a.Escalado(escala).unidades_ + b.Escalado(escala).unidades_, escala);
}

DecimalExacto operator*(const DecimalExacto& a, const DecimalExacto& b) {
  return DecimalExacto(a.unidades_ * b.unidades_, a.escala_ + b.escala_);
}

bool operator<(const DecimalExacto& a, const DecimalExacto& b) {
  const int escala = std::max(a.escala_, b.escala_);
  return a.Escalado(escala).unidades_ < b.Escalado(escala).unidades_;
  __int128 v = r.valor_ < 0 ? -r.valor_ : r.valor_;
    digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v > 0);
  if (static_cast<int>(digitos.size()) <= decimales) digitos.insert(0, decimales + 1 - digitos.size(), '0');
  std::string texto = r.valor_ < 0 ? "-" : "";
  texto += digitos.substr(0, digitos.size() - decimales);
  if (decimales > 0) texto += "." + digitos.substr(digitos.size() - decimales);
  return texto;
}

}  // namespace procedimientos
