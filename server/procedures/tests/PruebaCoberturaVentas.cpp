// Covering sales with the sellers' holdings, position sales and the reversal of distributed
// maturities, on the demo data, called as the screens call them.
#include <gtest/gtest.h>

#include <algorithm>

#include "CarpetaPrueba.h"

namespace prueba_cobertura_ventas_cpp {

// Common base of the three suites below. A test hands over statements with the exact text each
// must answer, and they run in order on the demo data, so a statement that writes decides what the
// following ones read. Each test first asserts that Fallas() is empty, since comparing rows means
// nothing once the folder itself reports a failure.
class Cobertura : public pruebas::PruebaConCarpeta {
 protected:
  // Every row of the first result set, values joined by "|" with blanks trimmed, rows by ";";
  // then "!" and the severe messages when there are any.
  std::string Filas(const std::string& sql) {
    // Statements run with custodia as their database, which is why some calls below can leave its
    // name out. Severe messages are appended to the rows instead of being checked apart, so a call
    // that answers a row and also raises must match both halves, and an unexpected message breaks
    // the comparison even when the rows are right.
    auto r = Ejecute("custodia", sql);
    const std::string errores = Errores(r);
    return TextoFilas(r.Resultado()) + (errores.empty() ? "" : "!" + errores);
  }
  // Both members only point at text. The tests pass c_str() of strings built inside the argument
  // list, and those temporaries live until the whole Verifique statement ends, long enough for its
  // loop. Keeping such cases in a variable first would leave the pointers dangling.
  struct Caso {
    const char* sql;
    const char* filas;
  };
  // The sale screen's assignment of a TESUS tbill position of ALDEB's client 000 to a sale.
  static std::string AsignePosicion(const std::string& venta, const std::string& operacion,
                                    const std::string& subcuenta, const std::string& monto) {
    // The amount is pasted in without quotes, so it arrives as a number exactly as the test writes
    // it, sign and cents included. The custodian, account and series are fixed, and the caller
    // chooses only sale, operation, subaccount and amount.
    return "execute custodia..sp_INT_AsignaOperacionAVenta @venta='" + venta + "',@operacion='" + operacion +
           "',@depositante='ALDEB',@sucursal='ALDEB',@cuenta='000',@subcuenta='" + subcuenta + "',@monto=" + monto +
           ",@cod_custodio=1,@num_cuenta='71235',@instrumento='tbill',@emisor='TESUS',@serie='T270318',"
           "@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
  }
  // A mismatch does not stop the loop, and later expectations count on earlier writes, so one
  // failure can bring others after it: the first statement traced is the one to look at.
  void Verifique(std::initializer_list<Caso> casos) {
    for (const auto& k : casos) {
      SCOPED_TRACE(k.sql);
      EXPECT_EQ(Filas(k.sql), k.filas);
    }
  }
};

// These three add nothing to Cobertura; they only give the tests separate suite names in
// googletest.
class CoberturaVentas : public Cobertura {};
class VentasPosicion : public Cobertura {};
class VencimientosDistribuidos : public Cobertura {};

// The first field tells the kind of answer: 0 with nothing assigned, -2 once a holding covers the
// sale, -1 for the regional sale even while its assigned amount is 0.00. The tenth field is the
// amount assigned so far, 3000.00 of 8000.00 for the second sale, and each assignment follows as a
// row of its own. An unknown sale gives no rows and no error.
TEST_F(CoberturaVentas, TheSaleAndItsAssignmentsAreLaidOutBySource) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  Verifique({
      // Not yet assigned: 0; payment date, premium.
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000260001150'",
       "0|000260001150||TESUS|tbill|P|10000.00|18/03/2027||0.00||||||O|ALDEB|ALDEB|16/12/2026|||4.3000|2|18/03/2027|12.50|N"},
      // Assigned: -2 with the assignment's holding; the own depositant sees it, another does not.
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000260001151',@nem_dep='ALDEB',@nem_suc='ALDEB'",
       "-2|000260001151||TESUS|tbill|P|8000.00|18/03/2027||3000.00||||||O|ALDEB|ALDEB|16/12/2026|||4.3000|2|"
       "01/01/1900|0.00|N;-2|202600000035|000000||||3000.00||||TESUS|tbill|T270318|1|71235|||||||||||"},
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000260001151',@nem_dep='BOREA',@nem_suc='BOREA'", ""},
      // Regional: exchange rate in 7, face value in 8, maturity in 9.
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000260001152'",
       "-1|000260001152||MHAC|TP|P|1.2500|4000.00|21/01/2027|0.00||||||O|ALDEB|ALDEB|16/12/2026|||4.3000|2|"
       "01/01/1900|0.00|N"},
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000260001157'",
       "0|000260001157||TESUS|tbill|P|5000.00|18/03/2027||0.00||||||O|ALDEB|ALDEB|16/12/2026|||4.3000|2|"
       "01/01/1900|0.00|S"},
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000000000001'", ""},
  });
}

