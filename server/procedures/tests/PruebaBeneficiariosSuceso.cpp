// The beneficiaries of financial events on the demo data: the maintenance's checks, the holder
// made from an account and the event-detail rows.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_beneficiarios_suceso_cpp {

class BeneficiariosSuceso : public pruebas::PruebaConCarpeta {
 protected:
  static std::string Alta(const std::string& suceso, const std::string& accionista, const std::string& cuenta,
                          const std::string& custodia, const std::string& emision) {
    return "execute custodia..sp_alta_AES_SUCESO_BENEFICIARI " + suceso + ", " + accionista + ", " + cuenta + ", " +
           custodia + ", " + emision +
           ", @aumento_ceb=15.5, @aumento_cfb=null, @pago_dividendos=null, @sistema='VORTA', @cod_pro='CIMADESF', "
           "@nem_emp='KTL', @usuario='DIRECTOR'";
  }
  std::string Cuantos(const std::string& condicion) {
    return Fila("custodia", "select count(*) from custodia..AES_SUCESO_BENEFICIARIO where " + condicion);
  }
};

// Each refusal writes nothing; a good row answers 0, the message and the grid's row.
TEST_F(BeneficiariosSuceso, AltaRevisaSucesoCuentaCustodiaYEmision) {
  const std::string desm = "@asamblea=4, @suceso=1", acc = "@num_acc='A000000025'",
                    cta = "@nem_dep='BOREA', @nem_suc='BOREA', @cod_cta='000', @cod_sub='524'",
                    cus = "@cod_custodio=1, @num_cuenta='71236'", emi = "@instrumento='ACOM', @emision='ALIMS'";
  const struct {
    std::string sentencia, error;
  } rechazos[] = {
      {Alta("@asamblea=1, @suceso=1", acc, cta, cus, emi),
       "Solo los sucesos de desmaterialización admiten cambios en sus beneficiarios.\n"},
      {Alta("@asamblea=4, @suceso=9", acc, cta, cus, emi), "Suceso financiero no existe\n"},
      {Alta(desm, "@num_acc='A000000001'", cta, cus, emi),
       "El accionista A000000001 no es titular de la cuenta BOREA-BOREA-000524.\n"},
      {Alta(desm, acc, cta, "@cod_custodio=1, @num_cuenta='NO'", emi), "La cuenta NO del custodio 1 no existe.\n"},
      {Alta(desm, acc, cta, cus, "@instrumento='ACOM', @emision='NADA'"), "La emisión ACOM NADA no existe.\n"},
  };
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.sentencia);
    EXPECT_EQ(Errores(Ejecute("custodia", r.sentencia)), r.error);
    EXPECT_EQ(Cuantos("num_acc='A000000025'"), "0");
  }
  // An issue that exists but is not enabled is accepted: the import reports it.
  EXPECT_EQ(Fila("custodia", Alta(desm, acc, cta, cus, "@instrumento='ACOM', @emision='ALIMS2'")).substr(0, 49),
            "0|Registro incluido|4.1|ALIMS|DE|05|010|100191225");
  const std::string fila = Fila("custodia", Alta(desm, acc, cta, cus, emi));
  EXPECT_EQ(fila.substr(fila.find("|A000000025|")), "|A000000025|BOREA|BOREA|000|524|ALIMS     |ACOM |71236|1");
  EXPECT_EQ(Fila("custodia", "select aumento_ceb, aumento_cfb, cantidad_ceb, pago_dividendos from "
                             "custodia..AES_SUCESO_BENEFICIARIO where num_acc='A000000025' and emision='ALIMS'"),
            "15.50|0.00|0.00|");
  // The same key twice is refused by the table.
  EXPECT_NE(Errores(Ejecute("custodia", Alta(desm, acc, cta, cus, emi))), "");
}

// A change keeps the checks and the row version; a delete of a dividend event's row is refused.
TEST_F(BeneficiariosSuceso, CambioYBajaSoloEnDesmaterializacion) {
  const std::string llaveDi = "@asamblea=1, @suceso=1, @num_acc='A000000001', @nem_dep='ALDEB', @nem_suc='ALDEB', "
                              "@cod_cta='000', @cod_sub='112', @cod_custodio=1, @num_cuenta='71234', "
                              "@instrumento='ACOM', @emision='ALIMS'";
  EXPECT_EQ(Errores(Ejecute("custodia", "execute custodia..sp_baja_AES_SUCESO_BENEFICIARI " + llaveDi)),
            "Solo los sucesos de desmaterialización admiten cambios en sus beneficiarios.\n");
  EXPECT_EQ(Cuantos("asamblea=1 and suceso=1 and num_acc='A000000001'"), "1");
  const std::string llaveDe = "@asamblea=4, @suceso=1, @num_acc='A000000006', @nem_dep='ALDEB', @nem_suc='ALDEB', "
                              "@cod_cta='000', @cod_sub='631', @cod_custodio=1, @num_cuenta='71235', "
                              "@instrumento='ACOM', @emision='ALIMS'";
  EXPECT_EQ(Errores(Ejecute("custodia", "execute custodia..sp_cambio_AES_SUCESO_BENEFICIA " + llaveDe +
                                            ", @aumento_ceb=1, @timestamp=0x00000000000000FF")),
            "El registro fue modificado por otro usuario. Consúltelo de nuevo antes de grabar.\n");
  EXPECT_EQ(Fila("custodia", "execute custodia..sp_cambio_AES_SUCESO_BENEFICIA " + llaveDe + ", @aumento_ceb=1"),
            "0|Registro modificado");
  EXPECT_EQ(Fila("custodia", "execute custodia..sp_baja_AES_SUCESO_BENEFICIARI " + llaveDe), "0|Registro eliminado");
  EXPECT_EQ(Cuantos("asamblea=4 and num_acc='A000000006'"), "0");
}

