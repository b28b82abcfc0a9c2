// A fixture that installs a scripted connection as the shared one and scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "foundation/ModUtil_Sesion.h"
#include "testing/ConexionGuionada.h"
#include "testing/ServiciosGuionados.h"

class ConexionDePrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    auto c = std::make_unique<pruebas::ConexionGuionada>();
    con = c.get();
    ModUtil::FijeConexionCompartida(std::move(c));
    con->Conecte();
  }
  // One row of one column for the next batch.
  void Responda(const std::string& valor) { con->EncoleFilas({"c1"}, {{valor}}); }
  void RespondaNada() { con->EncoleFilas({"c1"}, {}); }
  std::vector<std::string> Lotes() const { return con->Lotes(); }

  pruebas::ConexionGuionada* con = nullptr;
  pruebas::MensajesGuionados cajas;
};
