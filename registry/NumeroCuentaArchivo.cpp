/*
 * Pads digit-only fields with zeros; an empty one stays empty, and one longer than `digitos` is
 * not cut.
 */
#include "registry/NumeroCuentaArchivo.h"

namespace NumeroCuentaArchivo {

QString Rellene(const QString& campo, int digitos) {
  if (campo.isEmpty()) return campo;
  for (QChar ch : campo)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return campo;
  return campo.size() >= digitos ? campo : campo.rightJustified(digitos, QLatin1Char('0'));
}

}  // namespace NumeroCuentaArchivo
