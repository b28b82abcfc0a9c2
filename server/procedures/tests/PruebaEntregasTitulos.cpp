// The schedule and delivery-letter procedures on the demo data, called as the delivery
// screens call them.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_entregas_titulos_cpp {

using PruebaEntregas = pruebas::PruebaConCarpeta;

TEST_F(PruebaEntregas, HorarioCierraSoloSuProceso) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const struct {
    const char* llamada;
    const char* respuesta;
  } casos[] = {
      {"execute marbo..sp_Horario 'BOREA','BOREA','CEBOLPUE'", "0"},
      {"execute marbo..sp_Horario 'BOREA','BOREA','CEREVERS'", "1"},
      {"execute marbo..sp_Horario 'BOREA','NORTE','CEBOLPUE'", "1"},
      {"execute marbo..sp_Horario 'KTL','KTL','CEBOLPUE'", "1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    EXPECT_EQ(Fila("marbo", c.llamada), c.respuesta);
  }
}

// Seller mode: the rows in "001" by lot, operation, title, amortisation and coupon, with the
// letter's key columns; the currency filter and the issuer path.
TEST_F(PruebaEntregas, EntregasPorVendedorYEmisor) {
  const std::string vendedor = Filas("execute marbo..sp_Entregas_TRUSK null,'DEPAL','DEPAL'", 10,
                                     {1, 2, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 17, 19, 23, 25, 32});
  EXPECT_EQ(vendedor,
            "MHAC|TP|15/03/2029|202601207403|000000740301|000000000000|000000000000|100000.00|DEPAL|DEPAL|02|01|1||T|P|000112;"
            "MHAC|TP|15/03/2029|202601207403|000000740301|000000000000|000000000001|2300.00|DEPAL|DEPAL|02|01|1||T|P|000112;"
            "MHAC|TP|15/03/2029|202601207403|000000740301|000000000001|000000000000|50000.00|DEPAL|DEPAL|02|01|1||T|P|000112;"
            "MHAC|TP|15/03/2029|202601207403|000000740302|000000000000|000000000000|100000.00|DEPAL|DEPAL|02|01|2|E|T|P|000112;"
            "MHAC|TP|15/03/2029|202601207403|000000740303|000000000000|000000000000|100000.00|DEPAL|DEPAL|02|01|2|O|T|P|000112");
  EXPECT_EQ(Filas("execute marbo..sp_Entregas_TRUSK null,'DEPAL','DEPAL'", 1, {18, 21, 26, 27, 28, 30, 31}),
            "DEPOSITARIA DEL ALTIPLANO S.A.|CUSLI|DOREZ|0.0000|4|15/11/2026|15/01/2026");
  EXPECT_EQ(Filas("execute marbo..sp_Entregas_TRUSK '02','DEPAL',null"), "");
  EXPECT_EQ(Filas("execute marbo..sp_Entregas_TRUSK '01','DEPAL','NORTE'"), "");
  EXPECT_EQ(Filas("execute marbo..sp_Entregas_TRUSK '02','FENIX',null", 10, {5, 6, 17, 18}),
            "202601207404|000000740401|3|COMPAÑIA FENIX S.A.;202601207601|000000760101|4|COMPAÑIA FENIX S.A.;"
            "202601207601|000000760102|4|COMPAÑIA FENIX S.A.;202601207602|000000760201|4|COMPAÑIA FENIX S.A.;"
            "202601207603|000000760301|4|COMPAÑIA FENIX S.A.;202601207604|000000760401|4|COMPAÑIA FENIX S.A.");
}

}  // namespace prueba_entregas_titulos_cpp
