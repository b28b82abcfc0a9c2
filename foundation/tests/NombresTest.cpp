#include <gtest/gtest.h>

#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Globales.h"
#include "foundation/tests/ConexionDePrueba.h"
#include "platform/os/LineaComandos.h"

namespace FV = Funciones_Varias;

using Nombres = ConexionDePrueba;

TEST_F(Nombres, BuscasDeUnaColumnaEnvianLaConsultaExacta) {
  struct Caso {
    std::function<QString(bool&)> busque;
    const char* sql;
  } casos[] = {
      {[](bool& e) { e = true; return FV::DevuelvaNombreBanco("BN"); },
       "select des_ban from marbo..CEBANCAN where nem_ban='BN'"},
      {[](bool& e) { e = true; return FV::DevuelvaNombrePais("CR"); },
       "select nom_pai from marbo..CEPAISES where cod_pai='CR'"},
      {[](bool& e) { return FV::DevuelvaNombreMoneda("01", e); },
       "select des_mon from marbo..CEMONEDA where cod_mon='01'"},
      {[](bool& e) { return FV::DevuelvaNombreEmisor("O'B", e); },
       "select nom_emi from marbo..CEMISORE where nem_emi='O''B'"},
      {[](bool& e) { return FV::DevuelvaNombreInstrumento("bem", e); },
       "select nom_ins from marbo..CEINSTRU where nem_ins='bem'"},
      {[](bool& e) { return FV::DevuelvaNombreCuenta("DEP", "SUC", "000045", e); },
       "select des_cta+des_suc from marbo..CECUENTA where nem_dep='DEP' and nem_suc='SUC' and "
       "cod_cta+cod_sub='000045' and estado in('A','S')"},
  };
  for (const Caso& k : casos) {
    Responda("Nombre");
    bool encontrado = false;
    EXPECT_EQ(k.busque(encontrado), "Nombre");
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(con->UltimoLote(), k.sql);
    RespondaNada();
    encontrado = true;
    EXPECT_EQ(k.busque(encontrado), "") << k.sql;
    if (std::string(k.sql).find("des_ban") == std::string::npos &&
        std::string(k.sql).find("nom_pai") == std::string::npos) {
      EXPECT_FALSE(encontrado) << k.sql;
    }
  }
  EXPECT_TRUE(cajas.Cajas().empty());
}

TEST_F(Nombres, CodigoVacioViajaComoNull) {
  bool e = true;
  FV::DevuelvaNombreMoneda("", e);
  EXPECT_EQ(con->UltimoLote(), "select des_mon from marbo..CEMONEDA where cod_mon=null");
  EXPECT_FALSE(e);
}

TEST_F(Nombres, EmisorEInstrumentoSeCortanA40YCuentaA60) {
  bool e = false;
  Responda(std::string(55, 'E'));
  EXPECT_EQ(FV::DevuelvaNombreEmisor("X", e), QString(40, 'E'));
  Responda(std::string(55, 'I'));
  EXPECT_EQ(FV::DevuelvaNombreInstrumento("X", e), QString(40, 'I'));
  Responda(std::string(70, 'C'));
  EXPECT_EQ(FV::DevuelvaNombreCuenta("D", "S", "1", e), QString(60, 'C'));
}

