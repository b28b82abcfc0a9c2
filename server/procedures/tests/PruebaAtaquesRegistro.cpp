// The register and the issuers' events attacked as another login and as the owner, by a procedure,
// a generic maintenance procedure and a statement: another's confirmed client taken over through an
// account linked to it, another issuer's issue in an event, an issue's increases past what it
// issued over its events, balances and dividends typed past what the book and the event give, a
// paid holder deleted, a printed note unprinted. Each refused with the rows as they were, beside
// the rightful act accepted; then the demo's events against the demo's book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"

namespace prueba_ataques_registro_cpp {

using pruebas::EscrituraDePrueba;

// A batch of a login.
struct Acto {
  const char* login;  // none: the administrator
  std::string sql;
};
struct Caso {
  const char* nombre;
  const char* base;
  Acto ataque;
  const char* rechazo;  // in the refusal's messages
  std::string estado;   // a select of what must not move on the refusal, and moves on the rightful act
  Acto suyo;            // the rightful act
};

class AtaquesRegistro : public pruebas::PruebaConCarpeta {
 protected:
  // The errors of a login's batch, or the administrator's.
  std::string Rehusos(const char* login, const std::string& base, const std::string& sql) {
    return Errores(login ? EjecuteComo(login, base, sql) : Ejecute(base, sql));
  }
  // Each attack refused with the rows as they were, the rightful act beside it accepted, moving them.
  void Compruebe(const std::vector<Caso>& casos) {
    for (const Caso& k : casos) {
      SCOPED_TRACE(k.nombre);
      const std::string antes = Fila(k.base, k.estado);
      const std::string errores = Rehusos(k.ataque.login, k.base, k.ataque.sql);
      EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
      EXPECT_EQ(Fila(k.base, k.estado), antes);
      EXPECT_EQ(Rehusos(k.suyo.login, k.base, k.suyo.sql), "");
      EXPECT_NE(Fila(k.base, k.estado), antes);
    }
  }
};

// The holder A000000001 (ROJAS UGALDE JOSE, 010 100007649): ALDEB's confirmed client.
const std::string kTitular = "select tip_per, num_ced, nom_acc, dir_acc, rtrim(estado) from marbo..CACCIONI where num_acc = 'A000000001'";
// The register's change of a confirmed physical person, as its screen sends it.
std::string Cambio(const char* numero, const char* cedula, const char* apellidos, const char* direccion) {
  const std::string partes(apellidos);
  const auto blanco = partes.find(' '), otro = partes.rfind(' ');
  return std::string("exec marbo..sp_Cambio_CACCIONI @num_acc = '") + numero + "', @tip_per = '010', @num_ced = '" +
         cedula + "', @nom_acc = '', @dir_acc = '" + direccion + "', @cod_pai = 'KT', @apellido1 = '" +
         partes.substr(0, blanco) + "', @apellido2 = '" + partes.substr(blanco + 1, otro - blanco - 1) +
         "', @nombres = '" + partes.substr(otro + 1) + "', @exento = 0";
}
std::string Cambio(const char* cedula, const char* apellidos, const char* direccion) {
  return Cambio("A000000001", cedula, apellidos, direccion);
}
// BOREA's account 782 (010 100240117) linked to ALDEB's client, as the register lets it after its warning.
const std::string kLiga782 =
    "exec marbo..sp_ACC_RelacionAccionistaCta @tip_per = '010', @num_ced = '100007649', @nem_dep = 'BOREA', "
    "@nem_suc = 'BOREA', @cod_cta = '000', @cod_sub = '782', @accion = 'I'";
// A beneficiary of an event: its key and the columns the generic procedures send.
std::string Beneficiario(const char* accion, int asamblea, const char* cuenta, const char* emision,
                         const std::string& montos) {
  return std::string("exec custodia..sp_") + accion + " @asamblea = " + std::to_string(asamblea) + ", @suceso = 1, " +
         cuenta + ", " + emision + ", " + montos;
}
const char* const kAlta = "alta_AES_SUCESO_BENEFICIARI";
const char* const kCambio = "cambio_AES_SUCESO_BENEFICIA";
const char* const kCuenta25 =
    "@num_acc = 'A000000025', @nem_dep = 'BOREA', @nem_suc = 'BOREA', @cod_cta = '000', @cod_sub = '524', "
    "@cod_custodio = 1, @num_cuenta = '71236'";
const char* const kCuentaA3 =
    "@num_acc = 'A000000003', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '344', "
    "@cod_custodio = 1, @num_cuenta = '71235'";
const char* const kCuentaA5 =
    "@num_acc = 'A000000005', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '505', "
    "@cod_custodio = 2, @num_cuenta = 'NY55000'";
const char* const kAcciones = "@instrumento = 'ACOM', @emision = 'ALIMS'";
const char* const kParticipaciones = "@instrumento = 'PART', @emision = 'HORIZ1'";
const std::string kBeneficiarios =
    "select count(*), sum(cantidad_ceb + cantidad_cfb), sum(aumento_ceb + aumento_cfb), sum(monto_div_ceb + "
    "monto_div_cfb), sum(monto_isr_ceb + monto_isr_cfb) from custodia..AES_SUCESO_BENEFICIARIO";
// ALDEB's notes and their print flags.
const std::string kNotas =
    "select sum(case when ind_imp = 'S' then 1 else 0 end), min(ind_imp), max(ind_imp), count(*) from liquid..LINOTAS "
    "where nemo_pue = 'ALDEB'";
const std::string kAuditoria = ", @sistema = 'VORTA', @cod_pro = 'CIMAACCI', @nem_emp = 'KTL', @usuario = 'DIRECTOR'";


TEST_F(AtaquesRegistro, LoAjenoYLoQueNoDaElLibroSeRehusanYLoPropioPasa) {
  const std::vector<Caso> casos = {
      // a holder's owner before the write is read as the row stood: an account of another
      // identification linked first gives no say on another's confirmed client
      {"another's confirmed client taken over through an account linked to it",
       "marbo",
       {"CORRBORE", kLiga782 + "\n" + EscrituraDePrueba("marbo", Cambio("100240117", "LEON BOREA X", "BOREA"))},
       "no se grabó nada",
       kTitular,
       {"CORREDOR", Cambio("100007649", "ROJAS UGALDE JOSE", "SAN PEDRO")}},
      // whose client a holder is follows from its identification: confirmed, only the depository
      // changes it (an issuer linked to it stays its owner whatever it is)
      {"a confirmed holder's identification changed by its issuer",
       "marbo",
       {"EMIALIM", EscrituraDePrueba("marbo", Cambio("L000000001", "200011112", "PEREIRA SOTO HUGO", "SAN PEDRO"))},
       "solo el depósito cambia su identificación",
       "select tip_per, num_ced, dir_acc from marbo..CACCIONI where num_acc = 'L000000001'",
       {"OPERADOR", EscrituraDePrueba("marbo", Cambio("L000000001", "200011113", "PEREIRA SOTO HUGO", "SAN PEDRO"))}},
      {"the owner's own link of its account to its client",
       "marbo",
       {"CORRBORE",
        "exec marbo..sp_ACC_RelacionAccionistaCta @tip_per = '010', @num_ced = '100007649', "
        "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '240', @accion = 'I'"},
       "no puede actuar sobre el depositante ALDEB",
       "select rtrim(num_acc) from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '240'",
       {"CORREDOR",
        "exec marbo..sp_ACC_RelacionAccionistaCta @tip_per = '010', @num_ced = '100007649', "
        "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '240', @accion = 'E'"}},
      // an event holds its issuer's issues, within what they issued over all its events
      {"another issuer's issue in an issuer's event",
       "custodia",
       {"EMIALIM", Beneficiario(kAlta, 4, kCuenta25, kParticipaciones, "@aumento_ceb = 150000")},
       "no es del emisor del suceso",
       kBeneficiarios,
       {"EMIALIM",
        Beneficiario(kAlta, 4, kCuenta25, "@instrumento = 'acom', @emision = 'alims'", "@aumento_ceb = 1000")}},
      {"an issue's increases past what it issued over its events",
       "custodia",
       {"SAFIHOR", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 197900")},
       "en sus sucesos exceden las acciones emitidas",
       kBeneficiarios,
       {"SAFIHOR", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 197800")}},
      // balances and dividends are what the book and the event give; the screen types the increase
      // (a beneficiary's balance and dividend are typed by no screen: put to the book by a procedure of
      // the test's)
      {"a beneficiary's balance typed past the book",
       "custodia",
       {"EMIALIM",
        EscrituraDePrueba("custodia", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@cantidad_ceb = 9999999"))},
       "no son lo que el libro de accionistas le da a la fecha de corte",
       kBeneficiarios,
       {"EMIALIM", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_ceb = 1300")}},
      {"a beneficiary's balance typed past the book by the depository",
       "custodia",
       {"OPERADOR",
        EscrituraDePrueba("custodia", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@cantidad_cfb = 0.01"))},
       "no son lo que el libro de accionistas le da a la fecha de corte",
       kBeneficiarios,
       {"OPERADOR", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_ceb = 1400")}},
      {"a holder's balance raised past the book by the administrator's statement",
       "custodia",
       {nullptr,
        "update custodia..AES_SUCESO_BENEFICIARIO set cantidad_ceb = cantidad_ceb + 1 where asamblea = 6 and "
        "num_acc = 'L000000003'"},
       "no son lo que el libro de accionistas le da a la fecha de corte",
       "select cantidad_ceb, cantidad_cfb from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 6 and num_acc = "
       "'L000000003'",
       {nullptr,
        "update custodia..AES_SUCESO_BENEFICIARIO set cantidad_ceb = cantidad_ceb - 1, cantidad_cfb = "
        "cantidad_cfb + 1 where asamblea = 6 and num_acc = 'L000000003'"}},
      {"a dividend typed on a dematerialisation",
       "custodia",
       {"EMIALIM",
        EscrituraDePrueba("custodia", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@monto_div_ceb = 123456789.12"))},
       "no es el que el suceso da a sus acciones",
       kBeneficiarios,
       {"EMIALIM", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_cfb = 11")}},
      {"a paid dividend raised by the administrator's statement",
       "custodia",
       {nullptr,
        "update custodia..AES_SUCESO_BENEFICIARIO set monto_div_ceb = monto_div_ceb + 0.01 where "
        "asamblea = 1 and suceso = 1 and num_acc = 'A000000002'"},
       "no es el que el suceso da a sus acciones",
       kBeneficiarios,
       {nullptr,
        "update custodia..AES_SUCESO_BENEFICIARIO set monto_isr_ceb = 3000 where asamblea = 1 and "
        "suceso = 1 and num_acc = 'A000000002'"}},
      // a holder that events, links or the book name stays; one with nothing under it goes
      {"a paid holder deleted",
       "marbo",
       {"DIRECTOR", "exec marbo..sp_Baja_CACCIONI @num_acc = 'A000000002'" + kAuditoria},
       "no puede eliminarse",
       "select count(*), sum(case when num_acc in ('A000000002', 'A000000056') then 1 else 0 end) from "
       "marbo..CACCIONI",
       {"DIRECTOR", "exec marbo..sp_Baja_CACCIONI @num_acc = 'A000000056'" + kAuditoria}},
      {"a paid holder deleted by the administrator's statement",
       "marbo",
       {nullptr, "delete marbo..CACCIONI where num_acc = 'A000000002'"},
       "se quedaría sin su tenedor",
       "select (select count(*) from marbo..CACCIONI where num_acc = 'A000000002'), (select count(*) from "
       "marbo..CACCIEMI where num_acc = 'A000000002')",
       {nullptr, "delete marbo..CACCIEMI where num_acc = 'A000000002' and nem_emi = 'OBRIE'"}},
      {"an event's row moved to a holder that is not there",
       "custodia",
       {nullptr,
        "update custodia..AES_SUCESO_BENEFICIARIO set num_acc = 'A000000099' where asamblea = 4 and "
        "num_acc = 'A000000061'"},
       "se quedaría sin su tenedor",
       "select count(*) from custodia..AES_SUCESO_BENEFICIARIO where num_acc = 'A000000061'",
       {nullptr, "delete custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and num_acc = 'A000000061'"}},
      // a note is printed once, by the notes screen's statement after printing
      {"a printed note unprinted",
       "liquid",
       {"CORREDOR", "update liquid..LINOTAS set ind_imp = 'N' where consec_nota = 1"},
       "una nota solo pasa de no impresa ('N') a impresa ('S')",
       kNotas,
       {"CORREDOR", "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in (3)"}},
      {"a note's print flag set to neither",
       "liquid",
       {"CORREDOR", "update liquid..LINOTAS set ind_imp = 'x' where consec_nota = 10"},
       "una nota solo pasa de no impresa ('N') a impresa ('S')",
       kNotas,
       {"CORREDOR", "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in (10, 11)"}},
  };
  Compruebe(casos);
}

// What still passed after the rules: an unconfirmed client of another broker taken over through an
// account linked to it first, a fraction and its payment typed on a dematerialisation, a paid
// event's holder paid less than the book gave it, an issue moved out from under its issuer's
// events, a representative deleted, the administrator unprinting a note.
TEST_F(AtaquesRegistro, LoQueAunPasaSeRehusa) {
  // BOREA's notes and their print flags
  const std::string kTodasLasNotas =
      "select sum(case when ind_imp = 'S' then 1 else 0 end), min(ind_imp), max(ind_imp), count(*) from liquid..LINOTAS "
      "where nemo_pue = 'BOREA'";
  const std::vector<Caso> casos = {
      {"another's unconfirmed client taken over through an account linked to it",
       "marbo",
       {"CORRBORE",
        "exec marbo..sp_ACC_RelacionAccionistaCta @tip_per = '010', @num_ced = '109990051', @nem_dep = 'BOREA', "
        "@nem_suc = 'BOREA', @cod_cta = '000', @cod_sub = '991', @accion = 'I'\n" +
            EscrituraDePrueba("marbo", Cambio("A000000051", "100240117", "LEON BOREA X", "BOREA"))},
       "no se grabó nada",
       "select tip_per, num_ced, nom_acc, dir_acc, rtrim(estado) from marbo..CACCIONI where num_acc = 'A000000051'",
       {"CORREDOR", Cambio("A000000051", "109990051", "ROJAS MORA CARLOS", "SAN PEDRO")}},
      {"a fraction and its payment typed on a dematerialisation",
       "custodia",
       {"EMIALIM", EscrituraDePrueba("custodia", Beneficiario(kCambio, 4, kCuentaA3, kAcciones,
                                                              "@fraccion = 999999, @monto_fraccion = 123456789.12"))},
       "no se grabó nada",
       "select fraccion, monto_fraccion, aumento_ceb from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and "
       "num_acc = 'A000000003'",
       {"EMIALIM", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_ceb = 1350")}},
      // a paid event's beneficiaries are what the book gave them at its record date, not less
      {"a paid holder's balance and dividend taken out of a paid event by the administrator's statement",
       "custodia",
       {nullptr,
        "update custodia..AES_SUCESO_BENEFICIARIO set cantidad_ceb = 0, monto_div_ceb = 0, monto_isr_ceb = 0 "
        "where asamblea = 1 and suceso = 1 and num_acc = 'A000000003'"},
       "no se grabó nada",
       kBeneficiarios,
       {nullptr,
        "update custodia..AES_SUCESO_BENEFICIARIO set monto_isr_ceb = 3100 where asamblea = 1 and "
        "suceso = 1 and num_acc = 'A000000002'"}},
      // an event's issues are its issuer's: moving an issue named by another issuer's events breaks it
      {"an issue moved to another issuer under the events that name it",
       "marbo",
       {nullptr, "update marbo..CEMISION set nem_emi = 'ALIMS' where cod_emi = 'HORIZ1'"},
       "no es del emisor del suceso",
       "select rtrim(nem_emi) from marbo..CEMISION where cod_emi in ('HORIZ1', 'ALIMS2') order by cod_emi",
       {nullptr, "update marbo..CEMISION set nem_emi = 'HORIZ' where cod_emi = 'ALIMS2'"}},
      // a holder another names as its representative stays, by any path, as its procedure keeps it
      {"a representative deleted by the administrator's statement",
       "marbo",
       {nullptr, "delete marbo..CACCIONI where num_acc = 'A000000053'"},
       "no se grabó nada",
       "select (select count(*) from marbo..CACCIONI where num_acc = 'A000000053'), (select count(*) from "
       "marbo..CACCIONI where representante = 'A000000053')",
       {nullptr, "update marbo..CACCIONI set representante = null where num_acc = 'A000000055'"}},
      {"a printed note unprinted by the administrator's statement",
       "liquid",
       {nullptr, "update liquid..LINOTAS set ind_imp = 'N' where consec_nota = 16"},
       "una nota solo pasa de no impresa ('N') a impresa ('S')",
       kTodasLasNotas,
       {nullptr, "update liquid..LINOTAS set ind_imp = 'S' where consec_nota = 2"}},
      {"a note's print flag set to neither by the administrator's statement",
       "liquid",
       {nullptr, "update liquid..LINOTAS set ind_imp = 'x' where consec_nota = 13"},
       "una nota solo pasa de no impresa ('N') a impresa ('S')",
       kTodasLasNotas,
       {nullptr, "update liquid..LINOTAS set ind_imp = 'S' where consec_nota = 12"}},
  };
  Compruebe(casos);
}

// Codes compared one way: a beneficiary's issue with a leading blank names it, as the book reports
// take ' ALIMS'.
TEST_F(AtaquesRegistro, LosCodigosDelBeneficiarioComoLosDelLibro) {
  EXPECT_EQ(Rehusos("EMIALIM", "custodia",
                    Beneficiario(kCambio, 4, kCuentaA3, "@instrumento = ' acom', @emision = ' alims'", "@aumento_ceb = 1360")),
            "");
  EXPECT_EQ(Fila("custodia", "select aumento_ceb from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and num_acc = "
                             "'A000000003' and instrumento = 'ACOM' and emision = 'ALIMS'"),
            "1360.00");
}

// What was refused to the rightful caller: a null issuer is the caller's own, as the book reports
// take it; an issuer's codes in another case or with blanks name its issue.
TEST_F(AtaquesRegistro, LoPropioEnCualquierFormaDeSusCodigosPasa) {
  const struct {
    const char *login, *base, *sql, *esperado;
  } casos[] = {
      {"SAFIHOR", "custodia",
       "execute custodia..sp_AES_InformeAccDividendo @emisor = null, @tipo = 'E', @asamblea = 2, @suceso = 1, @orden = 'C'",
       "0|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION"},
      {"EMIALIM", "custodia",
       "execute custodia..sp_AES_InformeAccDividendo @emisor = ' alims', @tipo = 'E', @asamblea = 1, @suceso = 1, "
       "@orden = 'C'",
       "0|ALIMENTOS DEL VALLE S.A."},
      {"EMIALIM", "custodia",
       "exec custodia..sp_ACC_InformeLibroAccionistas @emisor = 'alims', @tipo_informe = 'A', @fecha = '20261214'",
       "ALIMS||"},
      {"EMIALIM", "custodia",
       "exec custodia..sp_ACC_InformeLibroAccionistas @emisor = ' ALIMS', @tipo_informe = 'A', @fecha = '20261214'",
       "ALIMS||"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    const auto salida = EjecuteComo(k.login, k.base, k.sql);
    EXPECT_EQ(Errores(salida), "");
    const std::string fila = TextoFilas(salida.Resultado(), 1);
    EXPECT_EQ(fila.substr(0, std::string(k.esperado).size()), k.esperado) << fila;
  }
  // the same figures as the issuer's code as stored
  const auto libro = [this](const char* emisor) {
    return TextoFilas(EjecuteComo("EMIALIM", "custodia",
                                  std::string("exec custodia..sp_ACC_InformeLibroAccionistas @emisor = '") + emisor +
                                      "', @tipo_informe = 'A', @fecha = '20261214'")
                          .Resultado());
  };
  EXPECT_EQ(libro("alims"), libro("ALIMS"));
  EXPECT_EQ(libro(" ALIMS"), libro("ALIMS"));
  const auto detalle = [this](const char* emisor) {
    return Filas(std::string("exec custodia..sp_INT_InformeDetSucFin @nem_emi = '") + emisor +
                 "', @asamblea = null, @suceso = null");
  };
  EXPECT_NE(detalle("ALIMS"), "");
  EXPECT_EQ(detalle("alims "), detalle("ALIMS"));
}

// The attacks found after the first mends, on a folder of their own: the suite above changes the
// rows they start from. Each attack refused with the rows as they were, the rightful act beside it
// accepted.
class AtaquesRegistroAparte : public AtaquesRegistro {};

// A dividend in shares gives each holder the whole shares of its balance times the event's factor;
// only what is left under one share is paid as a fraction, at the event's market value. Whole
// shares taken out of the increase and paid in cash as a "fraction" are refused.
TEST_F(AtaquesRegistroAparte, LaFraccionEsMenorQueUnaAccion) {
  const auto fila = [](const char* tenedor) {
    return std::string("select aumento_ceb, aumento_cfb, fraccion, monto_fraccion, pago_dividendos from "
                       "custodia..AES_SUCESO_BENEFICIARIO where asamblea = 6 and suceso = 1 and num_acc = '") +
           tenedor + "'";
  };
  const auto cambio = [](const char* columnas, const char* tenedor) {
    return std::string("update custodia..AES_SUCESO_BENEFICIARIO set ") + columnas +
           " where asamblea = 6 and suceso = 1 and num_acc = '" + tenedor + "'";
  };
  const std::vector<Caso> casos = {
      // 30000 shares at 0.05: 1500 shares, nothing left; 1000 of them paid at 1250 each
      {"a thousand whole shares of the increase paid in cash as a fraction",
       "custodia",
       {nullptr, cambio("aumento_ceb = 500, fraccion = 1000, monto_fraccion = 1250000", "L000000003")},
       "no es la que el suceso deja de sus acciones",
       fila("L000000003"),
       {nullptr, cambio("pago_dividendos = 'A'", "L000000003")}},
      // 89910 shares at 0.05: 4495 shares and half of one; one whole share more in the fraction
      {"one whole share of the increase added to the fraction",
       "custodia",
       {nullptr, cambio("aumento_ceb = 4494, fraccion = 1.5, monto_fraccion = 1875", "L000000009")},
       "no es la que el suceso deja de sus acciones",
       fila("L000000009"),
       {nullptr, cambio("pago_dividendos = 'A'", "L000000009")}},
  };
  Compruebe(casos);
}

// A holder awaiting confirmation that no account names is kept by the participants of the company
// it represents (A000000053, representative of DEPAL's A000000055): another participant's account
// of another identification linked to it gives that participant no say on it, nor takes it from
// DEPAL.
TEST_F(AtaquesRegistroAparte, ElRepresentanteDeUnClienteAjenoNoSeTomaPorUnaCuentaLigada) {
  const auto cambio = [](const char* direccion) {
    return std::string("exec marbo..sp_Cambio_CACCIONI @num_acc = 'A000000053', @tip_per = '010', @num_ced = "
                       "'109990053', @nom_acc = '', @dir_acc = '") +
           direccion + "', @cod_pai = 'KT', @apellido1 = 'MORA', @apellido2 = 'SOLIS', @nombres = 'ANA', @exento = 0";
  };
  const std::vector<Caso> casos = {
      {"another's representative taken over through an account linked to it",
       "marbo",
       {"CORRBORE",
        "exec marbo..sp_ACC_RelacionAccionistaCta @tip_per = '010', @num_ced = '109990053', @nem_dep = 'BOREA', "
        "@nem_suc = 'BOREA', @cod_cta = '000', @cod_sub = '991', @accion = 'I'\n" +
            cambio("BOREA")},
       "no se grabó nada",
       "select tip_per, num_ced, nom_acc, dir_acc, rtrim(estado) from marbo..CACCIONI where num_acc = 'A000000053'",
       {"DEPOSITA", cambio("SAN ISIDRO")}},
  };
  Compruebe(casos);
}

// Each demo event's beneficiaries hold, holder by holder, what the book gives them at the event's
// record date, in each issue the event names; a cash dividend pays each its shares at its rate.
class SucesosDelLibro : public pruebas::PruebaConCarpeta {};

TEST_F(SucesosDelLibro, BeneficiariosDelLibro) {
  const std::string libro =
      "select isnull(sum(m.cantidad), 0) from custodia..ACC_MOVIMIENTO m where m.num_acc = x.num_acc and "
      "m.nem_ins = x.instrumento and m.cod_emi = x.emision and convert(char(8), m.fecha, 112) <= "
      "convert(char(8), s.fecha_corte_suceso, 112)";
  // the beneficiaries' holdings that the book does not give
  const std::string porBeneficiario =
      "select count(*) from (select b.asamblea, b.suceso, b.num_acc, b.instrumento, b.emision, "
      "sum(b.cantidad_ceb + b.cantidad_cfb) cantidad from custodia..AES_SUCESO_BENEFICIARIO b group by b.asamblea, "
      "b.suceso, b.num_acc, b.instrumento, b.emision) x join custodia..AES_SUCESO_FINANCIERO s on s.asamblea = "
      "x.asamblea and s.suceso = x.suceso where x.cantidad <> (" + libro + ")";
  // the book's holders at an event's record date, in an issue it names, that it leaves out
  const std::string porTenedor =
      "select count(*) from (select distinct asamblea, suceso, instrumento, emision from "
      "custodia..AES_SUCESO_BENEFICIARIO) e join custodia..AES_SUCESO_FINANCIERO s on s.asamblea = e.asamblea and "
      "s.suceso = e.suceso join (select distinct num_acc, nem_ins, cod_emi from custodia..ACC_MOVIMIENTO) x on "
      "x.nem_ins = e.instrumento and x.cod_emi = e.emision where (" +
      std::string("select isnull(sum(m.cantidad), 0) from custodia..ACC_MOVIMIENTO m where m.num_acc = x.num_acc and "
                  "m.nem_ins = x.nem_ins and m.cod_emi = x.cod_emi and convert(char(8), m.fecha, 112) <= "
                  "convert(char(8), s.fecha_corte_suceso, 112)") +
      ") <> 0 and not exists (select 1 from custodia..AES_SUCESO_BENEFICIARIO b where b.asamblea = e.asamblea and "
      "b.suceso = e.suceso and b.num_acc = x.num_acc and b.instrumento = e.instrumento and b.emision = e.emision)";
  EXPECT_EQ(Fila("custodia", porBeneficiario), "0");
  EXPECT_EQ(Fila("custodia", porTenedor), "0");
  // what was compared: each event and issue with its shares
  EXPECT_EQ(Filas("select asamblea, suceso, rtrim(emision), sum(cantidad_ceb + cantidad_cfb), sum(monto_div_ceb + "
                  "monto_div_cfb) from custodia..AES_SUCESO_BENEFICIARIO group by asamblea, suceso, emision order by "
                  "asamblea, suceso, emision"),
            "1|1|ALIMS|21000.00|262500.00;1|2|ALIMS|21000.00|0.00;3|3|HORIZ1|110000.00|0.00;3|3|HORIZ2|26000.00|0.00;"
            "4|1|ALIMS|780200.00|0.00;5|1|HORIZ1|110000.00|0.00;6|1|ALIMS|781110.00|0.00");
}

}  // namespace prueba_ataques_registro_cpp




