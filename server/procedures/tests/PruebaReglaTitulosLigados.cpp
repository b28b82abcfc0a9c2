// The rule of the books on bound titles, on the demo data: a title blocked or in guarantee leaves
// its holder's custody by no path, whole or in part, until a request of its own releases it; each
// way out is refused with the bound titles, the presentations and the free face as they were,
// beside the same way taken by what is free, which goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_regla_titulos_ligados_cpp {

std::string Ligado(const std::string& titulo, const std::string& operacion, const std::string& estado) {
  return "!El título " + titulo + " de la operación " + operacion + " está " + estado +
         ": no puede salir de la custodia de su tenedor, en todo ni en parte, ni presentarse en un traspaso ni cambiar "
         "de cuenta hasta que se libere.";
}

// DEPAL's operation 0746 of 13/12 holds title 1074621 of KTMHAC010746 (400,000.00 in guarantee,
// 000-187); its operation of 11/12 titles 1074601 (300,000.00) and 1074602 (200,000.00), free, in
// the same account. ALDEB's macro-title operation 7610 (no ISIN) holds title 761003 blocked
// (1,000.00, 000-112) beside free ones.
class TitulosLigados : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override {
    servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; });
  }
  void TearDown() override { servidor::FijeReloj({}); }
  std::string Llame(const std::string& base, const std::string& sql, const std::string& login) {
    return FilasOMensaje(login, base, sql);
  }
  std::string Marbo(const std::string& sql) { return Fila("marbo", sql); }
  std::string Fecha(const std::string& operacion) {
    return Marbo("select convert(char(8), fec_ope, 112) from CEMAENCA where num_ope = '" + operacion + "'");
  }
  // The bound titles where they stand, the presentations and DEPAL's free face of the ISIN.
  std::string Libros() {
    return Filas("select e.nem_dep + '|' + d.num_tit + '|' + d.cod_cta + d.cod_sub + '|' + rtrim(d.nem_cus) + '|' + "
                 "convert(varchar, d.val_fa) + '|' + d.ind_blo + d.ind_gar from marbo..CEMADETA d, marbo..CEMAENCA e "
                 "where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and not (d.ind_blo = 'N' and d.ind_gar = 'N') "
                 "order by d.num_tit") +
           "#" + Marbo("select count(*) from CETRADIR") + "#" +
           Filas("exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'DEPAL', @cuenta = '" + cuenta_ +
                     "', @isin = 'KTMHAC010746'",
                 1, {5});
  }
  // A presentation by ISIN of `monto` (21 characters) of title `titulo` of DEPAL's operation
  // (number and date), to BOREA; carried out ('305') by BOREA. `dep` and `com` as the call spells them.
  std::string PorIsin(const char* proc, const std::string& operacion, const std::string& titulo,
                      const std::string& monto, const std::string& dep = "DEPAL", const std::string& com = "BOREA") {
    const bool receptor = std::string(proc) == "sp_CUST_tri_efectuar_traspaso";
    const std::string quien = receptor ? com : dep;
    return std::string("exec marbo..") + proc + " @usuario = '" + (receptor ? "CORRBORE" : "DEPOSITA") +
           "', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = '" + quien + "', @nem_dep = '" + quien +
           "', @nem_suc = '" + quien + "', @dep_com = '" + com + "', @suc_com = '" + com + "', @cod_est = '" +
           (receptor ? "305" : "300") + "', @hilera1 = '" + operacion + titulo + "001" + monto + "', @cuantos = '001', @observa = 'POR ISIN', @IdMotivo = 01";
  }
  std::string Op0746(const char* dia) {
    const std::string numero = std::string("2026121") + dia + "0746";
    return numero + Fecha(numero);
  }
  // ALDEB's presentation of operation 7610's titles marked by CORREDOR, whole or `macro` of each.
  std::string PorOperacion(const std::string& macro = "") {
    return "exec marbo..sp_CUST_trd_traspaso @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
           "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207610', @fec_ope = '" +
           Fecha("202601207610") + "', @dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = " +
           (macro.empty() ? "0, @monto_macro_sale = 0.0" : "1, @monto_macro_sale = " + macro) +
           ", @cupon = 0, @nem_ins = 'BFEN', @cod_est = '300', @observa = 'F', @IdMotivo = 02";
  }
  // The screen's mark of `usuario` on the title alone.
  void Marque(const std::string& titulo, const std::string& usuario) {
    ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set usu_mar = case when num_tit = '" + titulo + "' then '" +
                                           usuario + "' end where num_ope in ('202601207610', '202612130746')")),
              "");
  }
  std::string cuenta_;
};

