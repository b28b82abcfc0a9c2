#include "apps/vorta/PantallasVorta.h"

#include "intl/instructions/CIMAOPECUS.h"
#include "intl/transfers/CIMATRADIR.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva<CIMATRADIR>());
}

}  // namespace PantallasVorta
