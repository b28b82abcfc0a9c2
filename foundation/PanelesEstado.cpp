#include "foundation/PanelesEstado.h"

#include "platform/ui/BarraEstado.h"

namespace PanelesEstado {

bool Prepare(plataforma::BarraEstado* barra, const QString& nombreForma) {
  if (!barra) return false;
  while (barra->CantidadPaneles() < 2) barra->AgreguePanel();
  const int ultimo = barra->CantidadPaneles();
  barra->FijeTextoPanel(ultimo, nombreForma.toLower());
  return true;
}

void Anuncie(plataforma::BarraEstado* barra, const QString& mensaje) {
  if (barra) barra->FijeTextoPanel(1, mensaje);
}

}  // namespace PanelesEstado
