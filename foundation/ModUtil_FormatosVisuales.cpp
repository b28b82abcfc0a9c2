#include "foundation/ModUtil_FormatosVisuales.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "foundation/ModUtil_Fechas.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/ui/Controles.h"

namespace ModUtil {
namespace mod_util_formatos_visuales_cpp {

// Integer parts longer than this sort as if this long; no amount comes near it.
constexpr int kLargoMaximo = 60;

bool EsFormatoFecha(const QString& formato) {
  static const QRegularExpression kLetrasFecha(QStringLiteral("[dDmMyY]"));
  return formato.contains(kLetrasFecha) && !formato.contains(QLatin1Char('#')) &&
         !formato.contains(QLatin1Char('0'));
}

// The date of a cell: YYYYMMDD as the server sends it in style 112, or any text the date
// reader takes ("12/03/2024", "Mar 12 2024 12:00AM").
QDate FechaDeCelda(const QString& texto) {
  static const QRegularExpression kOcho(QStringLiteral("^\\s*(\\d{4})(\\d{2})(\\d{2})\\s*$"));
  if (const auto m = kOcho.match(texto); m.hasMatch())
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  return texto.trimmed().isEmpty() ? QDate() : InterpreteFecha(texto);
}

// "dd/mm/yyyy" in Qt's letters, every other character a quoted literal.
QString FormatoFechaQt(const QString& formato) {
  QString qt;
  for (const QChar c : formato) {
    const QChar minuscula = c.toLower();
    if (minuscula == QLatin1Char('d') || minuscula == QLatin1Char('y')) qt += minuscula;
    else if (minuscula == QLatin1Char('m')) qt += QLatin1Char('M');
    else if (c == QLatin1Char('\'')) qt += QStringLiteral("''");
    else qt += QLatin1Char('\'') + QString(c) + QLatin1Char('\'');
  }
  return qt;
}

QString Complemento(const QString& digitos) {
  QString c = digitos;
  for (QChar& d : c) d = QChar('9' - d.unicode() + '0');
  return c;
}

// The digit places after the point of a number mask's first section; -1 for a mask of whole
// numbers (a count: the screen's own check answers a fraction) and for a percentage, whose typed
// number is not the one kept.
int DecimalesDeMascara(const QString& mascara) {
  const QString seccion = mascara.section(QLatin1Char(';'), 0, 0);
  if (seccion.contains(QLatin1Char('%'))) return -1;
  const qsizetype punto = seccion.indexOf(QLatin1Char('.'));
  if (punto < 0) return -1;
  int lugares = 0;
  for (qsizetype i = punto + 1; i < seccion.size() && (seccion[i] == QLatin1Char('0') || seccion[i] == QLatin1Char('#')); ++i)
    ++lugares;
  return lugares;
}

}  // namespace mod_util_formatos_visuales_cpp

plataforma::FormatoVisual Formato(const QString& formato) {
  if (formato.isEmpty()) return {};
  if (mod_util_formatos_visuales_cpp::EsFormatoFecha(formato)) {
    const QString qt = mod_util_formatos_visuales_cpp::FormatoFechaQt(formato);
    return {formato,
            [qt](const QString& texto) {
              const QDate fecha = mod_util_formatos_visuales_cpp::FechaDeCelda(texto);
              return fecha.isValid() ? fecha.toString(qt) : texto;
            },
            &ClaveFecha};
  }
  return {formato, [formato](const QString& texto) { return FormateeConMascara(texto, formato); },
          &ClaveNumero, true, mod_util_formatos_visuales_cpp::DecimalesDeMascara(formato)};
}

void FijeCajaMonto(QLineEdit* caja, const QString& formato) {
  caja->setProperty("cajaMonto", true);
  const plataforma::FormatoVisual f = Formato(formato);
  plataforma::FijeAnchoPara(caja, f.MontoMayor());
  plataforma::LimiteDecimales(caja, f);
}

// The sign first, then the integer part's length, then the digits; a negative number's length
// and digits are complemented, and closed by a mark above every digit, so that the larger
// magnitude sorts first among negatives.
QString ClaveNumero(const QString& texto) {
  const std::optional<NumeroDecimal> n = LeaNumero(texto);
  if (!n) return QLatin1Char('0') + texto;
  const int largo = n->enteros == QLatin1String("0")
                        ? 0
                        : std::min(static_cast<int>(n->enteros.size()), mod_util_formatos_visuales_cpp::kLargoMaximo);
  const QString digitos = (largo > 0 ? n->enteros : QString()) + n->fraccion;
  if (!n->negativo) return QLatin1Char('2') + QChar('A' + largo) + digitos;
  return QLatin1Char('1') + QChar('A' + mod_util_formatos_visuales_cpp::kLargoMaximo - largo) + mod_util_formatos_visuales_cpp::Complemento(digitos) +
         QLatin1Char('~');
}

QString ClaveFecha(const QString& texto) {
  const QDate fecha = mod_util_formatos_visuales_cpp::FechaDeCelda(texto);
  return fecha.isValid() ? QLatin1Char('1') + fecha.toString(QStringLiteral("yyyyMMdd"))
                         : QLatin1Char('0') + texto;
}

}  // namespace ModUtil