const std::string k21 = "000001074621", k0746 = "202612130746";

class TitulosLigadosEnCustodia : public TitulosLigados {};
class TitulosLigadosPresentados : public TitulosLigados {};
const std::string kTrescientos = "000000000000300000.00", kCuatrocientos = "000000000000400000.00";

TEST_F(TitulosLigadosEnCustodia, NoSaleDeLaCustodiaPorNingunCamino) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  cuenta_ = Marbo("select cuenta from CECUENTA where nem_dep = 'DEPAL' and cod_cta = '000' and cod_sub = '187'");
  ASSERT_FALSE(cuenta_.empty());
  const std::string antes = Libros();
  ASSERT_NE(antes.find("DEPAL|000001074621|000187|QVD|400000.00|NS"), std::string::npos) << antes;
  ASSERT_NE(antes.find("ALDEB|000000761003|000112|QVD|1000.00|SN"), std::string::npos) << antes;
  ASSERT_NE(antes.find("#500000.00"), std::string::npos) << antes;
  const std::string kGarantia = Ligado(k21, k0746, "en garantía");
  const std::string kBloqueado = Ligado("000000761003", "202601207610", "bloqueado");
  const std::string fecha = Fecha(k0746), del21 = "num_ope = '202612130746' and num_tit = '000001074621'";
  const struct {
    const char* caso;
    const char* login;
    std::string base, sql, mensaje;
    std::string marca = "", usuario = "";
    std::string prepara = "";  // run first by the administrator
  } rehusadas[] = {
      {"by ISIN, in part", "DEPOSITA", "marbo", PorIsin("sp_CUST_tri_traspaso", Op0746("3"), k21, kTrescientos),
       kGarantia},
      {"by ISIN, whole", "DEPOSITA", "marbo", PorIsin("sp_CUST_tri_traspaso", Op0746("3"), k21, kCuatrocientos),
       kGarantia},
      // the codes in another case name the same holder and receiver
      {"by ISIN, the codes in lower case", "DEPOSITA", "marbo",
       PorIsin("sp_CUST_tri_traspaso", Op0746("3"), k21, kTrescientos, "depal", "borea"), kGarantia},
      {"by operation, part of the blocked title", "CORREDOR", "marbo", PorOperacion("500.00"), kBloqueado,
       "000000761003", "CORREDOR"},
      {"by operation, the blocked title whole", "CORREDOR", "marbo", PorOperacion(), kBloqueado, "000000761003", "CORREDOR"},
      {"to another custody", "DEPOSITA", "marbo",
       "exec marbo..sp_CUST_traspaso_cta_cus @usuario = 'DEPOSITA', @sistema = 'VORTA', @forma = 'CETRASPA', "
       "@empresa = 'DEPAL', @nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @num_ope = '202612130746', @fec_ope = '" + fecha +
           "', @cod_cta = null, @cod_sub = null, @nem_cus = 'CUSLI', @sub_cus = 'CUSLI', @num_ope_bol = null, "
           "@fec_ope_bol = null, @IdMotivo = 3",
       kGarantia, k21, "DEPOSITA"},
      {"out of custody, marked for exit before the guarantee", "OPERADOR", "marbo",
       "exec marbo..sp_CUST_salida_voluntaria @nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @numope_maes = '202612130746', "
       "@fecope_maes = '" + fecha + "', @usuario = 'OPERADOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', "
       "@empresa = 'KTL'",
       kGarantia, "", "", "update CEMADETA set usu_sal = 'DEPOSITA' where " + del21},
      // the administrator's statements, recording the movement as the custody procedures do
      {"out of custody", "sa", "marbo", "delete marbo..CEMADETA where " + del21, kGarantia},
      {"to another account", "sa", "marbo", "update marbo..CEMADETA set cod_sub = '000' where " + del21, kGarantia},
      {"split", "sa", "marbo",
       "update marbo..CEMADETA set val_fa = 100000 where " + del21 + " insert marbo..CEMADETA (num_ope, fec_ope, "
       "num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, nem_cus, sub_cus, ind_gar) values ('" + k0746 +
           "', '" + fecha + "', '" + k21 + "', 2, '000000000000', '000000000000', '000', '187', 300000, 'QVD', "
           "'QVD', 'S')",
       kGarantia},
      {"to another holder", "sa", "marbo",
       "update marbo..CEMAENCA set nem_dep = 'BOREA', nem_suc = 'BOREA' where num_ope = '202612130746'", kGarantia},
      {"released and moved in one request", "sa", "marbo",
       "update marbo..CEMADETA set ind_gar = 'N' where " + del21 + " update marbo..CEMADETA set cod_sub = '000' where " +
           del21,
       kGarantia},
  };
  for (const auto& k : rehusadas) {
    SCOPED_TRACE(k.caso);
    if (!k.marca.empty()) Marque(k.marca, k.usuario);
    if (!k.prepara.empty()) ASSERT_EQ(Errores(Ejecute("marbo", k.prepara)), "");
    const std::string respuesta =
        std::string(k.login) == "sa" ? "!" + Errores(EjecuteMovimiento(k.sql, {"202612130746"})) : Llame(k.base, k.sql, k.login);
    EXPECT_EQ(respuesta.substr(0, respuesta.find('\n')), k.mensaje);
    EXPECT_EQ(Libros(), antes);
  }
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set usu_sal = null where " + del21)), "");
  // The flag written in another case is no release: the server compares it as stored.
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set ind_gar = 's' where " + del21)), "");
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_traspaso", Op0746("3"), k21, kTrescientos), "DEPOSITA"), kGarantia);
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set ind_gar = 'n' where " + del21)), "");
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_traspaso", Op0746("3"), k21, kTrescientos), "DEPOSITA"), kGarantia);
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set ind_gar = 'S' where " + del21)), "");
  EXPECT_EQ(Libros(), antes);
  // What is free goes the same ways: a free title of 7610, part of DEPAL's free 1074601.
  Marque("000000761004", "CORREDOR");
  EXPECT_EQ(Llame("marbo", PorOperacion(), "CORREDOR"), "0");
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_traspaso", Op0746("1"), "000001074601", "000000000000100000.00"),
                  "DEPOSITA"),
            "0");
}

