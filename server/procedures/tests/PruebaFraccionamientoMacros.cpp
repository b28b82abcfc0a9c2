// The split of macro-titles on the demo data, called as the split screen calls it.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_fraccionamiento_macros_cpp {

using PruebaFraccionamiento = pruebas::PruebaConCarpeta;

std::string Extraiga(const char* operacion, const char* central, const char* dep) {
  return std::string(" exec marbo..sp_CUST_extrae_oper_fraccionar  @usuario = 'OPERADOR', @num_ope = '") + operacion +
         "', @fec_ope = '20261201', @central = " + central + ", @depositante = '" + dep + "', @sucursal = '" + dep + "'";
}

std::string Detalle(const char* procedimiento, const char* operacion, const char* dep, const char* condicion,
                    const char* direccion, int max = 101) {
  return std::string(" exec ") + procedimiento + "  @forma = 'CEFRAMAC', @usuario = 'OPERADOR', @central = 'KTL', "
         "@num_ope = '" + operacion + "', @fec_ope = '20261201', @nem_dep = '" + dep + "', @nem_suc = '" + dep +
         "', @condicion = " + condicion + ", @direccion = " + direccion + ", @maxregistros  = " + std::to_string(max);
}

std::string Parta(const std::string& version, const char* monto, const char* cuantos, const char* hilera1) {
  return std::string(" exec marbo..sp_CUST_fraccionar_macros  @forma    = 'CEFRAMAC', @usuario = 'OPERADOR', "
                     "@sistema  = 'VORTA', @empresa  = 'KTL', @num_ope = '202601207613', @fec_ope = '20261201', "
                     "@nem_emi  = 'FENIX', @nem_ins  = 'BFEN', @central = 'KTL', @nem_dep = 'DEPAL', @nem_suc = 'DEPAL', "
                     "@num_tit  = '000000761301', @cod_cta  = '000', @cod_sub  = '187', @conse  = '001', "
                     "@monto    = ") + monto + ", @timestamp = " + version + ", @cuantos  = " + cuantos +
         ", @hilera1 = " + hilera1 + ", @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
}

// The operation's data as the screen reads it; a holder that is not the operation's finds
// nothing; a schedule closed for the process refuses with 101.
TEST_F(PruebaFraccionamiento, DatosDeLaOperacion) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  EXPECT_EQ(Filas(Extraiga("202601207610", "'KTL'", "ALDEB"), 1, {1, 2, 4, 5, 8, 16, 22, 23}),
            "0|0|FENIX|BFEN|98.5000|01|0|1");
  EXPECT_EQ(Filas(Extraiga("202601207611", "null", "ALDEB"), 1, {1, 23}), "0|0");
  EXPECT_EQ(Filas(Extraiga("202601207612", "null", "ALDEB"), 1, {22, 23}), "1|1");
  EXPECT_EQ(Filas(Extraiga("202601207610", "null", "BOREA")), "");
  Ejecute("marbo", "insert into CEHORPRO values ('BOREA', 'BOREA', 'CEFRAMAC', '00:00:00', '23:59:59')");
  EXPECT_EQ(Filas(Extraiga("202601207610", "null", "BOREA")), "1|101");
  Ejecute("marbo", "delete CEHORPRO where proceso = 'CEFRAMAC'");
}

