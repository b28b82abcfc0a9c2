// Whose rows a login writes, on the demo data, by every path: a procedure in C++, a generic
// maintenance procedure (also under its name cut at 30 characters) and a plain statement. Each
// write of another participant's row is refused with the victim's rows as they were, and beside
// it the rightful login's same act goes through: the owner, the receiver of what was presented to
// it, the depository for anyone. The regulator writes nothing; a plain statement writes only the
// tables the programs write that way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/Servidor.h"

namespace prueba_propiedad_cpp {

using pruebas::EscrituraDePrueba;

const char* const kAjena = "que no es de su empresa: no se grabó nada.";
const char* const kAdministrador = "sa";

struct Caso {
  const char* nombre;
  const char* base;
  std::string llamada;
  const char* ajeno;     // refused, with this text in its messages
  const char* rechazo;
  const char* duenio;    // the same call accepted, the state moved; null: no login may
  const char* estado;    // a select on `base` of what must not move on a refusal
};

class Propiedad : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }
  void Revise(const Caso& k) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila(k.base, k.estado);
    const auto out = EjecuteComo(k.ajeno, k.base, k.llamada);
    EXPECT_NE(Errores(out).find(k.rechazo), std::string::npos) << Errores(out);
    EXPECT_EQ(TextoFilas(out.Resultado()), "-");
    EXPECT_EQ(Fila(k.base, k.estado), antes);
    if (!k.duenio) return;
    const std::string duenio = k.duenio;
    EXPECT_EQ(Errores(duenio == kAdministrador ? Ejecute(k.base, k.llamada) : EjecuteComo(duenio, k.base, k.llamada)), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
};

TEST_F(Propiedad, NadieEscribeFilasAjenas) {
  const char* const kBitacora = "select count(*), min(datos), max(datos) from bursatil..GEBITACO";
  const std::vector<Caso> casos = {
      // the log: its lines stay as written; only the administrator changes them (a new line is
      // stamped with its writer: Declaraciones.LaBitacoraLlevaElUsuarioSuEmpresaYLaHora)
      {"the depository's log line rewritten", "bursatil",
       "update bursatil..GEBITACO set datos = 'OTRA COSA' where usuario = 'OPERADOR'", "CORRBORE",
       "solo el administrador las cambia.", kAdministrador, kBitacora},
      {"the depository's log line deleted", "bursatil", "delete bursatil..GEBITACO where nemo_emp = 'KTL'", "CORRBORE",
       "solo el administrador las cambia.", kAdministrador, kBitacora},
      // plain statements: a table the programs write by statement, under the row rule
      {"an account's state by statement", "marbo",
       "update marbo..CECUENTA set estado = 'P' where nem_dep = 'ALDEB' and cod_cta = '000' and cod_sub = '112'",
       "CORRBORE", kAjena, "CORREDOR",
       "select estado from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_cta = '000' and cod_sub = '112'"},
      {"a pending operation by statement", "marbo",
       "update marbo..CEOPENDI set sal_pen = val_fa where num_ope = '202601200100'", "CORRBORE", kAjena, "CORREDOR",
       "select sal_pen from marbo..CEOPENDI where num_ope = '202601200100'"},
      {"a pending operation deleted by statement", "marbo",
       EscrituraDePrueba("marbo", "delete marbo..CEOPEDEN where num_ope = '202601200100'\n"
                                  "delete marbo..CEOPENDI where num_ope = '202601200100'"),
       "CORRBORE", kAjena, nullptr, "select count(*) from marbo..CEOPENDI where num_ope = '202601200100'"},
      // the other tables answer a missing grant, for every login but the administrator
      {"an operation moved by statement", "marbo",
       "update marbo..CEMAENCA set nem_dep = 'BOREA', nem_suc = 'BOREA' where num_ope = '202601207801'", "CORRBORE",
       "UPDATE permission denied on object 'CEMAENCA', database 'marbo', owner 'dbo'.", nullptr,
       "select nem_dep from marbo..CEMAENCA where num_ope = '202601207801'"},
      {"its titles moved by statement", "marbo",
       "update marbo..CEMADETA set cod_cta = '000', cod_sub = '174' where num_ope = '202601207801'", "CORREDOR",
       "UPDATE permission denied on object 'CEMADETA'", nullptr,
       "select cod_sub from marbo..CEMADETA where num_ope = '202601207801'"},
      {"a repo entry emptied by statement", "custodia",
       "update custodia..REPORTOSCUENTA set MontoTraspasado = 0 where IdReporto = 100", "CORRBORE",
       "UPDATE permission denied on object 'REPORTOSCUENTA'", nullptr,
       "select MontoTraspasado from custodia..REPORTOSCUENTA where IdReporto = 100"},
      {"a company made the exchange by statement", "seguridad",
       "update seguridad..SEMPRESA set tip_emp = 'BOLSA' where nemo_emp = 'BOREA'", "DIRECTOR",
       "UPDATE permission denied on object 'SEMPRESA'", nullptr,
       "select tip_emp from seguridad..SEMPRESA where nemo_emp = 'BOREA'"},
      {"an account described by statement", "marbo",
       "update marbo..CECUENTA set des_cta = 'OTRA' where nem_dep = 'ALDEB' and cod_sub = '112'", "CORREDOR",
       "UPDATE permission denied on object 'CECUENTA'", nullptr,
       "select des_cta from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '112'"},
      // generic maintenance procedures on rows whose key is not a depositant; those of tables no
      // participant's screen maintains are unknown to participants, the administrator's alone
      {"another's repo balance made one's own", "custodia",
       "exec custodia..sp_cambio_SALDOREPORTOCUENTA @Id = 4, @FechaSaldo = '20261214', @nem_dep = 'BOREA', "
       "@SaldoDisponible = 999999.99",
       "CORRBORE", "Could not find stored procedure 'custodia..sp_cambio_SALDOREPORTOCUENTA'.", nullptr, "select nem_dep, SaldoDisponible from custodia..SALDOREPORTOCUENTA where Id = 4"},
      {"another's waiting contribution", "custodia", "exec custodia..sp_baja_DETREPORTOSCUENTA @IdDetalle = 1002",
       "CORRBORE", "Could not find stored procedure 'custodia..sp_baja_DETREPORTOSCUENTA'.", nullptr, "select count(*) from custodia..DETREPORTOSCUENTA where IdDetalle = 1002"},
      {"another's loan", "estandar", "exec estandar..sp_cambio_MEPREOPE @num_ope = '0000012346', @fec_ope = '20261119', @val_fa = 1.00",
       "CORRBORE", "Could not find stored procedure 'estandar..sp_cambio_MEPREOPE'.", kAdministrador,
       "select val_fa from estandar..MEPREOPE where num_ope = '0000012346'"},
      {"another's guarantee", "bursatil",
       "exec bursatil..sp_cambio_MSGAROPE @num_ope = '0002612024', @cons = 1, @monto_fal = 0", "CORRBORE",
       "Could not find stored procedure 'bursatil..sp_cambio_MSGAROPE'.", kAdministrador, "select monto_fal from bursatil..MSGAROPE where num_ope = '0002612024'"},
      {"another's transfer annulled", "custodia",
       "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso = 10, @estado = 'N'", "CORRBORE", kAjena,
       "CORREDOR", "select estado from custodia..INT_TRASPASO_DIRECTO where traspaso = 10"},
      {"an operation presented to the caller taken", "marbo",
       "exec marbo..sp_cambio_CEMAENCA @num_ope = '202601207804', @fec_ope = '20260115', @nem_suc = 'BOREA'", "CORRBORE",
       "Could not find stored procedure 'marbo..sp_cambio_CEMAENCA'.", nullptr,
       "select nem_suc from marbo..CEMAENCA where num_ope = '202601207804'"},
      // a maintenance procedure under its name cut at 30 characters
      {"a detail written into another's transfer", "custodia",
       "exec custodia..sp_baja_INT_DETALLE_TRASPASO_I @traspaso = 1, @operacion = '202600000147', @cod_custodio = 1, "
       "@num_cuenta = '71235', @nem_emi = 'GERMA', @nem_ins = 'bund', @cod_emi = 'DBR340215', @cod_cta = '000', "
       "@cod_sub = '344'",
       "CORRBORE", kAjena, "CORREDOR",
       "select count(*) from custodia..INT_DETALLE_TRASPASO_INT where traspaso = 1"},
      {"another's transfer made in his name", "custodia",
       "exec custodia..sp_alta_INT_TRASPASO_DIRECTO @dep_ent = 'ALDEB', @suc_ent = 'ALDEB', @dep_rec = 'BOREA', "
       "@suc_rec = 'BOREA', @origen = 'INT', @usuario_incluye = 'CORREDOR', @comentario = 'CESION', @IdMotivo = 1",
       "CORRBORE", kAjena, "CORREDOR", "select count(*) from custodia..INT_TRASPASO_DIRECTO"},
      // procedures in C++: another pair's receipt; the regulator confirming batches
      {"another's receipt assigned", "custodia",
       "exec custodia..sp_INT_AsigneClienteTraspaso @traspaso = 7, @cliente = '000055'", "CORRBORE", kAjena,
       "DEPOSITA", "select sum(asignado) from custodia..INT_DETALLE_RECIBO_INT where traspaso = 7"},
      {"the regulator confirming every batch", "custodia",
       "execute custodia..sp_INT_ConfirmaLote @lote = null, @llamada = 'e', @usuario = 'SUPERVIS'", "SUPERVIS",
       "El usuario SUPERVIS no tiene la pantalla que hace este paso.", nullptr,
       "select count(*) from custodia..INT_LOTE where estado_lot = 'I'"},
  };
  for (const Caso& k : casos) Revise(k);
  // a participant's own user logs under its company or the exchange's, as the programs do
  for (const char* empresa : {"ALDEB", "KTL"})
    EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "bursatil",
                                  std::string("insert bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, "
                                              "usuario, datos) values ('VORTA', 'CIMATRDI', getdate(), '101010', '") +
                                      empresa + "', 'CORREDOR', 'PROPIA')")),
              "")
        << empresa;
  // Not even the administrator deletes a waiting contribution by hand: its entry's amounts would
  // no longer be the sums of its moves, which the books refuse.
  const auto baja = Ejecute("custodia", "exec custodia..sp_baja_DETREPORTOSCUENTA @IdDetalle = 1002");
  EXPECT_NE(Errores(baja).find("Los libros no admiten"), std::string::npos) << Errores(baja);
  EXPECT_EQ(Fila("custodia", "select count(*) from custodia..DETREPORTOSCUENTA where IdDetalle = 1002"), "1");
}

