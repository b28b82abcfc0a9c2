// The shared utility procedures answer what their callers read, sent as the callers send them.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_utilidades_cpp {

class Utilidades : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 9, 5, 7, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  servidor::SalidaLote Ejecute(const std::string& sql) { return PruebaConCarpeta::Ejecute("custodia", sql); }
  std::string Fila(const std::string& sql) { return PruebaConCarpeta::Fila("custodia", sql); }
};

TEST_F(Utilidades, AnswerWhatTheirCallersRead) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  struct {
    const char* sql;
    const char* fila;
  } casos[] = {
      {"execute custodia..sp_UTIL_FechaTrabajo", "14/12/2026"},
      {"exec marbo..sp_CUST_Time 'ANA'", "090507|0|0|0"},
      {"execute custodia..sp_UTIL_FechaPago\r\n @llamada='e'\r\n,@hoy=null\r\n,@periodicidad=2\r\n,@cod_cal='02'"
       "\r\n,@fecha_vencim='20280715'",
       "15/07/2026"},
      {"execute custodia..sp_UTIL_FechaPago @llamada='e',@hoy=null,@periodicidad=2,@cod_cal='02',@fecha_vencim=null",
       "-"},
      {"execute custodia..sp_UTIL_ProximaFecha\r\n @llamada='e'\r\n,@fecha_inicio='20260715'\r\n,@fecha_vencim="
       "'20280715'\r\n,@plazo=0\r\n,@periodicidad=2\r\n,@cod_cal='02'\r\n,@proxima_fecha=null",
       "15/01/2027"},
      {"execute custodia..sp_UTIL_NumeroDePagos\r\n @llamada='e'\r\n,@fecha_pago='20260715'\r\n,@proximo_pago="
       "'20270115'\r\n,@fecha_vencim='20280715'\r\n,@periodicidad=2\r\n,@calculo='02'",
       "4|0"},
      {"execute custodia..sp_INT_CantAmortizaciones @lote=1\r\n,@consecutivo=1\r\n,@llamada ='e'", "1"},
      {"execute custodia..sp_INT_CantidadDiferente @lote=1,@consecutivo=1,@llamada ='e'", "1"},
      {"execute custodia..sp_INT_MontoCupon @lote=1,@consecutivo=1,@cual=1,@principal=100000,@llamada ='e'",
       "2750.00"},
      {"execute custodia..sp_INT_MontoCupon @lote=999,@consecutivo=1,@cual=1,@principal=100000,@llamada ='e'", "-"},
      {"execute custodia..sp_obtiene_estado_liquidacion", "0"},
      {"execute sp_INT_ProximoBeneficiario 'US','ATLB','33','XXX','3600120045'", "2"},
      {"execute sp_INT_ProximoBeneficiario 'US','ATLB','33','XXX','NUEVA'", "1"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Fila(k.sql), k.fila);
  }
}

// The classic page heading reads hours, minutes and the mark from characters 1-4 and 7-8.
TEST_F(Utilidades, ServerTimeComesAsThePageHeadingCutsIt) {
  const struct {
    servidor::FechaHora ahora;
    const char* fila;
  } casos[] = {
      {{2026, 12, 14, 9, 5, 7, 0}, "20261214|090507AM"},
      {{2026, 12, 14, 19, 41, 35, 0}, "20261214|074135PM"},
      {{2026, 12, 14, 0, 0, 1, 0}, "20261214|120001AM"},
      {{2026, 12, 14, 12, 30, 0, 0}, "20261214|123000PM"},
  };
  for (const auto& k : casos) {
    servidor::FijeReloj([&k] { return k.ahora; });
    EXPECT_EQ(Fila("exec marbo..sp_CUST_fecha_hora 112"), k.fila);
  }
}

TEST_F(Utilidades, ProfileOfTheUserForTheSystem) {
  auto r = Ejecute("select cod_usu, nemo_sis, nemo_per from seguridad..SEUSSIPE");
  ASSERT_NE(r.Resultado(), nullptr);
  ASSERT_GT(r.Resultado()->Filas(), 0u);
  const std::string usuario(r.Resultado()->Valor(0, 0)), sistema(r.Resultado()->Valor(0, 1)),
      perfil(r.Resultado()->Valor(0, 2));
  auto minusculas = [](std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  EXPECT_EQ(Fila("execute custodia..sp_UTIL_Perfil\r\n @usuario='" + usuario + "'\r\n,@sistema='" + minusculas(sistema) +
                 "'\r\n,@perfil=null\r\n,@llamada='e'\r\n,@tipo_empresa='BOLSA'"),
            perfil);
  EXPECT_EQ(Fila("execute custodia..sp_UTIL_Perfil @usuario='NADIE',@sistema='VORTA',@perfil=null,@llamada='e'"), "-");
}

TEST_F(Utilidades, SettlementRunsWhileItsProcessRowCarriesToday) {
  ASSERT_TRUE(Ejecute("insert into marbo..CECONPRO (nem_pro, fec_par) values ('LIQUIDA', '20261214')").Mensajes().empty());
  EXPECT_NE(Fila("execute custodia..sp_obtiene_estado_liquidacion"), "0");
  Ejecute("update marbo..CECONPRO set fec_par='20261213' where nem_pro='LIQUIDA'");
  EXPECT_EQ(Fila("execute custodia..sp_obtiene_estado_liquidacion"), "0");
}

TEST_F(Utilidades, AuditTrailEntry) {
  Ejecute("exec marbo..sp_CUST_pista_bitacora 'VORTA','CEMACUEN','KTL','ANA','Consulta de la cuenta 001-002'");
  EXPECT_EQ(Fila("select sistema, rtrim(cod_pro), rtrim(nemo_emp), rtrim(usuario), hora, convert(char(8), fecha, 112) from bursatil..GEBITACO "
                 "where datos='Consulta de la cuenta 001-002'"),
            "VORTA|CEMACUEN|KTL|ANA|090507|20261214");
}

TEST_F(Utilidades, DateArgumentsThatAreNotDatesGetAMessage) {
  auto out = Ejecute("execute custodia..sp_UTIL_NumeroDePagos @llamada='e',@fecha_pago=null,@proximo_pago=null,"
                     "@fecha_vencim='20280715',@periodicidad=2,@calculo='02'");
  EXPECT_EQ(out.Resultado(), nullptr);
  ASSERT_FALSE(out.Mensajes().empty());
  EXPECT_EQ(out.Mensajes().back().texto, "La fecha de pago no es válida.");
}

}  // namespace prueba_utilidades_cpp