// A face amount is divided by the rate of 1.25 before it counts against the sale: 2000 becomes
// 1600.00, so two titles leave 4000.00 - 3200.00 = 800.00 and a third does not fit. The pending
// 1000 becomes 800.00 and uses up the balance, which makes the completeness check answer S. Taking
// back one title and the pending line returns 1600.00 + 800.00, the final 2400.00.
TEST_F(CoberturaVentas, TitlesAreBookedAgainstTheBalanceAndGivenBack) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string venta = "@venta='000260001152',@operacion='202600001750',@depositante='ALDEB',@sucursal='ALDEB'";
  const std::string cliente = ",@cuenta='000',@subcuenta='112'";
  const std::string traza = ",@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
  // Refusals come in two forms. The validation and the deletion of an operation answer a row
  // starting with 1 and raise nothing; the title procedures answer -1 and raise the same text,
  // hence the part after "!". Both deletions are sent twice: the second finds nothing to take
  // back, and the balance read afterwards shows that nothing was returned twice.
  Verifique({
      {("execute custodia..sp_INT_ValidaCompraVenta " + venta + ",@llamada='e',@avisar=1").c_str(), "0|"},
      {"execute custodia..sp_INT_ValidaCompraVenta @operacion='202600001751',@depositante='ALDEB',"
       "@sucursal='ALDEB',@venta='000260001152',@llamada='e',@avisar=1",
       "1|La operación [202600001751] no es del vendedor o no es del instrumento de la venta"},
      {"execute custodia..sp_INT_ValidaCompraVenta @operacion='202600001750',@depositante='ALDEB',"
       "@sucursal='ALDEB',@venta='000260001155',@llamada='e',@avisar=1",
       "1|La venta [000260001155] ya está cerrada"},
      // Two titles at 1.25: 3,200.00 of the sale's 4,000.00; no row on success.
      {("execute sp_INT_AsignaTituloAVenta " + venta + cliente + ",@titulo='RG0000000001',@conse='1',@monto=2000" +
        traza).c_str(), "-"},
      {("execute sp_INT_AsignaTituloAVenta " + venta + cliente + ",@titulo='RG0000000002',@conse='2',@monto=2000" +
        traza).c_str(), "-"},
      {"execute sp_EST_obtienesaldoventa @venta='000260001152',@depositante='ALDEB',@sucursal='ALDEB'", "800.00|P"},
      // A third whole title would pass the balance: a row and a raised message.
      {("execute sp_INT_AsignaTituloAVenta " + venta + cliente + ",@titulo='RG0000000003',@conse='3',@monto=2000" +
        traza).c_str(),
       "-1|La asignación excede el saldo de la venta [000260001152]!"
       "La asignación excede el saldo de la venta [000260001152]\n"},
      {("execute sp_INT_AsignaOperacionAVenta " + venta + ",@cuenta='000',@subcuenta='240',@con_ope=4,@can_tit=1,"
        "@monto=1000,@cod_custodio=null,@num_cuenta=null,@instrumento=null,@emisor=null,@serie=null" + traza).c_str(),
       "-"},
      {("execute sp_INT_TitulosVendidos " + venta + ",@cuenta=null,@subcuenta=null").c_str(),
       "RG0000000001|000112|2000.00|2000.00|1.2500|1600.00|1|1|1;RG0000000002|000112|2000.00|2000.00|1.2500|1600.00|"
       "2|1|1;RG0000000003|000112|2000.00|0.00|1.2500|0.00|3|0|1;PENDIENTE|000240|1000.00|1000.00|1.2500|800.00|4|1|1"},
      {"execute sp_EST_verificaofertacompleta @venta='000260001152',@depositante='ALDEB',@sucursal='ALDEB'",
       "000260001152|S"},
      // One title taken back, then the pending line through the sale screen's deletion.
      {("execute custodia..sp_INT_EliminaTituloDeVenta " + venta + cliente + ",@titulo='RG0000000002',@conse='2'" +
        traza + ",@llamada='v'").c_str(), "-"},
      {("execute custodia..sp_INT_EliminaOperacionDeVenta " + venta + ",@cuenta='000',@subcuenta='240',"
        "@cod_custodio=null,@num_cuenta=null,@emisor=null,@instrumento=null,@serie=null" + traza).c_str(), "0|"},
      {("execute custodia..sp_INT_EliminaOperacionDeVenta " + venta + ",@cuenta='000',@subcuenta='240',"
        "@cod_custodio=null,@num_cuenta=null,@emisor=null,@instrumento=null,@serie=null" + traza).c_str(),
       "1|La operación [202600001750] no está asignada a la venta [000260001152]"},
      {("execute custodia..sp_INT_EliminaTituloDeVenta " + venta + cliente + ",@titulo='RG0000000002',@conse='2'" +
        traza + ",@llamada='v'").c_str(),
       "-1|La operación [202600001750] no está asignada a la venta [000260001152]!"
       "La operación [202600001750] no está asignada a la venta [000260001152]\n"},
      {"execute sp_EST_obtienesaldoventa @venta='000260001152',@depositante='ALDEB',@sucursal='ALDEB'", "2400.00|P"},
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000260001152'",
       "-1|000260001152||MHAC|TP|P|1.2500|4000.00|21/01/2027|1600.00||||||O|ALDEB|ALDEB|16/12/2026|||4.3000|2|"
       "01/01/1900|0.00|N;-1|202600001750|000112||||1.2500|2000.00||1600.00||||||||||||||||"},
  });
}

