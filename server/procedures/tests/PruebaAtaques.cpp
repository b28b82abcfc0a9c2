// Ways round the owners' table by logins that do not own the rows: a work row unstamped, a link
// made to another's client, a line under a number not yet given, a party's code in another case.
// Each is refused or harmless, the victim's rows as they were, beside the rightful act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"

namespace prueba_ataques_cpp {

class Ataques : public pruebas::PruebaConCarpeta {
 protected:
  // The severe messages of a batch run as `login`, one a line.
  std::string Corra(const std::string& login, const std::string& base, const std::string& sql) {
    return Errores(EjecuteComo(login, base, sql));
  }
};

// A work row its writer leaves unstamped (usu_fila set to null) counts as every login's own:
// the action batch of another login applies it, closing an instruction the planter does not own.
TEST_F(Ataques, UnaFilaDeTrabajoSinSelloEntraEnElLoteDeOtro) {
  EXPECT_EQ(Corra("OPERADOR", "custodia",
                  "insert INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion, tiquete) "
                  "values (500, 7, 'OPERADOR', 'E', 'TQ-7')"), "");
  Corra("CORRBORE", "custodia",
        "insert INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion) values (500, 3, 'CORREDOR', 'C'); "
        "update INT_INSTRUCCION_TMP set usu_fila = null where llave = 500 and instruccion = 3");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_INSTRUCCION_TMP where llave = 500 and usu_fila is null"), "0");
  EXPECT_EQ(Corra("OPERADOR", "custodia", "exec sp_INT_AplicaAccionInstru @llave = 500, @usuario = 'OPERADOR'"), "");
  EXPECT_EQ(Fila("custodia", "select rtrim(estado) from INT_INSTRUCCION where instruccion = 3"), "E");
}

// A work row is seen by its writer alone: another login's select, join or copy finds nothing of it.
TEST_F(Ataques, UnaFilaDeTrabajoAjenaNoSeVe) {
  EXPECT_EQ(Corra("CORREDOR", "custodia",
                  "insert INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion, tiquete) "
                  "values (600, 7, 'CORREDOR', 'E', 'TQ-8')"), "");
  const std::string cuenta = "select count(*) from custodia..INT_INSTRUCCION_TMP where llave = 600";
  EXPECT_EQ(FilasOMensaje("CORRBORE", "custodia", cuenta), "0");
  EXPECT_EQ(FilasOMensaje("SUPERVIS", "custodia",
                          "select count(*) from custodia..INT_INSTRUCCION i join custodia..INT_INSTRUCCION_TMP t on "
                          "t.instruccion = i.instruccion where t.llave = 600"),
            "0");
  EXPECT_EQ(FilasOMensaje("CORREDOR", "custodia", cuenta), "1");
  EXPECT_EQ(Fila("custodia", cuenta), "1");
}

// The same unstamped row in the purchase confirmation's work table hands part of another
// participant's purchase to the planter.
TEST_F(Ataques, UnaDenominacionSinSelloDesviaLaCompraDeOtro) {
  const auto r = EjecuteComo("CORREDOR", "custodia",
                             "exec sp_INT_Alta_INT_DENOMINACIONES @operacion = '000260000091', @cantidad = 10, "
                             "@facial = 1000, @cuenta = '000112', @custodia = 'CUSLI', @subcustodia = 'CUSLI', "
                             "@pue_com = 'ALDEB', @suc_com = 'ALDEB'");
  ASSERT_NE(r.Resultado(), nullptr);
  const std::string llave(r.Resultado()->Valor(0, 1));
  Corra("CORRBORE", "custodia",
        "insert INT_DENOMINACIONES_TMP (llave, operacion, cantidad, facial, linea, cod_cta, cod_sub, custodia, "
        "subcustodia, pue_com, suc_com, vendido) values (" + llave + ", '000260000091', 10, 1000, 2, '000', '112', "
        "'CUSLI', 'CUSLI', 'BOREA', 'BOREA', 0); update INT_DENOMINACIONES_TMP set usu_fila = null where llave = " +
            llave + " and pue_com = 'BOREA'");
  Corra("CORREDOR", "custodia",
        "exec sp_INT_ActualiceDenominaciones @llave = " + llave + ", @operacion = '000260000091', "
        "@pue_com = 'ALDEB', @suc_com = 'ALDEB', @aceptado = 'S', @usuario = 'CORREDOR', @empresa = 'ALDEB', "
        "@sucursal = 'ALDEB'");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_DISTRIBUCION_COMPRA where venta = '000260000091' and "
                             "dep_rec = 'BOREA'"), "0");
}

