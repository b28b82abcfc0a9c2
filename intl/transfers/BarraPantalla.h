// The toolbar of an entry-batch screen, built from its keys in button order with their tooltips.
#pragma once

#include <span>

#include "platform/ui/BarraHerramientas.h"

struct BotonPantalla {
  const char* clave;
  const char* ayuda;
};

plataforma::BarraHerramientas* CreeBarraPantalla(QWidget* padre, std::span<const BotonPantalla> botones);