// An issuer makes the holder of another participant's account from its identification and links
// it to itself: the account's empty holder number is all it writes of the account; another issuer
// or broker naming it, or a plain statement, is refused.
TEST_F(Propiedad, ElEmisorDaElTenedorDeLaCuentaDeOtroParticipante) {
  const auto crea = [](const char* cuenta, const char* emisor, const char* empresa, const char* usuario) {
    return std::string("exec marbo..sp_CreaAccionista @nem_dep='BOREA', @nem_suc='BOREA', @cod_cta='000', @cod_sub='") +
           cuenta + "', @nem_emi='" + emisor + "', @sistema='VORTA', @cod_pro='CIMADESF', @nem_emp='" + empresa +
           "', @usuario='" + usuario + "'";
  };
  const auto numero = [this](const char* cuenta) {
    return Fila("marbo", std::string("select isnull(rtrim(num_acc), '-') from marbo..CECUENTA where nem_dep='BOREA' and "
                                     "cod_cta='000' and cod_sub='") + cuenta + "'");
  };
  const std::string registro = "select (select count(*) from marbo..CACCIONI), (select count(*) from marbo..CACCIEMI)";
  const std::string antes = Fila("marbo", registro);
  struct Rehusado {
    const char* nombre;
    const char* login;
    std::string llamada;
    const char* rechazo;
  };
  const std::vector<Rehusado> rehusados = {
      {"another issuer naming this one", "SAFIHOR", crea("782", "ALIMS", "HORIZ", "SAFIHOR"),
       "El usuario SAFIHOR no puede actuar sobre el depositante BOREA."},
      // a broker holds no screen of the events' beneficiaries: the step is not run for him
      {"a broker of another depositant naming the issuer", "CORREDOR", crea("782", "ALIMS", "ALDEB", "CORREDOR"),
       "El usuario CORREDOR no tiene la pantalla que hace este paso."},
      {"a broker of another depositant naming itself", "CORREDOR", crea("782", "ALDEB", "ALDEB", "CORREDOR"),
       "El usuario CORREDOR no tiene la pantalla que hace este paso."},
      {"the holder number by statement", "EMIALIM",
       "update marbo..CECUENTA set num_acc = 'A000000001' where nem_dep = 'BOREA' and cod_cta = '000' and "
       "cod_sub = '781'",
       "UPDATE permission denied on object 'CECUENTA'"},
  };
  for (const Rehusado& r : rehusados) {
    SCOPED_TRACE(r.nombre);
    EXPECT_NE(Errores(EjecuteComo(r.login, "marbo", r.llamada)).find(r.rechazo), std::string::npos)
        << Errores(EjecuteComo(r.login, "marbo", r.llamada));
    EXPECT_EQ(numero("782"), "-");
    EXPECT_EQ(Fila("marbo", registro), antes);
  }
  // A new holder, awaiting confirmation, on the account and linked to the issuer.
  EXPECT_EQ(TextoFilas(EjecuteComo("EMIALIM", "marbo", crea("782", "ALIMS", "ALIMS", "EMIALIM")).Resultado()), "0|");
  const std::string nuevo = numero("782");
  EXPECT_EQ(Fila("marbo", "select tip_per, num_ced, nom_acc, estado from marbo..CACCIONI where num_acc = '" + nuevo + "'"),
            "010|100240117|CAMPOS MORA ELISA|IA");
  EXPECT_EQ(Fila("marbo", "select nem_emi, pago_dividendos from marbo..CACCIEMI where num_acc = '" + nuevo + "'"),
            "ALIMS|1");
  // An account tied to a holder of another identification keeps it.
  EXPECT_EQ(TextoFilas(EjecuteComo("EMIALIM", "marbo", crea("590", "ALIMS", "ALIMS", "EMIALIM")).Resultado()), "0|");
  EXPECT_EQ(numero("590"), "A000000025");
}

