// The procedures of securities accounts on the demo data, called as the account screen calls
// them. The tests of this suite share one folder, so each works on accounts of its own.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/procedures/CuentasValores.h"

namespace prueba_cuentas_valores_cpp {

// Drives the stored procedures on securities accounts through SQL text and compares each answer,
// flattened to a string, with the literal expected. The helpers build the long exec statements,
// Llame runs them, and direct queries then check what was really stored. The databases live in a
// folder set up once for the suite, so a row written by one test is still there for the next. For
// that reason a test that deactivates the depositant or closes the registry puts it back before it
// ends. Within a test the calls are ordered, because later answers depend on rows that earlier
// ones left.
class CuentasValores : public pruebas::PruebaConCarpeta {
 protected:
  // The base setup must run first, since it provides the folder whose server is used here. The
  // stored value is built from "clave1" while the tests send CLAVE1, so the successful registry
  // calls also rely on letter case making no difference.
  static void SetUpTestSuite() {
    PruebaConCarpeta::SetUpTestSuite();
    // The login's stored form of CORREDOR's password, with few iterations.
    carpeta_->servidor().SesionAdministrador("seguridad")->EjecuteLote(
        "update SEUSUARI set cla_usu = '" + procedimientos::ResguardoClave("clave1", "sal-de-prueba-16", 50) +
        "' where cod_usu = 'CORREDOR'");
  }
  // Fields come back joined by "|" and rows by ";", and a result with no rows reads as an empty
  // string.
  std::string Llame(const std::string& sql) { return Filas(sql); }
  // The account and subaccount codes are cut out of the 15-digit number, so they cannot disagree
  // with it: 022010000003459 gives @cod_cta='000' from position 8 and @cod_sub='345' from position
  // 11, and the last 9 is the check digit. `resto` must carry its own parameter names and quotes,
  // without a comma at either end.
  static std::string Guardar(const char* procedimiento, const std::string& cuenta, const std::string& resto) {
    return std::string("exec marbo..") + procedimiento + " @nem_dep='DEPAL',@nem_suc='DEPAL',@cod_cta='" +
           cuenta.substr(8, 3) + "',@cod_sub='" + cuenta.substr(11, 3) + "'," + resto + ",@cuenta='" + cuenta +
           "',@residente=1,@extranjero=0,@email='a@b.example',@usuario='DEPOSITA',@sistema='VORTA',"
           "@forma='CIMACUEN',@empresa='DEPAL'";
  }
  // `clave` goes in as raw SQL, unlike the other two arguments, so that a caller can pass either a
  // quoted password or a bare null.
  static std::string Registro(const std::string& tipo, const std::string& cedula, const std::string& clave) {
    return "exec custodia..sp_Consulta_NombrePersonas @tipPer='" + tipo + "',@cedula='" + cedula +
           "',@usuario='CORREDOR',@clave=" + clave + ",@sistema='VORTA',@proceso='CIMACUEN',@empresa='ALDEB'";
  }
};

TEST_F(CuentasValores, ReadsOneAccountAndListsThemWithOrWithoutNames) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  EXPECT_EQ(Llame("exec marbo..sp_CUST_ObtieneCuenta @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',"
                  "@cod_sub='888',@muestraDesc=1,@fuente=1"),
            "8|060|3101063352|FONDO DE PENSIONES DEL MAGISTERIO||A|1|1|0|DGT-2025-0888|31/12/2027|"
            "cliente008@correo.example|");
  // An account that does not exist gives no row rather than an error message.
  EXPECT_EQ(Llame("exec marbo..sp_CUST_ObtieneCuenta @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='999',"
                  "@cod_sub='999',@muestraDesc=1,@fuente=1"),
            "");
  // The counts are compared with the table itself and not with fixed numbers, because other tests
  // add DEPAL accounts to the same folder. A null depositant lists the accounts of all of them.
  std::size_t todas = 0, depal = 0;
  Filas("exec marbo..sp_CUST_ObtieneCuenta @nem_dep=null,@nem_suc=null,@muestraDesc=1,@fuente=0", 0, {}, &todas);
  Filas("exec marbo..sp_CUST_ObtieneCuenta @nem_dep='DEPAL',@nem_suc='DEPAL',@muestraDesc=1,@fuente=0", 0, {}, &depal);
  EXPECT_EQ(todas, std::stoul(Fila("marbo", "select count(*) from CECUENTA")));
  EXPECT_EQ(depal, std::stoul(Fila("marbo", "select count(*) from CECUENTA where nem_dep = 'DEPAL'")));
  // With @muestraDesc=0 the rows are still listed but the name is masked; the same call with 1
  // must show no mask at all.
  const std::string oculta =
      Filas("exec marbo..sp_CUST_ObtieneCuenta @nem_dep='DEPAL',@nem_suc='DEPAL',@muestraDesc=0,@fuente=0", 1);
  EXPECT_NE(oculta.find("|* Acceso restringido *|"), std::string::npos) << oculta;
  EXPECT_EQ(Filas("exec marbo..sp_CUST_ObtieneCuenta @nem_dep='DEPAL',@nem_suc='DEPAL',@muestraDesc=1,@fuente=0", 1)
                .find("Acceso restringido"),
            std::string::npos);
}

