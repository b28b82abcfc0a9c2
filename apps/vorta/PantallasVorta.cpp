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
#include "intl/reports/CIINCARTER.h"
#include "intl/reports/CIINCUSISI.h"
#include "intl/reports/CIINMOVCUS.h"
#include "intl/reports/CIINOPEPEN.h"
#include "intl/reports/CIINPROVEN.h"
#include "intl/reports/CIINREFA.h"
#include "intl/reports/CIINSALD.h"
#include "intl/reports/CIINVENDIA.h"
#include "intl/reports/CIINVENPEN.h"
#include "intl/reports/CISALEMI.h"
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
#include "lending/MEPREINF.h"
#include "lending/TBNOTAS.h"
#include "local/queries/CECONMOV.h"
#include "local/queries/CECONOPE.h"
#include "local/queries/CECONTAS.h"
#include "local/queries/CESTCADE.h"
#include "local/queries/CERTIMAC.h"
#include "local/queries/CEESTMES.h"
#include "registry/CIMACUEN.h"
#include "repo/guarantees/LIOPEPLA.h"
#include "repo/guarantees/REGARPUE.h"
#include "repo/guarantees/RELISGAR.h"
#include "repo/guarantees/REOEXTR.h"
#include "repo/guarantees/REOPREP.h"
#include "repo/guarantees/TBCONRET.h"
#include "repo/guarantees/REMANGAR.h"
#include "repo/guarantees/CRCONOPE.h"
#include "repo/guarantees/REPUERES.h"
#include "registry/reports/CIINLIAR.h"
#include "registry/reports/CIINLIIN.h"
#include "registry/reports/CIINLIIR.h"
#include "registry/reports/CIINMOAC.h"
#include "registry/reports/CIINMOEM.h"
#include "registry/reports/CIINMOIN.h"
#include "registry/reports/CIINMOSA.h"
#include "registry/reports/CIINASAC.h"
#include "registry/reports/CIINPADA.h"
#include "registry/reports/CIINPADE.h"
#include "registry/reports/CIINPADP.h"
#include "registry/reports/CIINSPLI.h"
#include "repo/account/REPORCTA.h"
#include "registry/CIMAACCI.h"
#include "registry/CIMADESF.h"
#include "registry/CIMODCTA.h"
#include "shell/AbridoresMenu.h"

