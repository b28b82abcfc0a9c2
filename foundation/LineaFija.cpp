#include "foundation/LineaFija.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace linea_fija_cpp {

bool EsAscii(std::string_view texto) {
  unsigned char altos = 0;
  for (const char c : texto) altos |= static_cast<unsigned char>(c);
  return altos < 0x80;
}

// Blanks copied rather than filled one by one: the fields of a report line are mostly blank.
char16_t* Blancos(char16_t* destino, qsizetype cantidad) {
  static constexpr std::array<char16_t, 64> kBlancos = [] {
    std::array<char16_t, 64> b{};
    b.fill(u' ');
    return b;
  }();
  while (cantidad > 0) {
    const qsizetype n = std::min<qsizetype>(cantidad, kBlancos.size());
    std::memcpy(destino, kBlancos.data(), static_cast<std::size_t>(n) * sizeof(char16_t));
    destino += n;
    cantidad -= n;
  }
  return destino;
}

}  // namespace linea_fija_cpp

void LineaFija::Crezca(qsizetype tamano) {
  caracteres_.resize(std::max<std::size_t>(static_cast<std::size_t>(tamano), 2 * caracteres_.size()));
}

template <typename Caracter>
void LineaFija::Coloque(const Caracter* texto, qsizetype largo, int ancho, int alineacion) {
  if (ancho < 0 || largo >= ancho) {  // cut to the width; a negative width, as left(), cuts nothing
    const qsizetype n = ancho < 0 ? largo : ancho;
    std::copy(texto, texto + n, Espacio(n));
    largo_ += n;
    return;
  }
  const qsizetype blancos = ancho - largo;
  const qsizetype antes = ModUtil::BlancosAntes(blancos, alineacion);
  char16_t* p = linea_fija_cpp::Blancos(Espacio(ancho), antes);
  linea_fija_cpp::Blancos(std::copy(texto, texto + largo, p), blancos - antes);
  largo_ += ancho;
}

void LineaFija::Agregue(QStringView texto) {
  std::copy(texto.utf16(), texto.utf16() + texto.size(), Espacio(texto.size()));
  largo_ += texto.size();
}

void LineaFija::Blancos(qsizetype cantidad) {
  cantidad = std::max<qsizetype>(cantidad, 0);
  linea_fija_cpp::Blancos(Espacio(cantidad), cantidad);
  largo_ += cantidad;
}

void LineaFija::Agregue(QStringView texto, int ancho, int alineacion) {
  Coloque(texto.utf16(), texto.size(), ancho, alineacion);
}

template <typename Valor>
void LineaFija::AgregueNumero(const ModUtil::MascaraNumerica& mascara, const Valor& valor, int ancho, int alineacion) {
  // Written aside first: only its length says where it goes in the width.
  const auto espacio = static_cast<qsizetype>(cifras_.size());
  const qsizetype escritos = mascara.Escriba(valor, cifras_.data(), espacio);
  if (escritos > espacio) {
    cifras_.resize(static_cast<std::size_t>(escritos));
    mascara.Escriba(valor, cifras_.data(), escritos);
  }
  Coloque(cifras_.data(), escritos, ancho, alineacion);
}

void LineaFija::Agregue(const ModUtil::MascaraNumerica& mascara, QStringView valor, int ancho, int alineacion) {
  AgregueNumero(mascara, valor, ancho, alineacion);
}

void LineaFija::Agregue(const ModUtil::MascaraNumerica& mascara, const ModUtil::NumeroDecimal& valor, int ancho,
                        int alineacion) {
  AgregueNumero(mascara, valor, ancho, alineacion);
}

void LineaFija::Agregue(const ModUtil::MascaraNumerica& mascara, const ModUtil::DecimalCompacto& valor, int ancho,
                        int alineacion) {
  AgregueNumero(mascara, valor, ancho, alineacion);
}

void LineaFija::AgregueColumna(std::string_view utf8, int ancho, int alineacion) {
  const std::string_view texto = SinBlancos(utf8);
  if (!linea_fija_cpp::EsAscii(texto)) {
    Agregue(Columna(utf8), ancho, alineacion);
    return;
  }
  Coloque(texto.data(), static_cast<qsizetype>(texto.size()), ancho, alineacion);
}

void LineaFija::AgregueColumna(const ModUtil::MascaraNumerica& mascara, std::string_view utf8, int ancho,
                               int alineacion) {
  char16_t cifras[64];
  const qsizetype escritos = mascara.EscribaAscii(SinBlancos(utf8), cifras, std::size(cifras));
  if (escritos < 0 || escritos > static_cast<qsizetype>(std::size(cifras))) {
    Agregue(mascara, Columna(utf8), ancho, alineacion);
    return;
  }
  Coloque(cifras, escritos, ancho, alineacion);
}

void LineaFija::AgregueEntero(const ModUtil::MascaraNumerica& mascara, std::int64_t valor, int ancho, int alineacion) {
  char16_t cifras[64];
  const qsizetype escritos = mascara.EscribaEntero(valor, cifras, std::size(cifras));
  if (escritos < 0 || escritos > static_cast<qsizetype>(std::size(cifras))) {
    char texto[24];
    const char* fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    AgregueColumna(mascara, std::string_view(texto, static_cast<std::size_t>(fin - texto)), ancho, alineacion);
    return;
  }
  Coloque(cifras, escritos, ancho, alineacion);
}

QStringView LineaFija::ColumnaEntera(std::string_view utf8) {
  columnaAscii_.resize(utf8.size());
  unsigned char altos = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    altos |= c;
    columnaAscii_[i] = c;
  }
  if (altos < 0x80) return QStringView(columnaAscii_.data(), static_cast<qsizetype>(columnaAscii_.size()));
  columna_ = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return QStringView(columna_);
}

QStringView LineaFija::Columna(std::string_view utf8) { return ColumnaEntera(utf8).trimmed(); }

const QString& LineaFija::Texto() {
  texto_.resize(largo_);
  std::copy(caracteres_.data(), caracteres_.data() + largo_, reinterpret_cast<char16_t*>(texto_.data()));
  return texto_;
}
