// The fixture of the tests on the demo data of the embedded server: one data folder built for
// the whole suite, the settings file naming the local server, and the shared connection and the
// menu openers forgotten after each test.
#pragma once

#include "EntornoConsola.h"
#include "shell/tests/DatosDemo.h"
#include "shell/AbridoresMenu.h"
#include "shell/ServidorDemo.h"

namespace pruebas {

class EntornoDemo : public ConDatosDemo<EntornoConsola> {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    EscribaSistemasIni("[sistemas]\nserver=(local)\nServidorBolsa=BOLSA\nServidorDeposito=DEPOSITO\n"
                       "Compañía1=KTL Kastelia\nBasedatos1=custodia\n");
    ModUtil::FijeConexionCompartida(nullptr);
  }
  void TearDown() override {
    AbridoresMenu::OlvideTodos();
    if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    ModUtil::FijeConexionCompartida(nullptr);
    EntornoConsola::TearDown();
  }
};

}  // namespace pruebas
