// The operation queries' procedures on the demo data, called as the two query screens call
// them: each refusal's code as a row of two columns, the header's columns, and pages that follow
// their text key forward and back.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_consultas_custodia_local_cpp {

// Sends custody query procedures to marbo as exec text and compares each answer with an expected
// string. The static helpers and the lambdas build the call, Llame runs it and flattens the first
// result set into one line, and the tests compare that line, mostly from tables of cases. Because
// rows, their order and their total all sit in that one string, a change in any of them fails the
// case. Paging calls depend on a text key laid out exactly as the procedure expects, so those keys
// are built piece by piece.
class ConsultasCustodiaLocal : public pruebas::PruebaConCarpeta {
 protected:
  // The rows of the first result set (chosen columns from 1; all when none) and how many there were.
  std::string Llame(const std::string& sql, std::vector<int> columnas = {}, std::size_t n = 3) {
    auto r = Ejecute("marbo", sql);
    // A server error returns at once behind a "!", so rows sent along with it are not reported. No
    // expected value starts that way: a refusal has to arrive as an ordinary row, and a real error
    // fails the case with its message in view.
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores;
    const auto* res = r.Resultado();
    // n limits only the rows written out, while the number after # counts the whole result set. An
    // empty set therefore reads " #0", and a missing one ends in "-" instead of a number.
    return TextoFilas(res, n, columnas) + " #" + (res ? std::to_string(res->Filas()) : "-");
  }
  static std::string Encabezado(const char* num, const char* fec, const char* dep, const char* suc) {
    return std::string("exec marbo..sp_CUST_consulta_operacion @usuario = 'CORREDOR', @num_ope = '") + num +
           "', @fec_ope = '" + fec + "', @central = null, @depositante = '" + dep + "', @sucursal = '" + suc + "'";
  }
  // condicion and direccion go into the call unquoted, so the caller passes either null or a value
  // with its own quotes. The operation is fixed, which leaves the key, the direction and the page
  // size as the only things that vary.
  static std::string Titulos(const std::string& condicion, const char* direccion, int max = 1001) {
    return "exec marbo..sp_CUST_datos_de_la_operacion @forma = 'CECONOPE', @usuario = 'CORREDOR', @central = null, "
           "@num_ope = '202612140015', @fec_ope = '20261201', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @condicion = " +
           condicion + ", @direccion = " + direccion + ", @maxregistros = " + std::to_string(max);
  }
  // dep is spliced in raw, as null or an already quoted name, while the three title numbers get
  // their quotes here.
  static std::string PorTitulo(const char* tit, const char* amo, const char* cup, const char* dep) {
    return std::string("exec marbo..sp_CUST_consulta_maeshistorico @forma = 'CECONTIT', @usuario = 'X', @central = "
                       "'KTL', @num_tit = '") + tit + "', @num_amo = '" + amo + "', @num_cup = '" + cup +
           "', @nem_dep = " + dep + ", @nem_suc = null, @condicion = null, @direccion = null, @maxregistros = 1001";
  }
};

