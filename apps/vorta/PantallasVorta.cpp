#include "apps/vorta/PantallasVorta.h"

#include "intl/instructions/CIMAINSTRU.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCIMAINST", AbridoresMenu::VentanaNueva(&CIMAINSTRU::Nueva));
}

}  // namespace PantallasVorta
