#include "apps/selka/PantallasSelka.h"

#include "shell/AbridoresMenu.h"
#include "trust/CIINREPO.h"

namespace PantallasSelka {

void Registre() {
  AbridoresMenu::Registre("mnuCIINREPO", AbridoresMenu::VentanaUnica([] {
                            auto* informe = new CIINREPO;
                            informe->Cargue();
                            return static_cast<QWidget*>(informe);
                          }));
}

}  // namespace PantallasSelka