TEST_F(Nombres, CuentaConUnValorVacioNoPregunta) {
  for (auto [d, s, c] : {std::tuple{"", "S", "1"}, std::tuple{"D", "", "1"},
                         std::tuple{"D", "S", ""}}) {
    bool e = true;
    EXPECT_EQ(FV::DevuelvaNombreCuenta(d, s, c, e), "");
    EXPECT_FALSE(e);
  }
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(Nombres, DepositanteModoUno) {
  Responda("Banco Uno");
  QString dep = "x", suc = "y";
  bool e = false;
  EXPECT_EQ(FV::DevuelvaNombreDepositante("BU", "01", dep, suc, 1, e), "Banco Uno");
  EXPECT_EQ(con->UltimoLote(), "select distinct nom_dep from marbo..CEDEPOSI where nem_dep='BU'");
  EXPECT_EQ(dep, "Banco Uno");
  EXPECT_EQ(suc, "");
  EXPECT_TRUE(e);
}

TEST_F(Nombres, DepositanteYSucursal) {
  con->EncoleFilas({"nom_dep", "nom_suc"}, {{"Banco Uno  ", " Central "}});
  QString dep, suc;
  bool e = false;
  EXPECT_EQ(FV::DevuelvaNombreDepositante("BU", "01", dep, suc, 2, e), "Banco Uno / Central");
  EXPECT_EQ(con->UltimoLote(),
            "select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='BU' and nem_suc='01'");
  EXPECT_EQ(dep, "Banco Uno  ");
  EXPECT_EQ(suc, " Central ");
  EXPECT_TRUE(e);

  con->EncoleFilas({"nom_dep", "nom_suc"}, {{" ", ""}});
  EXPECT_EQ(FV::DevuelvaNombreDepositante("BU", "01", dep, suc, 0, e), "");
  EXPECT_TRUE(e);

  con->EncoleFilas({"nom_dep", "nom_suc"}, {{"Banco Uno", "Norte"}});
  EXPECT_EQ(FV::DevuelvaNombreDepositante("BU", "02", 2, e), "Banco Uno / Norte");

  con->EncoleFilas({"nom_dep", "nom_suc"}, {});
  dep = "viejo";
  EXPECT_EQ(FV::DevuelvaNombreDepositante("BU", "01", dep, suc, 0, e), "");
  EXPECT_EQ(dep, "");
  EXPECT_FALSE(e);
}

TEST_F(Nombres, FechaDePago) {
  Responda("15/03/2024");
  EXPECT_EQ(FV::CalculeFechaPago("", 3, "1/2/2025", "A"), "15/03/2024");
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_UTIL_FechaPago\r\n @llamada='e'\r\n,@hoy=null\r\n,@periodicidad=3"
            "\r\n,@cod_cal='A'\r\n,@fecha_vencim='20250201'");
  FV::CalculeFechaPago("31/02/2024", 1, "", "B");
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_UTIL_FechaPago\r\n @llamada='e'\r\n,@hoy=null\r\n,@periodicidad=1"
            "\r\n,@cod_cal='B'\r\n,@fecha_vencim=null");
  FV::CalculeFechaPago("29022024", 1, "", "B");
  EXPECT_NE(con->UltimoLote().find("@hoy='20240229'"), std::string::npos);
}

TEST_F(Nombres, ProximaFecha) {
  Responda("01/06/2024");
  EXPECT_EQ(FV::CalculeProximaFecha("01/03/2024", 90, 4, "", "X"), "01/06/2024");
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_UTIL_ProximaFecha @llamada='e'\r\n,@fecha_inicio='20240301'"
            "\r\n,@fecha_vencim=null\r\n,@plazo=90\r\n,@periodicidad=4\r\n,@cod_cal='X'"
            "\r\n,@proxima_fecha=null");
  const auto antes = Lotes().size();
  EXPECT_EQ(FV::CalculeProximaFecha("29/02/2023", 90, 4, "", "X"), "");
  EXPECT_EQ(Lotes().size(), antes);  // an invalid start date asks nothing
  RespondaNada();
  EXPECT_EQ(FV::CalculeProximaFecha("01/03/2024", 90, 4, "", "X"), "");
}