// Pages of the 105 titles in title order: the first 101, then after a key, or from a key on.
TEST_F(PruebaFraccionamiento, PaginasDeTitulos) {
  std::size_t total = 0;
  const std::string primera =
      Filas(Detalle("marbo..sp_CUST_datos_de_la_operac_pr", "202601207610", "ALDEB", "null", "null"), 3,
            {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 17}, &total);
  EXPECT_EQ(total, 101u);
  EXPECT_EQ(primera,
            "000000761001|000000000000|000000000000|001|1000.00|15/03/2029|000|112|QVD|QVD|N|N|01/12/2026;"
            "000000761002|000000000000|000000000000|001|1000.00|15/03/2029|000|112|QVD|QVD|N|N|01/12/2026;"
            "000000761003|000000000000|000000000000|001|1000.00|15/03/2029|000|112|QVD|QVD|S|S|01/12/2026");
  EXPECT_EQ(Filas(Detalle("marbo..sp_CUST_datos_de_la_operac_pr", "202601207610", "ALDEB", "'000000761100'", "2"),
                  9, {1}),
            "000000761101;000000761102;000000761103;000000761104;000000761105");
  EXPECT_EQ(Filas(Detalle("marbo..sp_CUST_datos_de_la_operac_pr", "202601207610", "ALDEB", "'000000761004'", "1", 2),
                  9, {1}),
            "000000761004;000000761005");
  EXPECT_EQ(Filas(Detalle("marbo..sp_CUST_datos_de_la_operac_pr", "202601207610", "DEPAL", "null", "null")), "");
  // Unqualified, from the programs' working database; none while the individualisation holds a title.
  EXPECT_EQ(Filas(Detalle("sp_CUST_dato_operacion_individ", "202601207612", "ALDEB", "null", "null")), "");
  EXPECT_EQ(Filas(Detalle("sp_CUST_dato_operacion_individ", "202601207613", "DEPAL", "null", "null"), 9, {1}),
            "000000761301");
}

// A stale row version, a blocked title, a wrong count, an account not the holder's, amounts
// a cent off: refused with their codes and nothing written. Then the split over two accounts.
TEST_F(PruebaFraccionamiento, Fraccionamiento) {
  const std::string version =
      "0x" + Fila("marbo", "select timestamp from CEMADETA where num_tit = '000000761301'");
  const struct {
    std::string llamada;
    const char* codigo;
  } casos[] = {
      {Parta("0x00000000000000FF", "000000000100000.00", "002", "'000187000000000060000.00000267000000000040000.00'"),
       "105"},
      {Parta(version, "000000000100000.00", "001", "'000187000000000060000.00000267000000000040000.00'"), "107"},
      {Parta(version, "000000000100000.00", "002", "'000187000000000060000.00000112000000000040000.00'"), "108"},
      {Parta(version, "000000000100000.00", "002", "'000187000000000060000.00000267000000000039999.99'"), "109"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.llamada);
    EXPECT_EQ(Fila("marbo", k.llamada), std::string("1|") + k.codigo);
  }
  EXPECT_EQ(Filas("select count(*) from marbo..CEHISENC where tip_mov = 'FRA'"), "0");
  EXPECT_EQ(Fila("marbo", Parta(version, "000000000100000.00", "002",
                                "'000187000000000060000.00000267000000000040000.00'")),
            "0|0");
  EXPECT_EQ(Filas("select conse, cod_cta + cod_sub, val_fa from marbo..CEMADETA where num_ope = '202601207613' "
                  "order by conse"),
            "2|000187|60000.00;3|000267|40000.00");
  EXPECT_EQ(Filas("select ind_esp, conse, cod_sub, val_fa from marbo..CEHISENC where tip_mov = 'FRA' "
                  "order by ind_esp, conse"),
            "A|1|187|100000.00;P|2|187|60000.00;P|3|267|40000.00");
  const std::string bloqueado = Fila("marbo", "select timestamp from CEMADETA where num_tit = '000000761003'");
  EXPECT_EQ(Fila("marbo", " exec marbo..sp_CUST_fraccionar_macros @usuario = 'OPERADOR', @num_ope = '202601207610', "
                          "@fec_ope = '20261201', @central = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                          "@num_tit = '000000761003', @cod_cta = '000', @cod_sub = '112', @conse = '001', "
                          "@monto = 1000.00, @timestamp = 0x" + bloqueado + ", @cuantos = 001, "
                          "@hilera1 = '000240000000000001000.00'"),
            "1|106");
}

}  // namespace prueba_fraccionamiento_macros_cpp
