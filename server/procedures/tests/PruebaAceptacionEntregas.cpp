// The buyer's acceptance of an issuer's delivery on the demo data, called as the acceptance
// screen calls it. The tests of a suite share one folder: each works on its own operation.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_aceptacion_entregas_cpp {

using PruebaAceptacion = pruebas::PruebaConCarpeta;

std::string Aprobacion(const char* operacion, const char* titulo, const char* conse, const char* monto,
                       const char* cuantos, const char* hilera1, const char* comprador = "'ALDEB'") {
  return std::string(" exec marbo..sp_CUST_AprobarEntrega_TID  @nem_pro    = 'CEAPRENT', @usuario = 'CORREDOR', "
                     "@sistema  = 'VORTA', @empresa  = 'KTL', @num_ope = '") + operacion + "', @pue_com = " + comprador +
         ", @suc_com = " + comprador + ", @cod_cta  = '000', @cod_sub  = '112', @num_tit  = '" + titulo +
         "', @conse  = '" + conse + "', @monto    = " + monto + ", @cuantos  = " + cuantos + ", @hilera1 = " + hilera1 +
         ", @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
}

std::string Rechazo(const char* operacion, const char* motivo) {
  return std::string(" exec marbo..sp_CUST_RechazarEntrega_TID  @nem_pro    = 'CEAPRENT', @usuario = 'CORREDOR', "
                     "@sistema  = 'VORTA', @empresa  = 'KTL', @num_ope = '") + operacion +
         "', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @motivo = " + motivo;
}

// The buyer sees its operations waiting, narrowed by issuer and instrument; a macro-title's
// last column is above 0; a company and branch see only their own.
TEST_F(PruebaAceptacion, OperacionesQueEsperanAlComprador) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const struct {
    const char* llamada;
    const char* filas;
  } casos[] = {
      {"exec marbo..sp_CUST_operaciones_TID 'ALDEB','ALDEB', null,  null ",
       "202601207404|14/12/2026|FENIX|BFEN|2|6.2500|0;202601207601|14/12/2026|FENIX|BFEN|2|6.2500|0;"
       "202601207602|14/12/2026|FENIX|BFEN|2|6.2500|0;202601207604|14/12/2026|FENIX|BFEN|2|6.2500|0"},
      {"exec marbo..sp_CUST_operaciones_TID 'DEPAL','DEPAL','FENIX','BFEN'", "202601207603|14/12/2026|FENIX|BFEN|2|6.2500|1"},
      {"exec marbo..sp_CUST_operaciones_TID 'DEPAL','DEPAL','FENIX','ACOM'", ""},
      {"exec marbo..sp_CUST_operaciones_TID 'ALDEB','NORTE', null,  null ", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.llamada);
    EXPECT_EQ(Filas(k.llamada), k.filas);
  }
}

TEST_F(PruebaAceptacion, TitulosYCuentasDeUnTitulo) {
  EXPECT_EQ(Filas("exec marbo..sp_CUST_CargaTitulo_TID 202601207601"),
            "000000760101|5000.00|15/03/2029|000112|CUSLI|CUSLI|001;000000760102|5000.00|15/03/2029|000112|CUSLI|CUSLI|002");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_CargaTitulo_TID 202601207604", 1, {4, 5, 6}), "000344|QVD|GARAM");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_CargaCtaTitulo_TID 202601207601,000000760102,002"), "000112|5000.00");
  // The acceptance screen sends each number as a literal: the same rows.
  EXPECT_EQ(Filas("exec marbo..sp_CUST_CargaTitulo_TID '202601207604'", 1, {4, 5, 6}), "000344|QVD|GARAM");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_CargaCtaTitulo_TID '202601207601','000000760102','002'"), "000112|5000.00");
}

