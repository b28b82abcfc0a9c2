#include "foundation/claCampoConsulta.h"

#include <QStringList>

void claCampoConsulta::FijeTipo(const QString& texto) {
  static const QStringList kTipos = {QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("F"),
                                     QStringLiteral("L"), QStringLiteral("TS")};
  const QString t = LeaTipo(texto);
  tipo_ = kTipos.contains(t) ? t : QStringLiteral("C");
  if (tipo_ == QLatin1String("TS")) nulo_ = true;
}
