#include <gtest/gtest.h>

#include "foundation/ModUtil_Sesion.h"
#include "testing/ConexionGuionada.h"

TEST(EjecuteSql, TextoVacioSinBufferNoEnvia) {
  auto conexion = std::make_unique<pruebas::ConexionGuionada>();
  auto* c = conexion.get();
  ModUtil::FijeConexionCompartida(std::move(conexion));
  c->Conecte();
  ModUtil::EjecuteSql(QString());
  EXPECT_TRUE(c->Lotes().empty());
}
