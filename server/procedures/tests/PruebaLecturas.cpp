// Reads: another participant's key answers as a key nobody has (no rows, no message), the owner
// reads its rows; the regulator names any depositant where its screens let it choose one.
#include <string>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_lecturas_cpp {

class Lecturas : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }
};

TEST_F(Lecturas, LoAjenoEsComoLoQueNoExiste) {
  const struct {
    const char* caso;
    const char* base;
    const char* ajena;   // BOREA's broker on ALDEB's operation
    const char* nadie;   // the same on a number nobody has
    const char* propia;  // ALDEB's broker on its own
  } lecturas[] = {
      {"an order's operation dates", "marbo", "exec marbo..sp_CUST_maccert_fecha '202601207801','BOREA','BOREA'",
       "exec marbo..sp_CUST_maccert_fecha '202699999999','BOREA','BOREA'",
       "exec marbo..sp_CUST_maccert_fecha '202601207801','ALDEB','ALDEB'"},
      {"a direct transfer's operation", "marbo", "exec marbo..sp_CUST_trd_operacion '202601207801',null,'BOREA','BOREA','300'",
       "exec marbo..sp_CUST_trd_operacion '202699999999',null,'BOREA','BOREA','300'",
       "exec marbo..sp_CUST_trd_operacion '202601207801',null,'ALDEB','ALDEB','300'"},
      {"a broker's guarantees", "bursatil", "exec bursatil..sp_repo_detgar 'ALDEB','0'",
       "exec bursatil..sp_repo_detgar 'NADIE','0'", "exec bursatil..sp_repo_detgar 'ALDEB','0'"},
      {"every broker's guarantees", "bursatil", "exec bursatil..sp_repo_gar 'TODOS','0'",
       "exec bursatil..sp_repo_gar 'NADIE','0'", "exec bursatil..sp_repo_gar 'ALDEB','0'"},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    // no row and no message either way ("-" no result set, "" an empty one)
    for (const char* sql : {l.nadie, l.ajena}) {
      const std::string filas = FilasOMensaje("CORRBORE", l.base, sql);
      EXPECT_TRUE(filas.empty() || filas == "-") << sql << ": " << filas;
    }
    const std::string propia = FilasOMensaje("CORREDOR", l.base, l.propia);
    EXPECT_NE(propia, "");
    EXPECT_NE(propia.substr(0, 1), "!") << propia;
    EXPECT_NE(propia, "-");
  }
  EXPECT_NE(FilasOMensaje("DIRECTOR", "bursatil", "exec bursatil..sp_repo_gar 'TODOS','0'").find("ALDEB"),
            std::string::npos);
}

// The daily maturities: the regulator chooses ALDEB and reads what ALDEB's broker reads.
TEST_F(Lecturas, ElReguladorEscogeElDepositante) {
  const std::string vencimientos =
      " exec custodia..sp_INT_ExtraeVencimientos '20261214','20261215','ALDEB','ALDEB',null,null,null,null,null,null,"
      "null,0,'CL'";
  const std::string delCorredor = FilasOMensaje("CORREDOR", "custodia", vencimientos);
  EXPECT_NE(delCorredor.find("202600000035"), std::string::npos) << delCorredor;
  EXPECT_EQ(FilasOMensaje("SUPERVIS", "custodia", vencimientos), delCorredor);
}

}  // namespace prueba_lecturas_cpp
