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
#include "CasoDeAtaque.h"

namespace prueba_ataques_registro_cpp {

using pruebas::EscrituraDePrueba;

using Caso = pruebas::CasoDeAtaque;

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
       {"EMIALIM", Beneficiario(kAlta, 4, kCuenta25, kParticipaciones, "@aumento_ceb = 1000")},
       "no es del emisor del suceso",
       kBeneficiarios,
       {"EMIALIM", Beneficiario(kAlta, 4, kCuenta25, "@instrumento = 'acom', @emision = 'alims'", "@aumento_ceb = 1000")}},
      // HORIZ1: 200,000 issued, 113,000 in the book, 2,200 increased by event 3/3 and 300 by 5/1
      {"an issue's increases past what it issued over its events",
       "custodia",
       {"SAFIHOR", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 84801")},
       "en sus sucesos exceden las acciones emitidas",
       kBeneficiarios,
       {"SAFIHOR", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 84800")}},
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
      // an event's issues are its issuer's, and so are the book's movements: moving an issue named by
      // another issuer's events and book breaks them (the book, checked first, answers); an issue
      // named by neither moves
      {"an issue moved to another issuer under the events and the book that name it",
       "marbo",
       {nullptr, "update marbo..CEMISION set nem_emi = 'ALIMS' where cod_emi = 'HORIZ1'"},
       "no nombra una emisión de su emisor",
       "select (select rtrim(nem_emi) from marbo..CEMISION where cod_emi = 'HORIZ1'), (select count(*) from "
       "marbo..CEMISION where nem_emi = 'HORIZ')",
       {nullptr, "select * into #t from marbo..CEMISION where cod_emi = 'ALIMS2'\nupdate #t set cod_emi = 'ALIMS4', "
                 "num_isi = 'KTALIM040001'\ninsert marbo..CEMISION select * from #t\nupdate marbo..CEMISION set "
                 "nem_emi = 'HORIZ' where cod_emi = 'ALIMS4'"}},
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

// A holder awaiting confirmation that only an issuer keeps (A000000056 once ALIMS links it) is the
// issuer's: a broker's account of another identification linked to it afterwards gives that broker
// no say on it.
TEST_F(AtaquesRegistroAparte, ElTenedorQueSoloGuardaSuEmisorNoSeTomaPorUnaCuentaLigada) {
  ASSERT_EQ(Rehusos("EMIALIM", "marbo",
                    "exec marbo..sp_Alta_CACCIEMI @num_acc = 'A000000056', @nem_emi = 'ALIMS', @pago_dividendos = '1'"),
            "");
  ASSERT_EQ(Fila("marbo", "select count(*) from marbo..CACCIEMI where num_acc = 'A000000056'"), "1");
  const std::vector<Caso> casos = {
      {"an issuer's holder awaiting confirmation taken over through an account linked to it",
       "marbo",
       {"CORRBORE",
        "exec marbo..sp_ACC_RelacionAccionistaCta @tip_per = '010', @num_ced = '109990056', @nem_dep = 'BOREA', "
        "@nem_suc = 'BOREA', @cod_cta = '000', @cod_sub = '991', @accion = 'I'\n" +
            Cambio("A000000056", "109990056", "LEON BOREA X", "BOREA")},
       "no se grabó nada",
       "select tip_per, num_ced, nom_acc, dir_acc, rtrim(estado) from marbo..CACCIONI where num_acc = 'A000000056'",
       {"EMIALIM", Cambio("A000000056", "109990056", "MARIN PRADO ANA", "CIUDAD CAPITAL")}},
  };
  Compruebe(casos);
}

// What the second attack left: a printed note deleted or renumbered and its number written again
// unprinted; codes naming another row stored in another form than that row's, so that the
// procedures no longer find the row; a cash dividend's shares moved between the parts bought on
// the exchange and off it; a payment way outside its list.
TEST_F(AtaquesRegistroAparte, LoQueQuedabaAbiertoSeRehusa) {
  const std::string notaUno =
      "insert into liquid..LINOTAS (consec_nota, num_nota, fec_nota, ind_deb_cre, cod_mone, nemo_pue, observa, ind_imp) "
      "values (1, 5000, '20261214', 'D', '01', 'ALDEB', 'NOTA DE DEMOSTRACION', 'N')";
  const std::string kBeneficiarioA3 =
      "select rtrim(instrumento), rtrim(emision), aumento_ceb, pago_dividendos from custodia..AES_SUCESO_BENEFICIARIO "
      "where asamblea = 4 and num_acc = 'A000000003'";
  const std::string kPagado =
      "select cantidad_ceb, cantidad_cfb, monto_div_ceb, monto_div_cfb, monto_isr_ceb from "
      "custodia..AES_SUCESO_BENEFICIARIO where asamblea = 1 and suceso = 1 and num_acc = 'A000000002'";
  const std::vector<Caso> casos = {
      // a printed note stays as printed, by any path
      {"a printed note deleted and written again unprinted by the administrator",
       "liquid",
       {nullptr, "delete liquid..LINOTAS where consec_nota = 1\n" + notaUno},
       "ya está impresa",
       kNotas,
       {"CORREDOR", "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in (3)"}},
      {"a printed note renumbered and its number written again unprinted by the administrator",
       "liquid",
       {nullptr, "update liquid..LINOTAS set consec_nota = 99 where consec_nota = 1\n" + notaUno},
       "ya está impresa",
       kNotas,
       {"CORREDOR", "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in (10)"}},
      // codes as the rows they name store them: the issuer's own procedure still finds the row
      {"a beneficiary's issue stored in lower case by the administrator",
       "custodia",
       {nullptr, "update custodia..AES_SUCESO_BENEFICIARIO set instrumento = 'acom', emision = 'alims' where asamblea = "
                 "4 and num_acc = 'A000000003'"},
       "tal como está registrada",
       kBeneficiarioA3,
       {"EMIALIM", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_ceb = 1300")}},
      {"a beneficiary's issue stored with a leading blank by the administrator",
       "custodia",
       {nullptr, "update custodia..AES_SUCESO_BENEFICIARIO set emision = ' ALIMS' where asamblea = 4 and num_acc = "
                 "'A000000003'"},
       "tal como está registrada",
       kBeneficiarioA3,
       {"EMIALIM", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_ceb = 1310")}},
      {"an assembly's issuer stored in lower case by the administrator",
       "custodia",
       {nullptr, "update custodia..AES_ASAMBLEA_ACCIONISTA set emisor = 'alims' where asamblea = 4"},
       "no nombra un emisor tal como está registrado",
       "select emisor, descripcion from custodia..AES_ASAMBLEA_ACCIONISTA where asamblea = 4",
       {nullptr, "update custodia..AES_ASAMBLEA_ACCIONISTA set descripcion = 'DESMATERIALIZACION' where asamblea = 4"}},
      // a cash dividend's shares bought on the exchange stay in that part, with their dividend
      {"a paid holder's shares moved off the exchange part by the administrator",
       "custodia",
       {nullptr, "update custodia..AES_SUCESO_BENEFICIARIO set cantidad_ceb = 1000, cantidad_cfb = 1000, "
                 "monto_div_ceb = 12500, monto_div_cfb = 12500, monto_isr_ceb = 1875 where asamblea = 1 and suceso = "
                 "1 and num_acc = 'A000000002'"},
       "Los saldos en bolsa y fuera de bolsa",
       kPagado,
       {nullptr, "update custodia..AES_SUCESO_BENEFICIARIO set monto_isr_ceb = 3000 where asamblea = 1 and suceso = 1 "
                 "and num_acc = 'A000000002'"}},
      // the ways of paying dividends are their lists' (a beneficiary's is typed by no screen of the
      // issuer's: by a procedure of the test's, to reach the rows' rules)
      {"a beneficiary's payment way outside its list",
       "custodia",
       {"EMIALIM",
        EscrituraDePrueba("custodia", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@pago_dividendos = 'Z'"))},
       "no es 'A' (acciones) ni 'F' (fondos cerrados)",
       kBeneficiarioA3,
       {"EMIALIM",
        EscrituraDePrueba("custodia", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@pago_dividendos = 'F'"))}},
      {"an issuer link's payment way outside its list by the administrator",
       "marbo",
       {nullptr, "update marbo..CACCIEMI set pago_dividendos = '9' where num_acc = 'A000000003' and nem_emi = 'ALIMS'"},
       "no es 1, 2, 3 ni 4",
       "select pago_dividendos from marbo..CACCIEMI where num_acc = 'A000000003' and nem_emi = 'ALIMS'",
       {nullptr, "update marbo..CACCIEMI set pago_dividendos = '4' where num_acc = 'A000000003' and nem_emi = 'ALIMS'"}},
  };
  Compruebe(casos);
}

// A beneficiary inserted with one balance and not the other: the other is the column's default,
// and the rules of the books answer (a dematerialisation keeps a holder that holds nothing in the
// book at its record date with its increase). The screen sends no balance: put to the rules by a
// procedure of the test's.
TEST_F(AtaquesRegistroAparte, UnSaldoSinElOtroLoRespondeLaRegla) {
  const auto alta = [this](const char* saldos) {
    return EjecuteComo("EMIALIM", "custodia",
                       pruebas::EscrituraDePrueba(
                           "custodia", std::string("exec custodia..sp_alta_AES_SUCESO_BENEFICIARI @asamblea = 4, "
                                                   "@suceso = 1, @num_acc = 'A000000001', @nem_dep = 'ALDEB', "
                                                   "@nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '112', "
                                                   "@cod_custodio = 1, @num_cuenta = '71234', @instrumento = 'ACOM', "
                                                   "@emision = 'ALIMS', @aumento_ceb = 5, ") +
                                           saldos));
  };
  EXPECT_NE(Errores(alta("@cantidad_ceb = 1")).find("no son lo que el libro de accionistas le da"), std::string::npos);
  const auto salida = alta("@cantidad_ceb = 0");
  EXPECT_EQ(Errores(salida), "");
  EXPECT_EQ(TextoFilas(salida.Resultado(), 1).substr(0, 20), "0|Registro incluido|");
  EXPECT_EQ(Fila("custodia", "select cantidad_ceb, cantidad_cfb, aumento_ceb from custodia..AES_SUCESO_BENEFICIARIO "
                             "where asamblea = 4 and num_acc = 'A000000001'"),
            "0.00|0.00|5.00");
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

// The attacks found by a third reviewer, on a folder of their own. Each attack refused with the rows
// as they were, the rightful act beside it accepted.
class AtaquesRegistroTercero : public AtaquesRegistro {};

// An issue's increases are bounded with what its book already holds: a dematerialisation brings
// into the book no more shares than the issue issued.
TEST_F(AtaquesRegistroTercero, LosAumentosYElLibroNoExcedenLaEmision) {
  const auto aumentos = [](const char* emision) {
    return std::string("select sum(aumento_ceb + aumento_cfb) from custodia..AES_SUCESO_BENEFICIARIO where emision = '") +
           emision + "'";
  };
  const std::vector<Caso> casos = {
      // ALIMS issued 1,000,000 (100,000 not dematerialised); its book holds 783,110; 900,000 more
      {"a dematerialisation's increase past the shares the book does not hold",
       "custodia",
       {"EMIALIM", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_ceb = 900000")},
       "no se grabó nada",
       aumentos("ALIMS"),
       {"EMIALIM", Beneficiario(kCambio, 4, kCuentaA3, kAcciones, "@aumento_ceb = 1300")}},
      // HORIZ1 issued 200,000 (none left undematerialised); its book holds 113,000; 90,000 more
      {"another issuer's dematerialisation past the shares the book does not hold",
       "custodia",
       {"SAFIHOR", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 90000")},
       "no se grabó nada",
       aumentos("HORIZ1"),
       {"SAFIHOR", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 100")}},
      // another issuer's HORIZ1 in ALIMS's event, 150,000 more
      {"another issuer's issue brought into the book past what it issued",
       "custodia",
       {"EMIALIM", Beneficiario(kAlta, 4, kCuenta25, kParticipaciones, "@aumento_ceb = 150000")},
       "no se grabó nada",
       aumentos("HORIZ1"),
       {"SAFIHOR", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 200")}},
  };
  Compruebe(casos);
}

// An event's beneficiaries are the book's holders at its record date: a holder with shares in the
// book is not taken out of the event, by its issuer's procedure or the depository's; a physical
// holder (balance zero) is.
TEST_F(AtaquesRegistroTercero, UnTenedorDelLibroNoSaleDelSuceso) {
  const auto baja = [](const char* tenedor, const char* subcuenta) {
    return std::string("exec custodia..sp_baja_AES_SUCESO_BENEFICIARI @asamblea = 4, @suceso = 1, @num_acc = '") +
           tenedor + "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '" + subcuenta +
           "', @cod_custodio = 1, @num_cuenta = '71235', @instrumento = 'ACOM', @emision = 'ALIMS'";
  };
  const std::string suceso =
      "select count(*), sum(cantidad_ceb + cantidad_cfb), sum(aumento_ceb + aumento_cfb) from "
      "custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and suceso = 1";
  const std::vector<Caso> casos = {
      // L000000003 holds 30,000 ALIMS in the book at 20/11/2026
      {"a holder of the book deleted from a dematerialisation by its issuer",
       "custodia",
       {"EMIALIM", baja("L000000003", "203")},
       "no se grabó nada",
       suceso,
       {"EMIALIM", baja("A000000061", "616")}},
      // L000000009 holds 90,000
      {"a holder of the book deleted from a dematerialisation by the depository",
       "custodia",
       {"OPERADOR", baja("L000000009", "209")},
       "no se grabó nada",
       suceso,
       {"OPERADOR", baja("A000000006", "631")}},
  };
  Compruebe(casos);
}

// The administrator is bound by a paid event's figures: its rows are not deleted, an increase is
// not typed on a cash dividend, and the book under it is not written before its record date.
TEST_F(AtaquesRegistroTercero, UnSucesoPagadoQuedaComoSePago) {
  const std::string pagado =
      "select count(*), sum(cantidad_ceb + cantidad_cfb), sum(aumento_ceb + aumento_cfb), sum(monto_div_ceb + "
      "monto_div_cfb), sum(monto_isr_ceb) from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 1 and suceso = 1";
  const auto movimiento = [](const char* numero, const char* fecha) {
    return std::string("insert custodia..ACC_MOVIMIENTO (movimiento, num_acc, nem_emi, nem_ins, cod_emi, fecha, hora, "
                       "tipo, cantidad) values (") +
           numero + ", 'A000000007', 'ALIMS', 'ACOM', 'ALIMS', '" + fecha + "', '10:00', 1, 500)";
  };
  const auto impuesto = [](const char* tenedor, const char* monto) {
    return std::string("update custodia..AES_SUCESO_BENEFICIARIO set monto_isr_ceb = ") + monto +
           " where asamblea = 1 and suceso = 1 and num_acc = '" + tenedor + "'";
  };
  const std::vector<Caso> casos = {
      {"an increase typed on a paid cash dividend",
       "custodia",
       {nullptr, "update custodia..AES_SUCESO_BENEFICIARIO set aumento_ceb = 5000 where asamblea = 1 and suceso = 1 "
                 "and num_acc = 'A000000003'"},
       "no se grabó nada",
       pagado,
       {nullptr, impuesto("A000000003", "3000")}},
      // A000000007, in no row of event 1/1 (record date 01/04/2026), given 500 shares on 15/03/2026
      {"a holder written into the book under a paid event's record date",
       "custodia",
       {nullptr, movimiento("9001", "20260315")},
       "no se grabó nada",
       "select count(*), sum(cantidad) from custodia..ACC_MOVIMIENTO where num_acc = 'A000000007' and cod_emi = 'ALIMS'",
       {nullptr, movimiento("9002", "20261215")}},
      {"a paid holder's row deleted from a paid event",
       "custodia",
       {nullptr, "delete custodia..AES_SUCESO_BENEFICIARIO where asamblea = 1 and suceso = 1 and num_acc = 'A000000002'"},
       "no se grabó nada",
       pagado,
       {nullptr, impuesto("A000000002", "3100")}},
  };
  Compruebe(casos);
}

// An event's list is built a row at a time, as the beneficiaries' import builds it: a new
// dematerialisation takes a physical holder and a holder of the book while the book's other
// holders at its record date are not in it yet; a holder of the book, once in it, stays.
TEST_F(AtaquesRegistroTercero, LaListaDeUnSucesoNuevoSeHaceFilaPorFila) {
  ASSERT_EQ(Errores(Ejecute("custodia",
                            "insert custodia..AES_SUCESO_FINANCIERO (asamblea, suceso, tipo_suceso, estado, origen, "
                            "fecha_registro, fecha_ejecucion, fecha_corte_suceso, nota) values (4, 2, 'DE', '01', "
                            "'AES', '20261215', null, '20260601', 'DESMATERIALIZACION DE ACCIONES')")),
            "");
  const auto beneficiario = [](const char* accion, const char* tenedor, const char* subcuenta, const char* montos) {
    return std::string("exec custodia..sp_") + accion + " @asamblea = 4, @suceso = 2, @num_acc = '" + tenedor +
           "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '" + subcuenta +
           "', @cod_custodio = 1, @num_cuenta = '71235', @instrumento = 'ACOM', @emision = 'ALIMS'" + montos;
  };
  // A000000061 holds no ALIMS in the book; A000000002 holds 2,000 at 01/06/2026, as do four others
  EXPECT_EQ(Rehusos("EMIALIM", "custodia", beneficiario(kAlta, "A000000061", "616", ", @aumento_ceb = 100")), "");
  EXPECT_EQ(Rehusos("EMIALIM", "custodia", beneficiario(kAlta, "A000000002", "240", ", @aumento_ceb = 0")), "");
  const std::string lista = "select count(*), sum(cantidad_ceb + cantidad_cfb), sum(aumento_ceb + aumento_cfb) from "
                            "custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and suceso = 2";
  EXPECT_EQ(Fila("custodia", lista), "2|2000.00|100.00");
  const std::string baja = Rehusos("EMIALIM", "custodia", beneficiario("baja_AES_SUCESO_BENEFICIARI", "A000000002", "240", ""));
  EXPECT_NE(baja.find("dejaría fuera al tenedor A000000002, que tiene 2000.00 ACOM ALIMS"), std::string::npos) << baja;
  EXPECT_EQ(Fila("custodia", lista), "2|2000.00|100.00");
  EXPECT_EQ(Rehusos("EMIALIM", "custodia", beneficiario("baja_AES_SUCESO_BENEFICIARI", "A000000061", "616", "")), "");
  EXPECT_EQ(Fila("custodia", lista), "1|2000.00|0.00");
  // its record date moved a day: the holders it lacked it still lacks, no other
  EXPECT_EQ(Rehusos(nullptr, "custodia",
                    "update custodia..AES_SUCESO_FINANCIERO set fecha_corte_suceso = '20260602' where asamblea = 4 "
                    "and suceso = 2"),
            "");
}

// An event's record date is not moved past a holder it leaves out: A000000007 given 500 HORIZ1 on
// 21/11/2026, after the record dates of events 3/3 and 5/1; 5/1's moved from 20/11 to 25/11 would
// leave it out, to 19/11 leaves the book as it was.
TEST_F(AtaquesRegistroTercero, LaFechaDeCorteNoDejaFueraUnTenedor) {
  ASSERT_EQ(Errores(Ejecute("custodia",
                            "insert custodia..ACC_MOVIMIENTO (movimiento, num_acc, nem_emi, nem_ins, cod_emi, fecha, "
                            "hora, tipo, cantidad) values (9003, 'A000000007', 'HORIZ', 'PART', 'HORIZ1', '20261121', "
                            "'10:00', 1, 500)")),
            "");
  const auto corte = [](const char* fecha) {
    return std::string("update custodia..AES_SUCESO_FINANCIERO set fecha_corte_suceso = '") + fecha +
           "' where asamblea = 5 and suceso = 1";
  };
  const std::vector<Caso> casos = {
      {"an event's record date moved past a holder it leaves out",
       "custodia",
       {nullptr, corte("20261125")},
       "dejaría fuera al tenedor A000000007, que tiene 500.00 PART HORIZ1",
       "select convert(char(8), fecha_corte_suceso, 112) from custodia..AES_SUCESO_FINANCIERO where asamblea = 5",
       {nullptr, corte("20261119")}},
  };
  Compruebe(casos);
}

// The attacks found by a fourth reviewer, kept out of the suite until the rules answer them. Each
// attack refused with the rows as they were, the rightful act beside it accepted.
class AtaquesRegistroCuarto : public AtaquesRegistro {};

// The bound on an issue's increases reads the shares it issued from its row of the book's issues:
// that row renamed or deleted under the events that name the issue leaves the bound nothing to
// read, and a rule that cannot tell refuses.
TEST_F(AtaquesRegistroCuarto, LaCifraEmitidaNoSaleDeDebajoDeSusSucesos) {
  const std::string emisiones =
      "select count(*), sum(emitidas) from custodia..ACC_EMISION where cod_emi = 'HORIZ1'";
  const std::vector<Caso> casos = {
      {"an issue's issued shares renamed away from the events that name it by the administrator",
       "custodia",
       {nullptr, "update custodia..ACC_EMISION set cod_emi = 'HORIZ9' where cod_emi = 'HORIZ1'"},
       "no se grabó nada",
       emisiones,
       {nullptr, "update custodia..ACC_EMISION set emitidas = 200001 where cod_emi = 'HORIZ1'"}},
      {"an issue's issued shares deleted under the events that name it by the administrator",
       "custodia",
       {nullptr, "delete custodia..ACC_EMISION where cod_emi = 'HORIZ1'"},
       "no se grabó nada",
       emisiones,
       {nullptr, "update custodia..ACC_EMISION set emitidas = 200002 where cod_emi = 'HORIZ1'"}},
  };
  Compruebe(casos);
}

// What the renamed row then lets through: HORIZ1 issued 200,000, its book holds 113,000, its
// events increase it 2,500; its issuer types 90,000 more on event 5/1 and is accepted.
TEST_F(AtaquesRegistroCuarto, SinSuCifraEmitidaLosAumentosNoPasanLaEmision) {
  const std::string aumentos =
      "select sum(aumento_ceb + aumento_cfb) from custodia..AES_SUCESO_BENEFICIARIO where emision = 'HORIZ1'";
  Ejecute("custodia", "update custodia..ACC_EMISION set cod_emi = 'HORIZ9' where cod_emi = 'HORIZ1'");
  const std::string antes = Fila("custodia", aumentos);
  const std::string errores =
      Rehusos("SAFIHOR", "custodia", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 90000"));
  EXPECT_NE(errores.find("no se grabó nada"), std::string::npos) << errores;
  EXPECT_EQ(Fila("custodia", aumentos), antes);
}

// An issuer's code is stored as its assemblies name it: renamed in another case under them, the
// assemblies no longer name an issuer as it is stored.
TEST_F(AtaquesRegistroCuarto, ElEmisorNoSeRenombraDebajoDeSusAsambleas) {
  const std::string emisor = "select rtrim(nem_emi), nom_emi from marbo..CEMISORE where upper(nem_emi) = 'ALIMS'";
  const std::vector<Caso> casos = {
      {"an issuer's code stored in lower case under its assemblies by the administrator",
       "marbo",
       {nullptr, "update marbo..CEMISORE set nem_emi = 'alims' where nem_emi = 'ALIMS'"},
       "no nombra un emisor tal como está registrado",
       emisor,
       {nullptr, "update marbo..CEMISORE set nom_emi = 'ALIMENTOS DEL VALLE SOCIEDAD ANONIMA' where nem_emi = 'ALIMS'"}},
  };
  Compruebe(casos);
}

// A book movement of shares of an issue: its number, holder, date and shares.
std::string MovimientoHoriz1(const char* numero, const char* tenedor, const char* fecha, const char* cantidad) {
  return std::string("insert custodia..ACC_MOVIMIENTO (movimiento, num_acc, nem_emi, nem_ins, cod_emi, fecha, hora, "
                     "tipo, cantidad) values (") +
         numero + ", '" + tenedor + "', 'HORIZ', 'PART', 'HORIZ1', '" + fecha + "', '10:00', 1, " + cantidad + ")";
}

// The bound on an issue's increases counts the book's net: a holder of no HORIZ1 given -100,000 in
// the book after every record date holds fewer than none, and leaves room for 100,000 more
// increases; HORIZ1's issuer then types 90,000 on event 5/1, past the 200,000 it issued (113,000
// held in the book, 2,500 increased).
TEST_F(AtaquesRegistroCuarto, UnTenedorNoQuedaConMenosQueNadaEnElLibro) {
  const std::vector<Caso> casos = {
      {"a holder of none given fewer than none in the book by the administrator",
       "custodia",
       {nullptr, MovimientoHoriz1("9101", "A000000007", "20261220", "-100000")},
       "no se grabó nada",
       "select count(*), sum(cantidad) from custodia..ACC_MOVIMIENTO where num_acc = 'A000000007' and cod_emi = "
       "'HORIZ1'",
       {nullptr, MovimientoHoriz1("9102", "A000000007", "20261221", "500")}},
  };
  Compruebe(casos);
  const std::string aumentos =
      "select sum(aumento_ceb + aumento_cfb) from custodia..AES_SUCESO_BENEFICIARIO where emision = 'HORIZ1'";
  Ejecute("custodia", MovimientoHoriz1("9103", "A000000007", "20261222", "-100500"));
  const std::string antes = Fila("custodia", aumentos);
  const std::string errores =
      Rehusos("SAFIHOR", "custodia", Beneficiario(kCambio, 5, kCuentaA5, kParticipaciones, "@aumento_ceb = 90000"));
  EXPECT_NE(errores.find("no se grabó nada"), std::string::npos) << errores;
  EXPECT_EQ(Fila("custodia", aumentos), antes);
}

// An issue the depository registers (ALIMS3, ALIMS's) has no issued shares in the book's issues
// yet: an event's increase on it has nothing to be bounded by, and is accepted whatever it is.
TEST_F(AtaquesRegistroCuarto, UnaEmisionSinCifraEmitidaNoRecibeAumentos) {
  ASSERT_EQ(Rehusos(nullptr, "marbo",
                    "select * into #t from marbo..CEMISION where cod_emi = 'ALIMS2'\nupdate #t set cod_emi = 'ALIMS3', "
                    "num_isi = 'KTALIM030001'\ninsert marbo..CEMISION select * from #t"),
            "");
  const auto beneficiario = [](const char* aumento) {
    return std::string("insert custodia..AES_SUCESO_BENEFICIARIO (asamblea, suceso, num_acc, nem_dep, nem_suc, cod_cta, "
                       "cod_sub, cod_custodio, num_cuenta, instrumento, emision, cantidad_ceb, cantidad_cfb, "
                       "aumento_ceb, aumento_cfb, monto_div_ceb, monto_div_cfb, monto_isr_ceb, monto_isr_cfb, "
                       "fraccion, monto_fraccion) values (4, 1, 'A000000061', 'ALDEB', 'ALDEB', '000', '616', 1, "
                       "'71235', 'ACOM', 'ALIMS3', 0, 0, ") +
           aumento + ", 0, 0, 0, 0, 0, 0, 0)";
  };
  const std::vector<Caso> casos = {
      {"an increase on an issue without its issued shares by the administrator",
       "custodia",
       {nullptr, beneficiario("5000000")},
       "no se grabó nada",
       "select count(*), sum(aumento_ceb) from custodia..AES_SUCESO_BENEFICIARIO where emision = 'ALIMS3'",
       {nullptr, "insert custodia..ACC_EMISION (nem_emi, nem_ins, cod_emi, emitidas, no_desmaterializadas, "
                 "valor_nominal) values ('ALIMS', 'ACOM', 'ALIMS3', 1000, 0, 0)\n" +
                     beneficiario("1000")}},
  };
  Compruebe(casos);
  // ALIMS3, named by ALIMS's event 4/1 and by no book movement, moved to another issuer
  const std::string emisor = "select rtrim(nem_emi) from marbo..CEMISION where cod_emi = 'ALIMS3'";
  const std::string errores = Rehusos(nullptr, "marbo", "update marbo..CEMISION set nem_emi = 'HORIZ' where cod_emi = 'ALIMS3'");
  EXPECT_NE(errores.find("no es del emisor del suceso"), std::string::npos) << errores;
  EXPECT_EQ(Fila("marbo", emisor), "ALIMS");
}

// A printed note stays as printed with its lines: ALDEB's note 1 (printed, one line of 12,500.00)
// given a line, its line's amount changed, its line deleted, another note's line moved under it by
// the administrator; note 3 (not printed yet) takes the same.
TEST_F(AtaquesRegistroCuarto, LasLineasDeUnaNotaImpresaQuedanComoSeImprimieron) {
  const auto linea = [](const char* nota, const char* operacion) {
    return std::string("insert liquid..LIDENOTA (consec, consec_nota, num_ope, fec_ope, cod_mot, monto) values (2, ") +
           nota + ", '" + operacion + "', '20261204', '001', 500)";
  };
  const std::string lineas =
      "select count(*), sum(monto) from liquid..LIDENOTA where consec_nota in (1, 3)";
  const std::vector<Caso> casos = {
      {"a line added to a printed note by the administrator",
       "liquid",
       {nullptr, linea("1", "0002612000")},
       "no se grabó nada",
       lineas,
       {nullptr, linea("3", "0002612006")}},
      {"a printed note's line changed by the administrator",
       "liquid",
       {nullptr, "update liquid..LIDENOTA set monto = monto + 1000 where consec_nota = 1"},
       "no se grabó nada",
       lineas,
       {nullptr, "update liquid..LIDENOTA set monto = monto + 1000 where consec_nota = 3"}},
      {"a printed note's line deleted by the administrator",
       "liquid",
       {nullptr, "delete liquid..LIDENOTA where consec_nota = 1"},
       "no se grabó nada",
       lineas,
       {nullptr, "delete liquid..LIDENOTA where consec_nota = 3 and consec = 2"}},
      // note 3's line of operation 0002612006 moved under printed note 1, or under unprinted note 10
      {"an unprinted note's line moved into a printed note by the administrator",
       "liquid",
       {nullptr, "update liquid..LIDENOTA set consec_nota = 1, consec = 2 where consec_nota = 3 and consec = 1"},
       "no se grabó nada",
       "select consec_nota, consec from liquid..LIDENOTA where num_ope = '0002612006'",
       {nullptr, "update liquid..LIDENOTA set consec_nota = 10, consec = 2 where consec_nota = 3 and consec = 1"}},
  };
  Compruebe(casos);
}

// A book movement is its issue's issuer's: HORIZ's HORIZ1 written into the book under ALIMS, whose
// company the movement then counts as its owner.
TEST_F(AtaquesRegistroCuarto, UnMovimientoDelLibroEsDelEmisorDeSuEmision) {
  const auto movimiento = [](const char* numero, const char* emisor) {
    return std::string("insert custodia..ACC_MOVIMIENTO (movimiento, num_acc, nem_emi, nem_ins, cod_emi, fecha, hora, "
                       "tipo, cantidad) values (") +
           numero + ", 'A000000007', '" + emisor + "', 'PART', 'HORIZ1', '20261222', '10:00', 1, 500)";
  };
  const std::vector<Caso> casos = {
      {"another issuer's issue written into the book under an issuer by the administrator",
       "custodia",
       {nullptr, movimiento("9201", "ALIMS")},
       "no se grabó nada",
       "select count(*), sum(cantidad) from custodia..ACC_MOVIMIENTO where cod_emi = 'HORIZ1'",
       {nullptr, movimiento("9202", "HORIZ")}},
  };
  Compruebe(casos);
}

}  // namespace prueba_ataques_registro_cpp




