#include "local/capture/FechaDigitada.h"

#include <QDate>

namespace FechaDigitada {

const QString kIncorrecta = QStringLiteral(" Fecha de vencimiento incorrecta ");

std::optional<QString> Complete(const QString& texto, const QString& referencia) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char('/'));
  const QString anio = referencia.mid(6, 4);
  if (t.size() == 4) t += anio;
  else if (t.size() == 6) t.insert(4, anio.left(2));
  if (t.size() != 8) return std::nullopt;
  const QString fecha = t.left(2) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + t.mid(4);
  if (!QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy")).isValid()) return std::nullopt;
  return fecha;
}

}  // namespace FechaDigitada