// The client's holding is read before and after. It falls from 177000.00 to 166999.94, exactly the
// accepted 10000.06, so the refused 10000.07 and -1 took nothing from it. With a face value of
// 10000.00, 10000.06 is the largest amount the allowance of 0.06 admits.
TEST_F(CoberturaVentas, AClientsPositionCoversASaleWithinWhatItHolds) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const auto asigna = [](const char* monto) { return AsignePosicion("000260001150", "202600000035", "000", monto); };
  Verifique({
      {"execute custodia..sp_INT_TraigaClientes @operacion='202600000035',@depositante='ALDEB',@sucursal='ALDEB',"
       "@fuente=0",
       "000000|CUENTA PROPIA ALDEBARAN VALORES PUESTO DE BOLSA S.A.|1|71235|177000.00|TESUS|tbill|T270318"},
      {asigna("10000.07").c_str(),
       "-1|La asignación excede el saldo de la venta [000260001150]!"
       "La asignación excede el saldo de la venta [000260001150]\n"},
      {asigna("10000.06").c_str(), "-"},
      {asigna("-1").c_str(),
       "-1|El monto a asignar debe ser mayor que cero!El monto a asignar debe ser mayor que cero\n"},
      {"execute custodia..sp_INT_TraigaClientes @operacion='202600000035',@depositante='ALDEB',@sucursal='ALDEB',"
       "@fuente=0",
       "000000|CUENTA PROPIA ALDEBARAN VALORES PUESTO DE BOLSA S.A.|1|71235|166999.94|TESUS|tbill|T270318"},
      {"execute custodia..sp_INT_OperacionesVendidas @venta='000260001150'",
       "-2|000260001150||TESUS|tbill|P|10000.00|18/03/2027||10000.06||||||O|ALDEB|ALDEB|16/12/2026|||4.3000|2|"
       "18/03/2027|12.50|N;-2|202600000035|000000||||10000.06||||TESUS|tbill|T270318|1|71235|||||||||||"},
  });
}

