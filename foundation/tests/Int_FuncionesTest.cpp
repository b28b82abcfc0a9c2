#include <gtest/gtest.h>

#include "foundation/Int_Funciones.h"
#include "foundation/tests/ConexionDePrueba.h"

namespace IF = Int_Funciones;

using InternacionalTest = ConexionDePrueba;

TEST_F(InternacionalTest, BuscasEnvianLaConsultaExacta) {
  struct Caso {
    std::function<QString(bool&)> busque;
    const char* sql;
  } casos[] = {
      {[](bool& e) { return IF::DevuelvaNombreCustodio(7, e); },
       "select nom_custodio from custodia..INT_CUSTODIO where cod_custodio=7"},
      {[](bool& e) { return IF::DevuelvaNombreCuentaCustodio(7, "  12-34 ", e); },
       "select nom_cuenta from custodia..INT_CUENTA_CUSTODIO where cod_custodio=7 and "
       "num_cuenta='12-34'"},
      {[](bool& e) { e = true; return IF::DevuelvaNombreContraparte("CP1"); },
       "select nombre from custodia..INT_CONTRAPARTE where contraparte='CP1'"},
      {[](bool& e) { e = true; return IF::DevuelvaNombreBancoInternacional("US", "B", "NY", "01"); },
       "select nom_banco from custodia..INT_BANCO_INTERNACIONAL where cod_pai='US' and "
       "cod_banco='B' and localizacion='NY' and branch_code='01'"},
      {[](bool& e) { e = true; return IF::DevuelvaTitularCuenta("US", "B", "NY", "01", "99"); },
       "select titular from custodia..INT_CUENTA_CORR_INT where cod_pai='US' and cod_banco='B' "
       "and localizacion='NY' and branch_code='01' and num_cuenta='99'"},
      {[](bool& e) { return IF::DevuelvaNombreBeneficiario("US", "B", "NY", "", "99", 3, e); },
       "select nombre from custodia..INT_BENEFICIARIO where cod_pai='US' and cod_banco='B' and "
       "localizacion='NY' and branch_code=null and num_cuenta='99' and cod_beneficiario=3"},
      {[](bool& e) { e = true; return IF::DevuelvaIsin("001", "EMI", "INS"); },
       "select num_isi from marbo..CEMISION where cod_emi='001' and nem_emi='EMI' and "
       "nem_ins='INS'"},
      {[](bool& e) { e = true; return IF::DevuelvaFechaTrabajo(); },
       "execute custodia..sp_UTIL_FechaTrabajo"},
  };
  for (const Caso& k : casos) {
    Responda("Valor");
    bool e = false;
    EXPECT_EQ(k.busque(e), "Valor");
    EXPECT_TRUE(e);
    EXPECT_EQ(con->UltimoLote(), k.sql);
    RespondaNada();
    EXPECT_EQ(k.busque(e), "") << k.sql;
  }
}

TEST_F(InternacionalTest, NoEncontradoBajaLaBandera) {
  RespondaNada();
  bool e = true;
  IF::DevuelvaNombreCustodio(1, e);
  EXPECT_FALSE(e);
  RespondaNada();
  e = true;
  IF::DevuelvaNombreBeneficiario("", "", "", "", "", 0, e);
  EXPECT_FALSE(e);
}

TEST_F(InternacionalTest, IsinSeCortaA40) {
  Responda(std::string(50, 'X'));
  EXPECT_EQ(IF::DevuelvaIsin("1", "E", "I"), QString(40, 'X'));
}

TEST_F(InternacionalTest, TipoDeInstruccion) {
  con->EncoleFilas({"descripcion", "tipo"}, {{"Compra", "41"}});
  QString tipo = "viejo";
  EXPECT_EQ(IF::DevuelvaTipoInstruccion(5, "C1", tipo), "Compra");
  EXPECT_EQ(tipo, "41");
  EXPECT_EQ(con->UltimoLote(),
            "select descripcion,tipo from custodia..INT_TIPO_INSTRUCCION where cod_custodio=5 "
            "and cod_instruccion='C1'");
  con->EncoleFilas({"descripcion", "tipo"}, {});
  EXPECT_EQ(IF::DevuelvaTipoInstruccion(5, "C1", tipo), "");
  EXPECT_EQ(tipo, "");
}

TEST_F(InternacionalTest, CalculosDeLote) {
  Responda("4");
  EXPECT_EQ(IF::CuenteAmortizaciones(12, 3), 4);
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_INT_CantAmortizaciones @lote=12\r\n,@consecutivo=3\r\n"
            ",@llamada ='e'");
  Responda("2");
  EXPECT_EQ(IF::CuenteCantidadDiferente(12, 3), 2);
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_INT_CantidadDiferente @lote=12,@consecutivo=3,@llamada ='e'");
  RespondaNada();
  EXPECT_EQ(IF::CuenteAmortizaciones(1, 1), 0);
  RespondaNada();
  EXPECT_EQ(IF::CuenteCantidadDiferente(1, 1), 0);
}

TEST_F(InternacionalTest, MontoDeCuponRedondeadoAlPar) {
  struct {
    const char* servidor;
    const char* esperado;
  } casos[] = {{"10.125", "10.12"}, {"10.135", "10.14"}, {"10.1251", "10.13"}, {"7", "7"},
               {"-2.345", "-2.34"}, {"0.005", "0"},      {"0.015", "0.02"},
               {"123456789012.125", "123456789012.12"}, {"9.995", "10"},
               {"123456789012345678.125", "123456789012345678.12"}};
  for (const auto& k : casos) {
    Responda(k.servidor);
    EXPECT_EQ(IF::CalculeMontoCupon(9, 2, 1, "1000000.50").Texto(), k.esperado) << k.servidor;
  }
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_INT_MontoCupon @lote=9,@consecutivo=2,@cual=1,"
            "@principal=1000000.50,@llamada ='e'");
  RespondaNada();
  EXPECT_TRUE(IF::CalculeMontoCupon(9, 2, 3, "abc").EsCero());
  EXPECT_NE(con->UltimoLote().find("@principal=null"), std::string::npos);
}

TEST_F(InternacionalTest, ProximoBeneficiarioEnLaBaseActual) {
  Responda("8");
  EXPECT_EQ(IF::CalculeProximoBeneficiario("US", "B", "NY", "01", "9'9"), 8);
  EXPECT_EQ(con->UltimoLote(),
            "execute sp_INT_ProximoBeneficiario 'US','B','NY','01','9''9'");
  RespondaNada();
  EXPECT_EQ(IF::CalculeProximoBeneficiario("US", "B", "NY", "01", "1"), -1);
}