TEST_F(Nombres, NumeroDePagos) {
  con->EncoleFilas({"n", "t"}, {{"12", "3"}});
  std::int32_t tipo = -5;
  EXPECT_EQ(FV::CalculeNumeroPagos("01/01/2024", "", "01/01/2027", 4, tipo, "ACT"), 12);
  EXPECT_EQ(tipo, 3);
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_UTIL_NumeroDePagos @llamada='e'\r\n,@fecha_pago='20240101'"
            "\r\n,@proximo_pago=null\r\n,@fecha_vencim='20270101'\r\n,@periodicidad=4"
            "\r\n,@calculo='ACT'");
  const auto antes = Lotes().size();
  tipo = 9;
  EXPECT_EQ(FV::CalculeNumeroPagos("01/01/2024", "", "31/02/2027", 4, tipo, "ACT"), -1);
  EXPECT_EQ(tipo, 0);
  EXPECT_EQ(FV::CalculeNumeroPagos("", "", "01/01/2027", 4, tipo, "ACT"), -1);
  EXPECT_EQ(Lotes().size(), antes);
  con->EncoleFilas({"n", "t"}, {});
  EXPECT_EQ(FV::CalculeNumeroPagos("01/01/2024", "01/04/2024", "01/01/2027", 4, tipo, "A"), -1);
  EXPECT_NE(con->UltimoLote().find("@proximo_pago='20240401'"), std::string::npos);
}

TEST_F(Nombres, ConsultePerfilEnMayusculasConTipoDeEmpresa) {
  plataforma::FijeLineaComandosReal("-uana -tBN -eSUC -gAGENCIA -iBOLSA -v -sSERVIDOR");
  Responda("COSUG");
  EXPECT_EQ(FV::ConsultePerfil("ana", "vorta"), "COSUG");
  EXPECT_EQ(con->UltimoLote(),
            "execute custodia..sp_UTIL_Perfil @usuario='ANA'\r\n,@sistema='VORTA'"
            "\r\n,@perfil=null\r\n,@llamada='e'\r\n,@tipo_empresa='BOLSA'");
  RespondaNada();
  EXPECT_EQ(FV::ConsultePerfil("ana", "vorta"), "");
  plataforma::FijeLineaComandosReal("");
}

TEST_F(Nombres, EstadoDeLiquidacion) {
  Responda("0");
  EXPECT_FALSE(FV::ConsulteEstadoLiquidacion());
  EXPECT_EQ(con->UltimoLote(), "execute custodia..sp_obtiene_estado_liquidacion");
  Responda("1");
  EXPECT_TRUE(FV::ConsulteEstadoLiquidacion());
  EXPECT_TRUE(cajas.Cajas().empty());
}

TEST_F(Nombres, SinRespuestaDeLiquidacionSeAvisaYSeSigue) {
  RespondaNada();
  EXPECT_FALSE(FV::ConsulteEstadoLiquidacion());
  ASSERT_EQ(cajas.Cajas().size(), 1u);
  EXPECT_EQ(cajas.Cajas()[0].texto, "No hay comunicación con el servidor");
}

TEST_F(Nombres, AvisoDeLiquidacion) {
  FV::AviseLiquidacionEnCurso();
  ASSERT_EQ(cajas.Cajas().size(), 1u);
  EXPECT_EQ(cajas.Cajas()[0].texto,
            "Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere.");
  EXPECT_EQ(cajas.Cajas()[0].estilo, plataforma::vbExclamation);
  EXPECT_EQ(cajas.Cajas()[0].titulo, "CLEARING");
}

TEST(DescribaErrorAsignacion, TablaDeCodigos) {
  EXPECT_EQ(FV::DescribaErrorAsignacion(501), "La operación no se encuentra registrada");
  EXPECT_EQ(FV::DescribaErrorAsignacion(504),
            "Una oferta de venta no coincide en valor facial con ninguna denominación");
  EXPECT_EQ(FV::DescribaErrorAsignacion(508),
            "La operación tiene destino Puesto comprador/vendedor.  No ingresará a la custodia, "
            "por lo tanto, No puede ser asignada.");
  EXPECT_EQ(FV::DescribaErrorAsignacion(509), "Número de error desconocido, error: 509");
  EXPECT_EQ(FV::DescribaErrorAsignacion(0), "Número de error desconocido, error: 0");
}
