#include "apps/vorta/PantallasVorta.h"

#include "intl/instructions/CIMAINSTRU.h"
#include "intl/assignment/CIMAOPEPEN.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIPRASIVEN.h"
#include "intl/assignment/CIPRREVE.h"
#include "intl/assignment/CIPRVEPO.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "intl/instructions/ImportacionClearstream.h"
#include "intl/transfers/CIMAANOT.h"
#include "intl/transfers/CIMAMOAN.h"
#include "intl/transfers/CIMAVALORE.h"
#include "intl/transfers/CIMATRADIR.h"
#include "local/capture/CEBOROPE.h"
#include "local/capture/CEMODPEN.h"
#include "local/movements/CEAPRENT.h"
#include "local/movements/CEBOLPUE.h"
#include "local/movements/CEFRAMAC.h"
#include "local/movements/CESALIDA.h"
#include "local/movements/CETRASPA.h"
#include "local/movements/CEREVERS.h"
#include "local/movements/CETRADEP.h"
#include "local/movements/CETRAISI.h"
#include "local/capture/CETITULO.h"
#include "registry/CIMAACCI.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCIMAINST", AbridoresMenu::VentanaNueva(&CIMAINSTRU::Nueva));
  AbridoresMenu::Registre("mnuClear", AbridoresMenu::Accion([] { importaCSV(); }));
  AbridoresMenu::Registre("mnuCIMAOPPE", AbridoresMenu::VentanaNueva<CIMAOPEPEN>());
  AbridoresMenu::Registre("mnuCIPRASCO", AbridoresMenu::VentanaUnica([] {
                            auto* p = new CIPRASICOM;
                            p->Cargue();
                            return static_cast<QWidget*>(p);
                          }));
  AbridoresMenu::Registre("mnuCIPRASVE", AbridoresMenu::VentanaUnica([] {
                            auto* p = new CIPRASIVEN;
                            p->Cargue();
                            return static_cast<QWidget*>(p);
                          }));
  AbridoresMenu::Registre("mnuCIMAREVE", AbridoresMenu::VentanaUnica([] {
                            auto* p = new CIPRREVE;
                            p->CargueVencimientos();
                            return static_cast<QWidget*>(p);
                          }));
  AbridoresMenu::Registre("mnuCIPRVEPO", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(new CIPRVEPO); }));
  AbridoresMenu::Registre("mnuCIMAANOT", AbridoresMenu::VentanaNueva<CIMAANOT>());
  AbridoresMenu::Registre("mnuCIMAMOAN", AbridoresMenu::VentanaNueva<CIMAMOAN>());
  // The main window's opener of the entry batches: a new window on every call.
  const AbridoresMenu::Abridor AbraCIMAVALORE = AbridoresMenu::VentanaNueva<CIMAVALORE>();
  AbridoresMenu::Registre("mnuCIMAVALO", AbraCIMAVALORE);
  AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva<CIMATRADIR>());
  AbridoresMenu::Registre("mnuCEMODPEN", AbridoresMenu::VentanaNueva([] { return static_cast<QWidget*>(CEMODPEN::Abra()); }));
  AbridoresMenu::Registre("mnuCEBOLPUE", AbridoresMenu::VentanaNueva<CEBOLPUE>());
  AbridoresMenu::Registre("mnuCEREVERS", AbridoresMenu::VentanaNueva<CEREVERS>());
  AbridoresMenu::Registre("mnuCETRADEP", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(CETRADEP::Abra()); }));
  AbridoresMenu::Registre("mnuCETRAISI", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(CETRAISI::Abra()); }));
  AbridoresMenu::Registre("mnuCEAPRENT", AbridoresMenu::VentanaNueva(&CEAPRENT::Abra));
  AbridoresMenu::Registre("mnuCEFRAMAC", AbridoresMenu::VentanaNueva(&CEFRAMAC::Abra));
  AbridoresMenu::Registre("mnuCEBOROPE", AbridoresMenu::VentanaNueva<CEBOROPE>());
  AbridoresMenu::Registre("mnuCETITULO", AbridoresMenu::VentanaNueva<CETITULO>());
  AbridoresMenu::Registre("mnuCETRASPA", AbridoresMenu::VentanaNueva<CETRASPA>());
  AbridoresMenu::Registre("mnuCESALIDA", AbridoresMenu::VentanaNueva<CESALIDA>());
  AbridoresMenu::Registre("mnuCIMAACCI", AbridoresMenu::VentanaNueva<CIMAACCI>());
}

}  // namespace PantallasVorta
