#include "apps/vorta/PantallasVorta.h"

#include "intl/assignment/CIMAOPEPEN.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCIMAOPPE", AbridoresMenu::VentanaNueva<CIMAOPEPEN>());
  AbridoresMenu::Registre("mnuCIPRASCO", AbridoresMenu::VentanaUnica([] {
                            auto* p = new CIPRASICOM;
                            p->Cargue();
                            return static_cast<QWidget*>(p);
                          }));
}

}  // namespace PantallasVorta
