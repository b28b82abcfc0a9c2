// The demo fixture of the walks over both programs: besides VORTA's main window, SELKA's as the
// trust's approver opens it.
#pragma once

#include <QApplication>
#include <memory>

#include "apps/selka/PantallasSelka.h"
#include "shell/AbridoresMenu.h"
#include "shell/Programa.h"
#include "shell/tests/EntornoDemo.h"
#include "trust/MNUREPOR.h"

namespace pruebas {

class EntornoSelka : public EntornoDemo {
 protected:
  // SELKA's screens in place of VORTA's, its name and version, and APROBADO logged in through
  // SELKA's login form; the main window shown.
  std::unique_ptr<MNUREPOR> IngreseASelka() {
    AbridoresMenu::OlvideTodos();
    PantallasSelka::Registre();
    Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
    GuioneIngreso(QStringLiteral("login32"), QStringLiteral("aprobado"));
    auto selka = std::make_unique<MNUREPOR>();
    selka->Cargue();
    selka->show();
    QApplication::processEvents();
    return selka;
  }
};

}  // namespace pruebas
