/*
 * Builds a named toolbar from a span of UTF-8 key and tooltip pairs, created under the given
 * parent.
 */
#include "intl/transfers/BarraPantalla.h"

plataforma::BarraHerramientas* CreeBarraPantalla(QWidget* padre, std::span<const BotonPantalla> botones) {
  auto* barra = new plataforma::BarraHerramientas(padre);
  barra->setObjectName(QStringLiteral("BarraMenu"));
  for (const BotonPantalla& b : botones) barra->AgregueBoton(QString::fromUtf8(b.clave), QString::fromUtf8(b.ayuda));
  return barra;
}
