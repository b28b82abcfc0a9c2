// The fixture of SELKA's tests on the demo data: the demo fixture with SELKA's program constants,
// logging in through SELKA's own login form into its main window.
#pragma once

#include "shell/tests/EntornoDemo.h"
#include "trust/MNUREPOR.h"

namespace pruebas {

class EntornoSelka : public EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
  }
  void TearDown() override {
    selka_.reset();
    EntornoDemo::TearDown();
  }

  // The user logged in through login32 (password "clave1") and SELKA's main window loaded.
  MNUREPOR& IngreseASelka(const QString& usuario) {
    if (selka_) {
      selka_.reset();
      if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    }
    GuioneIngreso(QStringLiteral("login32"), usuario);
    selka_ = std::make_unique<MNUREPOR>();
    selka_->Cargue();
    return *selka_;
  }

  std::unique_ptr<MNUREPOR> selka_;
};

}  // namespace pruebas
