#include "foundation/PanelesEstado.h"

#include "platform/ui/BarraEstado.h"

namespace PanelesEstado {

namespace {
constexpr int kTwipsPorPixel = 15;
}

bool Prepare(plataforma::BarraEstado* barra, const QString& nombreForma, int anchoUltimo) {
  if (!barra) return false;
  while (barra->CantidadPaneles() < 2) barra->AgreguePanel();
  const int ultimo = barra->CantidadPaneles();
  barra->FijeTextoPanel(ultimo, nombreForma.toLower());
  barra->setMinimumWidth(anchoUltimo / kTwipsPorPixel);
  return true;
}

void Anuncie(plataforma::BarraEstado* barra, const QString& mensaje) {
  if (barra) barra->FijeTextoPanel(1, mensaje);
}

}  // namespace PanelesEstado
