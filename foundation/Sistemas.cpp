#include "foundation/Sistemas.h"

#include <algorithm>

namespace Sistemas {

const QString kAlfabetoPlano = QStringLiteral(
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`");
const QString kAlfabetoCodificado = QStringLiteral(
    "Q7#M2$ZK9*W+4.XB:H5=RD?1@VN^J8_G3!T6LC0YF~PSEA%UI");

namespace sistemas_cpp {
QString Traduzca(const QString& texto, const QString& desde, const QString& hacia) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto.toUpper()) {
    const int i = desde.indexOf(c);
    r += hacia[i < 0 ? 0 : i];
  }
  return r;
}
}  // namespace sistemas_cpp

void CalculeDigestoClave(const QString& texto, QString& salida) {
  unsigned long suma = 0;
  for (QChar c : texto) suma += c.unicode();
  // Six digits from the sum; each pair becomes one character of codes 48..99.
  const unsigned long cifras = (suma * 7919UL + 104729UL) % 1000000UL;
  for (unsigned long divisor : {10000UL, 100UL, 1UL})
    salida += QChar(static_cast<char16_t>(48 + (cifras / divisor) % 100 % 52));
}

void TransformeClave(QString& primero, QString& segundo) {
  if (primero.isEmpty())
    primero = sistemas_cpp::Traduzca(segundo, kAlfabetoPlano, kAlfabetoCodificado);
  else
    segundo = sistemas_cpp::Traduzca(primero, kAlfabetoCodificado, kAlfabetoPlano);
}

QString ClaveServidor(const QString& tecleada) {
  const QString p = tecleada.trimmed().toUpper();
  QString digesto;
  CalculeDigestoClave(p, digesto);
  QString codificada;
  QString plano = p + digesto;
  TransformeClave(codificada, plano);
  std::reverse(codificada.begin(), codificada.end());
  return codificada;
}

QString ClaveCodificada(const QString& tecleada) {
  QString codificada;
  QString plano = tecleada.trimmed().toUpper();
  TransformeClave(codificada, plano);
  return codificada;
}

}  // namespace Sistemas
