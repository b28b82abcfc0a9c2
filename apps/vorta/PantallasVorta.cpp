#include "apps/vorta/PantallasVorta.h"

#include "intl/instructions/CIMAOPECUS.h"
#include "local/capture/CEMODPEN.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCEMODPEN", AbridoresMenu::VentanaNueva([] { return static_cast<QWidget*>(CEMODPEN::Abra()); }));
}

}  // namespace PantallasVorta
