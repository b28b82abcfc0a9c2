#include <gtest/gtest.h>

#include <cmath>

#include "foundation/CERUTINA_Bonos.h"
#include "foundation/tests/ImpresionDecimal.h"
#include "testing/ImpresionQt.h"

using CERUTINA::BonoPeriodico;

TEST(Bonos, ALaParElPrecioEsCien) {
  // Coupon and yield equal, on a coupon date: the bond is worth its nominal.
  const BonoPeriodico bono{8.0, 180, 180, 1800, 360};
  const auto p = CERUTINA::CalculePrecioBono(bono, 8.0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->precio, 100);
  EXPECT_EQ(p->descuento, 0);
}

TEST(Bonos, RendimientoMayorBajaElPrecio) {
  const BonoPeriodico bono{8.0, 180, 180, 1800, 360};
  const auto caro = CERUTINA::CalculePrecioBono(bono, 6.0);
  const auto barato = CERUTINA::CalculePrecioBono(bono, 10.0);
  ASSERT_TRUE(caro && barato);
  EXPECT_GT(caro->precio, 100);
  EXPECT_LT(barato->precio, 100);
  // Ten semiannual flows of 40,000 and the nominal at 5% a period.
  double esperado = 0;
  for (int k = 1; k <= 10; ++k) esperado += (k == 10 ? 1040000.0 : 40000.0) / std::pow(1.05, k);
  esperado = esperado / 1e6 * 100;
  EXPECT_EQ(barato->precio.Texto(), QString::number(esperado, 'f', 2));
  EXPECT_EQ(barato->descuento.Texto(), QString::number(100 - esperado, 'f', 3));
}

TEST(Bonos, PeriodoUnicoAlVencimiento) {
  // 84: one flow at maturity, the period taken from the days to maturity.
  const BonoPeriodico bono{0.0, 84, 0, 90, 360};
  const auto p = CERUTINA::CalculePrecioBono(bono, 12.0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->precio.Texto(), "97.09");  // 100 / 1.03 = 97.087...
}

TEST(Bonos, DatosImposiblesNoDanPrecio) {
  EXPECT_FALSE(CERUTINA::CalculePrecioBono({8.0, 0, 10, 100, 360}, 8.0));
  EXPECT_FALSE(CERUTINA::CalculePrecioBono({8.0, 30, 10, 0, 360}, 8.0));
  EXPECT_FALSE(CERUTINA::CalculePrecioBono({8.0, 1, 1, 400, 360}, 8.0));  // beyond 300 flows
  EXPECT_TRUE(CERUTINA::CalculePrecioBono({8.0, 1, 1, 300, 360}, 8.0));
  EXPECT_FALSE(CERUTINA::CalculeRendimientoBono({8.0, 0, 10, 100, 360}, 100));
}

TEST(Bonos, RendimientoDevuelveLaTasaDelPrecio) {
  const BonoPeriodico bono{8.0, 180, 180, 1800, 360};
  for (double tasa : {8.0, 6.5, 11.25, 3.0}) {
    const auto p = CERUTINA::CalculePrecioBono(bono, tasa);
    ASSERT_TRUE(p);
    const auto r = CERUTINA::CalculeRendimientoBono(bono, p->precio);
    ASSERT_TRUE(r);
    EXPECT_LE((*r - ModUtil::NumeroDeDoble(tasa)).Absoluto(), *ModUtil::LeaNumero("0.011")) << tasa;
    EXPECT_LE(r->fraccion.size(), 2) << tasa;
  }
}
