// The prepared local maturities as the daily maturities screen calls them: the day's rows in the
// report's groups, the filters, the repurchases and the rows by ISIN.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_vencimientos_locales_cpp {

// Each test runs procedures on the fixture's folder and compares whole result sets as text, so a
// changed row, order or amount shows in one comparison.
class VencimientosLocales : public pruebas::PruebaConCarpeta {
 protected:
  // An error comes back as its text behind "!", so a failing call cannot pass for the empty string
  // that a day without maturities gives.
  std::string Llame(const std::string& sql, std::vector<int> columnas) {
    auto r = Ejecute("marbo", sql);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores;
    return TextoFilas(r.Resultado(), 1000000, columnas);
  }
};

TEST_F(VencimientosLocales, ElReporteDelDiaEnSusGrupos) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  // It stops at a comma because each call appends the date and two nulls, which complete the ten
  // arguments.
  const std::string todos = "exec marbo..sp_CUST_reporte_vencimientos null,null,null,null,null,null,null,";
  // Place, currency, custody, sub-custody, depositant, branch, account, type.
  EXPECT_EQ(Llame(todos + "'20261214',null,null", {24, 21, 12, 7, 8, 14, 15, 19, 18}),
            "CVEXT|02|KTL|BOREA|BOREA|000|174|1|552.00;CVKTL|01|DEPAL|DEPAL|DEPAL|000|187|5|2300.00;"
            "CVKTL|01|KTL|ALDEB|ALDEB|000|112|1|23000.00;CVKTL|01|KTL|ALDEB|ALDEB|000|112|2|500000.00;"
            "CVKTL|01|KTL|ALDEB|ALDEB|000|240|3|4600.00;CVKTL|01|KTL|ALDEB|NORTE|050|104|4|6900.00;"
            "CVKTL|02|KTL|ALDEB|ALDEB|000|112|7|276.00");
  EXPECT_EQ(Llame(todos + "'20261213',null,null", {1}), "") << "another day's maturities";
  // The account 000-112 has three rows under ALDEB that day; the filters together must leave one.
  EXPECT_EQ(Llame("exec marbo..sp_CUST_reporte_vencimientos 'ALDEB','ALDEB',null,null,'000','112',2,'20261214',null,null",
                  {1, 6, 16, 22, 25, 26, 29}),
            "202612000016|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|14/12/2026|DOLARES|CUSTODIA CENTRAL|ROJAS UGALDE JOSE|"
            "01/06/2026");
  EXPECT_EQ(Llame("exec marbo..sp_CUST_ReporteVencRecompras null,null,null,null,null", {1, 14, 15}),
            "202612000018|000|505");
  // Five of the day's seven rows come back: the two of currency 02, of 552.00 and 276.00, stay
  // out.
  EXPECT_EQ(Llame("exec marbo..sp_CUST_reporte_venc_isin null,null,null,null,null,null,1,null,null,'B'",
                  {1, 3, 4, 7, 10, 16}),
            "ALDEB|14/12/2026|MHAC|KTMHAC010373|000112|23000.00;ALDEB|14/12/2026|MHAC|KTMHAC010373|000112|500000.00;"
            "ALDEB|14/12/2026|MHAC|KTMHAC010373|000240|4600.00;ALDEB|14/12/2026|MHAC|KTMHAC011116|050104|6900.00;"
            "DEPAL|14/12/2026|MHAC|KTMHAC011116|000187|2300.00");
}

}  // namespace prueba_vencimientos_locales_cpp
