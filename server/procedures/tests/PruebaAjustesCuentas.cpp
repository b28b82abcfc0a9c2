// The account adjustment procedures on the demo data, called as the adjustments screen calls
// them: a refused load writes nothing, the processing tells a row in error, the extraction
// gives the adjustment file's fields.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_ajustes_cuentas_cpp {

class AjustesCuentas : public pruebas::PruebaConCarpeta {
 protected:
  static std::string Carga(const std::string& dep, const std::string& cuenta) {
    return "exec marbo..sp_CUST_carga_ajuste_ctas '" + dep + "','" + dep + "','000','" + cuenta.substr(11, 3) +
           "','010','100099999','NUEVA DESCRIPCION','" + cuenta + "',1,1,'VORTA','CIMODCTA','" + dep + "','DEPOSITA'";
  }
  std::string Pendientes() {
    return Fila("marbo", "select count(*) from AJUSTES_CUENTAS where nem_dep = 'DEPAL' and estadoLeg = 'PEND'");
  }
};

TEST_F(AjustesCuentas, RefusedLoadsWriteNothingAndTheProcessingTellsTheRowInError) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string depal = Fila("marbo", "select cuenta from CECUENTA where nem_dep = 'DEPAL' and cod_sub <> '000'");
  ASSERT_EQ(depal.size(), 15u);
  const struct {
    std::string sql, errores;
  } casos[] = {
      {Carga("NADIE", depal), "El depositante NADIE-NADIE no existe o no está activo"},
      {Carga("DEPAL", "021010000001122"), "La cuenta 021010000001122 no corresponde al depositante DEPAL-DEPAL"},
      {Carga("DEPAL", depal.substr(0, 14) + (depal[14] == '9' ? "0" : "9")),
       "El dígito verificador de la cuenta " + depal.substr(0, 14) + (depal[14] == '9' ? "0" : "9") +
           " es incorrecto"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Errores(Ejecute("marbo", caso.sql)), caso.errores + "\n") << caso.sql;
  EXPECT_EQ(Pendientes(), "0");

  EXPECT_EQ(Errores(Ejecute("marbo", Carga("DEPAL", depal))), "");
  EXPECT_EQ(Pendientes(), "1");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_procesa_ajuste_ctas @nem_dep='DEPAL',@nem_suc='DEPAL',@sistema='VORTA',"
                  "@cod_pro='CIMODCTA',@nem_emp='DEPAL',@usuario='DEPOSITA'"),
            "0");
  EXPECT_EQ(Fila("marbo", "select des_cta, residente, extranjero from CECUENTA where cuenta = '" + depal + "'"),
            "NUEVA DESCRIPCION|1|1");
  EXPECT_EQ(Fila("custodia", "select nombre from REGISTRO_CUENTAS where cuenta = '" + depal.substr(0, 14) + "'"),
            "NUEVA DESCRIPCION");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_extrae_cuentas_entidad @nem_dep='DEPAL',@nem_suc='DEPAL',@origen=0", 1)
                .substr(0, 12),
            "DEPAL|DEPAL|");

  // An account of the depositant's entity with a good digit that does not exist loads, and
  // fails in the processing; the extraction of errors gives it back.
  EXPECT_EQ(Errores(Ejecute("marbo", Carga("ALDEB", "021010000009993"))), "");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_procesa_ajuste_ctas @nem_dep='ALDEB',@nem_suc='ALDEB',@sistema='VORTA',"
                  "@cod_pro='CIMODCTA',@nem_emp='ALDEB',@usuario='CORREDOR'"),
            "1");
  EXPECT_EQ(Filas("exec marbo..sp_CUST_extrae_cuentas_entidad @nem_dep='ALDEB',@nem_suc='ALDEB',@origen=1"),
            "ALDEB|ALDEB|000|999|021010000009993|010|100099999|Si|Si|NUEVA DESCRIPCION");
  // Yesterday's pending rows are not today's: the processing left them as they were.
  EXPECT_EQ(Fila("marbo", "select count(*) from AJUSTES_CUENTAS where nem_dep = 'ALDEB' and estadoLeg = 'PEND'"), "2");
}

}  // namespace prueba_ajustes_cuentas_cpp