// The sale's balance is compared to the cent: 3,000.00 assigned plus 5,000.06 is 8,000.06, within
// the 0.06 a covered sale may pass its face value by (through binary floating point it was a trace
// beyond and refused).
TEST_F(CoberturaVentas, TheSixCentsToleranceIsComparedExactly) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const auto asigna = [](const char* monto) { return AsignePosicion("000260001151", "202600000063", "112", monto); };
  const std::string saldo = "execute sp_EST_obtienesaldoventa @venta='000260001151',@depositante='ALDEB',@sucursal='ALDEB'";
  // The sale starts with 3000.00 of its 8000.00 assigned from another operation, so 5000.00 are
  // open. Asking 5000.07 would leave -0.07 and is refused; 5000.06 leaves -0.06 and passes. The
  // last 5000.05 fits only because the 5000.06 of the same line is given back before the check;
  // added on top, it would pass the face value by over 5000.
  Verifique({
      {asigna("5000.07").c_str(),
       "-1|La asignación excede el saldo de la venta [000260001151]!"
       "La asignación excede el saldo de la venta [000260001151]\n"},
      {saldo.c_str(), "5000.00|P"},
      {asigna("5000.06").c_str(), "-"},
      {saldo.c_str(), "-0.06|P"},
      {"execute sp_EST_verificaofertacompleta @venta='000260001151',@depositante='ALDEB',@sucursal='ALDEB'",
       "000260001151|S"},
      // Replacing the line's assignment gives back what it took first.
      {asigna("5000.05").c_str(), "-"},
      {saldo.c_str(), "-0.05|P"},
  });
}

// The repurchase offers 800000.00, the sum of its clients' 300000, 200000 and 300000, so 900000 is
// refused although it is below the 1000000.00 in the same row. The accepted 400000 is taken from
// the clients in their order: the first gives all its 300000, the second 100000, the third
// nothing.
TEST_F(VentasPosicion, ASaleOfARepurchasePositionIsRegisteredAndDeleted) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string traza = ",@llamada='e',@sistema='VORTA',@proceso='CIPRVEPO',@empresa='ALDEB',@usuario='CORREDOR'";
  // The search answers a row starting with 0 before the registration; afterwards it answers a
  // longer one starting with 1, followed by a row for each client. Registration and deletion
  // answer a text instead of a code, blank on success, so the expected "" is a real check. The
  // second deletion answers that no relation exists, which shows that the first removed it.
  Verifique({
      // Unqualified and without execute, as the screen sends it.
      {"sp_INT_BusqueVentaPosicion @nem_dep='ALDEB',@nem_suc='ALDEB',@venta='000260001158'",
       "0|ALDEB|ALDEB|500000.00|000|18/03/2027|16/12/2026||02|tbill|TESUS"},
      {"sp_INT_BusqueVentaPosicion @nem_dep='BOREA',@nem_suc='BOREA',@venta='000260001158'",
       "-1|Venta de posición [000260001158] no existe"},
      {"sp_INT_BusqueVentaPosicion @nem_dep='ALDEB',@nem_suc='ALDEB',@venta='000260001150'",
       "-2|Operación [000260001150] no es una venta de posición"},
      {"execute custodia..sp_INT_ValideOpVentaPos @nem_dep='ALDEB',@nem_suc='ALDEB',@venta='000260001158',"
       "@operacion='000260001159'",
       "0|1000000.00|TESUS|tbill|800000.00;||000000|300000.00|375000.00;||000112|200000.00|250000.00;"
       "||000240|300000.00|375000.00"},
      {"execute custodia..sp_INT_ValideOpVentaPos @nem_dep='ALDEB',@nem_suc='ALDEB',@venta='000260001158',"
       "@operacion='000260001150'",
       "-1|Operación [000260001150] no es una recompra \"a hoy\" registrada"},
      {("execute custodia..sp_INT_RegistreVentaPosicion @llave=0,@nem_dep='ALDEB',@nem_suc='ALDEB',"
        "@venta_pos='000260001158',@operacion='000260001159',@facial=900000" + traza).c_str(),
       "El facial asignado debe ser mayor que cero y no exceder el de la recompra"},
      {("execute custodia..sp_INT_RegistreVentaPosicion @llave=0,@nem_dep='ALDEB',@nem_suc='ALDEB',"
        "@venta_pos='000260001158',@operacion='000260001159',@facial=400000" + traza).c_str(), ""},
      // Registered: the clients give 300,000, 100,000 and nothing.
      {"sp_INT_BusqueVentaPosicion @nem_dep='ALDEB',@nem_suc='ALDEB',@venta='000260001158'",
       "1|ALDEB|ALDEB|tbill|000260001159|TESUS|500000.00|1000000.00|400000.00|005|18/03/2027|16/12/2026||02|||||;"
       "||||||||||||||000000||300000.00||300000.00;||||||||||||||000112||200000.00||100000.00;"
       "||||||||||||||000240||300000.00||0.00"},
      {("execute custodia..sp_INT_ElimineVentaPosicion @operacion='000260001159',@nem_dep='ALDEB',@nem_suc='ALDEB',"
        "@venta_pos='000260001158',@mensaje=null" + traza).c_str(), ""},
      {("execute custodia..sp_INT_ElimineVentaPosicion @operacion='000260001159',@nem_dep='ALDEB',@nem_suc='ALDEB',"
        "@venta_pos='000260001158',@mensaje=null" + traza).c_str(),
       "No existe relación entre la venta [000260001158] y la recompra [000260001159]"},
  });
}