// Header and refusals of each procedure, as one table.
TEST_F(ConsultasCustodiaLocal, EncabezadosYRechazos) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string z = "000000000000";
  const struct {
    std::string sql;
    // An empty list prints the whole row, which is how "1|104 #1" also proves that a refusal has
    // two columns and no more. Successful answers pick out columns instead.
    std::vector<int> columnas;
    const char* respuesta;
  } casos[] = {
      {Encabezado("202612140016", "20261202", "ALDEB", "NORTE"), {1, 4, 6, 7, 13, 16, 21, 24},
       "0|MHAC|BNCR|8.5000|19000101|01|20250915|250000.00 #1"},
      {Encabezado("202601207704", "20260105", "ALDEB", "ALDEB"), {1, 16, 17, 20, 21}, "0|02|S|1|20230315 #1"},
      {Encabezado("202612140016", "20261202", "ALDEB", "ALDEB"), {}, "1|104 #1"},
      {Encabezado("202612149999", "20261202", "ALDEB", "NORTE"), {}, "1|100 #1"},
      {PorTitulo(z.c_str(), z.c_str(), z.c_str(), "null"), {}, "1|102 #1"},
      {PorTitulo("000000000001", "000000000002", "000000000003", "null"), {}, "1|103 #1"},
      {PorTitulo("000000000001", z.c_str(), "000000000003", "'ALDEB'"), {1, 3, 4, 14}, "202612140016|000000000001|000000000003|NORTE #1"},
      {"exec marbo..sp_CUST_movimiento_operacion @usuario = 'X', @num_ope = '202612140015', @depositante = 'BOREA', "
       "@sucursal = 'BOREA'", {}, "1|101 #1"},
      {"exec marbo..sp_CUST_movimiento_operacion @usuario = 'X', @num_ope = '202612140015', @depositante = 'ALDEB', "
       "@sucursal = 'NORTE'", {}, "1|102 #1"},
      {"exec marbo..sp_CUST_movimiento_operacion @usuario = 'X', @num_ope = '202612140015', @depositante = 'ALDEB', "
       "@sucursal = 'ALDEB'", {3, 5, 16, 19}, "0000000010|TRA|202612140015|ALDEB;0000000011|SAL|202612140015|ALDEB #2"},
      {"exec marbo..sp_CUST_consulta_detalle @forma = 'CETITMOV', @usuario = 'X', @central = null, @num_tit = "
       "'000000000000', @num_amo = null, @num_cup = null, @nem_dep = 'ALDEB', @nem_suc = null, @condicion = null, "
       "@direccion = null, @maxregistros = 1001", {}, "1|102 #1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Llame(c.sql, c.columnas), c.respuesta);
  }
}

// 1,500 titles: a first page of 1,001, the page after the 1,000th key, back from the first key.
TEST_F(ConsultasCustodiaLocal, PaginasPorLlaveDeTexto) {
  // The key is the twelve-digit title, then 001, then 24 zeros. Titles count from 900000, so index
  // 999 gives 000000900999, the 1,000th title.
  const std::string llave = [](int i) { return "000000" + std::to_string(900000 + i) + "001" + std::string(24, '0'); }(999);
  EXPECT_EQ(Llame(Titulos("null", "null"), {1}, 1), "000000900000 #1001");
  // Direction 2 starts strictly after the key: 1,500 titles less the first 1,000 leave 500,
  // beginning at 901000. That title was also the 1,001st row of the first page.
  EXPECT_EQ(Llame(Titulos("'" + llave + "'", "2"), {1}, 1), "000000901000 #500");
  // Direction 1 includes the key itself and still lists in ascending order, so two rows from
  // 900999 are 900999 and 901000.
  EXPECT_EQ(Llame(Titulos("'" + llave + "'", "1", 2), {1}), "000000900999;000000901000 #2");
  // This procedure's key begins with the movement, its date, and its type joined to the indicator
  // (TRA and A), and ends with 001 after the title numbers. The adjacent literals join into one
  // string. Title 900000 is the key, so the page holds only the two after it.
  EXPECT_EQ(Llame("exec marbo..sp_CUST_detalle_operacion @forma = 'CECONMOV', @usuario = 'X', @central = null, "
                  "@con_mov = '0000000010', @fec_mov = '20261210', @tip_mov = 'TRA', @ind_esp = 'A', @num_ope = "
                  "'202612140015', @fec_ope = '20261201', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @condicion = "
                  "'0000000010" "20261210" "TRAA" "000000900000" "000000000000" "000000000000" "001', @direccion = 2, "
                  "@maxregistros = 1001",
                  {1, 10}),
            "000000900001|240;000000900002|240 #2");
}

