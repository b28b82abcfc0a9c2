#include "apps/vorta/PantallasVorta.h"

#include "intl/instructions/CIMAOPECUS.h"
#include "intl/transfers/CIMAANOT.h"
#include "intl/transfers/CIMAMOAN.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCIMAANOT", AbridoresMenu::VentanaNueva<CIMAANOT>());
  AbridoresMenu::Registre("mnuCIMAMOAN", AbridoresMenu::VentanaNueva<CIMAMOAN>());
}

}  // namespace PantallasVorta