// Refusals answer 1 and write nothing: another buyer, a title not waiting, a malformed or
// miscounted selection, an account not the buyer's or inactive, amounts not adding up.
TEST_F(PruebaAceptacion, AprobacionRehusadaNoEscribe) {
  const std::string bien = "'000240000000000005000.00'";
  const std::string casos[] = {
      Aprobacion("202601207601", "000000760101", "001", "000000000000005000.00", "001", bien.c_str(), "'BOREA'"),
      Aprobacion("202601207601", "000000760199", "001", "000000000000005000.00", "001", bien.c_str()),
      Aprobacion("202601207601", "000000760101", "001", "000000000000005000.00", "002", bien.c_str()),
      Aprobacion("202601207601", "000000760101", "001", "000000000000005000.00", "001", "'00024000000000005000.00'"),
      Aprobacion("202601207601", "000000760101", "001", "000000000000005000.00", "001", "'000187000000000005000.00'"),
      Aprobacion("202601207601", "000000760101", "001", "000000000000005000.00", "001", "'000240000000000004999.99'"),
      Aprobacion("202601207601", "000000760101", "001", "000000000000005000.00", "000", "null"),
  };
  for (const auto& llamada : casos) {
    SCOPED_TRACE(llamada);
    EXPECT_EQ(Fila("marbo", llamada).substr(0, 2), "1|");
  }
  EXPECT_EQ(Filas("select count(*) from marbo..CEDISENT where num_ope = '202601207601'"), "0");
  EXPECT_EQ(Filas("select est_tit from marbo..CETITULO where num_ope = '202601207601' order by num_tit"), "011;011");
}

// Approving the first title books it to its accounts and marks it received; the operation
// follows when its last title is approved.
TEST_F(PruebaAceptacion, AprobacionGuardaLaDistribucion) {
  EXPECT_EQ(Fila("marbo", Aprobacion("202601207601", "000000760101", "001", "000000000000005000.00", "002",
                                     "'000240000000000003000.00001039000000000002000.00'")),
            "0|");
  EXPECT_EQ(Filas("select cod_cta + cod_sub, monto from marbo..CEDISENT where num_ope = '202601207601'"),
            "000240|3000.00;001039|2000.00");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_CargaCtaTitulo_TID 202601207601,000000760101,001"), "000240|3000.00;001039|2000.00");
  EXPECT_EQ(Filas("select est_ope from marbo..CEOPENDI where num_ope = '202601207601'"), "011");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_CargaTitulo_TID 202601207601", 9, {1}), "000000760102");
  EXPECT_EQ(Fila("marbo", Aprobacion("202601207601", "000000760102", "002", "000000000000005000.00", "001",
                                     "'000112000000000005000.00'")),
            "0|");
  EXPECT_EQ(Filas("select est_ope from marbo..CEOPENDI where num_ope = '202601207601'"), "002");
  EXPECT_EQ(Filas("select est_tit from marbo..CETITULO where num_ope = '202601207601' order by num_tit"), "002;002");
}

// A rejection sends the whole operation back to the issuer as returned, with the motive; an
// unknown motive is refused.
TEST_F(PruebaAceptacion, RechazoDevuelveLaOperacion) {
  EXPECT_EQ(Fila("marbo", Rechazo("202601207602", "'010'")).substr(0, 2), "1|");
  EXPECT_EQ(Fila("marbo", Rechazo("202601207602", "'002'")), "0|");
  EXPECT_EQ(Filas("select o.est_ope, t.est_tit, d.ind_dev, b.nem_dev, b.observa from marbo..CEOPENDI o, "
                  "marbo..CETITULO t, marbo..CEDETITU d, marbo..CEOBSEDE b where o.num_ope = '202601207602' "
                  "and t.num_ope = o.num_ope and d.num_ope = o.num_ope and b.num_ope = o.num_ope"),
            "000|000|S|002|FALTA DE CUPONES");
  EXPECT_EQ(Fila("marbo", Rechazo("202601207602", "'002'")).substr(0, 2), "1|");
}

TEST_F(PruebaAceptacion, CartaDeUnaOperacion) {
  EXPECT_EQ(Filas("execute marbo..sp_Entregas_TID 202601207603", 9, {5, 6, 9, 12, 13, 18, 32}),
            "202601207603|000000760301|100000.00|BOREA|BOREA|COMPAÑIA FENIX S.A.|000187");
  EXPECT_EQ(Filas("execute marbo..sp_Entregas_TID '202601207603'", 9, {5, 6}), "202601207603|000000760301");
}

}  // namespace prueba_aceptacion_entregas_cpp