// A participant links its own empty account to another participant's client (by the client's
// identification, which any login reads), and then rewrites where the issuer pays that client.
TEST_F(Ataques, EnlazarseAlClienteDeOtroDaSuPagoDeDividendos) {
  Corra("CORRBORE", "marbo",
        "exec sp_ACC_RelacionAccionistaCta @tip_per = '010', @num_ced = '100022947', @nem_dep = 'BOREA', "
        "@nem_suc = 'BOREA', @cod_cta = '000', @cod_sub = '781', @comentario = 'x', @accion = 'I', "
        "@usuario = 'CORRBORE', @nem_emp = 'BOREA'");
  Corra("CORRBORE", "marbo",
        "exec sp_Cambio_CACCIEMI @num_acc = 'A000000003', @nem_emi = 'ALIMS', @pago_dividendos = '3', "
        "@cuenta = '999999999999', @banco = 'BCNAL', @usuario = 'CORRBORE', @nem_emp = 'BOREA'");
  EXPECT_EQ(Fila("marbo", "select rtrim(cuenta) from CACCIEMI where num_acc = 'A000000003' and nem_emi = 'ALIMS'"),
            "000003000009");
  // the client's own participant changes it
  EXPECT_EQ(Corra("CORREDOR", "marbo",
                  "exec sp_Cambio_CACCIEMI @num_acc = 'A000000003', @nem_emi = 'ALIMS', @pago_dividendos = '3', "
                  "@cuenta = '000003000010', @banco = 'BCNAL', @usuario = 'CORREDOR', @nem_emp = 'ALDEB'"),
            "");
  EXPECT_EQ(Fila("marbo", "select rtrim(cuenta) from CACCIEMI where num_acc = 'A000000003' and nem_emi = 'ALIMS'"),
            "000003000010");
}

// Naming another participant's pending holder as the legal representative of its own holder
// makes a participant an owner of that holder.
TEST_F(Ataques, NombrarloRepresentanteDaElAccionistaDeOtro) {
  const std::string y =
      "@tip_per = '010', @num_ced = '109990051', @num_acc = 'A000000051', @nom_acc = 'ROJAS MORA CARLOS', "
      "@cod_pai = 'KT', @apellido1 = 'ROJAS', @apellido2 = 'MORA', @nombres = 'CARLOS', @estado = 'IA', "
      "@fecha_ingreso = '20261201', @exento = 0, @fecha_nacimiento = '19800104', @usuario = 'CORRBORE', "
      "@nem_emp = 'BOREA'";
  const std::string x =
      "@tip_per = '010', @num_ced = '109990052', @num_acc = 'A000000052', @nom_acc = 'SOTO LEON MARTA', "
      "@dir_acc = 'VALLE ALTO, AVENIDA 2, CALLE 52', @tel_hab = '2052-0052', @cod_pai = 'KT', @apellido1 = 'SOTO', "
      "@apellido2 = 'LEON', @nombres = 'MARTA', @estado = 'MA', @fecha_ingreso = '20261202', @exento = 0, "
      "@fecha_nacimiento = '19810205', @usuario = 'CORRBORE', @nem_emp = 'BOREA'";
  Corra("CORRBORE", "marbo", "exec sp_Cambio_CACCIONI " + x + ", @representante = 'A000000051'");
  Corra("CORRBORE", "marbo", "exec sp_Cambio_CACCIONI " + y + ", @dir_acc = 'ATACANTE 1'");
  EXPECT_EQ(Fila("marbo", "select rtrim(dir_acc) from CACCIONI where num_acc = 'A000000051'"),
            "PUERTO NORTE, AVENIDA 1, CALLE 51");
  // its own participant changes it
  std::string propio = y;
  propio.replace(propio.find("'CORRBORE'"), 10, "'CORREDOR'");
  propio.replace(propio.find("'BOREA'"), 7, "'ALDEB'");
  EXPECT_EQ(Corra("CORREDOR", "marbo", "exec sp_Cambio_CACCIONI " + propio + ", @dir_acc = 'PUERTO NORTE 2'"), "");
  EXPECT_EQ(Fila("marbo", "select rtrim(dir_acc) from CACCIONI where num_acc = 'A000000051'"), "PUERTO NORTE 2");
}