TEST_F(CuentasValores, SaveRefusesWhatCannotFormTheAccountAndTellsAnEmailOnlyChange) {
  const std::string resto = "@tip_per='010',@num_ced='109990345',@des_cta='ROJAS PEREZ ANA',@des_suc='',"
                            "@estado='A',@cta_exe=0";
  // The order of the cases matters. The first two numbers fail on the check digit or the
  // depositant's prefix, then a change is refused because 022010000003459 is not there yet, and
  // only then is it included. Including it again is refused. The change that repeats the same data
  // answers 2, while the one that moves the state from A to S answers 0.
  const struct {
    std::string sql, respuesta;
  } casos[] = {
      {Guardar("sp_Incluye_Datos_CECUENTA", "022010000003450", resto),
       "1|El número de cuenta 022010000003450 no corresponde al depositante o su dígito verificador es incorrecto"},
      {Guardar("sp_Incluye_Datos_CECUENTA", "021010000003458", resto),
       "1|El número de cuenta 021010000003458 no corresponde al depositante o su dígito verificador es incorrecto"},
      {Guardar("sp_Modifica_Datos_CECUENTA", "022010000003459", resto), "1|La cuenta 022010000003459 no existe"},
      {Guardar("sp_Incluye_Datos_CECUENTA", "022010000003459", resto), "0|Cuenta incluida"},
      {Guardar("sp_Incluye_Datos_CECUENTA", "022010000003459", resto), "1|La cuenta 022010000003459 ya existe"},
      {Guardar("sp_Modifica_Datos_CECUENTA", "022010000003459", resto), "2|Cuenta modificada"},
      {Guardar("sp_Modifica_Datos_CECUENTA", "022010000003459",
               "@tip_per='010',@num_ced='109990345',@des_cta='ROJAS PEREZ ANA',@des_suc='',@estado='S',@cta_exe=0"),
       "0|Cuenta modificada"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Llame(caso.sql), caso.respuesta) << caso.sql;
  // Subaccount 345 is the piece cut from the account number, and S shows that the last change
  // reached the table.
  EXPECT_EQ(Fila("marbo", "select estado, des_cta, email from CECUENTA where nem_dep = 'DEPAL' and cod_sub = '345'"),
            "S|ROJAS PEREZ ANA|a@b.example");
  // An inactive depositant takes no new account; a new account without a state is pending.
  Ejecute("marbo", "update CEDEPOSI set estado = 'I' where nem_dep = 'DEPAL'");
  EXPECT_EQ(Llame(Guardar("sp_Incluye_Datos_CECUENTA", "022010000003461", resto)),
            "1|El depositante DEPAL-DEPAL no existe o no está activo");
  // The depositant must be active again both for the next inclusion and for other tests in the
  // shared folder.
  Ejecute("marbo", "update CEDEPOSI set estado = 'A' where nem_dep = 'DEPAL'");
  EXPECT_EQ(Llame(Guardar("sp_Incluye_Datos_CECUENTA", "022010000003461",
                          "@tip_per='010',@num_ced='109990346',@des_cta='LEON ANA',@des_suc='',@estado=null,@cta_exe=0")),
            "0|Cuenta incluida");
  EXPECT_EQ(Fila("marbo", "select estado from CECUENTA where nem_dep = 'DEPAL' and cod_sub = '346'"), "P");
}

TEST_F(CuentasValores, ExemptionsReplaceThePairsAndAreRemovedWithTheMark) {
  const std::string cuenta = "@forma='CIMACUEN',@usuario='DEPOSITA',@sistema='VORTA',@empresa='DEPAL',"
                             "@nem_dep='DEPAL',@nem_suc='DEPAL',@cod_cta='000',@cod_sub='187'";
  // Ends in a comma so that each call can append its own @cuantos and list.
  const std::string incluye = "exec marbo..sp_CUST_incluye_exentos " + cuenta +
                              ",@cta_exe=1,@num_ofi='OF-1',@fec_ven='20271231',@motivo='Oficio nuevo',@borrado=0,";
  // Each pair takes eight characters: the issuer padded to five, two for the currency and a final
  // 0. 'MHAC 010ICEL 020' is therefore two pairs, MHAC with 01 and ICEL with 02, which is why a
  // count of 003 is refused.
  const std::string dos = "@hilera1='MHAC 010ICEL 020',@hilera2=null,@hilera3=null";
  EXPECT_EQ(Llame(incluye + "@cuantos=003," + dos), "1|La cantidad de emisores-moneda no corresponde a la lista enviada");
  EXPECT_EQ(Llame(incluye + "@cuantos=002,@hilera1='MHAC 010NADIE020'"), "1|Emisor NADIE no existe");
  EXPECT_EQ(Llame(incluye + "@cuantos=002,@hilera1='MHAC 010MHAC 010'"), "1|Emisor-moneda MHAC-01 repetido");
  // A refused list stores nothing, not even the valid MHAC pair that came before the unknown
  // issuer or the repeated one.
  EXPECT_EQ(Fila("marbo", "select count(*) from CUENTAS_EMISORES_EXENTOS where nem_dep = 'DEPAL'"), "0");
  EXPECT_EQ(Llame(incluye + "@cuantos=002," + dos), "0|Cuenta exenta incluida");
  EXPECT_EQ(Filas("select nem_emi, cod_mon from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'DEPAL' order by nem_emi"),
            "ICEL|02;MHAC|01");
  EXPECT_EQ(Fila("marbo", "select cta_exe, num_ofi, convert(char(8), fec_ven_ofi, 112) from CECUENTA where "
                          "nem_dep = 'DEPAL' and cod_sub = '187'"),
            "1|OF-1|20271231");
  // Removal has to undo both halves of the exemption, the pairs in their own table and the cta_exe
  // mark on the account.
  EXPECT_EQ(Llame("exec marbo..sp_CUST_elimina_exentos " + cuenta + ",@motivo='Vencido'"), "0|Cuenta exenta eliminada");
  EXPECT_EQ(Fila("marbo", "select count(*) from CUENTAS_EMISORES_EXENTOS where nem_dep = 'DEPAL'"), "0");
  EXPECT_EQ(Fila("marbo", "select cta_exe from CECUENTA where nem_dep = 'DEPAL' and cod_sub = '187'"), "0");
}

TEST_F(CuentasValores, IdentificationIsCheckedAndFoundByTypeNumber) {
  // Hyphens and a missing leading zero in the type make no difference: '1-0000-7649' with '1'
  // finds the same person as '100007649' with '01'. The wrong type, or the company KTL, gets no
  // row. In the validation cases '10444077' fails because it has eight digits where type 1
  // requires nine.
  const struct {
    const char* sql;
    const char* respuesta;
  } casos[] = {
      {"exec marbo..sp_CUST_VerificaIdentificacion '100007649', '01', 'ALDEB'", "ROJAS UGALDE JOSE|0|1"},
      {"exec marbo..sp_CUST_VerificaIdentificacion '1-0000-7649', '1', 'ALDEB'", "ROJAS UGALDE JOSE|0|1"},
      {"exec marbo..sp_CUST_VerificaIdentificacion '100007649', '02', 'ALDEB'", ""},
      {"exec marbo..sp_CUST_VerificaIdentificacion '100007649', '01', 'KTL'", ""},
      {"exec marbo..sp_CUST_valida_identificacion '01', '1-0444-0777', 'VORTA', 'CIMACUEN', 'ALDEB', 'CORREDOR'",
       "0|Identificación válida"},
      {"exec marbo..sp_CUST_valida_identificacion '1', '10444077', 'VORTA', 'CIMACUEN', 'ALDEB', 'CORREDOR'",
       "1|La identificación debe tener entre 9 y 9 dígitos"},
      {"exec marbo..sp_CUST_valida_identificacion '04', 'P1234567', 'VORTA', 'CIMACUEN', 'ALDEB', 'CORREDOR'",
       "1|La identificación solo puede contener dígitos"},
      {"exec marbo..sp_CUST_valida_identificacion '00', '123', 'VORTA', 'CIMACUEN', 'ALDEB', 'CORREDOR'",
       "1|El tipo de identificación 00 no existe"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Llame(caso.sql), caso.respuesta) << caso.sql;
}

TEST_F(CuentasValores, RegistryAnswersOnlyTheRightPasswordWhileOpenAndKeepsNoPassword) {
  EXPECT_EQ(Llame(Registro("01", "04440777", "'CLAVE1'")), "0|CASTRO MENDEZ SOFIA");
  EXPECT_EQ(Llame(Registro("1", "04440777", "'CLAVE1'")), "0|CASTRO MENDEZ SOFIA");
  EXPECT_EQ(Llame(Registro("04", "04440777", "'CLAVE1'")), "1|Persona no registrada");
  // A wrong password and a null one get the same answer, without the person's name.
  for (const char* mala : {"'OTRA'", "null"})
    EXPECT_EQ(Llame(Registro("01", "04440777", mala)), "1|Usuario o clave incorrectos para consultar el registro central");
  // The registry takes the account in two parts, 14 digits and the check digit: 02101000000045 and
  // 5 stand for 021010000000455.
  const std::string alta =
      "exec custodia..sp_MantenimientoCuentas @TipoPer='010',@Nombre='CASTRO MENDEZ SOFIA',@Cedula='104440777',"
      "@Accion='A',@Custodio='101',@Exento='0',@Extranjero='0',@Domiciliado='1',@Cuenta='02101000000045',"
      "@Digito='5',@Usuario='CORREDOR',@Clave='CLAVE1',@Sistema='VORTA',@Proceso='CIMACUEN',@Empresa='ALDEB'";
  EXPECT_EQ(Llame(alta), "0|1");
  std::string malo = alta;
  // The 11 is the length of the text @Digito='5', so only the check digit changes and the refusal
  // can have no other cause.
  malo.replace(malo.find("@Digito='5'"), 11, "@Digito='4'");
  EXPECT_EQ(Llame(malo), "1|Cuenta 021010000000454 o su dígito verificador no son válidos");
  // The whole table is read, so the refused call is also shown to have added no row. The CORRBORE
  // row was not written by this test.
  EXPECT_EQ(Filas("select cuenta, digito, rtrim(tip_per), cedula, accion, rtrim(usuario) from custodia..REGISTRO_CUENTAS"),
            "02102000000174|1|010|100160629|A|CORRBORE;02101000000045|5|010|104440777|A|CORREDOR");
  // Both calls below succeeded while the registry was open, so their refusal comes from the
  // closing alone.
  Ejecute("custodia", "update REGISTRO_ESTADO set cerrado = 1");
  EXPECT_EQ(Llame(alta), "1|sistema cerrado");
  EXPECT_EQ(Llame(Registro("01", "04440777", "'CLAVE1'")), "1|sistema cerrado");
  Ejecute("custodia", "update REGISTRO_ESTADO set cerrado = 0");
  // The password was sent in the calls above, so it could have leaked into the registered name or
  // into the logged data; each table is searched in its own column.
  for (const char* tabla : {"custodia..REGISTRO_CUENTAS", "bursatil..GEBITACO"})
    EXPECT_EQ(Fila("custodia", std::string("select count(*) from ") + tabla + " where " +
                                   (std::string(tabla).find("GEBITACO") != std::string::npos ? "datos" : "nombre") +
                                   " like '%CLAVE1%'"),
              "0");
}

TEST_F(CuentasValores, EmailOfAnAccountOfTheDepositant) {
  // The first two cases use the same account and differ in the depositant, which shows that
  // ownership decides. The value in `dep` also serves as branch and company in the call.
  const struct {
    const char* dep;
    const char* cuenta;
    const char* correo;
    const char* respuesta;
  } casos[] = {
      {"BOREA", "021020000001741", "nuevo@correo.example", "0|Correo actualizado"},
      {"ALDEB", "021020000001741", "otro@correo.example", "1|La cuenta 021020000001741 no pertenece a ALDEB-ALDEB"},
      {"BOREA", "021020000001741", "sin-arroba", "1|El correo sin-arroba de la cuenta 021020000001741 no es válido"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Llame(std::string("exec marbo..sp_AjustaCorreoCuenta '") + caso.dep + "','" + caso.dep + "','" +
                    caso.cuenta + "','" + caso.correo + "','CORRBORE','VORTA','CIMACUEN','" + caso.dep + "'"),
              caso.respuesta);
  // The first case's address is still there, so neither refused call overwrote it.
  EXPECT_EQ(Fila("marbo", "select email from CECUENTA where cuenta = '021020000001741'"), "nuevo@correo.example");
}

}  // namespace prueba_cuentas_valores_cpp
