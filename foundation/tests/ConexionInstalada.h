// A scripted connection installed as the shared connection for the life of a test.
#pragma once

#include <memory>

#include "foundation/ModUtil_Sesion.h"
#include "testing/ConexionGuionada.h"

struct ConexionInstalada {
  ConexionInstalada() {
    auto c = std::make_unique<pruebas::ConexionGuionada>();
    conexion = c.get();
    ModUtil::FijeConexionCompartida(std::move(c));
    conexion->Conecte();
  }
  pruebas::ConexionGuionada* operator->() const { return conexion; }
  pruebas::ConexionGuionada* conexion = nullptr;
};
