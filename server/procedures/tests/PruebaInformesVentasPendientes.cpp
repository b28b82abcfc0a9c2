// The pending sales as the pending operations report asks for them: the days ahead, late ones
// included, the depositant as seller or buyer with its branch, and the fully assigned ones.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"
#include "server/Servidor.h"

namespace prueba_informes_ventas_pendientes_cpp {

class InformesVentasPendientes : public pruebas::PruebaConCarpeta {
 protected:
  std::string Llame(const std::string& argumentos, std::vector<int> columnas) {
    return Filas("sp_INT_InfOperacionesPend", argumentos, std::move(columnas));
  }
  std::string Filas(const std::string& procedimiento, const std::string& argumentos, std::vector<int> columnas,
                    int filas = 1000000) {
    auto r = Ejecute("custodia", "execute custodia.." + procedimiento + " " + argumentos);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores;
    return TextoFilas(r.Resultado(), filas, columnas);
  }
};

TEST_F(InformesVentasPendientes, PorMonedaYFechaDeCumplimiento) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  // Currency, operation, value date, balance, buyer, seller and the days late.
  EXPECT_EQ(Llame("@depositante='DEPAL', @sucursal=null, @dias=1, @incluir_completas=0", {1, 2, 3, 5, 11, 12, 14, 16}),
            "01|COLONES|000260000078|14/12/2026|5000.00|DEPAL|BOREA|0;01|COLONES|000260000195|14/12/2026|20000.00|ALDEB|"
            "DEPAL|0;01|COLONES|000260000091|15/12/2026|20000.00|ALDEB|DEPAL|-1;02|DOLARES|000260000208|02/12/2026|"
            "12500.00|DEPAL|ALDEB|12;02|DOLARES|000260000039|14/12/2026|20000.00|ALDEB|DEPAL|0;02|DOLARES|000260000130|"
            "15/12/2026|50000.00|DEPAL|BOREA|-1");
  // The branch goes with the depositant on either side; ALDEB's own branch sells the late one.
  EXPECT_EQ(Llame("@depositante='ALDEB', @sucursal='NORTE', @dias=2, @incluir_completas=0", {1, 3, 5, 11, 16}),
            "01|000260000065|16/12/2026|60000.00|-2;02|000260000000|14/12/2026|5000.00|0;02|000260000156|14/12/2026|"
            "5000.00|0;02|000260000013|15/12/2026|20000.00|-1;02|000260000104|16/12/2026|30000.00|-2;03|000260000169|"
            "15/12/2026|20000.00|-1");
  EXPECT_EQ(Llame("@depositante=null, @sucursal=null, @dias=0, @incluir_completas=0", {3}),
            "000260000078;000260000195;000260000208;000260000000;000260000039;000260000156");
}

// A sale fully assigned and ready for the transfer comes only when asked for.
TEST_F(InformesVentasPendientes, LasCompletasSoloSiSePiden) {
  // its buyer's distribution completed, and the amount it assigns with it, in one request
  servidor::RegistreProcedimiento(
      "custodia", "sp_prueba_distribuya_venta", {servidor::ParametroProc::Requerido("@titulos")},
      [](servidor::ContextoProc& c) {
        c.Ejecute("update custodia..INT_DISTRIBUCION_COMPRA set titulos = @titulos where venta = '000260000000'") &&
            c.Ejecute("update custodia..INT_OPERACION_VENTA set asignado = 1000 * @titulos where venta = '000260000000'");
      });
  ASSERT_EQ(Errores(Ejecute("custodia", "exec custodia..sp_prueba_distribuya_venta @titulos = 10")), "");
  const std::string hoy = "@depositante='ALDEB', @sucursal='ALDEB', @dias=0, @incluir_completas=";
  EXPECT_EQ(Llame(hoy + "0", {3, 11}),
            "000260000195|20000.00;000260000208|12500.00;000260000039|20000.00;000260000156|5000.00");
  EXPECT_EQ(Llame(hoy + "1", {3, 11}),
            "000260000195|20000.00;000260000208|12500.00;000260000000|0.00;000260000039|20000.00;000260000156|5000.00");
  ASSERT_EQ(Errores(Ejecute("custodia", "exec custodia..sp_prueba_distribuya_venta @titulos = 5")), "");
}

}  // namespace prueba_informes_ventas_pendientes_cpp

namespace prueba_informes_ventas_pendientes_cpp {

// The sales still to assign by seller and settlement currency, with the report's date and time;
// each filter alone: seller, buyer, cut-off date, the digits of types and origins, the market.
TEST_F(InformesVentasPendientes, LasVentasPorAsignar) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const auto llame = [&](const std::string& argumentos, std::vector<int> columnas, int filas = 1000000) {
    return Filas("sp_INT_InformeVenPen", argumentos, std::move(columnas), filas);
  };
  const auto con = [](const std::string& cambio) {
    std::string a = "@pue_ven=null, @suc_ven=null, @pue_com=null, @suc_com=null, @tipo='123', @mercado='12', "
                    "@origen='123456', @fec_liq=null";
    const std::string nombre = cambio.substr(0, cambio.find('='));
    const auto desde = a.find(nombre + "=");
    return a.replace(desde, a.find(',', desde) == std::string::npos ? std::string::npos : a.find(',', desde) - desde,
                     cambio);
  };
  // The report's time (column 21) runs with the clock.
  EXPECT_EQ(llame(con("@pue_ven='DEPAL'"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22}, 1),
            "DEPAL|DEPOSITARIA DEL ALTIPLANO S.A.|ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|01|000260000195|07/12/2026|"
            "14/12/2026|0|P|REG|MHAC|TP|G280925|25/09/2028|2|O|20000.00|S|14/12/2026|COLONES");
  const struct {
    const char* cambio;
    const char* ventas;
  } casos[] = {
      {"@pue_ven='DEPAL'", "000260000195;000260000091;000260000039;000260000143"},
      {"@fec_liq='20261214'", "000260000208;000260000000;000260000156;000260000078;000260000195;000260000039"},
      {"@pue_com='DEPAL'", "000260000208;000260000078;000260000130;000260000026;000260001009"},
      {"@tipo='23'", "000260000065;000260000013;000260001156;000260000169;000260000078;000260000130;000260000026"},
      {"@origen='5'", "000260001154;000260001153"},
      {"@mercado='1'", ""},
      {"@tipo=null",
       "000260000065;000260001152;000260001154;000260000208;000260000000;000260000156;000260000013;000260000104;"
       "000260001150;000260001151;000260001153;000260001156;000260001157;000260001158;000260000169;000260000078;"
       "000260000130;000260000026;000260001009;000260001201;000260000195;000260000091;000260000039;000260000143"},
  };
  for (const auto& c : casos) EXPECT_EQ(llame(con(c.cambio), {6}), c.ventas) << c.cambio;
}

}  // namespace prueba_informes_ventas_pendientes_cpp