namespace PantallasVorta {

void Registre() {
  AbridoresMenu::Registre("mnuCIMAOPCU", AbridoresMenu::VentanaNueva<CIMAOPECUS>());
  AbridoresMenu::Registre("mnuCIMAINST", AbridoresMenu::VentanaNueva(&CIMAINSTRU::Nueva));
  AbridoresMenu::Registre("mnuClear", AbridoresMenu::Accion([] { importaCSV(); }));
  AbridoresMenu::Registre("mnuCIMAOPPE", AbridoresMenu::VentanaNueva<CIMAOPEPEN>());
  AbridoresMenu::Registre("mnuCIPRASCO", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIPRASICOM>));
  AbridoresMenu::Registre("mnuCIPRASVE", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIPRASIVEN>));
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
  // International custody reports.
  AbridoresMenu::Registre("mnuCIINSALD", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIINSALD>));
  AbridoresMenu::Registre("mnuCIINCUST", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIINCARTER>));
  AbridoresMenu::Registre("mnuCIINMOCU", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(CIINMOVCUS::Abra()); }));
  AbridoresMenu::Registre("mnuCIINCUIS", AbridoresMenu::VentanaNueva(&AbridoresMenu::Cargada<CIINCUSISI>));
  AbridoresMenu::Registre("mnuCISALEMI", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CISALEMI>));
  AbridoresMenu::Registre("mnuCIINOPPE", AbridoresMenu::VentanaNueva(&AbridoresMenu::Cargada<CIINOPEPEN>));
  AbridoresMenu::Registre("mnuCIINVENP", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIINVENPEN>));
  AbridoresMenu::Registre("mnuCIINREFA", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIINREFA>));
  AbridoresMenu::Registre("mnuCIINVEDI", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(CIINVENDIA::Abra()); }));
  AbridoresMenu::Registre("mnuCIINPRVE", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIINPROVEN>));
  CIMAOPEPEN::InformePendientes = [](const QString& criterio, const QString& descripcion) {
    return static_cast<QWidget*>(CIINOPEPEN::ConCriterio(criterio, descripcion));
  };
  AbridoresMenu::Registre("mnuMEPREINF", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<MEPREINF>));
  AbridoresMenu::Registre("mnuTBNOTAS", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<TBNOTAS>));
  AbridoresMenu::Registre("mnuCECONOPE", AbridoresMenu::VentanaUnica<CECONOPE>());
  AbridoresMenu::Registre("mnuCECONMOV", AbridoresMenu::VentanaUnica<CECONMOV>());
  AbridoresMenu::Registre("mnuCIMACUEN", AbridoresMenu::VentanaUnica<CIMACUEN>());
  AbridoresMenu::Registre("mnuREMANGAR", AbridoresMenu::VentanaUnica<REMANGAR>());
  AbridoresMenu::Registre("mnuRELISGAR", AbridoresMenu::VentanaUnica<RELISGAR>());
  AbridoresMenu::Registre("mnuREGARPUE", AbridoresMenu::VentanaUnica<REGARPUE>());
  AbridoresMenu::Registre("mnuREPUERES", AbridoresMenu::VentanaUnica<REPUERES>());
  AbridoresMenu::Registre("mnuLIOPEPLA", AbridoresMenu::VentanaUnica<LIOPEPLA>());
  AbridoresMenu::Registre("mnuREOEXTR", AbridoresMenu::VentanaUnica<REOEXTR>());
  AbridoresMenu::Registre("mnuREOPREP", AbridoresMenu::VentanaUnica<REOPREP>());
  AbridoresMenu::Registre("mnuTBCONRET", AbridoresMenu::VentanaUnica<TBCONRET>());
  // The registry books and the holders' statements.
  AbridoresMenu::Registre("mnuCIINLIAR", AbridoresMenu::VentanaUnica<CIINLIAR>());
  AbridoresMenu::Registre("mnuCIINLIIN", AbridoresMenu::VentanaUnica<CIINLIIN>());
  AbridoresMenu::Registre("mnuCIINLIIR", AbridoresMenu::VentanaUnica<CIINLIIR>());
  AbridoresMenu::Registre("mnuCIINMOAC", AbridoresMenu::VentanaUnica<CIINMOAC>());
  AbridoresMenu::Registre("mnuCIINMOIN", AbridoresMenu::VentanaUnica<CIINMOIN>());
  AbridoresMenu::Registre("mnuCIINMOEM", AbridoresMenu::VentanaUnica<CIINMOEM>());
  AbridoresMenu::Registre("mnuCIINMOSA", AbridoresMenu::VentanaUnica<CIINMOSA>());
  // The corporate-event reports; both cash-dividend items bring forward the one window.
  const auto efectivo = AbridoresMenu::VentanaUnica<CIINPADE>();
  AbridoresMenu::Registre("mnuCIINPADE", efectivo);
  AbridoresMenu::Registre("mnuCIINPAPE", efectivo);
  AbridoresMenu::Registre("mnuCIINPADA", AbridoresMenu::VentanaUnica<CIINPADA>());
  AbridoresMenu::Registre("mnuCIINSPLI", AbridoresMenu::VentanaUnica<CIINSPLI>());
  AbridoresMenu::Registre("mnuCIINPADP", AbridoresMenu::VentanaUnica<CIINPADP>());
  AbridoresMenu::Registre("mnuCIINASAC", AbridoresMenu::VentanaUnica<CIINASAC>());
  AbridoresMenu::Registre("mnuREPORCTA", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(REPORCTA::Abra()); }));
  AbridoresMenu::Registre("mnuREPCTACD", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(REPORCTA::Abra(true)); }));
  AbridoresMenu::Registre("mnuCIMAACCI", AbridoresMenu::VentanaNueva<CIMAACCI>());
  AbridoresMenu::Registre("mnuCIMADESF", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CIMADESF>));
  AbridoresMenu::Registre("mnuCIMODCTA", AbridoresMenu::VentanaUnica<CIMODCTA>());
  AbridoresMenu::Registre("mnuCECONTAS", AbridoresMenu::VentanaUnica<CECONTAS>());
  // The ISIN queries, one screen in two variants.
  AbridoresMenu::Registre("mnuCRCONOPE", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(new CRCONOPE); }));
  AbridoresMenu::Registre("mnuCRISIREC", AbridoresMenu::VentanaUnica([] {
                            return static_cast<QWidget*>(new CRCONOPE(CRCONOPE::Variante::Recompra));
                          }));
  AbridoresMenu::Registre("mnuCESTCADE", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CESTCADE>));
  AbridoresMenu::Registre("MNUCERTIMAC", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CERTIMAC>));
  AbridoresMenu::Registre("mnuCEESTMES", AbridoresMenu::VentanaUnica(&AbridoresMenu::Cargada<CEESTMES>));
}

}  // namespace PantallasVorta
