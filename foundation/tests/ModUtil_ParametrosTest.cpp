#include "foundation/ModUtil_Parametros.h"

#include <QComboBox>

#include "platform/os/LineaComandos.h"
#include "testing/EntornoFundacion.h"

namespace mod_util_parametros_test_cpp {

class Parametros : public pruebas::EntornoFundacion {};

const QString kLineaLarga = "-autologin -sSRV01 -u ANA LUZ -p A-B -t KTL -e 001 -i BOLSA";

TEST_F(Parametros, LineaRealLargaSeLeeHastaElSiguienteGuion) {
  plataforma::FijeLineaComandosReal(kLineaLarga);
  gLineaComandos = "-uOTRO";
  struct Caso {
    const char* letra;
    QString valor;
  } casos[] = {{"a", "utologin"}, {"s", "SRV01"}, {"u", "ANA LUZ"}, {"p", "A-B"},
               {"T", "KTL"},     {"e", "001"},   {"i", "BOLSA"},   {"g", ""}};
  for (const auto& c : casos) EXPECT_EQ(ModUtil::DevuelvaParametro(c.letra), c.valor) << c.letra;
}

TEST_F(Parametros, SoloCuentaLaUltimaLetra) {
  plataforma::FijeLineaComandosReal(kLineaLarga);
  QString letra = "xu";
  EXPECT_EQ(ModUtil::DevuelvaParametro(letra), "ANA LUZ");
  EXPECT_EQ(letra, "U");
  QString vacia;
  EXPECT_EQ(ModUtil::DevuelvaParametro(vacia), "");
}

TEST_F(Parametros, LineaRealCortaCuentaComoAusente) {
  plataforma::FijeLineaComandosReal("  -autologin -sS -uU -pP          ");  // 24 after trimming
  EXPECT_EQ(ModUtil::DevuelvaParametro("a"), "");
  gLineaComandos = "-uANA -tKTL -eSUC -gAGE -pXYZ -iBOLSA";
  EXPECT_EQ(ModUtil::DevuelvaParametro("u"), "ANA");
  EXPECT_EQ(ModUtil::DevuelvaParametro("i"), "BOLSA");
}

TEST_F(Parametros, LeaIniSeccionVaciaEsLaDelPrograma) {
  plataforma::FijeNombreArchivoPrograma("vorta");
  EscribaSistemasIni("[VORTA.defaults]\r\nLastLogin=SRV.marbo\r\n[sistemas]\r\nServer = otro \r\n");
  EXPECT_EQ(ModUtil::LeaIni("", "", "lastlogin", ""), "SRV.marbo");
  EXPECT_EQ(ModUtil::LeaSistemasIni("SERVER"), "otro");
  EXPECT_EQ(ModUtil::LeaIni("", "sistemas", "falta", "   "), "");
  EXPECT_EQ(ModUtil::LeaIni("", "sistemas", "falta", " def  "), " def");
}

TEST_F(Parametros, NumericosConSusDefectos) {
  EscribaSistemasIni("[sistemas]\r\nTIMEOUT=45x\r\nLoginTime=abc\r\nROWCOUNT=12.6\r\n");
  EXPECT_EQ(ModUtil::LeaParametroNumerico("timeout"), 45);
  EXPECT_EQ(ModUtil::LeaParametroNumerico("LoginTime"), 0);
  EXPECT_EQ(ModUtil::LeaParametroNumerico("rowcount"), 13);
  EXPECT_EQ(ModUtil::LeaParametroNumerico("NUMREGGRID"), 20);
  EXPECT_EQ(ModUtil::LeaParametroNumerico("otra"), 0);
  EscribaSistemasIni("");
  EXPECT_EQ(ModUtil::LeaParametroNumerico("timeout"), 20);
  EXPECT_EQ(ModUtil::LeaParametroNumerico("logintime"), 5);
  EXPECT_EQ(ModUtil::LeaParametroNumerico("ROWCOUNT"), 500);
  gVerSql = true;
  EXPECT_EQ(ModUtil::LeaParametroNumerico("ver_sql"), -1);
}

TEST_F(Parametros, EscribirYListarClaves) {
  EscribaSistemasIni("[sistemas]\r\nserver=A\r\n");
  ModUtil::EscribaSistemasIni("Compañía1", "Depósito");
  EXPECT_EQ(gResultado, 1);
  ModUtil::EscribaSistemasIni("SERVER", "B");
  EXPECT_EQ(ModUtil::LeaSistemasIni("server"), "B");
  EXPECT_EQ(ModUtil::LeaSistemasIni("compañía1"), "Depósito");
  QComboBox caja;
  ModUtil::LleneComboClaves(&caja, "", "sistemas");
  ASSERT_EQ(caja.count(), 2);
  EXPECT_EQ(caja.itemText(0), "SERVER");
  EXPECT_EQ(caja.itemText(1), "Compañía1");
}

}  // namespace mod_util_parametros_test_cpp