// The certificates: a depositant's holdings in one currency by custody place, sub-custody and
// account as they stood at a date; one operation at one of its dates with its exchange-rate
// status, maintained value, issue date and repurchase term.
TEST_F(ConsultasCustodiaLocal, Certificados) {
  // Arguments are positional, so filtros must supply exactly four values, each followed by its
  // comma.
  const auto macro = [](const char* dep, const char* filtros, const char* mon, const char* fecha) {
    return std::string("exec marbo..sp_CUST_maccertif_custod  '") + dep + "','" + dep + "'," + filtros + "'" + mon +
           "','" + fecha + "','CORREDOR'";
  };
  // depositante has to end with a comma and cuenta has to begin with one, since nothing is added
  // between the pieces.
  const auto certificado = [](const char* depositante, const char* ope, const char* fec, const char* cuenta) {
    return std::string("exec marbo..sp_CUST_certificados  ") + depositante + "'" + ope + "','" + fec + "'" + cuenta +
           ",'CORREDOR'";
  };
  // Column 4 comes before column 3 because the expected rows ascend in this order, which makes the
  // sorting visible in the text.
  const std::vector<int> llave = {7, 8, 9, 10, 2, 4, 3, 6};
  const struct {
    std::string sql;
    std::vector<int> columnas;
    // Rows to print for the case: with 1, a nine-row answer shows its first row and still ends in
    // #9.
    std::size_t n;
    const char* respuesta;
  } casos[] = {
      {macro("ALDEB", "Null,Null,Null,Null,", "03", "20261214"), llave, 8,
       "DEPOS|DEPOS|000|112|000000090105|000000000000|000000000000|40000.00;"
       "QVD|GARDE|000|112|000000090104|000000000000|000000000000|15000.00;"
       "QVD|QVD|000|112|000000090101|000000000000|000000000000|10000.00;"
       "QVD|QVD|000|112|000000090101|000000090111|000000000000|250.00;"
       "QVD|QVD|000|240|000000090102|000000000000|000000000000|20000.00;"
       "QVD|QVD|000|240|000000090102|000000000000|000000090121|5000.00;"
       "QVD|QVD|000|344|000000090103|000000000000|000000000000|30000.00;"
       "QVD|QVD|000|344|000000090103|000000090131|000000090132|100.00 #8"},
      {macro("ALDEB", "Null,Null,Null,Null,", "03", "20261214"), {1, 5, 11, 12, 13, 14, 15, 16}, 2,
       "202612010901||GERMA|bund|2.5000|ROJAS UGALDE JOSE||0.5000;"
       "202612010901|15/02/2034|GERMA|bund|2.5000|ROJAS UGALDE JOSE||0.5000 #8"},
      {macro("ALDEB", "'QVD','QVD','000','240',", "03", "20261207"), {2, 3}, 3,
       "000000090102|000000000000;000000090102|000000090121 #2"},
      {macro("ALDEB", "Null,Null,Null,Null,", "03", "20261130"), {}, 3, " #0"},
      // Operation 202509000300 names no instrument: its titles are left out.
      {macro("DEPAL", "Null,Null,Null,Null,", "01", "20261214"), {1, 9, 10}, 1, "202611155504|000|267 #9"},
      {certificado("'ALDEB','ALDEB',", "202612110902", "20261211", ", Null, Null "), {2, 4, 16, 17, 18, 19, 22}, 2,
       "000000090201|000000000000|S|9972.37|0|20261210|ALDEBARAN VALORES PUESTO DE BOLSA S.A.;"
       "000000090201|000000090211|S|275.24|0|20261210|ALDEBARAN VALORES PUESTO DE BOLSA S.A. #2"},
      {certificado("null, null, ", "202612020903", "20261202", ", Null, Null "), {8, 14, 15, 16, 17, 18}, 3,
       "GARBO|202612020904|15/01/2027|N|0.00|0 #1"},
      {certificado("'ALDEB','ALDEB',", "202612020903", "20261202", ",'000','112'"), {}, 3, " #0"},
      {certificado("'ALDEB','NORTE',", "202612110902", "20261211", ", Null, Null "), {}, 3, " #0"},
      {certificado("'ALDEB','ALDEB',", "202601207704", "20260105", ", Null, Null "), {16, 18, 19}, 1, "S|1|20230315 #1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Llame(c.sql, c.columnas, c.n), c.respuesta);
  }
}

}  // namespace prueba_consultas_custodia_local_cpp