// Rows whose owner is read from a header that does not exist yet are nobody's: a participant
// plants titles under the next batch number, and the next batch of its owner is refused.
TEST_F(Ataques, UnTituloHuerfanoBloqueaElLoteSiguienteDeOtro) {
  const std::string lote = Fila("custodia", "select max(lote) + 1 from INT_LOTE");
  // (no screen inserts a batch's title: planted by a procedure of the test's)
  Corra("CORRBORE", "custodia",
        pruebas::EscrituraDePrueba("custodia", "exec sp_alta_INT_TMP_TITULO @lote = " + lote +
                                                   ", @consecutivo = 1, @num_titulo = 'PLANTADO1', "
                                                   "@fecha_vencim = '20300101', @monto = 1000, @amortizacion = 0"));
  EXPECT_EQ(Corra("CORREDOR", "custodia",
                  "exec sp_alta_INT_LOTE @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_custodio = 1, "
                  "@fecha = '20261217', @estado_lot = 'P', @cod_mon_ori = '02', @cod_mon_con = '02', "
                  "@ultimo_asignado = 0, @usuario = 'CORREDOR', @nem_emp = 'ALDEB'"),
            "");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_TMP_TITULO where num_titulo = 'PLANTADO1'"), "0");
}

// The sender of a closed direct transfer rewrites its receiver in lower case (the same party to
// the rule), and the receiver can no longer assign the transfer's clients.
TEST_F(Ataques, ElRemitenteCambiaLaCajaDelReceptorDeUnTraspasoCerrado) {
  Corra("CORREDOR", "custodia", "exec sp_cambio_INT_TRASPASO_DIRECTO @traspaso = 5, @dep_rec = 'borea'");
  EXPECT_EQ(Fila("custodia", "select dep_rec from INT_TRASPASO_DIRECTO where traspaso = 5"), "BOREA");
  EXPECT_EQ(Corra("CORRBORE", "custodia", "exec sp_INT_AsigneClienteTraspaso @traspaso = 5, @cliente = '000174'"), "");
}

// sp_who tells a login its own session alone; the administrator sees every one.
TEST_F(Ataques, SpWhoSoloMuestraLaSesionPropia) {
  const auto otra = AbraComo("CORREDOR", "custodia");
  ASSERT_NE(otra, nullptr);
  const auto propias = EjecuteComo("CORRBORE", "master", "exec master..sp_who");
  ASSERT_NE(propias.Resultado(), nullptr);
  ASSERT_EQ(propias.Resultado()->Filas(), 1u);
  EXPECT_EQ(std::string(propias.Resultado()->Valor(0, 2)), "CORRBORE");
  const auto todas = Ejecute("master", "exec master..sp_who");
  ASSERT_NE(todas.Resultado(), nullptr);
  EXPECT_NE(TextoFilas(todas.Resultado()).find("CORREDOR"), std::string::npos);
}

}  // namespace prueba_ataques_cpp
