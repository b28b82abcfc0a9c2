#include "platform/os/LineaComandos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace linea_comandos_test_cpp {

TEST(LineaComandos, SeUneYSeBorraLaClaveDelProceso) {
  std::vector<std::string> args = {"/opt/x/vorta", "-autologin", "-s", "SRV", "-pSEC RETO",
                                   "-u", "ANA", "-P", "OTRA"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  plataforma::CaptureLineaComandos(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(plataforma::LineaComandosReal(),
            "-autologin -s SRV -pSEC RETO -u ANA -P OTRA");
  EXPECT_EQ(plataforma::NombreArchivoPrograma(), "vorta");
  EXPECT_STREQ(argv[4], "-p        ");
  EXPECT_STREQ(argv[5], "-u");
  EXPECT_STREQ(argv[7], "-P");
  EXPECT_STREQ(argv[8], "    ");
  EXPECT_STREQ(argv[3], "SRV");
}

}  // namespace linea_comandos_test_cpp
