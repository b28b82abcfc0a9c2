// The fixture of the tests on the demo data of the embedded server: one data folder built for
// the whole suite, the settings file naming the local server, and the shared connection and the
// menu openers forgotten after each test.
#pragma once

#include <QTemporaryDir>

#include "EntornoConsola.h"
#include "server/Servidor.h"
#include "shell/AbridoresMenu.h"
#include "shell/ServidorDemo.h"

namespace pruebas {

class EntornoDemo : public EntornoConsola {
 protected:
  static void SetUpTestSuite() {
    datos_ = new QTemporaryDir;
    servidor::Servidor::Abra(datos_->path().toStdString())->FijeCostoClaves(true);
    ASSERT_EQ(ServidorDemo::Instale(datos_->path()), QString());
  }
  static void TearDownTestSuite() {
    delete datos_;
    datos_ = nullptr;
  }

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

  static inline QTemporaryDir* datos_ = nullptr;
};

}  // namespace pruebas
