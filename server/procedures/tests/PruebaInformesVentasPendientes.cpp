// The pending sales as the pending operations report asks for them: the days ahead, late ones
// included, the depositant as seller or buyer with its branch, and the fully assigned ones.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_informes_ventas_pendientes_cpp {

class InformesVentasPendientes : public pruebas::PruebaConCarpeta {
 protected:
  std::string Llame(const std::string& argumentos, std::vector<int> columnas) {
    auto r = Ejecute("custodia", "execute custodia..sp_INT_InfOperacionesPend " + argumentos);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores;
    return TextoFilas(r.Resultado(), 1000000, columnas);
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
  ASSERT_TRUE(Errores(Ejecute("custodia", "update INT_OPERACION_VENTA set asignado = facial where venta = '000260000000'")).empty());
  const std::string hoy = "@depositante='ALDEB', @sucursal='ALDEB', @dias=0, @incluir_completas=";
  EXPECT_EQ(Llame(hoy + "0", {3, 11}),
            "000260000195|20000.00;000260000208|12500.00;000260000039|20000.00;000260000156|5000.00");
  EXPECT_EQ(Llame(hoy + "1", {3, 11}),
            "000260000195|20000.00;000260000208|12500.00;000260000000|0.00;000260000039|20000.00;000260000156|5000.00");
  ASSERT_TRUE(Errores(Ejecute("custodia", "update INT_OPERACION_VENTA set asignado = 5000 where venta = '000260000000'")).empty());
}

}  // namespace prueba_informes_ventas_pendientes_cpp
