#include "apps/selka/PantallasSelka.h"

#include "repo/account/REPORCTA.h"
#include "repo/guarantees/LIOPEPLA.h"
#include "repo/guarantees/REGARPUE.h"
#include "repo/guarantees/RELISGAR.h"
#include "repo/guarantees/REMANGAR.h"
#include "repo/guarantees/REOEXTR.h"
#include "repo/guarantees/REOPREP.h"
#include "shell/AbridoresMenu.h"
#include "trust/CIINREPO.h"

namespace PantallasSelka {

void Registre() {
  AbridoresMenu::Registre("mnuREPORCTA", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(REPORCTA::Abra()); }));
  AbridoresMenu::Registre("mnuREPCTACD",
                          AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(REPORCTA::Abra(true)); }));
  AbridoresMenu::Registre("mnuREMANGAR", AbridoresMenu::VentanaUnica<REMANGAR>());
  AbridoresMenu::Registre("mnuRELISGAR", AbridoresMenu::VentanaUnica<RELISGAR>());
  AbridoresMenu::Registre("mnuREGARPUE", AbridoresMenu::VentanaUnica<REGARPUE>());
  AbridoresMenu::Registre("mnuLIOPEPLA", AbridoresMenu::VentanaUnica<LIOPEPLA>());
  AbridoresMenu::Registre("mnuREOEXTR", AbridoresMenu::VentanaUnica<REOEXTR>());
  AbridoresMenu::Registre("mnuREOPREP", AbridoresMenu::VentanaUnica<REOPREP>());
  AbridoresMenu::Registre("mnuCIINREPO", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIINREPO>));
}

}  // namespace PantallasSelka