// A row whose owner cannot be read is nobody's: a guarantee instruction with no depositant
// recorded is deleted by the administrator alone, even through a procedure in text; an
// instruction with its depositant, by its owner and nobody else.
TEST_F(Propiedad, UnaFilaSinDuenioEsDelAdministrador) {
  servidor::RegistreProcedimientoSql(
      "bursatil", "sp_prueba_borra_instruccion",
      {servidor::ParametroProc::Requerido("@num_ope"), servidor::ParametroProc::Requerido("@cons")},
      "delete bursatil..TRASAPOR where num_ope = @num_ope and cons = @cons");
  ASSERT_EQ(Errores(Ejecute("bursatil", "update bursatil..TRASAPOR set nem_dep = null where num_ope = '0002612003'")),
            "");
  const std::vector<Caso> casos = {
      {"an instruction with no depositant", "bursatil",
       "exec bursatil..sp_prueba_borra_instruccion @num_ope = '0002612003', @cons = 1", "CORRBORE",
       "solo el administrador las cambia.", kAdministrador,
       "select count(*) from bursatil..TRASAPOR where num_ope = '0002612003'"},
      {"another participant's instruction", "bursatil",
       "exec bursatil..sp_prueba_borra_instruccion @num_ope = '0002612000', @cons = 1", "CORRBORE", kAjena, "CORREDOR",
       "select count(*) from bursatil..TRASAPOR where num_ope = '0002612000'"},
  };
  for (const Caso& k : casos) Revise(k);
}

// A row written as it stood is still judged by whose it is: another company's account or titles
// stay refused, no row counted as written; their owner, the depository and the administrator
// write them so.
// A row of nobody's stays the administrator's alone, the depository's write of it refused.
TEST_F(Propiedad, UnaFilaAjenaDejadaComoEstabaSigueRehusada) {
  servidor::RegistreProcedimientoSql(
      "bursatil", "sp_prueba_deja_instruccion",
      {servidor::ParametroProc::Requerido("@num_ope"), servidor::ParametroProc::Requerido("@cons")},
      "update bursatil..TRASAPOR set nem_dep = nem_dep, facial = facial where num_ope = @num_ope and cons = @cons");
  // the operation in its text, not an argument: the rule judges it, not the check of the arguments
  servidor::RegistreProcedimientoSql("marbo", "sp_prueba_deja_titulos", {},
                                     "update marbo..CEMADETA set val_fa = val_fa, cod_cta = cod_cta where num_ope = "
                                     "'202601207801'");
  ASSERT_EQ(Errores(Ejecute("bursatil", "update bursatil..TRASAPOR set nem_dep = null where num_ope = '0002612009'")),
            "");
  const std::string cuenta = "where nem_dep = 'ALDEB' and cod_cta = '000' and cod_sub = '112'";
  const std::string dejada = "update marbo..CECUENTA set estado = estado " + cuenta + "\nselect @@rowcount";
  const std::string sinDuenio = "exec bursatil..sp_prueba_deja_instruccion @num_ope = '0002612009', @cons = 1";
  const std::string titulos = "exec marbo..sp_prueba_deja_titulos";
  const struct {
    const char* login;
    const char* base;
    std::string lote;
    const char* rechazo;  // in its messages; empty: none
    const char* filas;
  } casos[] = {
      {"CORRBORE", "marbo", dejada, kAjena, "0"},
      {"CORREDOR", "marbo", dejada, "", "1"},
      {"OPERADOR", "marbo", dejada, "", "1"},
      {kAdministrador, "marbo", dejada, "", "1"},
      {"CORRBORE", "marbo", titulos, "una fila de CEMADETA que no es de su empresa", "-"},
      {"CORREDOR", "marbo", titulos, "", "-"},
      {kAdministrador, "marbo", titulos, "", "-"},
      {"OPERADOR", "bursatil", sinDuenio, "solo el administrador las cambia.", "-"},
      {kAdministrador, "bursatil", sinDuenio, "", "-"},
  };
  const std::string estado = "select estado from marbo..CECUENTA " + cuenta;
  const std::string antes = Fila("marbo", estado);
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.login) + ": " + c.lote);
    const auto out = std::string(c.login) == kAdministrador ? Ejecute(c.base, c.lote) : EjecuteComo(c.login, c.base, c.lote);
    if (*c.rechazo) EXPECT_NE(Errores(out).find(c.rechazo), std::string::npos) << Errores(out);
    else EXPECT_EQ(Errores(out), "");
    EXPECT_EQ(TextoFilas(out.Resultado()), c.filas);
    EXPECT_EQ(Fila("marbo", estado), antes);
  }
}