// A title bound after its presentation is not carried out until released; then its part goes.
TEST_F(TitulosLigadosPresentados, EsperanASerLiberadosParaEfectuarse) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  const std::string del01 = "num_ope = '202612110746' and num_tit = '000001074601'";
  const std::string parte = "000000000000100000.00";
  ASSERT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_traspaso", Op0746("1"), "000001074601", parte), "DEPOSITA"), "0");
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set ind_blo = 'S' where " + del01)), "");
  const std::string titulos = "select count(*), sum(val_fa) from CEMADETA where num_tit = '000001074601'";
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_efectuar_traspaso", Op0746("1"), "000001074601", parte), "CORRBORE"),
            Ligado("000001074601", "202612110746", "bloqueado"));
  // the same call with the receiver's code in another case is the receiver's call, answered the same
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_efectuar_traspaso", Op0746("1"), "000001074601", parte, "DEPAL", "borea"),
                  "CORRBORE"),
            Ligado("000001074601", "202612110746", "bloqueado"));
  EXPECT_EQ(Marbo(titulos), "1|300000.00");
  EXPECT_EQ(Marbo("select cod_est from CETRADIR where num_ope = '202612110746'"), "300");
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set ind_blo = 'N', ind_gar = 'S' where " + del01)), "");
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_efectuar_traspaso", Op0746("1"), "000001074601", parte), "CORRBORE"),
            Ligado("000001074601", "202612110746", "en garantía"));
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set ind_gar = 'N' where " + del01)), "");
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_efectuar_traspaso", Op0746("1"), "000001074601", parte), "CORRBORE"),
            "0");
  EXPECT_EQ(Marbo(titulos), "2|300000.00");
  EXPECT_EQ(Marbo("select e.nem_dep + convert(varchar, d.val_fa) + d.ind_blo + d.ind_gar from CEMADETA d, CEMAENCA e "
                  "where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and d." + del01),
            "DEPAL200000.00NN");
}

}  // namespace prueba_regla_titulos_ligados_cpp
