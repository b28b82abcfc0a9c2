#include "foundation/LineaComas.h"

namespace LineaComas {

QString Campo(const QString& valor) {
  if (!valor.contains(QLatin1Char(',')) && !valor.contains(QLatin1Char('"')) && !valor.contains(QLatin1Char('\n')) &&
      !valor.contains(QLatin1Char('\r')))
    return valor;
  QString doblado = valor;
  doblado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doblado + QLatin1Char('"');
}

QString Linea(const QStringList& campos) {
  QStringList salida;
  salida.reserve(campos.size());
  for (const QString& campo : campos) salida << Campo(campo);
  return salida.join(QLatin1Char(','));
}

}  // namespace LineaComas
