#include "platform/ui/FormatoVisual.h"

namespace plataforma {

QString FormatoVisual::SobranDecimales(const QString& texto) const {
  if (decimales < 0) return {};
  const QString t = texto.trimmed();
  const qsizetype punto = t.lastIndexOf(QLatin1Char('.'));
  if (punto < 0) return {};
  qsizetype fin = punto + 1;
  while (fin < t.size() && t[fin].isDigit()) ++fin;
  qsizetype cifras = fin - punto - 1;
  while (cifras > 0 && t[punto + cifras] == QLatin1Char('0')) --cifras;
  if (cifras <= decimales) return {};
  static const char* const kCuantos[] = {"cero", "un", "dos", "tres", "cuatro"};
  const QString cuantos = decimales <= 4 ? QString::fromLatin1(kCuantos[decimales]) : QString::number(decimales);
  const QString monto = QStringLiteral("El monto %1 no es válido: ").arg(t);
  if (decimales == 0) return monto + QStringLiteral("no lleva decimales.");
  return monto + QStringLiteral("tiene más de %1 %2.").arg(cuantos, decimales == 1 ? QStringLiteral("decimal") : QStringLiteral("decimales"));
}

}  // namespace plataforma