// In each listed row the first amount plus the second, less the third, gives the fourth: 2760.00 +
// 10000.00 - 27.60 = 12732.40. The last column is the date that the reversal is sent as
// @nueva_fecha_pago.
TEST_F(VencimientosDistribuidos, ReversedMaturitiesLeaveTheListAndARefusalSaysWhy) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string traza = ",@proceso='CIMAREVE',@sistema='VORTA',@empresa='KTL',@usuario='DIRECTOR'";
  // The maturity already paid is tried first and is still in the closing list, so its refusal
  // changed nothing there. The accepted reversal is repeated with the same arguments: the second
  // call finds no maturity at that date, and the list has lost that row alone.
  Verifique({
      {"execute custodia..sp_INT_VencimPorReversar",
       "USTESU016290|1250.00|0.00|12.50|1237.50|10/12/2026|TESUS|tbill|20261211;"
       "KTMHAC010373|4600.00|0.00|46.00|4554.00|11/12/2026|MHAC|TP|20261214;"
       "KTMHAC011488|2760.00|10000.00|27.60|12732.40|12/12/2026|MHAC|TP$|20261214"},
      {("execute custodia..sp_INT_ReversaVencimientos @emisor='MHAC',@instrumento='TP',@serie='KTMHAC010373',"
        "@fecha_vencimiento='20261211',@nueva_fecha_pago='20261214'" + traza).c_str(),
       "-1|Vencimiento ya pagado a los inversionistas, no puede reversarse"},
      {("execute custodia..sp_INT_ReversaVencimientos @emisor='TESUS',@instrumento='tbill',@serie='USTESU016290',"
        "@fecha_vencimiento='20261210',@nueva_fecha_pago='20261211'" + traza).c_str(), "0|"},
      {("execute custodia..sp_INT_ReversaVencimientos @emisor='TESUS',@instrumento='tbill',@serie='USTESU016290',"
        "@fecha_vencimiento='20261210',@nueva_fecha_pago='20261211'" + traza).c_str(),
       "-1|No hay vencimiento distribuido de la emisión USTESU016290 a esa fecha"},
      {"execute custodia..sp_INT_VencimPorReversar",
       "KTMHAC010373|4600.00|0.00|46.00|4554.00|11/12/2026|MHAC|TP|20261214;"
       "KTMHAC011488|2760.00|10000.00|27.60|12732.40|12/12/2026|MHAC|TP$|20261214"},
  });
}

}  // namespace prueba_cobertura_ventas_cpp
