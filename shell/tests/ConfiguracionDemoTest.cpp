#include "shell/ConfiguracionDemo.h"

#include "EntornoConsola.h"
#include "foundation/ModUtil_Parametros.h"

namespace configuracion_demo_test_cpp {

class PrimeraVez : public pruebas::EntornoConsola {};

TEST_F(PrimeraVez, EscribeLosAjustesDelServidorDemoSoloSiFaltan) {
  ConfiguracionDemo::EscribaSiFalta();
  EXPECT_EQ(ModUtil::LeaSistemasIni("server"), "(local)");
  EXPECT_EQ(ModUtil::LeaSistemasIni("Compañía1"), "KTL Kastelia");
  EXPECT_EQ(ModUtil::LeaSistemasIni("Basedatos1"), "custodia");
  EXPECT_EQ(ModUtil::LeaSistemasIni("ServidorBolsa"), "BOLSA");

  EscribaSistemasIni("[sistemas]\nserver=PROPIO\n");
  ConfiguracionDemo::EscribaSiFalta();
  EXPECT_EQ(ModUtil::LeaSistemasIni("server"), "PROPIO");
  EXPECT_EQ(ModUtil::LeaSistemasIni("Basedatos1"), "");
}

}  // namespace configuracion_demo_test_cpp
