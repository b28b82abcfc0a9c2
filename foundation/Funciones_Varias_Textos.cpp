#include "foundation/Funciones_Varias_Textos.h"

#include <algorithm>

#include <QStringList>

#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"

namespace Funciones_Varias {
namespace funciones_varias_textos_cpp {

bool EsDigitoOBlanco(QChar c) { return c.isDigit() || c == QLatin1Char(' '); }

// A code cut in three: the letters in front, the number written without leading zeros, and
// the letters behind.
struct PartesCodigo {
  QString prefijo, numero, sufijo;
};

PartesCodigo SeparePartes(const QString& texto, int ancho) {
  const QString t = texto.trimmed().left(ancho);
  int inicio = 0;
  while (inicio < t.size() && !EsDigitoOBlanco(t.at(inicio))) ++inicio;
  int fin = static_cast<int>(t.size());
  while (fin > inicio && !EsDigitoOBlanco(t.at(fin - 1))) --fin;
  return {t.left(inicio), ModUtil::LeaNumeroInicial(t.mid(inicio, fin - inicio)).Texto(), t.mid(fin)};
}

QString Rearme(const PartesCodigo& partes, const QString& numero, int ancho, QChar relleno) {
  const int faltan = ancho - static_cast<int>(partes.prefijo.size() + numero.size() + partes.sufijo.size());
  return partes.prefijo + QString(std::max(faltan, 0), relleno) + numero + partes.sufijo;
}

}  // namespace funciones_varias_textos_cpp

QString Reemplace(const QString& texto, const QString& buscado, const QString& reemplazo) {
  if (buscado.isEmpty() || reemplazo.contains(buscado)) return texto;
  QString resultado = texto;
  while (resultado.contains(buscado)) resultado.replace(buscado, reemplazo);
  return resultado;
}

bool ContieneSolo(const QString& texto, const QString& permitidos) {
  for (const QChar c : texto)
    if (!permitidos.contains(c)) return false;
  return true;
}

bool ContieneAlguno(const QString& texto, const QString& caracteres) {
  for (const QChar c : texto)
    if (caracteres.contains(c)) return true;
  return false;
}

QString Rellene(const QString& texto, int ancho, const QString& relleno, bool aLaDerecha,
                bool ceroComoBlancos) {
  const QString cortado = texto.trimmed().left(ancho);
  if (ceroComoBlancos && ModUtil::LeaNumeroInicial(cortado).EsCero()) return QString(ancho, QLatin1Char(' '));
  const QChar c = relleno.isEmpty() ? QLatin1Char(' ') : relleno.at(0);
  return aLaDerecha ? cortado.leftJustified(ancho, c) : cortado.rightJustified(ancho, c);
}

QString QuiteCerosIzquierda(const QString& texto) {
  QString resultado = texto;
  for (int i = 0; i < resultado.size() && resultado.at(i) == QLatin1Char('0'); ++i)
    resultado[i] = QLatin1Char(' ');
  return resultado;
}

QString CapitaliceNombre(const QString& texto) {
  QStringList palabras = texto.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (QString& p : palabras) p[0] = p.at(0).toUpper();
  return palabras.join(QLatin1Char(' '));
}

QString ExtraigaCampo(const QString& linea, int n) {
  const QStringList items = linea.split(QLatin1Char(','));
  return n >= 1 && n <= items.size() ? items.at(n - 1).trimmed() : QString();
}

QString SepareNumero(const QString& texto, int ancho, QString& relleno, int& largoPrefijo,
                     int& largoSufijo) {
  if (relleno.size() != 1) relleno = QStringLiteral(" ");
  const funciones_varias_textos_cpp::PartesCodigo partes = funciones_varias_textos_cpp::SeparePartes(texto, ancho);
  largoPrefijo = static_cast<int>(partes.prefijo.size());
  largoSufijo = static_cast<int>(partes.sufijo.size());
  return funciones_varias_textos_cpp::Rearme(partes, partes.numero, ancho, relleno.at(0));
}

std::int64_t ExtraigaNumero(const QString& texto, int ancho) {
  return funciones_varias_textos_cpp::SeparePartes(texto, ancho).numero.toLongLong();
}

QString IncrementeNumero(const QString& texto, int ancho, const QString& relleno,
                         std::int64_t incremento) {
  const funciones_varias_textos_cpp::PartesCodigo partes = funciones_varias_textos_cpp::SeparePartes(texto, ancho);
  const QChar c = relleno.size() == 1 ? relleno.at(0) : QLatin1Char(' ');
  return funciones_varias_textos_cpp::Rearme(partes, QString::number(partes.numero.toLongLong() + incremento), ancho, c);
}

QString FormateeIdentificacion(const QString& digitos, const QString& mascara) {
  return FormateeIdentificacion(digitos, mascara, mascara.size());
}

QString FormateeIdentificacion(QStringView digitos, QStringView mascara, qsizetype ancho) {
  QString resultado;
  FormateeIdentificacion(digitos, mascara, ancho, resultado);
  return resultado;
}

void FormateeIdentificacion(QStringView digitos, QStringView mascara, qsizetype ancho, QString& destino) {
  mascara = mascara.left(ancho);
  // The digits fill the mask's places, its dashes stay, the digits left over follow; the
  // whole is cut or padded with blanks to the width. Written in place: holder lists format
  // thousands of them into one text.
  ancho = std::max<qsizetype>(ancho, 0);
  destino.resize(ancho);
  QChar* p = destino.data();
  QChar* const fin = p + ancho;
  qsizetype d = 0;
  for (qsizetype i = 0; i < ancho && d < digitos.size(); ++i)
    *p++ = i < mascara.size() && mascara[i] == QLatin1Char('-') ? QLatin1Char('-') : digitos[d++];
  const qsizetype resto = std::min<qsizetype>(digitos.size() - d, fin - p);
  p = std::copy(digitos.begin() + d, digitos.begin() + d + resto, p);
  std::fill(p, fin, QLatin1Char(' '));
}

std::int64_t ConviertaHexadecimal(const QString& texto) {
  bool ok = false;
  const std::int64_t valor = texto.trimmed().toLongLong(&ok, 16);
  return ok ? valor : 0;
}

ModUtil::NumeroDecimal Minimo(const ModUtil::NumeroDecimal& a, const ModUtil::NumeroDecimal& b) {
  return ModUtil::Minimo(a, b);
}

bool EstaEntre(const ModUtil::NumeroDecimal& valor, const ModUtil::NumeroDecimal& bajo,
               const ModUtil::NumeroDecimal& alto) {
  return bajo <= valor && valor <= alto;
}

bool EsBolsaORegulador() {
  const QString tipo = ModUtil::DevuelvaParametro("i");
  return tipo == QLatin1String("BOLSA") || tipo == QLatin1String("REGUL");
}

}  // namespace Funciones_Varias
