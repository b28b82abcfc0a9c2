#include "apps/vorta/PantallasVorta.h"

#include "intl/instructions/CIMAOPECUS.h"
#include "intl/transfers/CIMAVALORE.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCIMAVALO", AbridoresMenu::VentanaNueva<CIMAVALORE>());
}

}  // namespace PantallasVorta
