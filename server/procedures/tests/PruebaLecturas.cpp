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
      {"a seller's pending sales to another", "custodia",
       "exec custodia..sp_INT_InformeVenPen @pue_ven='ALDEB', @pue_com='DEPAL'",
       "exec custodia..sp_INT_InformeVenPen @pue_ven='NADIE'", "exec custodia..sp_INT_InformeVenPen @pue_ven=null"},
      {"a pending operation", "marbo", "exec marbo..sp_CUST_operaciones_pendientes '202601200100'",
       "exec marbo..sp_CUST_operaciones_pendientes '202699999999'",
       "exec marbo..sp_CUST_operaciones_pendientes '202601200100'"},
      {"a pending operation's lines", "marbo", "exec marbo..sp_CUST_denomin_op_pendientes '202601200100'",
       "exec marbo..sp_CUST_denomin_op_pendientes '202699999999'",
       "exec marbo..sp_CUST_denomin_op_pendientes '202601200100'"},
      {"a client's portfolio by account", "marbo", "exec marbo..sp_CUST_estruct_cartera_cuenta 'ALDEB',null,'202612','01'",
       "exec marbo..sp_CUST_estruct_cartera_cuenta 'NADIE',null,'202612','01'",
       "exec marbo..sp_CUST_estruct_cartera_cuenta null,null,'202612','01'"},
      {"a direct transfer's titles", "custodia", "exec custodia..sp_INT_TitulosTraspasados 10,'202612000000'",
       "exec custodia..sp_INT_TitulosTraspasados 99999,'202612000000'",
       "exec custodia..sp_INT_TitulosTraspasados 10,'202612000000'"},
      {"a broker's notes", "liquid", "exec liquid..sp_imprimenotas '20261214','ALDEB','N'",
       "exec liquid..sp_imprimenotas '20261214','NADIE','N'", "exec liquid..sp_imprimenotas '20261214',null,'N'"},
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

// A read that names no participant answers the login's company's rows; the regulator's, every
// participant's (its guarantee screens send its own company for every broker).
TEST_F(Lecturas, SinNombrarANadieLeeLoPropio) {
  const struct {
    const char* caso;
    const char* base;
    const char* sql;
    const char* ajeno;  // what marks a row of ALDEB's
    bool alPrincipio;   // the mark opens the row
  } lecturas[] = {
      {"pending sales", "custodia", "exec custodia..sp_INT_InformeVenPen @pue_ven=null", "|000260000208|", false},
      {"an issue's balances", "custodia",
       "exec custodia..pa_INTER_InformeSaldosEmision @fecha='20261214', @nem_emi=null, @estado='T'", "|KTFENI016009|",
       false},
      {"portfolio by account", "marbo", "exec marbo..sp_CUST_estruct_cartera_cuenta null,null,'202612','01'", "|ALDEB", false},
      {"notes", "liquid", "exec liquid..sp_imprimenotas '20261214',null,'N'", "|ALDEB|", false},
      {"entities' waiting contributions", "custodia", "exec custodia..sp_ExtraeAportesPendientes", "OC-ALDEB", false},
      {"free titles to contribute", "estandar", "exec estandar..sp_ME_dispoinble_aportes", "|02101", false},
      {"guarantees by broker", "bursatil", "exec bursatil..sp_repo_gar 'SUREG','0'", "|ALDEB", false},
      {"guarantee rows by broker", "bursatil", "exec bursatil..sp_repo_detgar 'SUREG','0'", "|ALDEB", false},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    const auto deAldeb = [&l](const std::string& filas) {
      if (!l.alPrincipio) return filas.find(l.ajeno) != std::string::npos;
      return filas.rfind(l.ajeno, 0) == 0 || filas.find(std::string(";") + l.ajeno) != std::string::npos;
    };
    const std::string propias = FilasOMensaje("CORRBORE", l.base, l.sql);
    EXPECT_FALSE(deAldeb(propias)) << propias;
    EXPECT_NE(propias.substr(0, 1), "!") << propias;
    const std::string todas = FilasOMensaje("SUPERVIS", l.base, l.sql);
    EXPECT_TRUE(deAldeb(todas)) << todas;
  }
}

// What a login reads of its own besides what it holds: the purchases a seller sells it, the
// issues it issued (whole); in another's issue, its own holding alone.
TEST_F(Lecturas, CadaUnoLeeLoSuyo) {
  const std::string ventas = "exec custodia..sp_INT_InformeVenPen @pue_ven=null";
  const std::string emision =
      "exec custodia..pa_INTER_InformeSaldosEmision @fecha='20261214', @nem_emi=null, @estado='T'";
  const struct {
    const char* caso;
    const char* login;
    const std::string& sql;
    const char* fila;  // a row of the login's own, in full or its start
  } lecturas[] = {
      {"a purchase from another seller", "CORRBORE", ventas, "ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|BOREA|"},
      {"a purchase, by its seller", "CORREDOR", ventas, "ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|BOREA|"},
      {"the issuer's own issue whole", "EMISOR", emision, "14/12/2026|KTFENI014814|02|DOLARES|5000000.00|200000.00|"},
      {"one's holding in another's issue", "CORRBORE", emision,
       "14/12/2026|KTFENI014814|02|DOLARES|5000000.00|80000.00|80000.00|0.00|0.00"},
      {"every holding, for the regulator", "SUPERVIS", emision,
       "14/12/2026|KTFENI014814|02|DOLARES|5000000.00|200000.00|"},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    const std::string filas = FilasOMensaje(l.login, "custodia", l.sql);
    EXPECT_TRUE(filas.rfind(l.fila, 0) == 0 || filas.find(std::string(";") + l.fila) != std::string::npos) << filas;
  }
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
