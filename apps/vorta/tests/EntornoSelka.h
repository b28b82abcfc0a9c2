// The demo fixture of the walks over both programs: besides VORTA's main window, SELKA's as the
// trust's approver opens it; EntornoVorta starts as VORTA starts.
#pragma once

#include <QApplication>
#include <memory>

#include "apps/selka/PantallasSelka.h"
#include "apps/vorta/PantallasVorta.h"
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

class EntornoVorta : public EntornoSelka {
 protected:
  void SetUp() override {
    EntornoSelka::SetUp();
    PantallasVorta::Registre();
    Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));  // as main() does
  }

  // The main window of `usuario` on the office screen, at the size it opens with; a new login
  // only for another user.
  void Ingrese(const QString& usuario) {
    if (principal_ && usuario_ == usuario) return;
    usuario_ = usuario;
    IngreseAlMenu(usuario);
    principal_->show();
    QApplication::processEvents();
  }

  QString usuario_;
};

}  // namespace pruebas
