#include "platform/os/ConfiguracionRegional.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace configuracion_regional_test_cpp {

class Regional : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("VORTA_CONFIG_DIR", carpeta_.path().toUtf8()); }
  void TearDown() override { qunsetenv("VORTA_CONFIG_DIR"); }
  void EscribaWinIni(const QByteArray& contenido) {
    QFile f(carpeta_.path() + "/win.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  QTemporaryDir carpeta_;
};

TEST_F(Regional, SinWinIniRigenLosValoresDeUnaEstacionBienConfigurada) {
  const std::pair<const char*, const char*> casos[] = {
      {"iCurrDigits", "2"}, {"iDigits", "2"},         {"sDecimal", "."},
      {"sMonDecimalSep", "."}, {"sThousand", ","},    {"sMonThousandSep", ","},
      {"sShortDate", "dd/MM/yyyy"}, {"sTimeFormat", "hh:mm:ss tt"}, {"iMeasure", "0"},
  };
  for (const auto& [clave, valor] : casos)
    EXPECT_EQ(plataforma::LeaConfiguracionRegional(clave), valor) << clave;
}

TEST_F(Regional, ElAdministradorManda) {
  EscribaWinIni("[INTL]\r\nsdecimal=,\r\nsShortDate=MM/dd/yy\r\n");
  EXPECT_EQ(plataforma::LeaConfiguracionRegional("sDecimal"), ",");
  EXPECT_EQ(plataforma::LeaConfiguracionRegional("sShortDate"), "MM/dd/yy");
  EXPECT_EQ(plataforma::LeaConfiguracionRegional("iDigits"), "2");  // key absent
}

TEST_F(Regional, ClaveDesconocidaVacia) {
  EXPECT_EQ(plataforma::LeaConfiguracionRegional("sCountry"), "");
}

}  // namespace configuracion_regional_test_cpp
