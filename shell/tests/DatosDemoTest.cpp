// The demo folder the demo tests copy: a demo test logs in again and again, so the logins of the
// copy, and those a test makes, carry the cheapest hash; the programs' folders keep the full cost.
#include <gtest/gtest.h>

#include <string>

#include "DatosDemo.h"
#include "server/Servidor.h"

namespace datos_demo_test_cpp {

constexpr const char* kHashBarato = "$argon2id$v=19$m=8,t=1,p=1$";

class DatosDemo : public pruebas::ConDatosDemo<::testing::Test> {};

TEST_F(DatosDemo, LosIngresosDeLaCopiaYLosNuevosLlevanElHashMasBarato) {
  auto srv = servidor::Servidor::Abra(datos_->path().toStdString());
  const auto salida = srv->SesionAdministrador("master")->EjecuteLote("select name, password from syslogins");
  const servidor::ResultadoSql* logins = salida.Resultado();
  ASSERT_NE(logins, nullptr);
  ASSERT_GT(logins->Filas(), 0u);
  for (std::size_t i = 0; i < logins->Filas(); ++i)
    EXPECT_EQ(std::string(logins->Valor(i, 1)).rfind(kHashBarato, 0), 0u) << logins->Valor(i, 0);
  EXPECT_EQ(srv->HashClave("otra").rfind(kHashBarato, 0), 0u);
}

}  // namespace datos_demo_test_cpp
