// The maturity projection's procedures on the demo data, called as the projection screen calls
// them: the columns its runs read and the order in which they group.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_proyeccion_vencimientos_cpp {

// Sends literal calls to the custodia and marbo procedures and compares the rows that come back,
// as one string, with rows written out in the test. A call goes through the helper, which picks
// and orders the columns, so a changed value, a missing row or a different row order breaks the
// comparison. The column numbers are therefore part of what is tested: a procedure that moves a
// column breaks the test even if its data is right.
class ProyeccionVencimientos : public pruebas::PruebaConCarpeta {
 protected:
  // An error takes the place of the rows, marked with a leading "!", so a failed call shows its
  // message in the comparison. The order of columnas is the order of the output: {3, 11, 10} puts
  // column 11 ahead of column 10.
  std::string Llame(const char* base, const std::string& sql, std::vector<int> columnas = {}) {
    auto r = Ejecute(base, sql);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores;
    return TextoFilas(r.Resultado(), 1000000, columnas);
  }
};

TEST_F(ProyeccionVencimientos, LosPagosInternacionalesPorFechaOCliente) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string llamada =
      "execute custodia..sp_INT_InformeProyeccionVencim  @agrupado='D',@grupodep='X',@fecha_inicio='20261214',"
      "@fecha_final='20261231',@depositante=D,@sucursal=null,@cliente=null,@emisor=null,@instrumento=null,"
      "@serie=null,@xoperacion=null,@moneda=null,@cod_custodioP=null";
  // Works on a copy, so the template serves every call. The depositor brings its own quotes, which
  // lets null go in bare; "=D," cannot hit @agrupado='D', where a quote follows the equals sign.
  const auto con = [&](const char* grupo, const char* dep) {
    std::string s = llamada;
    s.replace(s.find("'X'"), 3, std::string("'") + grupo + "'");
    s.replace(s.find("=D,"), 3, std::string("=") + dep + ",");
    return s;
  };
  // The last amount is one percent of the first: 4085.00 gives 40.85, and 1075.00 gives 10.75
  // whatever the 25000.00 beside it.
  EXPECT_EQ(Llame("custodia", con("F", "'ALDEB'"), {1, 3, 4, 5, 9, 10, 11, 12, 15, 16, 17}),
            "02|ALDEB|ALDEB|202600000035|1|20261218|000112|ROJAS UGALDE JOSE|4085.00|0.00|40.85;"
            "02|ALDEB|ALDEB|202600000036|2|20261222|000240|ALFARO QUESADA ANA|1075.00|25000.00|10.75;"
            "03|ALDEB|ALDEB|202600000037|1|20261222|000112|ROJAS UGALDE JOSE|1450.00|0.00|14.50");
  // A null depositor also brings in BOREA. Client 000112 appears on both sides of 000240, so the
  // rows are not in order of client alone.
  EXPECT_EQ(Llame("custodia", con("C", "null"), {3, 11, 10}),
            "ALDEB|000112|20261218;ALDEB|000240|20261222;ALDEB|000112|20261222;BOREA|000174|20261228");
  // 19 is the length of "@cod_custodioP=null", so the whole argument is replaced.
  std::string filtrada = con("F", "null");
  filtrada.replace(filtrada.find("@cod_custodioP=null"), 19, "@cod_custodioP='2'");
  EXPECT_EQ(Llame("custodia", filtrada, {5}), "202600000036");
}

TEST_F(ProyeccionVencimientos, LosVencimientosLocalesEntreFechas) {
  const std::string informe = Llame(
      "marbo",
      "exec marbo..sp_CUST_reporte_venci_rangos  '20261214','20261220','ALDEB','ALDEB','01',null, null, null, null, "
      " null, 'CORREDOR'",
      {17, 3, 12, 13, 14, 15, 5, 6, 7, 9});
  // Principal and interest come as separate rows of one number: 000000900001 gives 1000000.00 and
  // then 85.00 under 000000000003.
  EXPECT_EQ(informe,
            "DOREZ|16/12/2026|QVD|QVD|000|112|000000900001|000000000000|000000000000|1000000.00;"
            "DOREZ|16/12/2026|QVD|QVD|000|112|000000900001|000000000003|000000000000|85.00;"
            "DOREZ|17/12/2026|QVD|GARBO|000|240|000000900002|000000000000|000000000001|250000.00;"
            "DOREZ|17/12/2026|QVD|GARBO|000|240|000000900002|000000000002|000000000000|1000.00;"
            "OP|18/12/2026|DEPOS|DEPOS|000|344|000000900010|000000000000|000000000000|200000.00;"
            "OP|18/12/2026|DEPOS|DEPOS|000|344|000000900010|000000000005|000000000000|500.00");
  // '000' and '240' name one account, not a range: 112 stays out.
  EXPECT_EQ(Llame("marbo",
                  "exec marbo..sp_CUST_RepVenciRangosASCII  '20261214','20261220','ALDEB','ALDEB',null, null, '000',"
                  "'240', null, null,'CORREDOR'",
                  {1, 7, 8, 10, 11, 12, 17, 18, 19, 20, 21}),
            "202612140901|17/12/2026|ALDEB|MHAC|TP||ALFARO QUESADA ANA|250000.00|01|COLONES|DOREZ;"
            "202612140901|17/12/2026|ALDEB|MHAC|TP||ALFARO QUESADA ANA|1000.00|01|COLONES|DOREZ");
}

TEST_F(ProyeccionVencimientos, LaSemanaPorEmisorEInstrumentoYSuResumen) {
  EXPECT_EQ(Llame("marbo",
                  "exec marbo..sp_CUST_vencimiento_semanal null, null, null, null,'20261214','20261220','01', null, "
                  "'si','si'",
                  {6, 7, 5, 10, 16, 17, 18, 19}),
            "BCCEN|BEM|000000000000|200000.00|S|ISR|15.000|OP;BCCEN|BEM|000000000005|500.00|S|ISR|15.000|OP;"
            "BCNAL|Cdp|000000000000|50000.00|S|||DOREZ;"
            "MHAC|TP|000000000000|1000000.00|N|ISR|15.000|DOREZ;MHAC|TP|000000000003|85.00|N|ISR|15.000|DOREZ;"
            "MHAC|TP|000000000000|250000.00|N|ISR|15.000|DOREZ;MHAC|TP|000000000002|1000.00|N|ISR|15.000|DOREZ;"
            "MHAC|tpmac|000000000000|300000.00|S|||DOREZ;MHAC|tpmac|000000000001|6000.00|S|||DOREZ;"
            "MHAC|tpmac|000000000000|100000.00|S|||DOREZ;MHAC|tpmac|000000000001|2000.00|S|||DOREZ");
  // Number 000000900020 keeps 300000.00 with its 6000.00, apart from the 100000.00 and 2000.00 of
  // 000000900021.
  EXPECT_EQ(Llame("marbo",
                  "exec marbo..sp_CUST_resumen_venc_semanal 'tpmac','MHAC','QVD','QVD','20261214','20261220','01', "
                  "null, 'si','si'",
                  {1, 2, 3, 4, 5, 6, 10}),
            "16/12/2026|MHAC|tpmac|300000.00|000000900020|000000000000|DOREZ;"
            "16/12/2026|MHAC|tpmac|6000.00|000000900020|000000000001|DOREZ;"
            "16/12/2026|MHAC|tpmac|100000.00|000000900021|000000000000|DOREZ;"
            "16/12/2026|MHAC|tpmac|2000.00|000000900021|000000000001|DOREZ");
}

}  // namespace prueba_proyeccion_vencimientos_cpp
