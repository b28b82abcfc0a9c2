// The validation of a purchase's distribution and the guarded deletion of an operation, on the
// demo data, called as the purchase assignment and the operations screens call them.
#include <gtest/gtest.h>

#include <algorithm>

#include "CarpetaPrueba.h"

namespace prueba_asignacion_compras_cpp {

class AsignacionCompras : public pruebas::PruebaConCarpeta {
 protected:
  std::string Columnas(const std::string& sql, const std::vector<int>& columnas) {
    return Filas(sql, std::numeric_limits<std::size_t>::max(), columnas);
  }
};

const std::vector<int> kCabecera = {1, 2, 3, 5, 6, 7, 8, 21, 22, 23, 24, 27, 28, 29, 31, 32, 33, 34, 35};
const std::vector<int> kLinea = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25, 26, 30};

TEST_F(AsignacionCompras, ValidationAnswersTheHeaderAndOneRowPerLine) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  struct {
    const char* sql;
    const std::vector<int>& columnas;
    const char* filas;
  } casos[] = {
      // The buyer: the header on every row, its lines in order.
      {"exec custodia..sp_EST_valideoperacion '000260001000','ALDEB','ALDEB',1", kCabecera,
       "10000.00|P|INT|ALDEB|ALDEB||16/12/2026|T270318|TESUS|tbill|N|PTO|||0|1000.00|1000.00|0|0;"
       "10000.00|P|INT|ALDEB|ALDEB||16/12/2026|T270318|TESUS|tbill|N|PTO|||0|1000.00|1000.00|0|0"},
      {"exec custodia..sp_EST_valideoperacion '000260001000','ALDEB','ALDEB',1", kLinea,
       "5|1000.00|000112|ROJAS UGALDE JOSE|5000.00|CUSLI|CUSLI|S|N|1|ALDEB|ALDEB|2000.00;"
       "1|5000.00|000240|ALFARO QUESADA ANA|5000.00|CUSLI|CUSLI|S|N|2|ALDEB|ALDEB|0.00"},
      // The exchange sends no pair and is answered as the buyer.
      {"exec custodia..sp_EST_valideoperacion '000260001008',NULL,NULL,1", {5, 6, 9, 10, 11}, "ALDEB|ALDEB|2|1000.00|000240"},
      // Shares are fungible, with their investors' depositant; funds would go without custody.
      {"exec custodia..sp_EST_valideoperacion '000260001001','ALDEB','ALDEB',1", {3, 24, 28, 29, 31, 33},
       "AES|S|ALDEB|ALDEB|0|1.00;AES|S|ALDEB|ALDEB|0|1.00"},
      {"exec custodia..sp_EST_valideoperacion '000260001005','ALDEB','ALDEB',1", {34, 35}, "1|0"},
      // Wholly passed to DEPAL; DEPAL itself gets its part, mode 2 lists what was passed.
      {"exec custodia..sp_EST_valideoperacion '000260001006','ALDEB','ALDEB',1", {35, 25, 26}, "1|DEPAL|DEPAL"},
      {"exec custodia..sp_EST_valideoperacion '000260001007','DEPAL','DEPAL',1", {5, 6, 9, 25, 27, 35}, "DEPAL|DEPAL|3|DEPAL|DEP|0"},
      {"exec custodia..sp_EST_valideoperacion '000260001007','ALDEB','ALDEB',2", {1, 2, 3, 4, 5, 6, 7},
       "0|DEPAL|DEPAL|DEPOSITARIA DEL ALTIPLANO S.A.|3|3000.00|2"},
      // The buyer gets only its own lines: the part passed to DEPAL is not its to distribute, and
      // what is neither distributed nor passed on stands on its own account.
      {"exec custodia..sp_EST_valideoperacion '000260001007','ALDEB','ALDEB',1", {9, 10, 11, 25, 35},
       "4|1000.00|000112|ALDEB|0"},
      {"exec custodia..sp_EST_valideoperacion '000260001201','ALDEB','ALDEB',1", {1, 9, 10, 11, 13, 25, 35},
       "5000.00|1|2000.00|000000|2000.00|ALDEB|0"},
      // Not yet distributed: whole on the buyer's own account.
      {"exec custodia..sp_EST_valideoperacion '000260001009','DEPAL','DEPAL',1", kLinea,
       "1|9000.00|000000||9000.00|CUSLI|CUSLI|N|N|1|DEPAL|DEPAL|0.00"},
      // Refusals.
      {"exec custodia..sp_EST_valideoperacion '000000000123','ALDEB','ALDEB',1", {1, 2}, "-1|501"},
      {"exec custodia..sp_EST_valideoperacion '000260001000','BOREA','BOREA',1", {1, 2}, "-1|502"},
  };
  for (const auto& k : casos) EXPECT_EQ(Columnas(k.sql, k.columnas), k.filas) << k.sql;
}

TEST_F(AsignacionCompras, AnOperationWithAnAssignedAmountIsNotDeleted) {
  auto r = Ejecute("custodia", "execute custodia..sp_baja_INT_OPERACION_VENTA @venta='000260001000'");
  EXPECT_EQ(Errores(r), "La operación ya tiene monto asignado a clientes; no puede eliminarse.\n");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_OPERACION_VENTA where venta='000260001000'"), "1");
  r = Ejecute("custodia", "execute custodia..sp_baja_INT_OPERACION_VENTA @venta='000260001009'");
  EXPECT_EQ(Errores(r), "");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_OPERACION_VENTA where venta='000260001009'"), "0");
}

TEST_F(AsignacionCompras, NewLinesDefaultCustodiesMayTakeValuesAndTheRegionalToleranceIsSmall) {
  EXPECT_EQ(Fila("marbo", "select min(sub_cus) from marbo..CECUSTOD where ltrim(rtrim(nem_cus))='CUSLI'\r\n"
                          "and ope_sal='N'"), "CUSLI");
  EXPECT_EQ(Fila("marbo", "select min(sub_cus) from marbo..CECUSTOD where ltrim(rtrim(nem_cus))='RECOM'\r\n"
                          "and ope_sal='N'"), "RECOM");
  EXPECT_EQ(Fila("marbo", "select ope_sal from marbo..CECUSTOD where ltrim(rtrim(nem_cus))='QVD'\r\n"
                          "and ltrim(rtrim(sub_cus))='QVD'"), "S");
  EXPECT_EQ(Fila("custodia", "select maximo_regional from custodia..INT_PARAMETRO where llave=0"), "1.00");
}

}  // namespace prueba_asignacion_compras_cpp