// A holder made from an account's identification, its number on the account and its link to
// the issuer; twice changes nothing.
TEST_F(BeneficiariosSuceso, CreaAccionistaDesdeLaCuenta) {
  const std::string crea = "exec marbo..sp_CreaAccionista @nem_dep='BOREA', @nem_suc='BOREA', @cod_cta='000', "
                           "@cod_sub='782', @nem_emi='ALIMS', @sistema='VORTA', @cod_pro='CIMADESF', "
                           "@nem_emp='KTL', @usuario='DIRECTOR'";
  const std::string conteo = "select (select count(*) from marbo..CACCIONI), (select count(*) from marbo..CACCIEMI)";
  EXPECT_EQ(Fila("marbo", crea), "0|");
  const std::string numero = Fila("marbo", "select num_acc from marbo..CECUENTA where nem_dep='BOREA' and cod_sub='782'");
  EXPECT_EQ(Fila("marbo", "select tip_per, num_ced, estado from marbo..CACCIONI where num_acc='" + numero + "'"),
            "010|100240117|IA");
  EXPECT_EQ(Fila("marbo", "select nem_emi, pago_dividendos from marbo..CACCIEMI where num_acc='" + numero + "'"), "ALIMS|1");
  const std::string antes = Fila("marbo", conteo);
  EXPECT_EQ(Fila("marbo", crea), "0|");
  EXPECT_EQ(Fila("marbo", conteo), antes);
  // An existing holder of another account only gains the link.
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_CreaAccionista @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', "
                          "@cod_sub='112', @nem_emi='ALIMS'"),
            "0|");
  EXPECT_EQ(Fila("marbo", "select count(*) from marbo..CACCIEMI where num_acc='A000000001' and nem_emi='ALIMS'"), "1");
  // An account tied to a holder of another identification stays tied to it.
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_CreaAccionista @nem_dep='BOREA', @nem_suc='BOREA', @cod_cta='000', "
                          "@cod_sub='590', @nem_emi='ALIMS'"),
            "0|");
  EXPECT_EQ(Fila("marbo", "select num_acc from marbo..CECUENTA where nem_dep='BOREA' and cod_sub='590'"), "A000000025");
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_CreaAccionista @nem_dep='NADA', @nem_suc='NADA', @cod_cta='000', @cod_sub='000'"),
            "1|La cuenta no existe o no tiene identificación");
}

// On the demo rows as they are.
class DetalleSucesos : public pruebas::PruebaConCarpeta {};

// Dematerialisation events only, grouped by event, with the event's total on every row: the holders
// of the book at the record date (no increase) and those whose physical shares enter it.
TEST_F(DetalleSucesos, SoloDesmaterializacionPorSuceso) {
  const std::vector<int> columnas{1, 2, 3, 8, 10, 11, 13, 18, 19};
  std::size_t total = 0;
  EXPECT_EQ(Filas("exec custodia..sp_INT_InformeDetSucFin @nem_emi=null, @asamblea=null, @suceso=null, @tipo_suceso='DE'",
                  3, columnas, &total),
            "4|1|ALIMS|1994.75|100022947|ZAMORA ARAYA LUIS|000344|1234.50|10.00;"
            "4|1|ALIMS|1994.75|100045894|CORDERO ZAMORA ELENA|000631|0.25|0.00;"
            "4|1|ALIMS|1994.75|200011111|PEREIRA SOTO HUGO|000201|0.00|0.00");
  EXPECT_EQ(total, 20u);
  EXPECT_EQ(Filas("exec custodia..sp_INT_InformeDetSucFin @nem_emi='HORIZ', @asamblea=null, @suceso=null", 9, {1, 2, 4, 8}),
            "5|1|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|300.00;5|1|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|300.00;"
            "5|1|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|300.00;5|1|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|300.00;"
            "5|1|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|300.00");
  EXPECT_EQ(Filas("exec custodia..sp_INT_InformeDetSucFin @nem_emi=null, @asamblea=1, @suceso=1", 9), "");
}

}  // namespace prueba_beneficiarios_suceso_cpp
