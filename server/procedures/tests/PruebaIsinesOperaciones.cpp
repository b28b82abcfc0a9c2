// The ISIN queries' procedures on the demo data: the filters of both, the repurchases' pact
// date, the 250-row limit and the ISIN's issue.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_isines_operaciones_cpp {

// Sends literal calls of the two ISIN procedures and of one issue lookup to the demo data and
// compares the rows, flattened into one text, with literal expectations. Columns are parted by a
// bar and rows by a semicolon, so the order of the rows counts as much as their values.
// Disponibles wraps the longer call for available titles; the other tests write out their calls
// and go straight to Filas, inherited from the fixture. A change to the demo data has to be
// carried into these tables.
class IsinesOperaciones : public pruebas::PruebaConCarpeta {
 protected:
  // The rows of a call with `argumentos` after the ISIN, issuer, instrument and series.
  std::string Disponibles(const std::string& emision, const std::string& resto) {
    // The list picks the columns that are kept and compared, seven for each row of the expected
    // texts.
    return Filas("exec marbo..sp_CUST_extrae_oper_isin " + emision + ", " + resto +
                 ", @sistema = 'VORTA', @proceso = 'CRCONOPE', @empresa = 'KTL', @usuario = 'DIRECTOR'",
                 100, {1, 2, 3, 4, 5, 8, 9});
  }
};

TEST_F(IsinesOperaciones, DisponiblesPorIsinEmisionOperacionYCliente) {
  const std::string aldeb = "@num_isi = 'KTMHAC010373', @nem_emi = null, @nem_ins = null, @serie = null";
  // An empty expected text means that the call finds no rows. ALDEB with @nem_suc 'ALDEB' finds
  // three titles, of 100,000, 100,000 and 50,000; with 'NORTE' it finds none, although the
  // operation is then left open, so @nem_suc filters by itself. Without an ISIN, issuer,
  // instrument and series do its work: G280925 leads to titles due 25/09/2028.
  const struct {
    std::string emision, resto, filas;
  } casos[] = {
      {aldeb, "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202612100373', @cliente = null",
       "202612100373|000001037301|100000.00|21/01/2027|000000|ALDEB|KTMHAC010373;"
       "202612100373|000001037302|100000.00|21/01/2027|000000|ALDEB|KTMHAC010373;"
       "202612100373|000001037303|50000.00|21/01/2027|000000|ALDEB|KTMHAC010373"},
      {aldeb, "@nem_dep = 'ALDEB', @nem_suc = 'NORTE', @num_ope = null, @cliente = null", ""},
      {aldeb, "@nem_dep = 'DEPAL', @nem_suc = null, @num_ope = null, @cliente = null", ""},
      {"@num_isi = null, @nem_emi = 'MHAC', @nem_ins = 'TP', @serie = 'G280925'",
       "@nem_dep = 'DEPAL', @nem_suc = null, @num_ope = null, @cliente = null",
       "202612110746|000001074601|300000.00|25/09/2028|000187|BOREA|KTMHAC010746;"
       "202612110746|000001074602|200000.00|25/09/2028|000187|BOREA|KTMHAC010746"},
      {"@num_isi = null, @nem_emi = null, @nem_ins = null, @serie = null",
       "@nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @num_ope = '202612110746', @cliente = '000187'",
       "202612110746|000001074601|300000.00|25/09/2028|000187|BOREA|KTMHAC010746;"
       "202612110746|000001074602|200000.00|25/09/2028|000187|BOREA|KTMHAC010746"},
      {"@num_isi = null, @nem_emi = null, @nem_ins = null, @serie = null",
       "@nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @num_ope = null, @cliente = '000999'", ""},
  };
  for (const auto& k : casos) EXPECT_EQ(Disponibles(k.emision, k.resto), k.filas) << k.resto;
}

TEST_F(IsinesOperaciones, LosTitulosEnGarantiaSoloEnRecompraPorFechaDePacto) {
  const std::string inicio = "exec marbo..sp_CUST_extrae_reco_isin @num_isi = null, @nem_emi = null, @nem_ins = null, @serie = null, ";
  const std::string fin = ", @sistema = 'VORTA', @proceso = 'CRISIREC', @empresa = 'KTL', @usuario = 'DIRECTOR'";
  // The pact date is matched to the day: 20261221 finds the title dated 21/12/2026, and 20261222
  // finds nothing.
  const struct {
    std::string argumentos, filas;
  } casos[] = {
      // The depositant is the buyer at term, not the one whose custody holds the titles.
      {"@nem_dep = 'ALDEB', @nem_suc = null, @num_ope = null, @fec_pla = '20261221', @cliente = null",
       "202612130747|000001074621|400000.00|21/12/2026|000187|ALDEB|KTMHAC010746|MHAC|TP"},
      {"@nem_dep = 'ALDEB', @nem_suc = null, @num_ope = null, @fec_pla = '20261222', @cliente = null", ""},
      {"@nem_dep = 'BOREA', @nem_suc = 'BOREA', @num_ope = '202612120747', @fec_pla = null, @cliente = null",
       "202612120747|000001074611|500000.00|21/12/2026|000112|BOREA|KTMHAC010746|MHAC|TP;"
       "202612120747|000001074612|250000.00|21/12/2026|000112|BOREA|KTMHAC010746|MHAC|TP"},
      {"@nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @num_ope = '202612130747', @fec_pla = null, @cliente = null", ""},
  };
  for (const auto& k : casos) EXPECT_EQ(Filas(inicio + k.argumentos + fin), k.filas) << k.argumentos;
  EXPECT_EQ(Filas("exec marbo..sp_CUST_extrae_oper_isin @num_ope = '202612120746', @nem_dep = 'ALDEB'"), "")
      << "titles held by a repurchase are not available";
}

// ALDEB's 1,500-title operation holds the issue too.
TEST_F(IsinesOperaciones, NoMasDeDoscientasCincuentaFilas) {
  std::size_t total = 0;
  // The text holds the first four rows while total receives the full count, so one call checks
  // both the limit and the order: the three titles of 202612100373 come before the first of
  // 202612140015.
  const std::string filas =
      Filas("exec marbo..sp_CUST_extrae_oper_isin @num_isi = 'KTMHAC010373', @nem_dep = 'ALDEB'", 4, {1, 2}, &total);
  EXPECT_EQ(total, 250u);
  EXPECT_EQ(filas, "202612100373|000001037301;202612100373|000001037302;202612100373|000001037303;"
                   "202612140015|000000900000") << "in operation and title order";
}

TEST_F(IsinesOperaciones, EmisionDelIsin) {
  // The series answered, G270121, agrees with the date 21/01/2027 that the same ISIN's titles show
  // in the first test.
  EXPECT_EQ(Filas("exec estandar..sp_ME_retorna_informacion_TEB 'KTMHAC010373','','V'"), "MHAC|TP|G270121");
  EXPECT_EQ(Filas("exec estandar..sp_ME_retorna_informacion_TEB 'XX0000000000','','V'"), "");
}

}  // namespace prueba_isines_operaciones_cpp
