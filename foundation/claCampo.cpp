#include "foundation/claCampo.h"

#include <QStringList>

void claCampo::FijeTipo(const QString& texto) {
  static const QStringList kTipos = {QStringLiteral("C"), QStringLiteral("N"),
                                     QStringLiteral("F"), QStringLiteral("L"),
                                     QStringLiteral("TS"), QStringLiteral("E")};
  const QString t = LeaTipo(texto);
  tipo_ = kTipos.contains(t) ? t : QStringLiteral("C");
  if (tipo_ == QLatin1String("TS")) {
    nulo_ = true;
  } else if (tipo_ == QLatin1String("E")) {
    nulo_ = false;
    llave_ = false;
    pertenece_ = false;
  }
}

void claCampo::FijeLlave(bool valor) {
  llave_ = valor;
  if (!valor) return;
  pertenece_ = true;
  Modificable = false;
  nulo_ = false;
}
