#include "apps/vorta/PantallasVorta.h"

#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  // No screen of the menu is built yet.
}

}  // namespace PantallasVorta
