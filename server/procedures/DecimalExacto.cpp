#include "server/procedures/DecimalExacto.h"

#include <algorithm>
#include <cctype>

namespace procedimientos {

__int128 DecimalExacto::Potencia(int n) {
  __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

std::optional<DecimalExacto> DecimalExacto::Lea(std::string_view texto) {
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) texto.remove_prefix(1);
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.remove_suffix(1);
  bool negativo = false;
  if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
    negativo = texto.front() == '-';
    texto.remove_prefix(1);
  }
  // A comma only groups the integer digits by three: "1,234.5" but never "1,5".
  std::string sinGrupos;
  if (texto.find(',') != std::string_view::npos) {
    const std::size_t fin = std::min(texto.find('.'), texto.size());
    for (std::size_t i = 0; i < fin; ++i)
      if (texto[i] == ',' && (i == 0 || (fin - i - 1) % 4 != 3 || texto.substr(i + 1, fin - i - 1).find(',') == 0))
        return std::nullopt;
    for (std::size_t i = 0; i < fin; ++i)
      if (texto[i] == ',' && (fin - i - 1) % 4 != 3) return std::nullopt;
    for (const char c : texto)
      if (c != ',') sinGrupos += c;
    texto = sinGrupos;
  }
  __int128 valor = 0;
  int escala = 0, digitos = 0;
  bool punto = false;
  for (const char c : texto) {
    if (c == '.' && !punto) {
      punto = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c)) || ++digitos > 36) return std::nullopt;
    valor = valor * 10 + (c - '0');
    if (punto) ++escala;
  }
  if (digitos == 0) return std::nullopt;
  return DecimalExacto(negativo ? -valor : valor, escala);
}

DecimalExacto DecimalExacto::Entero(long long valor) { return DecimalExacto(valor, 0); }

void DecimalExacto::Iguale(DecimalExacto& a, DecimalExacto& b) {
  const int escala = std::max(a.escala_, b.escala_);
  a.valor_ *= Potencia(escala - a.escala_);
  b.valor_ *= Potencia(escala - b.escala_);
  a.escala_ = b.escala_ = escala;
}

DecimalExacto DecimalExacto::operator+(const DecimalExacto& otro) const {
  DecimalExacto a = *this, b = otro;
  Iguale(a, b);
  return DecimalExacto(a.valor_ + b.valor_, a.escala_);
}

DecimalExacto DecimalExacto::operator-(const DecimalExacto& otro) const {
  DecimalExacto a = *this, b = otro;
  Iguale(a, b);
  return DecimalExacto(a.valor_ - b.valor_, a.escala_);
}

DecimalExacto DecimalExacto::operator*(const DecimalExacto& otro) const {
  // Products of three factors of the valuation keep well inside 128 bits; trim the scale first
  // so that a chain of products never grows past it.
  return DecimalExacto(valor_ * otro.valor_, escala_ + otro.escala_).Redondeado(std::min(escala_ + otro.escala_, 18));
}

DecimalExacto DecimalExacto::EntreDiezALa(int n) const { return DecimalExacto(valor_, escala_ + n); }

DecimalExacto DecimalExacto::Redondeado(int decimales) const {
  if (decimales >= escala_) return DecimalExacto(valor_ * Potencia(decimales - escala_), decimales);
  const __int128 divisor = Potencia(escala_ - decimales);
  __int128 cociente = valor_ / divisor;
  const __int128 resto = valor_ % divisor;
  if ((resto < 0 ? -resto : resto) * 2 >= divisor) cociente += valor_ < 0 ? -1 : 1;
  return DecimalExacto(cociente, decimales);
}

bool DecimalExacto::operator<(const DecimalExacto& otro) const {
  DecimalExacto a = *this, b = otro;
  Iguale(a, b);
  return a.valor_ < b.valor_;
}

std::string DecimalExacto::Texto(int decimales) const {
  const DecimalExacto r = Redondeado(decimales);
  __int128 v = r.valor_ < 0 ? -r.valor_ : r.valor_;
  std::string digitos;
  do {
    digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v > 0);
  if (static_cast<int>(digitos.size()) <= decimales) digitos.insert(0, decimales + 1 - digitos.size(), '0');
  std::string texto = r.valor_ < 0 ? "-" : "";
  texto += digitos.substr(0, digitos.size() - decimales);
  if (decimales > 0) texto += "." + digitos.substr(digitos.size() - decimales);
  return texto;
}

std::optional<DecimalExacto> DecimalExacto::Divida(const DecimalExacto& divisor, int decimales) const {
  if (divisor.valor_ == 0) return std::nullopt;
  // (a / 10^ea) / (b / 10^eb) * 10^d = a * 10^(eb + d) / (b * 10^ea), the half away from zero
  __int128 n = valor_ * Potencia(divisor.escala_ + decimales);
  __int128 d = divisor.valor_ * Potencia(escala_);
  const bool negativo = (n < 0) != (d < 0);
  if (n < 0) n = -n;
  if (d < 0) d = -d;
  const __int128 q = (n + d / 2) / d;
  return DecimalExacto(negativo ? -q : q, decimales);
}

bool DecimalExacto::EsMultiploDe(const DecimalExacto& paso) const {
  if (paso.valor_ == 0) return false;
  DecimalExacto a = *this, b = paso;
  Iguale(a, b);
  return a.valor_ % b.valor_ == 0;
}

}  // namespace procedimientos
