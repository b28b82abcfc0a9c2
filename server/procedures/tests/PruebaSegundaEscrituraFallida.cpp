// Procedures that write to several tables, each made to fail at its second write: the call
// reports the error and its first write does not remain. The same call without the failure
// then changes the first table, so each row's query does see that write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"

namespace {

const std::string kZ = "000000000000";

class SegundaEscrituraFallida : public pruebas::PruebaConCarpeta {
 protected:
  struct Caso {
    std::string nombre;
    std::vector<std::string> preparacion;  // batches on "marbo" before the call, none may fail
    std::string base, llamada;      // the call and the database it is sent from
    std::string baseFalla, tablaFalla, evento;  // the second write, made to fail
    std::string primera;            // a query over the first write's table
  };

  void Compruebe(const Caso& k) {
    SCOPED_TRACE(k.nombre);
    for (const std::string& sql : k.preparacion) ASSERT_EQ(Errores(Ejecute("marbo", sql)), "") << sql;
    const std::string antes = Filas(k.primera);
    carpeta_->InstaleFalla(k.baseFalla, k.tablaFalla, k.evento);
    const auto out = Ejecute(k.base, k.llamada);
    carpeta_->QuiteFalla(k.baseFalla);
    EXPECT_NE(Errores(out).find("dbo." + k.tablaFalla), std::string::npos) << Errores(out);
    EXPECT_EQ(Filas(k.primera), antes);
    EXPECT_EQ(Errores(Ejecute(k.base, k.llamada)), "");
    EXPECT_NE(Filas(k.primera), antes);
  }
};

// A holding entry: title, coupon, amortisation, conse.
std::string Entrada(const std::string& titulo, const std::string& cupon = kZ, const char* conse = "001") {
  return titulo + cupon + kZ + conse;
}

std::string Hileras(const std::string& primera) {
  std::string s = ", @hilera1 = '" + primera + "'";
  for (int k = 2; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
  return s;
}

// Holdings moved between accounts, custodies and depositors, and their exit from custody.
TEST_F(SegundaEscrituraFallida, MovimientosDeTenencias) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string traspasoCta =
      "exec marbo..sp_CUST_traspaso_cta_cus @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
      "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207705', @fec_ope = '20260118', "
      "@cod_cta = '000', @cod_sub = '771', @nem_cus = null, @sub_cus = null, @num_ope_bol = null, "
      "@fec_ope_bol = null, @IdMotivo = 3";
  const std::string traspasoTodo =
      "exec marbo..sp_CUST_traspaso_cta_todo @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
      "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207706', @fec_ope = '20260119', "
      "@cod_cta = null, @cod_sub = null, @num_ope_bol = null, @fec_ope_bol = null, "
      "@nem_cus = 'PIGNO', @sub_cus = 'PIGNO'";
  const std::string marcaSalida =
      "exec marbo..sp_CUST_marca_salida @usuario = 'CORREDOR', @num_ope = '202601207707', @fec_ope = '20260121'" +
      Hileras(Entrada("000007707001") + Entrada("000007707003", kZ, "003")) +
      ", @primero = '000007707001000000000000000000000000001', @ultimo = "
      "'000007707003000000000000000000000000003', @cuantos = '002', @nem_pro = 'CESALIDA', @sistema = 'VORTA', "
      "@empresa = 'ALDEB'";
  const std::string salida =
      "exec marbo..sp_CUST_salida_voluntaria @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = '202601207707', "
      "@fecope_maes = '20260121', @usuario = 'OPERADOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'KTL'";
  const auto historia = [](const char* num) {
    return std::string("select count(*) from marbo..CEHISENC where num_ope = '") + num + "'";
  };
  const Caso casos[] = {
      {"traspaso de las marcadas a cuenta",
       {"exec marbo..sp_CUST_marca @usuario = 'CORREDOR', @num_ope = '202601207705', @fec_ope = '20260118', "
        "@hilera1 = '" + Entrada("000007705002", kZ, "002") +
            "', @primero = null, @ultimo = null, @cuantos = '001', @fec_int = null"},
       "custodia", traspasoCta, "marbo", "CEMADETA", "update", historia("202601207705")},
      {"traspaso de todo a custodia", {}, "custodia", traspasoTodo, "marbo", "CEMADETA", "update", historia("202601207706")},
      {"salida de las marcadas", {marcaSalida}, "custodia", salida, "marbo", "CEMADETA", "delete", historia("202601207707")},
  };
  for (const Caso& k : casos) Compruebe(k);
}

}  // namespace
