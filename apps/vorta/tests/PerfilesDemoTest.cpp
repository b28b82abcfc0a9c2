// Every demo user of the README's table logs in on the demo data and opens, from the menu, each
// screen its profile's rights enable: each opens without a box, so every profile can start the
// jobs its rights grant.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "apps/vorta/PantallasVorta.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace perfiles_demo_test_cpp {

// One row a demo user: the screens its rights must enable at least.
struct Perfil {
  const char* usuario;
  std::vector<const char*> pantallas;
};

const Perfil kPerfiles[] = {
    {"OPERADOR", {"mnuCEMODPEN", "mnuCETITULO", "mnuCETRASPA", "mnuCESALIDA", "mnuCIPRASVE", "mnuCIMAACCI", "mnuCIMADESF"}},
    {"DIRECTOR", {"mnuCIMAINST", "mnuCEMODPEN", "mnuCIMAREVE", "mnuCEFRAMAC", "mnuCIMAACCI", "mnuCIMADESF",
                  "mnuCECONTAS"}},
    {"INTERNAC", {"mnuCIMAINST", "mnuCIMAREVE", "mnuCIPRASVE"}},
    {"FIRMANTE", {}},
    {"CONSULTA", {"mnuCIMAINST", "mnuCIPRASVE", "mnuMEPREINF"}},
    {"SUPERVIS", {"mnuCIMAINST", "mnuCIPRASVE", "mnuCIMAACCI"}},
    {"CORREDOR", {"mnuCEMODPEN", "mnuCETITULO", "mnuCIMAANOT", "mnuCETRADEP", "mnuCETRAISI", "mnuCEAPRENT", "mnuMEPREINF", "mnuTBNOTAS", "mnuCIMAACCI", "mnuCRCONOPE", "mnuCRISIREC", "MNUCERTIMAC"}},
    {"GERENTEP", {}},
    {"CORRNORT", {"mnuCEMODPEN", "mnuCETITULO"}},
    {"CORRBORE", {"mnuCEMODPEN", "mnuCETITULO", "mnuCEAPRENT"}},
    {"DEPOSITA", {"mnuCIMAANOT", "mnuCIMAMOAN", "mnuCEAPRENT", "mnuCIMAACCI", "mnuCRCONOPE", "mnuCRISIREC"}},
    {"GERENBOR", {}},
    {"GERENDEP", {}},
    {"EMISOR", {"mnuCEMODPEN", "mnuCETITULO"}},
    {"EMIALIM", {"mnuCIINLIAR", "mnuCIINMOAC", "mnuCIINMOEM", "mnuCIMAACCI", "mnuCIINASAC", "mnuCIINPADE", "mnuCIINPADA",
                 "mnuCIINSPLI", "mnuCIMADESF"}},
    {"SAFIHOR", {"mnuCIINLIIN", "mnuCIINLIIR", "mnuCIINMOIN", "mnuCIINMOSA", "mnuCIMAACCI", "mnuCIINPAPE", "mnuCIINPADP",
                 "mnuCIMADESF"}},
    {"APROBADO", {}},
    {"FIDUCIA", {}},
};

// Items that run a job at once rather than open a screen: they ask before they start.
bool EsAccion(const QString& item) { return item.compare(QLatin1String("mnuClear"), Qt::CaseInsensitive) == 0; }

class PerfilesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  // Opens every screen item the user's rights enable; answers the items opened.
  std::vector<QString> AbraLasHabilitadas() {
    std::vector<QString> abiertas;
    for (QAction* accion : principal_->findChildren<QAction*>()) {
      const QString item = accion->objectName();
      if (!accion->isEnabled() || !AbridoresMenu::Busque(item) || EsAccion(item)) continue;
      const std::size_t cajas = mensajes_.Cajas().size();
      accion->trigger();
      QApplication::processEvents();
      for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i)
        ADD_FAILURE() << item.toStdString() << ": " << mensajes_.Cajas()[i].texto.toStdString();
      EXPECT_FALSE(principal_->Escritorio->subWindowList().isEmpty()) << item.toStdString() << " opened no window";
      principal_->Escritorio->closeAllSubWindows();
      QApplication::processEvents();
      abiertas.push_back(item);
    }
    return abiertas;
  }
};

TEST_F(PerfilesDemo, CadaUsuarioAbreSinAvisosLasPantallasDeSusDerechos) {
  for (const Perfil& perfil : kPerfiles) {
    SCOPED_TRACE(perfil.usuario);
    IngreseAlMenu(QString::fromLatin1(perfil.usuario).toLower());
    const std::vector<QString> abiertas = AbraLasHabilitadas();
    for (const char* pantalla : perfil.pantallas)
      EXPECT_NE(std::find(abiertas.begin(), abiertas.end(), QString::fromLatin1(pantalla)), abiertas.end())
          << pantalla << " not enabled";
  }
}

}  // namespace perfiles_demo_test_cpp
