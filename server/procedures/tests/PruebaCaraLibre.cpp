// One free face of an account in an ISIN on the demo data: ALDEB's account 000-505 holds
// 100,000.00 of KTMHAC078107 (operation 7805), 40,000.00 of which are in repo in account (entry
// 100). No custody procedure takes out of the account more than the 60,000.00 left free; once
// the repo entry's face is returned, the whole holding may leave.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_cara_libre_cpp {

const char* const kExcede =
    "!El facial del Isin KTMHAC078107 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
    "solo 60000.00 está libre para salir de la cuenta.";

class CaraLibre : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }
  // The rows, or "!" and the server's message.
  std::string Llame(const std::string& base, const std::string& sql, const std::string& login = "CORREDOR") {
    return FilasOMensaje(login, base, sql);
  }
  // Where the holding stands and what the direct transfers hold of it.
  std::string Estado() {
    return Fila("marbo", "select d.cod_cta + d.cod_sub + d.nem_cus + isnull(d.usu_sal, '-') + isnull(d.usu_mar, '-') + "
                         "convert(varchar, d.val_fa) + '|' + convert(varchar, (select count(*) from CETRADIR r "
                         "where r.num_ope = d.num_ope)) from CEMADETA d where d.num_ope = '202601207805'");
  }
  // The return of what entry 100 holds in repo, requested and approved.
  void DevuelvaElReporto() {
    ASSERT_EQ(Llame("custodia",
                    "exec custodia..sp_DevolucionRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', "
                    "@forma = 'REPORCTA', @empresa = 'ALDEB', @cuentaReporto = '023010000000006', @nem_dep = 'ALDEB', "
                    "@cuenta = '021010000005052', @isin = 'KTMHAC078107', @moneda_valoracion = 'KTC', "
                    "@origen = 'LOCAL', @montoDevolucion = 40000.00, @IdReporto = 100"),
              "0");
    const std::string detalle = Fila("custodia", "select max(IdDetalle) from DETREPORTOSCUENTA where IdReporto = 100");
    ASSERT_EQ(Llame("custodia",
                    "exec custodia..sp_AprobarDevolRecCtaInterfaz @usuario = 'APROBADO', @sistema = 'VORTA', "
                    "@forma = 'REPORCTA', @empresa = 'RUZAD', @IdReporto = 100, @IdDetalle = " + detalle +
                        ", @montoDevueltoAct = 0.00, @CentroAnotacionTraspaso = 'DOREZ', "
                        "@CentroAnotacionLocal = 'DOREZ', @IdTraspasoSAC = null",
                    "APROBADO"),
              "0");
  }
};

const std::string kTraspaso =
    "exec marbo..sp_CUST_traspaso_cta_todo @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
    "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207805', @fec_ope = '20260115', "
    "@num_ope_bol = null, @fec_ope_bol = null, ";
const std::string kDirecto =
    " exec marbo..sp_CUST_trd_traspaso  @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
    "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207805', @fec_ope = '20260115', "
    "@dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, @nem_ins = 'TP', "
    "@cod_est = '300', @ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02";
std::string PorIsin(const std::string& monto, const std::string& otra = "") {
  return " exec marbo..sp_CUST_tri_traspaso  @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRAISI', "
         "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', "
         "@cod_est = '300', @hilera1 = '20260120780520260115000000780501001000000000000" + monto + otra +
         "', @cuantos = '00" + (otra.empty() ? "1" : "2") + "', @observa = 'POR ISIN', @IdMotivo = 01";
}

// A move to the free custody keeps the face in the account; then each way out is refused with
// its message, the holding where it stood; what is free may go by direct transfer; after the
// return the whole holding leaves.
TEST_F(CaraLibre, NingunaSalidaTomaLoQueEstaEnReporto) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  ASSERT_EQ(Llame("marbo", kTraspaso + "@cod_cta = null, @cod_sub = null, @nem_cus = 'CUSLI', @sub_cus = 'CUSLI', "
                                       "@IdMotivo = null"),
            "0|0");
  const std::string kAntes = "000505CUSLI--100000.00|0";
  const struct {
    const char* caso;
    std::string sql, respuesta;
  } rehusadas[] = {
      {"exit of the whole operation",
       "exec marbo..sp_CUST_marca_salida_todo @num_ope = '202601207805', @fec_ope = '20260115', @usuario = 'CORREDOR', "
       "@nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'",
       kExcede},
      {"transfer to another account", kTraspaso + "@cod_cta = '000', @cod_sub = '000', @nem_cus = null, "
                                                  "@sub_cus = null, @IdMotivo = 3",
       kExcede},
      {"transfer to the pledge custody", kTraspaso + "@cod_cta = null, @cod_sub = null, @nem_cus = 'PIGNO', "
                                                     "@sub_cus = 'PIGNO', @IdMotivo = null",
       kExcede},
      {"direct transfer of the whole operation",
       "exec marbo..sp_CUST_marca_todo @num_ope = '202601207805', @fec_ope = '20260115', @nem_dep = 'ALDEB', "
       "@nem_suc = 'ALDEB', @usuario = 'CORREDOR'" + kDirecto,
       kExcede},
      {"direct transfer by ISIN of a cent more than is free", PorIsin("060000.01"), kExcede},
  };
  for (const auto& k : rehusadas) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Llame("marbo", k.sql), k.respuesta);
    Ejecute("marbo", "update CEMADETA set usu_mar = null where num_ope = '202601207805'");
    EXPECT_EQ(Estado(), kAntes);
  }
  EXPECT_EQ(Llame("marbo", PorIsin("060000.00")), "0");
  EXPECT_EQ(Estado(), "000505CUSLI--100000.00|1");
  ASSERT_EQ(Llame("marbo", " exec marbo..sp_CUST_trd_borrar  @usuario = 'CORREDOR', @sistema = 'VORTA', "
                           "@forma = 'CETRADEP', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                           "@num_ope = '202601207805', @fec_ope = '20260115', @dep_com = 'BOREA', "
                           "@suc_com = 'BOREA', @cod_est = '300'"),
            "0");
  DevuelvaElReporto();
  EXPECT_EQ(Llame("marbo", kTraspaso + "@cod_cta = '000', @cod_sub = '000', @nem_cus = null, @sub_cus = null, "
                                       "@IdMotivo = 3"),
            "0|0");
  EXPECT_EQ(Estado(), "000000CUSLI--100000.00|0");
}

// Two operations of the account presented at once count together: 7806's 250,000.00 moved to
// 000-505 leaves 310,000.00 free there, which each part fits and both do not.
class CaraLibreJunta : public CaraLibre {};

TEST_F(CaraLibreJunta, DosOperacionesDeLaCuentaCuentanJuntas) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  Ejecute("marbo", "update CEMADETA set cod_sub = '505' where num_ope = '202601207806'");
  const std::string otra = "20260120780620260115000000780601001000000000000210000.01";
  EXPECT_EQ(Llame("marbo", PorIsin("100000.00", otra)),
            "!El facial del Isin KTMHAC078107 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
            "solo 310000.00 está libre para salir de la cuenta.");
  EXPECT_EQ(Fila("marbo", "select count(*) from CETRADIR where num_isi = 'KTMHAC078107'"), "0");
  EXPECT_EQ(Llame("marbo", PorIsin("100000.00", "20260120780620260115000000780601001000000000000210000.00")), "0");
}

}  // namespace prueba_cara_libre_cpp