// A row inserted whose owner cannot be read as it is written (an instruction, before the cash row
// that names its depositant) is read again when the request ends: nobody's while its owner still
// cannot be read (the administrator alone writes it), refused when it is then another
// participant's, its writer's own accepted. Through a procedure in text, and by a plain statement
// (a transfer's chosen account of an operation with no header, beside one of the writer's own).
TEST_F(Propiedad, UnaFilaNuevaSeLeeDeNuevoAlTerminar) {
  servidor::RegistreProcedimientoSql(
      "custodia", "sp_prueba_alta_instruccion",
      {servidor::ParametroProc::Requerido("@n"), servidor::ParametroProc::Opcional("@dep")},
      "insert custodia..INT_INSTRUCCION (instruccion, fecha, cod_custodio, num_cuenta, cod_mon, cod_instruccion, "
      "valor_negociado, fecha_est_cierre, incluido, estado, comentario) select @n, fecha, cod_custodio, num_cuenta, "
      "cod_mon, cod_instruccion, valor_negociado, fecha_est_cierre, incluido, 'I', 'NUEVA' from "
      "custodia..INT_INSTRUCCION where instruccion = 7\n"
      "if @dep is not null\n"
      "  insert custodia..INT_TRANS_EFECTIVO (instruccion, nem_dep, nem_suc, nem_ban, num_cuenta_local) select @n, "
      "@dep, @dep, nem_ban, num_cuenta_local from custodia..INT_TRANS_EFECTIVO where instruccion = 7");
  const auto alta = [](const std::string& n, const std::string& dep) {
    return "exec custodia..sp_prueba_alta_instruccion @n = " + n + (dep.empty() ? "" : ", @dep = '" + dep + "'");
  };
  const auto instruccion = [](const std::string& n) {
    return "select (select count(*) from custodia..INT_INSTRUCCION where instruccion = " + n +
           "), (select count(*) from custodia..INT_TRANS_EFECTIVO where instruccion = " + n + ")";
  };
  const auto titulo = [](const std::string& operacion) {
    return EscrituraDePrueba("marbo",
                             "insert marbo..CEDETTRA (num_ope, fec_ope, num_tit, conse, cus_sal, sub_sal, ind_neg, "
                             "cod_cta, cod_sub) select '" + operacion + "', fec_ope, num_tit, 9, cus_sal, sub_sal, "
                             "ind_neg, cod_cta, cod_sub from marbo..CEDETTRA where num_ope = '202601207804' and conse = 1");
  };
  const auto titulos = [](const std::string& operacion) {
    return "select count(*) from marbo..CEDETTRA where num_ope = '" + operacion + "' and conse = 9";
  };
  const char* const kNadie = "solo el administrador las cambia.";
  const struct {
    const char* caso;
    const char* login;
    const char* base;
    std::string sql;
    const char* rechazo;  // null: accepted
    std::string estado;
    const char* despues;
  } casos[] = {
      {"an instruction alone, by a broker", "CORREDOR", "custodia", alta("901", ""), kNadie, instruccion("901"), "0|0"},
      {"an instruction whose cash row names another's depositant", "CORRBORE", "custodia", alta("902", "ALDEB"), kAjena,
       instruccion("902"), "0|0"},
      {"the same, by that depositant's broker", "CORREDOR", "custodia", alta("902", "ALDEB"), nullptr,
       instruccion("902"), "1|1"},
      {"an instruction alone, by the administrator", kAdministrador, "custodia", alta("903", ""), nullptr,
       instruccion("903"), "1|0"},
      {"a chosen account of an operation with no header", "CORREDOR", "marbo", titulo("209912310001"), kNadie,
       titulos("209912310001"), "0"},
      {"a chosen account of the broker's own operation", "CORREDOR", "marbo", titulo("202601207804"), nullptr,
       titulos("202601207804"), "1"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const auto out = k.login == std::string(kAdministrador) ? Ejecute(k.base, k.sql) : EjecuteComo(k.login, k.base, k.sql);
    if (k.rechazo) EXPECT_NE(Errores(out).find(k.rechazo), std::string::npos) << Errores(out);
    else EXPECT_EQ(Errores(out), "");
    EXPECT_EQ(Fila(k.base, k.estado), k.despues);
  }
}

// Whatever path an issuer's login writes an account by, the rule of owners lets it set only an
// empty holder number, only to the holder of the account's identification linked to the issuer.
TEST_F(Propiedad, ElEmisorSoloDaElNumeroVacioDeLaCuenta) {
  const std::string donde = " where nem_dep = 'BOREA' and cod_cta = '000' and cod_sub = @sub";
  const std::vector<servidor::ParametroProc> parametros = {servidor::ParametroProc::Requerido("@sub"),
                                                           servidor::ParametroProc::Requerido("@numero"),
                                                           servidor::ParametroProc::Opcional("@nombre")};
  servidor::RegistreProcedimientoSql("marbo", "sp_prueba_numero_cuenta", parametros,
                                     "update marbo..CECUENTA set num_acc = @numero" + donde);
  servidor::RegistreProcedimientoSql("marbo", "sp_prueba_numero_nombre", parametros,
                                     "update marbo..CECUENTA set num_acc = @numero, des_cta = @nombre" + donde);
  const auto llamada = [](const char* sub, const char* numero, const char* nombre) {
    return std::string("exec marbo..") + (nombre ? "sp_prueba_numero_nombre" : "sp_prueba_numero_cuenta") +
           " @sub = '" + sub + "', @numero = '" + numero + "'" + (nombre ? std::string(", @nombre = '") + nombre + "'" : "");
  };
  const auto estado = [this] {
    return TextoFilas(Ejecute("marbo", "select cod_sub, isnull(rtrim(num_acc), '-'), des_cta from marbo..CECUENTA "
                                       "where nem_dep = 'BOREA' and cod_cta = '000' and cod_sub in ('524', '781') "
                                       "order by cod_sub").Resultado());
  };
  // A000000001 is of 781's identification and linked to FENIX (EMISOR's), A000000022 linked to FENIX
  // too; A000000025, of 524's identification, to ALIMS.
  const std::string antes = estado();
  struct Rehusado {
    const char* nombre;
    const char* login;
    std::string llamada;
  };
  const std::vector<Rehusado> rehusados = {
      {"a holder number already set", "EMIALIM", llamada("524", "A000000025", nullptr)},
      {"another column with the number", "EMISOR", llamada("781", "A000000001", "OTRO NOMBRE")},
      {"a holder of another identification", "EMISOR", llamada("781", "A000000022", nullptr)},
      {"an issuer the holder is not linked to", "EMIALIM", llamada("781", "A000000001", nullptr)},
      {"a broker of another depositant", "CORREDOR", llamada("781", "A000000001", nullptr)},
  };
  for (const Rehusado& r : rehusados) {
    SCOPED_TRACE(r.nombre);
    EXPECT_NE(Errores(EjecuteComo(r.login, "marbo", r.llamada)).find(kAjena), std::string::npos);
    EXPECT_EQ(estado(), antes);
  }
  EXPECT_EQ(Errores(EjecuteComo("EMISOR", "marbo", llamada("781", "A000000001", nullptr))), "");
  EXPECT_NE(estado(), antes);
  EXPECT_EQ(Fila("marbo", "select rtrim(num_acc) from marbo..CECUENTA where nem_dep = 'BOREA' and cod_sub = '781'"),
            "A000000001");
}

// The issuer's register: a holder and its link to an issuer are written by the participants that
// keep its accounts and by its issuers, never by another participant or issuer; the book of shares,
// the meetings and their beneficiaries are the issuer's; an international position its
// depositant's.
TEST_F(Propiedad, ElRegistroEsDelEmisorYDeLosParticipantesDelTenedor) {
  const std::string accionista = "exec marbo..sp_Cambio_CACCIONI @num_acc = 'A000000003', @tip_per = '010', "
                                 "@num_ced = '100022947', @nom_acc = 'ZAMORA ARAYA LUIS', @cod_pai = 'KT', @exento = 1, ";
  const std::string enlace = "exec marbo..sp_Cambio_CACCIEMI @num_acc = 'A000000003', @nem_emi = 'ALIMS', ";
  const std::string dividendos = enlace + "@pago_dividendos = '3', @cuenta = '999999999999', @banco = 'BAGRI'";
  const std::string enOficinas = enlace + "@pago_dividendos = '1'";
  const std::string direccion = accionista + "@dir_acc = 'OTRA'", otraDireccion = accionista + "@dir_acc = 'OTRA MAS'";
  const std::string beneficiario =
      "exec custodia..sp_cambio_AES_SUCESO_BENEFICIA @asamblea = 4, @suceso = 1, @num_acc = 'A000000006', "
      "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '631', @cod_custodio = 1, "
      "@num_cuenta = '71235', @instrumento = 'ACOM', @emision = 'ALIMS', @aumento_ceb = 1";
  const std::string posicion =
      "exec custodia..sp_cambio_INT_CUSTODIA @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', "
      "@cod_sub = '000', @cod_custodio = 1, @num_cuenta = '71235', @nem_emi = 'BMUND', @nem_ins = 'bono$', "
      "@cod_emi = 'IBRD290710', @operacion = '202600000028', @costo = 1";
  const std::vector<Caso> casos = {
      // an ALDEB client's dividends, by another participant and by another issuer
      {"a client's dividends redirected", "marbo", dividendos.c_str(), "CORRBORE", kAjena, "CORREDOR",
       "select pago_dividendos, cuenta, banco from marbo..CACCIEMI where num_acc = 'A000000003'"},
      {"a holder's way of payment by another issuer", "marbo", enOficinas.c_str(), "SAFIHOR", kAjena, "EMIALIM",
       "select pago_dividendos, cuenta, banco from marbo..CACCIEMI where num_acc = 'A000000003'"},
      {"a holder's address and exemption", "marbo", direccion.c_str(), "CORRBORE", kAjena, "CORREDOR",
       "select dir_acc, exento, estado from marbo..CACCIONI where num_acc = 'A000000003'"},
      {"a holder's address by another issuer", "marbo", otraDireccion.c_str(), "SAFIHOR", kAjena, "EMIALIM",
       "select dir_acc, exento, estado from marbo..CACCIONI where num_acc = 'A000000003'"},
      {"a holder by statement", "marbo", "update marbo..CACCIONI set exento = 1 where num_acc = 'A000000003'",
       "CORREDOR", "UPDATE permission denied on object 'CACCIONI'", nullptr,
       "select exento from marbo..CACCIONI where num_acc = 'A000000003'"},
      {"a link by statement", "marbo", "update marbo..CACCIEMI set banco = 'BAGRI' where num_acc = 'A000000003'",
       "CORREDOR", "UPDATE permission denied on object 'CACCIEMI'", nullptr,
       "select banco from marbo..CACCIEMI where num_acc = 'A000000003'"},
      // the book of shares and the meetings: no screen maintains them
      // (its price: its shares are the record of the events after it)
      {"an issuer's book entry", "custodia", "exec custodia..sp_cambio_ACC_MOVIMIENTO @movimiento = 1, @precio = 1",
       "CORRBORE", "Could not find stored procedure 'custodia..sp_cambio_ACC_MOVIMIENTO'.", kAdministrador,
       "select precio from custodia..ACC_MOVIMIENTO where movimiento = 1"},
      {"a book entry by statement", "custodia", "update custodia..ACC_MOVIMIENTO set cantidad = 1 where movimiento = 1",
       "EMIALIM", "UPDATE permission denied on object 'ACC_MOVIMIENTO'", nullptr,
       "select cantidad from custodia..ACC_MOVIMIENTO where movimiento = 1"},
      {"a meeting opened in another's name", "custodia",
       "exec custodia..sp_alta_AES_ASAMBLEA_ACCIONIST @asamblea = 9, @emisor = 'ALIMS', @fecha_asamblea = '20261220'",
       "EMISOR", "Could not find stored procedure 'custodia..sp_alta_AES_ASAMBLEA_ACCIONIST'.", kAdministrador,
       "select count(*) from custodia..AES_ASAMBLEA_ACCIONISTA where asamblea = 9"},
      {"a meeting opened by statement", "custodia",
       "insert custodia..AES_ASAMBLEA_ACCIONISTA (asamblea, emisor, fecha_asamblea) values (9, 'ALIMS', '20261220')",
       "EMIALIM", "INSERT permission denied on object 'AES_ASAMBLEA_ACCIONISTA'", nullptr,
       "select count(*) from custodia..AES_ASAMBLEA_ACCIONISTA where asamblea = 9"},
      {"another issuer's beneficiary", "custodia", beneficiario.c_str(), "SAFIHOR", "de otro emisor", "EMIALIM",
       "select aumento_ceb from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and num_acc = 'A000000006'"},
      // international positions
      // (a position's cost is typed by no screen: put to the rule of whose row by a procedure of the test's)
      {"another's international position", "custodia", EscrituraDePrueba("custodia", posicion), "CORRBORE", kAjena,
       "CORREDOR", "select costo from custodia..INT_CUSTODIA where operacion = '202600000028'"},
      {"a position by statement", "custodia",
       "update custodia..INT_CUSTODIA set costo = 1 where operacion = '202600000028'", "CORREDOR",
       "UPDATE permission denied on object 'INT_CUSTODIA'", nullptr,
       "select costo from custodia..INT_CUSTODIA where operacion = '202600000028'"},
  };
  for (const Caso& k : casos) Revise(k);
  // A new holder is anybody's until its links are made; deleting and confirming it are the
  // depository's, and then it is nobody's client until one links it.
  const std::string alta = "exec marbo..sp_Alta_CACCIONI @tip_per = '010', @num_ced = '100099999', "
                           "@apellido1 = 'NUEVO', @nom_acc = 'NUEVO', @dir_acc = 'CENTRO', @cod_pai = 'KT'";
  EXPECT_EQ(TextoFilas(EjecuteComo("CORRBORE", "marbo", alta).Resultado()), "0|Registro incluido");
  const std::string nuevo = Fila("marbo", "select num_acc from marbo..CACCIONI where num_ced = '100099999'");
  const std::string cambio = "exec marbo..sp_Cambio_CACCIONI @num_acc = '" + nuevo + "', @tip_per = '010', "
                             "@num_ced = '100099999', @apellido1 = 'NUEVO', @nom_acc = 'NUEVO', @cod_pai = 'KT', "
                             "@dir_acc = ";
  const std::string estado = "select rtrim(estado), dir_acc from marbo..CACCIONI where num_acc = '" + nuevo + "'";
  EXPECT_EQ(TextoFilas(EjecuteComo("CORRBORE", "marbo", cambio + "'NORTE'").Resultado()), "0|Registro modificado");
  const std::string baja = "exec marbo..sp_Baja_CACCIONI @num_acc = '" + nuevo + "'";
  EXPECT_NE(Errores(EjecuteComo("CORRBORE", "marbo", baja)), "");
  const std::string confirme = "exec marbo..sp_ACC_ConfirmeAccionista @accionista = '" + nuevo + "'";
  EXPECT_NE(Errores(EjecuteComo("CORRBORE", "marbo", confirme)), "");
  EXPECT_EQ(Fila("marbo", estado), "IA|NORTE");
  EXPECT_EQ(Errores(EjecuteComo("OPERADOR", "marbo", confirme)), "");
  EXPECT_EQ(Fila("marbo", estado), "A|NORTE");
  EXPECT_NE(Errores(EjecuteComo("CORRBORE", "marbo", cambio + "'SUR'")).find(kAjena), std::string::npos);
  EXPECT_EQ(Fila("marbo", estado), "A|NORTE");
}

// The buyer of a pending operation or of an international sale gives its own step (accepting or
// rejecting the delivery, confirming the purchase while the sale is pending) and changes no other
// column of the seller's row.
TEST_F(Propiedad, ElCompradorSoloDaSuPaso) {
  // the seller DEPAL's login holds no screen that writes pending operations by statement: the
  // depository's does it for him
  const std::vector<Caso> ajenas = {
      {"a pending operation's face by its buyer", "marbo",
       EscrituraDePrueba("marbo", "update marbo..CEOPENDI set val_fa = 30000 where num_ope = '202601207401'"),
       "CORRBORE", kAjena, "OPERADOR",
       "select val_fa from marbo..CEOPENDI where num_ope = '202601207401'"},
      {"its titles' face by the buyer", "marbo",
       EscrituraDePrueba("marbo", "update marbo..CETITULO set val_fa = 1 where num_ope = '202601207401'"),
       "CORRBORE", kAjena, "OPERADOR", "select sum(val_fa) from marbo..CETITULO where num_ope = '202601207401'"},
      {"a sale's face by its buyer", "custodia",
       EscrituraDePrueba("custodia",
                         "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260000013', "
                         "@facial = 1.00"),
       "CORRBORE", kAjena, "CORREDOR", "select facial from custodia..INT_OPERACION_VENTA where venta = '000260000013'"},
      // (accepting it is not the depository's step either: an operation is received with its titles)
      {"a delivery that does not wait for its buyer moved by it", "marbo",
       "update marbo..CEOPENDI set est_ope = '001' where num_ope = '202601207401'", "CORRBORE", kAjena, "OPERADOR",
       "select est_ope from marbo..CEOPENDI where num_ope = '202601207401'"},
      {"a title put back to wait by the buyer", "marbo",
       "update marbo..CETITULO set est_tit = '011' where num_ope = '202601207401'", "CORRBORE", kAjena, "OPERADOR",
       "select min(est_tit) from marbo..CETITULO where num_ope = '202601207401'"},
      {"a settled sale confirmed by its buyer", "custodia",
       EscrituraDePrueba("custodia",
                         "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260000117', "
                         "@aceptado = 'N'"),
       "CORRBORE", kAjena, "OPERADOR",
       "select aceptado from custodia..INT_OPERACION_VENTA where venta = '000260000117'"},
  };
  for (const Caso& k : ajenas) Revise(k);
  // the buyer's own steps, as the rightful login of each: on a delivery waiting for it
  const std::vector<Caso> pasos = {
      // received with its distribution, as the acceptance screen sends it
      {"a title accepted", "marbo",
       "exec marbo..sp_CUST_AprobarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
       "@empresa = 'ALDEB', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @cod_cta = '000', "
       "@cod_sub = '240', @num_tit = '000000760101', @conse = '1', @monto = 5000.00, @cuantos = 1, "
       "@hilera1 = '000240000000000005000.00'",
       nullptr, nullptr, "CORREDOR", "select min(est_tit) from marbo..CETITULO where num_ope = '202601207601'"},
      {"a title returned", "marbo", "update marbo..CEDETITU set ind_dev = 'S' where num_ope = '202601207601'", nullptr,
       nullptr, "CORREDOR", "select ind_dev from marbo..CEDETITU where num_ope = '202601207601'"},
      // received whole, as its last title is accepted
      {"the delivery accepted", "marbo",
       "exec marbo..sp_CUST_AprobarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
       "@empresa = 'ALDEB', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @cod_cta = '000', "
       "@cod_sub = '240', @num_tit = '000000760102', @conse = '2', @monto = 5000.00, @cuantos = 1, "
       "@hilera1 = '000240000000000005000.00'",
       nullptr, nullptr, "CORREDOR", "select est_ope from marbo..CEOPENDI where num_ope = '202601207601'"},
      {"the purchase confirmed", "custodia",
       EscrituraDePrueba("custodia",
                         "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260000013', "
                         "@aceptado = 'N'"),
       nullptr, nullptr, "CORRBORE", "select aceptado from custodia..INT_OPERACION_VENTA where venta = '000260000013'"},
  };
  for (const Caso& k : pasos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila(k.base, k.estado);
    EXPECT_EQ(Errores(EjecuteComo(k.duenio, k.base, k.llamada)), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
}

// A counterpart writes only its own step, on the row as the step finds it stored: the issuer of a
// pending operation delivers it and types its titles but never rewrites the seller's terms nor
// deletes it; a sale's buyer assigns at most what it sells; a closed transfer's receiver accepts
// or returns it but never rewrites the sender's columns, and the sender never clears the
// receiver's client assignment of a transfer still closed; an issuer never links itself to
// another participant's confirmed client. Beside each refusal, the rightful step goes through.
TEST_F(Propiedad, CadaContraparteSoloSuPaso) {
  const std::string venta = "select asignado from custodia..INT_OPERACION_VENTA where venta = '000260000169'";
  const std::string traspaso = "select comentario + '|' + origen + '|' + convert(char(8), fecha_inclusion, 112) + '|' + "
                               "estado from custodia..INT_TRASPASO_DIRECTO where traspaso = ";
  const std::string traspaso5 = traspaso + "5", traspaso20 = traspaso + "20";
  const std::string cliente = "select count(*) from custodia..INT_CLIENTE_RECIBO_INT where traspaso = 22";
  const std::string enlace = "select count(*) from marbo..CACCIEMI where nem_emi = 'HORIZ' and num_acc = ";
  const std::string enlaceAjeno = enlace + "'A000000001'", enlaceNuevo = enlace + "'A000000051'";
  const std::vector<Caso> ajenas = {
      {"another seller's terms by the issuer", "marbo",
       EscrituraDePrueba("marbo", "update marbo..CEOPENDI set precio = 1.00, pue_com = 'DEPAL', suc_com = 'DEPAL' "
                                  "where num_ope = '202601207602'"),
       "EMISOR", kAjena, "OPERADOR", "select precio, pue_com from marbo..CEOPENDI where num_ope = '202601207602'"},
      {"a pending operation deleted by its issuer", "marbo",
       EscrituraDePrueba("marbo", "delete marbo..CEOPENDI where num_ope = '202601205500'"),
       "EMISOR", kAjena, nullptr, "select count(*) from marbo..CEOPENDI where num_ope = '202601205500'"},
      {"a delivered title's face by its issuer", "marbo",
       EscrituraDePrueba("marbo", "update marbo..CETITULO set val_fa = 1 where num_ope = '202601207602'"), "EMISOR",
       kAjena, nullptr,
       "select sum(val_fa) from marbo..CETITULO where num_ope = '202601207602'"},
      {"a sale assigned beyond its amount by its buyer", "custodia",
       EscrituraDePrueba("custodia",
                         "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260000169', "
                         "@asignado = 99999999.00"),
       "CORRBORE", kAjena, nullptr, venta.c_str()},
      {"a transfer's comment by its receiver", "custodia",
       "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso = 5, @comentario = 'DEL RECEPTOR'", "CORRBORE", kAjena,
       kAdministrador, traspaso5.c_str()},  // closed: not even its sender changes it any more
      {"a transfer's origin by its receiver", "custodia",
       EscrituraDePrueba("custodia", "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso = 20, @origen = 'AES'"),
       "CORRBORE", kAjena, nullptr, traspaso20.c_str()},
      {"a transfer's date by its receiver", "custodia",
       EscrituraDePrueba("custodia",
                         "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso = 20, @fecha_inclusion = '20260101'"),
       "CORRBORE", kAjena, kAdministrador, traspaso20.c_str()},
      {"a closed transfer's client assignment by its sender", "custodia",
       "exec custodia..sp_baja_INT_CLIENTE_RECIBO_INT @traspaso = 22, @operacion = '202600001100', @cuenta = '000', "
       "@subcuenta = '174'",
       "CORREDOR", kAjena, nullptr, cliente.c_str()},
      {"another participant's client linked by an issuer", "marbo",
       "exec marbo..sp_alta_CACCIEMI @num_acc = 'A000000001', @nem_emi = 'HORIZ', @pago_dividendos = '1'", "SAFIHOR",
       "le corresponde a la contraparte; no se grabó nada.", nullptr, enlaceAjeno.c_str()},
      {"and its address rewritten", "marbo",
       "exec marbo..sp_Cambio_CACCIONI @num_acc = 'A000000001', @tip_per = '010', @num_ced = '100007649', "
       "@nom_acc = 'ROJAS UGALDE JOSE', @cod_pai = 'KT', @exento = 0, @dir_acc = 'OTRA', @tel_hab = '0'",
       "SAFIHOR", kAjena, "CORREDOR",
       "select dir_acc + '|' + tel_hab from marbo..CACCIONI where num_acc = 'A000000001'"},
  };
  for (const Caso& k : ajenas) Revise(k);
  // each counterpart's own step, by its login (the issuer's delivery of an operation whose titles make up its face)
  const std::vector<Caso> pasos = {
      {"the issuer delivers to the buyer", "marbo",
       "update marbo..CEOPENDI set est_ope = '011' where num_ope = '202601204100'\n"
       "update marbo..CETITULO set est_tit = '011' where num_ope = '202601204100'",
       nullptr, nullptr, "EMISOR", "select est_ope from marbo..CEOPENDI where num_ope = '202601204100'"},
      {"the receiver returns the transfer", "custodia",
       "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso = 20, @estado = 'I', @usuario_incluye = 'CORREDOR'",
       nullptr, nullptr, "CORRBORE",
       traspaso20.c_str()},
      // a closed transfer goes back to inclusion by its receiver alone
      {"the receiver returns the closed transfer, its receipt cleared", "custodia",
       "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso = 22, @estado = 'I'", nullptr, nullptr, "CORRBORE",
       cliente.c_str()},
      {"an issuer links the holder it made, awaiting confirmation", "marbo",
       "exec marbo..sp_alta_CACCIEMI @num_acc = 'A000000051', @nem_emi = 'HORIZ', @pago_dividendos = '1'", nullptr,
       nullptr, "SAFIHOR", enlaceNuevo.c_str()},
  };
  for (const Caso& k : pasos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila(k.base, k.estado);
    EXPECT_EQ(Errores(EjecuteComo(k.duenio, k.base, k.llamada)), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
  // the buyer assigns within the sale by its confirmation, the distribution's lines with it
  const std::string linea = FilasOMensaje(
      "CORRBORE", "custodia",
      "exec custodia..sp_INT_Alta_INT_DENOMINACIONES @llave = null, @operacion = '000260000169', @cantidad = 20, "
      "@facial = 1000.00, @cuenta = '000174', @custodia = 'CUSLI', @subcustodia = 'CUSLI', @exento = 'N', "
      "@existe = 'S', @pue_com = 'BOREA', @suc_com = 'BOREA', @vendido = 0, @anterior = '000174', @est_asi = 'A'");
  ASSERT_EQ(linea.substr(0, 2), "0|");
  EXPECT_EQ(FilasOMensaje("CORRBORE", "custodia",
                          "exec custodia..sp_INT_ActualiceDenominaciones @llave = " + linea.substr(2) +
                              ", @operacion = '000260000169', @pue_com = 'BOREA', @suc_com = 'BOREA', @aceptado = 'S', "
                              "@proceso = 'CIPRASCO', @sistema = 'VORTA', @empresa = 'BOREA', @sucursal = 'BOREA', "
                              "@usuario = 'CORRBORE', @recompra = 0"),
            "0|");
  EXPECT_EQ(Fila("custodia", venta), "20000.00");
  // the receiver's screen sends the sender's includer as the row holds it: he stays recorded
  EXPECT_EQ(Fila("custodia", "select rtrim(usuario_incluye) from custodia..INT_TRASPASO_DIRECTO where traspaso = 20"),
            "CORREDOR");
}

// A balance is its participant's, whatever path writes it: a procedure that changes another's
// balance is undone; the participant's own balance takes the change (its figures follow from its
// movements: a column entered by hand here).
TEST_F(Propiedad, ElSaldoDeReportoEsDeSuParticipante) {
  servidor::RegistreProcedimiento("custodia", "sp_ValoreSaldoReporto", {servidor::ParametroProc::Requerido("@Id")},
                                  [](servidor::ContextoProc& c) {
                                    c.Ejecute("update custodia..SALDOREPORTOCUENTA set PorcDesmejora = 99.5 "
                                              "where Id = @Id");
                                  });
  const std::string saldo = "select sum(PorcDesmejora) from custodia..SALDOREPORTOCUENTA where Id = ";
  Revise({"another's balance valued", "custodia", "exec custodia..sp_ValoreSaldoReporto @Id = 4", "CORRBORE", kAjena,
          "CORREDOR", (saldo + "4").c_str()});
  const std::string propio = Fila("custodia", saldo + "5");
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "custodia", "exec custodia..sp_ValoreSaldoReporto @Id = 5")), "");
  EXPECT_NE(Fila("custodia", saldo + "5"), propio);
}

// An ISIN transfer is presented by its holder alone: a call in the receiver's state presents
// nothing, and carrying out what nobody presented moves nothing. The holder's presentation of an
// operation is carried out by its receiver, never by a third participant.
TEST_F(Propiedad, ElTraspasoEsDelTenedorYDeSuReceptor) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  const std::string titulo =
      "select e.nem_dep, d.val_fa from marbo..CEMADETA d join marbo..CEMAENCA e on e.num_ope = d.num_ope and "
      "e.fec_ope = d.fec_ope where d.num_tit = '000007704001'";
  const std::string isin = " @usuario = 'CORRBORE', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = 'BOREA', "
                           "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', "
                           "@cod_est = '305', @cuantos = 1, @hilera1 = '202601207704'";
  const std::string antes = Fila("marbo", titulo);
  for (const char* proc : {"exec marbo..sp_CUST_tri_traspaso", "exec marbo..sp_CUST_tri_efectuar_traspaso"}) {
    const auto out = EjecuteComo("CORRBORE", "marbo", proc + isin);
    EXPECT_NE(TextoFilas(out.Resultado()).substr(0, 1), "0") << proc << Errores(out);
    EXPECT_EQ(Fila("marbo", titulo), antes) << proc;
  }
  const auto porOperacion = [](const char* estado, const char* empresa, const char* login) {
    return std::string("exec marbo..sp_CUST_trd_traspaso @usuario = '") + login + "', @sistema = 'VORTA', "
           "@forma = 'CETRADEP', @empresa = '" + empresa + "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
           "@num_ope = '202601207704', @fec_ope = '20260105', @dep_com = 'BOREA', @suc_com = 'BOREA', "
           "@macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, @nem_ins = 'TP$', @cod_est = '" + estado +
           "', @ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02";
  };
  // not presented yet: the receiver's step moves nothing
  EXPECT_NE(TextoFilas(EjecuteComo("CORRBORE", "marbo", porOperacion("305", "BOREA", "CORRBORE")).Resultado()), "0");
  EXPECT_EQ(Fila("marbo", titulo), antes);
  EjecuteComo("CORREDOR", "marbo",
              "exec marbo..sp_CUST_marca_todo @num_ope = '202601207704', @fec_ope = '20260105', @nem_dep = 'ALDEB', "
              "@nem_suc = 'ALDEB', @usuario = 'CORREDOR'");
  EXPECT_EQ(TextoFilas(EjecuteComo("CORREDOR", "marbo", porOperacion("300", "ALDEB", "CORREDOR")).Resultado()), "0");
  EXPECT_NE(Errores(EjecuteComo("DEPOSITA", "marbo", porOperacion("305", "DEPAL", "DEPOSITA"))), "");
  EXPECT_EQ(Fila("marbo", titulo), antes);
  EXPECT_EQ(TextoFilas(EjecuteComo("CORRBORE", "marbo", porOperacion("305", "BOREA", "CORRBORE")).Resultado()), "0");
  EXPECT_EQ(Fila("marbo", titulo).substr(0, 5), "BOREA");
}

}  // namespace prueba_propiedad_cpp
