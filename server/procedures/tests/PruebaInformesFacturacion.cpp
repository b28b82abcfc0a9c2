// The billing detail as the billing report screen asks for it: each invoice's heading and its
// charges in the columns of their type, and the movements and prior deliveries billed.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_informes_facturacion_cpp {

class InformesFacturacion : public pruebas::PruebaConCarpeta {
 protected:
  std::string Llame(const std::string& sql, std::vector<int> columnas) {
    auto r = Ejecute("custodia", sql);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores;
    return TextoFilas(r.Resultado(), 1000000, columnas);
  }
};

TEST_F(InformesFacturacion, LasFacturasDelPeriodoPorTipo) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string noviembre = ",@fecha_desde='20261101',@fecha_hasta='20261130'";
  EXPECT_EQ(Llame("execute custodia..sp_INT_InformeFactura @depositante='ALDEB'" + noviembre,
                  {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
            "ALDEB|0|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|247.50|ND-000123|1021|30/11/2026||USD||||||;"
            "ALDEB|1|||||1||DOLARES|1000000.00|0.01000|1500000.00|0.00|1000000.00|100.00;"
            "ALDEB|1|||||1||DOLARES|500000.00|0.00500|1500000.00|1000000.01|5000000.00|25.00;"
            "ALDEB|2|||||1|TRS|TRASPASO LIBRE DE PAGO|3.00|15.00000||45.00||;"
            "ALDEB|2|||||2|ENT|ENTREGA CONTRA PAGO|2.00|25.00000||50.00||;"
            "ALDEB|3|||||1|D|CARGO POR MENSAJERIA||||12.50||;ALDEB|3|||||1|C|CREDITO POR COBRO DUPLICADO||||5.00||;"
            "ALDEB|4|ENTREGA DE TITULOS||||1|ENT|4.00|1.00|2.50000|10.00000|20.00||");
  EXPECT_EQ(Llame("execute custodia..sp_INT_InformeFactura @depositante=null" + noviembre, {1, 2}),
            "ALDEB|0;ALDEB|1;ALDEB|1;ALDEB|2;ALDEB|2;ALDEB|3;ALDEB|3;ALDEB|4;BOREA|0;BOREA|1;BOREA|2;BOREA|3;BOREA|4");
  EXPECT_EQ(Llame("execute custodia..sp_INT_InformeFactura @depositante=null,@fecha_desde='20261001',"
                  "@fecha_hasta='20261031'",
                  {1}),
            "");
}

TEST_F(InformesFacturacion, LosMovimientosYLasPreviasDelDepositante) {
  const std::string noviembre = ",@fecha_ini='20261101',@fecha_fin='20261130'";
  EXPECT_EQ(Llame("execute custodia..sp_INT_movimientos_factura @nem_dep='ALDEB',@nem_suc='ALDEB'" + noviembre,
                  {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 16}),
            "202611000101|05/11/2026|ENT|ALDEB|TESUS|tbill|T270318|10000.00|000112|T00000001||INT;"
            "202611000102|12/11/2026|RET|ALDEB|BMUND|bono$|IBRD290710|5000.00|000240|T00000002|03|INT");
  EXPECT_EQ(Llame("execute custodia..sp_INT_previas_factura @nem_dep='ALDEB'" + noviembre, {1, 2, 3, 5, 6, 7, 8}),
            "06/11/2026|ALDEB|EP|02|ENTREGA PREVIA DE TITULOS ANTES DE LA LIQUIDACION|202611000201|10000.00;"
            "18/11/2026|ALDEB|EP|02|ENTREGA PREVIA SOLICITADA POR EL CLIENTE|202611000202|2500.00");
}

}  // namespace prueba_informes_facturacion_cpp
