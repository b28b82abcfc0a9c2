// The grants of procedures on the demo data: a maintenance procedure of a table no screen
// maintains is unknown to every login but the administrator (2812); one of a screen's table, and
// a screen's step, run for the holders of that screen (a step refused as the login lacking its
// screen), a step of the depository's for its users alone (229 otherwise); the refused call leaves the rows as they were and the rightful login's
// same act goes through. The trust sends a contribution and the regulator names any depositant
// where their screens give them that.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/procedures/Concesiones.h"
#include "server/procedures/CuentasValores.h"
#include "server/procedures/Mantenimiento.h"

namespace prueba_concesiones_cpp {

// The members point at string literals, so a case owns nothing. The refusal is kept in a short
// form that the test's loop expands into the server's full message, its leading number choosing
// which one.
struct Caso {
  const char* nombre;
  const char* base;
  const char* login;
  const char* llamada;
  const char* rechazo;  // the refusal: "2812 <name>", "229 <procedure> <database>" or "50000 <text>"
  const char* duenio;   // who runs the same call (nullptr: nobody but the administrator)
  const char* estado;   // a select on `base` that the refusal must not move, the rightful call must
};

// The name is quoted back as the caller wrote it, with or without its database, so the expected
// text has to repeat that spelling. The closing newline, here and in the two helpers below, is
// part of what Errores() returns.
std::string NoExiste(const std::string& nombre) { return "Could not find stored procedure '" + nombre + "'.\n"; }
std::string SinPantalla(const std::string& login) {
  return "El usuario " + login + " no tiene la pantalla que hace este paso.\n";
}
// Takes the bare procedure name and the database apart, because this message quotes them
// separately. Unlike the unknown procedure's answer, it admits that the procedure exists and that
// only the grant is lacking.
std::string Negado(const std::string& proc, const std::string& base) {
  return "The EXECUTE permission was denied on the object '" + proc + "', database '" + base + "', schema 'dbo'.\n";
}

// Goes on searching after the inserted value, so a value that contains the mark is not expanded
// again and cannot keep the loop running. The mark must not be empty, because an empty one is
// found at every position. The text is taken by value, so the tests can fill the same template
// many times.
std::string Sustituya(std::string texto, const std::string& marca, const std::string& valor) {
  for (auto p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size()))
    texto.replace(p, marca.size(), valor);
  return texto;
}

class Concesiones : public pruebas::PruebaConCarpeta {
 protected:
  // The clock stands at 10:00 on 14 December 2026 for every test of this suite, so steps that
  // depend on the day answer alike whenever the suite runs. The dated reports read further down
  // are asked for that same day.
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  // Passing an empty value withdraws the fixed clock; left in place, it could reach tests that run
  // later in the same process.
  void TearDown() override { servidor::FijeReloj({}); }
};

// Where a case has a rightful login it is proved from both sides: the refused call leaves the
// state query as it was, and the same call by the rightful login moves it. The second half also
// shows that the query watches what the call writes; a query on the wrong row would pass the first
// half unnoticed.
TEST_F(Concesiones, CadaLoginCorreSoloLoQueSusPantallasPiden) {
  // The first two cases send the same call by a broker and by the depository's own login, and both
  // hear that the procedure does not exist: for a table that no screen maintains, belonging to the
  // depository makes no difference.
  const std::vector<Caso> casos = {
      {"BOREA made the exchange", "seguridad", "CORRBORE",
       "exec seguridad..sp_cambio_SEMPRESA @nemo_emp='BOREA', @nemo_suc='BOREA', @tip_emp='BOLSA'",
       "2812 seguridad..sp_cambio_SEMPRESA", nullptr,
       "select tip_emp from seguridad..SEMPRESA where nemo_emp = 'BOREA'"},
      {"the depository's settings by a generic change, by its own login", "seguridad", "DIRECTOR",
       "exec seguridad..sp_cambio_SEMPRESA @nemo_emp='BOREA', @nemo_suc='BOREA', @tip_emp='BOLSA'",
       "2812 seguridad..sp_cambio_SEMPRESA", nullptr,
       "select tip_emp from seguridad..SEMPRESA where nemo_emp = 'BOREA'"},
      {"the direction's profile taken", "seguridad", "CORRBORE",
       "exec seguridad..sp_cambio_SEUSSIPE @cod_usu='CORRBORE', @nemo_sis='VORTA', @nemo_per='CEDIR'",
       "2812 seguridad..sp_cambio_SEUSSIPE", nullptr,
       "select nemo_per from seguridad..SEUSSIPE where cod_usu = 'CORRBORE'"},
      {"BOREA made the trust", "custodia", "CORRBORE",
       "exec custodia..sp_cambio_INTER_DESCRIPTORES @Category=34, @DescriptorId='1', @DescriptorEnum='BOREA'",
       "2812 custodia..sp_cambio_INTER_DESCRIPTORES", nullptr,
       "select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 34"},
      {"a custody's pledge freed", "marbo", "CORRBORE",
       "exec marbo..sp_cambio_CECUSTOD @nem_cus='QVD', @sub_cus='GARDE', @pig_dep='N'",
       "2812 marbo..sp_cambio_CECUSTOD", nullptr,
       "select pig_dep from marbo..CECUSTOD where nem_cus = 'QVD' and sub_cus = 'GARDE'"},
      {"another's repo balance, named as the caller wrote it", "custodia", "CORRBORE",
       "exec sp_cambio_SALDOREPORTOCUENTA @Id=4, @SaldoDisponible=999999.99",
       "2812 sp_cambio_SALDOREPORTOCUENTA", nullptr,
       "select nem_dep, SaldoDisponible from custodia..SALDOREPORTOCUENTA where Id = 4"},
      {"another's waiting contribution deleted", "custodia", "CORRBORE",
       "exec custodia..sp_baja_DETREPORTOSCUENTA @IdDetalle=1002", "2812 custodia..sp_baja_DETREPORTOSCUENTA", nullptr,
       "select count(*) from custodia..DETREPORTOSCUENTA where IdDetalle = 1002"},
      {"own collateral released without the trust", "custodia", "CORREDOR",
       "exec custodia..sp_cambio_REPORTOSCUENTA @IdReporto=111, @MontoDevuelto=10000",
       "2812 custodia..sp_cambio_REPORTOSCUENTA", nullptr,
       "select MontoDevuelto from custodia..REPORTOSCUENTA where IdReporto = 111"},
      {"another's loan changed", "estandar", "CORRBORE",
       "exec estandar..sp_cambio_MEPREOPE @num_ope='0000012346', @val_fa=1.00", "2812 estandar..sp_cambio_MEPREOPE",
       nullptr, "select count(*) from estandar..MEPREOPE where num_ope = '0000012346' and val_fa = 1"},
      {"an operation presented taken", "marbo", "CORRBORE",
       "exec marbo..sp_cambio_CEMAENCA @num_ope='202601207804', @nem_suc='BOREA'", "2812 marbo..sp_cambio_CEMAENCA",
       nullptr, "select nem_dep, nem_suc from marbo..CEMAENCA where num_ope = '202601207804'"},
      {"an issuer's book entry changed", "custodia", "CORRBORE",
       "exec custodia..sp_cambio_ACC_MOVIMIENTO @movimiento=1, @cantidad=1", "2812 custodia..sp_cambio_ACC_MOVIMIENTO",
       nullptr, "select cantidad from custodia..ACC_MOVIMIENTO where movimiento = 1"},
      {"a meeting opened in an issuer's name", "custodia", "CORRBORE",
       "exec custodia..sp_alta_AES_ASAMBLEA_ACCIONIST @asamblea=90, @emisor='ALIMS', @fecha_asamblea='20261220'",
       "2812 custodia..sp_alta_AES_ASAMBLEA_ACCIONIST", nullptr,
       "select count(*) from custodia..AES_ASAMBLEA_ACCIONISTA"},
      {"an issuer's event beneficiary by a broker, who has not the screen", "custodia", "CORRBORE",
       "exec custodia..sp_cambio_AES_SUCESO_BENEFICIA @asamblea=4, @suceso=1, @num_acc='A000000006', "
       "@nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', @cod_sub='631', @cod_custodio=1, @num_cuenta='71235', "
       "@instrumento='ACOM', @emision='ALIMS', @aumento_ceb=1",
       "229 sp_cambio_AES_SUCESO_BENEFICIA custodia", "EMIALIM",
       "select aumento_ceb from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and num_acc = 'A000000006'"},
      {"a custody line of its own annotation movement changed by a manager who has not the screen", "custodia",
       "GERENTEP",
       "exec custodia..sp_cambio_INT_MOV_ANOTACION_CS @anotacion=3, @mov_anotacion=2, @cod_cta='000', "
       "@cod_sub='505', @operacion='202600001201', @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_custodio=2, "
       "@num_cuenta='NY55910', @cod_emi='DBR340215', @nem_emi='GERMA', @nem_ins='bund', @monto=4000",
       "50000 El usuario GERENTEP no tiene la pantalla que hace este paso.", "CORREDOR",
       "select monto from custodia..INT_MOV_ANOTACION_CUSTODIA where mov_anotacion = 2 and anotacion = 3"},
      {"a holder confirmed by a broker", "marbo", "CORRBORE",
       "exec marbo..sp_ACC_ConfirmeAccionista @accionista='A000000055', @sistema='VORTA', @cod_pro='CIMAACCI', "
       "@nem_emp='BOREA', @usuario='CORRBORE'",
       "229 sp_ACC_ConfirmeAccionista marbo", "DIRECTOR",
       "select estado from marbo..CACCIONI where num_acc = 'A000000055'"},
      {"a holder confirmed by an issuer that holds the register's screen", "marbo", "EMIALIM",
       "exec marbo..sp_ACC_ConfirmeAccionista @accionista='A000000055'", "229 sp_ACC_ConfirmeAccionista marbo", nullptr,
       "select estado from marbo..CACCIONI where num_acc = 'A000000055'"},
      {"a distributed maturity reversed by a broker", "custodia", "CORRBORE",
       "exec custodia..sp_INT_ReversaVencimientos @emisor='TESUS', @instrumento='tbill', @serie='USTESU016290', "
       "@fecha_vencimiento='20261210', @nueva_fecha_pago='20261211', @proceso='CIMAREVE', @sistema='VORTA', "
       "@empresa='BOREA', @usuario='CORRBORE'",
       "50000 El usuario CORRBORE no tiene la pantalla que hace este paso.", nullptr,
       "select count(*) from custodia..INT_VENCIMIENTO_PAGO"},
      {"a notice queued to an address of no entity's", "custodia", "CORRBORE",
       "exec custodia..sp_Incluye_CorreosPendientes @CorreoPara='atacante@borea.example', @CorreoCopia='', "
       "@CorreoCopiaOculta='', @TemaCorreo='Aviso', @CuerpoCorreo='x'",
       "50000 El correo atacante@borea.example no está registrado para los avisos de la empresa del usuario CORRBORE.",
       nullptr, "select count(*) from custodia..CORREOSPENDIENTES"},
      {"a notice queued to another entity's address", "custodia", "CORRBORE",
       "exec custodia..sp_Incluye_CorreosPendientes @CorreoPara='reportos@aldeb.example', @CorreoCopia='', "
       "@CorreoCopiaOculta='reportos@aldeb.example', @TemaCorreo='Aviso', @CuerpoCorreo='x'",
       "50000 El correo reportos@aldeb.example no está registrado para los avisos de la empresa del usuario CORRBORE.",
       "CORREDOR", "select count(*) from custodia..CORREOSPENDIENTES"},
      {"ALDEB's titles taken out of custody by the depository's query login", "marbo", "CONSULTA",
       "exec marbo..sp_CUST_salida_volu_todo @usuario='CONSULTA', @nem_dep='ALDEB', @nem_suc='ALDEB', "
       "@num_ope='202601207803', @fec_ope='20260115'",
       "50000 El usuario CONSULTA no tiene la pantalla que hace este paso.", nullptr,
       "select count(*) from marbo..CEMADETA where num_ope = '202601207803'"},
      {"a delivery approved by the depository's international login", "marbo", "INTERNAC",
       "exec marbo..sp_CUST_AprobarEntrega_TID @usuario='INTERNAC'",
       "50000 El usuario INTERNAC no tiene la pantalla que hace este paso.", nullptr,
       "select count(*) from marbo..CEMAENCA"},
      {"an account's data changed by an issuer, who has not the accounts' screen", "marbo",
       "EMIALIM", "exec marbo..sp_Modifica_Datos_CECUENTA @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', "
       "@cod_sub='112', @email='x@y.example'",
       "50000 El usuario EMIALIM no tiene la pantalla que hace este paso.", nullptr,
       "select isnull(email, '') from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '112'"},
      {"entry batches confirmed by the regulator", "custodia", "SUPERVIS",
       "exec custodia..sp_INT_ConfirmaLote @lote=null, @usuario='SUPERVIS'",
       "50000 El usuario SUPERVIS no tiene la pantalla que hace este paso.", nullptr,
       "select count(*) from custodia..INT_LOTE where estado_lot = 'A'"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Read anew for each case, because accepted calls leave their changes behind. When the issuer
    // tries to confirm holder A000000055, DIRECTOR has already confirmed it in the case before.
    const std::string antes = Fila(k.base, k.estado);
    const std::string rechazo = k.rechazo;
    // rfind(text, 0) == 0 asks whether the string starts with that text. "2812 " is cut off as 5
    // characters and "50000 " as 6. Anything else is read as a 229: in "229
    // sp_ACC_ConfirmeAccionista marbo" the procedure starts at position 4, the next blank ends it,
    // and the rest is the database.
    const std::string esperado =
        rechazo.rfind("2812 ", 0) == 0    ? NoExiste(rechazo.substr(5))
        : rechazo.rfind("50000 ", 0) == 0 ? rechazo.substr(6) + "\n"
                                          : Negado(rechazo.substr(4, rechazo.find(' ', 4) - 4),
                                                   rechazo.substr(rechazo.find(' ', 4) + 1));
    const auto r = EjecuteComo(k.login, k.base, k.llamada);
    // Exact equality also rules out a second message after the refusal, and the null result shows
    // that no rows came back to the refused login with it.
    EXPECT_EQ(Errores(r), esperado);
    EXPECT_EQ(r.Resultado(), nullptr);
    EXPECT_EQ(Fila(k.base, k.estado), antes);
    if (!k.duenio) continue;
    // the rightful login records itself, never the refused one
    std::string propia = k.llamada;
    // Only a parameter written exactly as @usuario='LOGIN' is exchanged for the rightful login.
    // Calls that name no user are sent again unchanged, and the other arguments, the company among
    // them, stay as the refused login sent them.
    const std::string usuario = std::string("@usuario='") + k.login + "'";
    if (const auto en = propia.find(usuario); en != std::string::npos)
      propia.replace(en, usuario.size(), std::string("@usuario='") + k.duenio + "'");
    EXPECT_EQ(Errores(EjecuteComo(k.duenio, k.base, propia)), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
}

// The administrator keeps every maintenance procedure; the holders of a screen run its table's.
TEST_F(Concesiones, ElAdministradorYLosDeLaPantallaMantienen) {
  const std::string alta = "exec custodia..sp_alta_INT_CONTRAPARTE @contraparte='CTP-CONC', @nombre='Contraparte'";
  EXPECT_EQ(Errores(Ejecute("custodia", alta)), "");
  EXPECT_EQ(Errores(EjecuteComo("DIRECTOR", "custodia", alta)), NoExiste("custodia..sp_alta_INT_CONTRAPARTE"));
  // a maintenance name of a table a screen maintains is known by every spelling of it
  EXPECT_EQ(procedimientos::TablaDeMantenimiento("custodia", "SP_CAMBIO_INT_DETALLE_TRA_INT"), "INT_DETALLE_TRASPASO_INT");
  EXPECT_EQ(procedimientos::TablaDeMantenimiento("marbo", "sp_Baja_CEOPENDI"), "CEOPENDI");
  // An empty result means that the name is not a maintenance procedure at all.
  EXPECT_EQ(procedimientos::TablaDeMantenimiento("marbo", "sp_CUST_consulta_operacion"), "");
  // The sale is one that does not exist, so this deletion removes no row whoever sends it. EMIALIM
  // is stopped at the grant; OPERADOR gets past it and hears the procedure's own complaint about
  // the row.
  const std::string baja = "exec custodia..sp_baja_INT_OPERACION_VENTA @venta='NOHAY'";
  EXPECT_EQ(Errores(EjecuteComo("EMIALIM", "custodia", baja)), Negado("sp_baja_INT_OPERACION_VENTA", "custodia"));
  EXPECT_NE(Errores(EjecuteComo("OPERADOR", "custodia", baja)).find("no existe en INT_OPERACION_VENTA"), std::string::npos);
}

// The grant comes before the arguments: a procedure the login may not run answers the same
// whatever it is sent; the login that may run it hears what is wrong with the arguments.
TEST_F(Concesiones, LaConcesionAntesQueLosArgumentos) {
  const char* const kNoParametro = " is not a parameter for procedure ";
  // The two expected messages are std::string because they are put together when the test runs;
  // the other members point at literals. The last case sends fourteen values by position, more
  // than the nine parameters the other tests name for that procedure, to provoke the error about
  // their count instead of the one about an unknown name.
  const struct {
    const char* base;
    const char* llamada;
    const char* login;
    std::string rechazo;
    const char* conDerecho;  // "sa": the administrator
    std::string error;
  } casos[] = {
      {"custodia", "exec custodia..sp_cambio_SALDOREPORTOCUENTA @nada = 1", "CORRBORE",
       NoExiste("custodia..sp_cambio_SALDOREPORTOCUENTA"), "sa",
       std::string("@nada") + kNoParametro + "sp_cambio_SALDOREPORTOCUENTA.\n"},
      {"custodia", "exec custodia..sp_INT_ConfirmaLote @nada = 1", "SUPERVIS", SinPantalla("SUPERVIS"),
       "INTERNAC", std::string("@nada") + kNoParametro + "sp_INT_ConfirmaLote.\n"},
      {"custodia", "exec custodia..sp_INT_ReversaVencimientos 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14", "CORRBORE",
       SinPantalla("CORRBORE"), "INTERNAC",
       "Procedure or function sp_INT_ReversaVencimientos has too many arguments specified.\n"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.llamada);
    // The comparison is exact because one word about the arguments would already tell the refused
    // login something about the procedure.
    EXPECT_EQ(Errores(EjecuteComo(k.login, k.base, k.llamada)), k.rechazo);
    // Copied into a std::string so that == compares text; between two const char* it would compare
    // addresses. The value "sa" is only a sign within this table: it selects the plain Ejecute and
    // is never passed on as a login.
    const std::string conDerecho = k.conDerecho;
    EXPECT_EQ(Errores(conDerecho == "sa" ? Ejecute(k.base, k.llamada) : EjecuteComo(conDerecho, k.base, k.llamada)),
              k.error);
  }
}

// The custody transfers, each step only through the screen that takes it: the depository's query
// and international logins, who hold no transfer screen, are refused and nothing moves; the
// screen's own user goes through, a participant's with its second user verified for the act.
TEST_F(Concesiones, UnTraspasoSoloPorLaPantallaQueLoHace) {
  // One template serves two steps. {p} takes the procedure and {s} the status sent with it, 300 to
  // present and 305 to carry out; {u} stays open until the loop knows who calls. The remaining
  // arguments are shared because the second step carries out what the first one presented.
  const std::string porIsin =
      "exec marbo..{p} @usuario = '{u}', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = 'ALDEB', "
      "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'DEPAL', @suc_com = 'DEPAL', @cod_est = '{s}', "
      "@hilera1 = '20260120780520260115000000780501001000000000000050000.00', @cuantos = '001', @observa = 'ISIN', "
      "@IdMotivo = 02";
  // The first two cases form a chain on operation 202601207805: the second carries out the
  // presentation that the first leaves, so it can run neither alone nor earlier. The other two
  // work on operations of their own.
  const struct {
    const char* nombre;
    std::vector<const char*> rehusados;
    const char* duenio;
    const char* segundo;  // the duenio's second user, held open for the act
    std::string llamada;  // `{u}` the login
    const char* estado;   // a select on marbo the refusals must not move, the duenio's step must
  } casos[] = {
      {"ALDEB's title presented to DEPAL by ISIN", {"CONSULTA", "INTERNAC"}, "CORREDOR", "GERENTEP",
       Sustituya(Sustituya(porIsin, "{p}", "sp_CUST_tri_traspaso"), "{s}", "300"),
       "select isnull(max(cod_est), '') from marbo..CETRADIR where num_ope = '202601207805'"},
      {"the presentation carried out for DEPAL", {"CONSULTA", "INTERNAC"}, "DIRECTOR", nullptr,
       Sustituya(Sustituya(porIsin, "{p}", "sp_CUST_tri_efectuar_traspaso"), "{s}", "305"),
       "select val_fa from marbo..CEMADETA where num_ope = '202601207805'"},
      {"ALDEB's 7804 carried out for BOREA", {"CONSULTA", "INTERNAC"}, "CORRBORE", "GERENBOR",
       "exec marbo..sp_CUST_trd_traspaso @usuario = '{u}', @sistema = 'VORTA', @forma = 'CETRADEP', "
       "@empresa = 'BOREA', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207804', @fec_ope = '20260115', "
       "@dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, "
       "@nem_ins = 'TP', @cod_est = '305', @ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02",
       "select cod_est from marbo..CETRADIR where num_ope = '202601207804'"},
      {"ALDEB's 7803 moved to another account", {"CONSULTA", "INTERNAC"}, "CORREDOR", nullptr,
       "exec marbo..sp_CUST_traspaso_cta_todo @usuario = '{u}', @sistema = 'VORTA', @forma = 'CETRASPA', "
       "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207803', @fec_ope = '20260115', "
       "@cod_cta = '000', @cod_sub = '112', @nem_cus = '', @sub_cus = '', @num_ope_bol = null, @fec_ope_bol = null, "
       "@IdMotivo = 02",
       "select cod_cta + '/' + cod_sub from marbo..CEMADETA where num_ope = '202601207803'"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila("marbo", k.estado);
    // Each login is written into the call it sends, so it acts in its own name and is refused for
    // the screen it lacks, not for naming somebody else. The state is compared after every
    // attempt, which tells which login moved it.
    for (const char* login : k.rehusados) {
      EXPECT_EQ(Errores(EjecuteComo(login, "marbo", Sustituya(k.llamada, "{u}", login))),
                std::string("El usuario ") + login + " no tiene la pantalla que hace este paso.\n");
      EXPECT_EQ(Fila("marbo", k.estado), antes);
    }
    // Although nothing reads this variable, it has to stay: it holds the second user's session
    // while the step below runs. It is null for the cases that need no second user.
    const auto segundo = k.segundo ? AbraComo(k.segundo) : nullptr;
    // The answer opens with the step's code, and 0 is success. Looking at the first character is
    // enough, since a negative code or an error message begins with something else.
    EXPECT_EQ(FilasOMensaje(k.duenio, "marbo", Sustituya(k.llamada, "{u}", k.duenio)).substr(0, 1), "0");
    EXPECT_NE(Fila("marbo", k.estado), antes);
  }
}

// Every other step that writes, each only for the holders of the screens that send it: refused
// before its arguments are looked at to a login without them, whatever its company; the screen's
// holder goes on to the procedure itself.
TEST_F(Concesiones, CadaPasoQueEscribeSoloParaLosDeSuPantalla) {
  const struct {
    const char* base;
    const char* paso;
    const char* sin;  // a login none of whose profiles holds the step's screens
    const char* con;  // one that holds one of them
  } casos[] = {
      {"custodia", "sp_INT_AgregaDetalleCompra", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_AutorizaInstruccion", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_AnulaInstruccion", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_OperacionesDisponibles", "EMIALIM", "CORREDOR"},
      {"custodia", "INT_INST_CLEARSTREAM_INS", "CORREDOR", "INTERNAC"},
      {"custodia", "sp_INT_AgregueValoresTemporal", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_AsigneClienteTraspaso", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_AsignaOperacionAVenta", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_AsignaTituloAVenta", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_EliminaOperacionDeVenta", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_EliminaTituloDeVenta", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_RegistreVentaPosicion", "INTERNAC", "CORREDOR"},
      {"custodia", "sp_INT_ElimineVentaPosicion", "INTERNAC", "CORREDOR"},
      {"custodia", "sp_INT_Alta_INT_DENOMINACIONES", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_EST_PreProcesaVentas", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_EST_ElimineVentasTemp", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_INT_ActualiceDenominaciones", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_EST_TerceroRechaza", "EMIALIM", "CORREDOR"},
      {"custodia", "sp_TrasladoRecompraCuenta", "INTERNAC", "CORREDOR"},
      {"custodia", "sp_DevolucionRecompraCuenta", "INTERNAC", "CORREDOR"},
      {"custodia", "sp_RenovarContratos", "INTERNAC", "CORREDOR"},
      {"custodia", "sp_AprobarRecCtaInterfaz", "INTERNAC", "APROBADO"},
      {"custodia", "sp_RechazarRecCtaInterfaz", "INTERNAC", "APROBADO"},
      {"custodia", "sp_AprobarDevolRecCtaInterfaz", "INTERNAC", "APROBADO"},
      {"custodia", "sp_RechazaDevolRepCtaInterfaz", "INTERNAC", "APROBADO"},
      {"custodia", "sp_CargaAportesValores", "INTERNAC", "APROBADO"},
      {"custodia", "sp_CargaAportesEfectivo", "INTERNAC", "APROBADO"},
      {"custodia", "sp_CargaDevolucionesValores", "INTERNAC", "APROBADO"},
      {"custodia", "sp_CargaDevolucionesEfectivo", "INTERNAC", "APROBADO"},
      {"bursatil", "sp_Alta_INSTRUCCIONES", "INTERNAC", "FIDUCIA"},
      {"marbo", "sp_Calcula_Saldo", "INTERNAC", "CORREDOR"},
      {"marbo", "sp_CUST_fraccionar_macros", "INTERNAC", "CORREDOR"},
      {"marbo", "sp_CUST_carga_ajuste_ctas", "INTERNAC", "CORREDOR"},
      {"marbo", "sp_CreaAccionista", "CORRBORE", "EMIALIM"},
      {"custodia", "sp_MantenimientoCuentas", "EMIALIM", "CORREDOR"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.paso);
    // The database is used twice, as the one the session runs in and as the prefix of the name, so
    // each row of the table must give the database where its procedure lives.
    const std::string llamada = std::string("exec ") + k.base + ".." + k.paso;
    EXPECT_EQ(Errores(EjecuteComo(k.sin, k.base, llamada)), SinPantalla(k.sin));
    // The screen's holder is not expected to succeed, as the procedure receives nothing to work
    // with. The check is only that the screen refusal is absent; any other complaint from the
    // procedure is accepted.
    EXPECT_EQ(Errores(EjecuteComo(k.con, k.base, llamada)).find("no tiene la pantalla"), std::string::npos);
  }
}

// The assignment dialogs and the instructions show the consulting profiles (the depository's query
// login, the regulator's supervision) a view only: holding the screen, they are refused the steps
// its hidden keys send and nothing is written (the authorisation, whose key the instructions hide
// from the exchange's direction too, to its login as well); the same step by the depository's
// international desk (its operator for sending, which the desk's bar hides too), whom the screen
// offers it to, goes through.
TEST_F(Concesiones, LoQueLaPantallaNoOfreceAlPerfilSeRehusa) {
  // Tail shared by the calls that authorise and annul an instruction. The loop writes each
  // caller's login in place of {u}, while the company stays the same for all of them.
  const std::string instruccion =
      "@llamada='e', @usuario='{u}', @sistema='VORTA', @proceso='CIMAINST', @empresa='KTL'";
  // The last two members have defaults, so most cases leave them out. The authorisation adds
  // DIRECTOR to the refused logins, and the sending names OPERADOR as the one who may. Members are
  // filled by position, so a case that gives tambien must write suyo as well.
  const struct {
    const char* nombre;
    std::string llamada;  // `{u}` the login; one step a line
    const char* estado;   // a select on custodia the refusals must not move, the offered login's step must
    const char* suyo = "INTERNAC";  // a login the screen offers the step to
    std::vector<const char*> tambien = {};  // other logins of the screen it hides the step from
  } casos[] = {
      {"ALDEB's position assigned to its sale (CIPRASVE)",
       "exec custodia..sp_INT_AsignaOperacionAVenta @venta='000260001150', @operacion='202600000343', "
       "@depositante='ALDEB', @sucursal='ALDEB', @cuenta='000', @subcuenta='911', @con_ope=0, @can_tit=0, "
       "@monto=10000, @cod_custodio=1, @num_cuenta='71235', @emisor='TESUS', @instrumento='tbill', "
       "@serie='T270318', @usuario='{u}', @proceso='CIPRASVE', @sistema='VORTA', @empresa='KTL'",
       "select isnull(sum(monto), 0) from custodia..INT_ASIGNACION_VENTA where venta = '000260001150'"},
      {"a line of ALDEB's purchase distribution (CIPRASCO)",
       "exec custodia..sp_INT_Alta_INT_DENOMINACIONES @llave=null, @operacion='000260001008', @cantidad=1, "
       "@facial=1000.00, @cuenta='000112', @custodia='CUSLI', @subcustodia='CUSLI', @exento='N', @existe='S', "
       "@pue_com='ALDEB', @suc_com='ALDEB', @vendido=0, @anterior='000112', @est_asi='A'",
       "select count(*) from custodia..INT_DENOMINACIONES_TMP where operacion = '000260001008'"},
      {"an instruction authorised (CIMAINST)", "exec custodia..sp_INT_AutorizaInstruccion @instruccion=6, " + instruccion,
       "select estado from custodia..INT_INSTRUCCION where instruccion = 6", "INTERNAC", {"DIRECTOR"}},
      {"an instruction annulled (CIMAINST)", "exec custodia..sp_INT_AnulaInstruccion @instruccion=6, " + instruccion,
       "select estado from custodia..INT_INSTRUCCION where instruccion = 6"},
      {"a client line of a sale instruction (CIMAINST)",
       "exec custodia..sp_INT_AgregaDetalleCompra @cuenta='000', @subcuenta='112', @monto=1000, @llave=null, "
       "@operacion='202600000049'",
       "select count(*) from custodia..INT_DETALLE_COMPRAS_TMP"},
      {"an authorised instruction sent (CIMAINST)",
       "exec custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion=2, @usuario='{u}', @accion='E', @llave=9101, "
       "@tiquete='TQ9101'\nexec custodia..sp_INT_AplicaAccionInstru @llave=9101, @usuario='{u}', @sistema='VORTA', "
       "@proceso='CIMAINST', @empresa='KTL'",
       "select estado from custodia..INT_INSTRUCCION where instruccion = 2", "OPERADOR"},
  };
  // The two cases on instruction 6 follow each other: INTERNAC authorises it in the first and
  // annuls it in the next, so the second starts from the state the first left. A new case on that
  // instruction has to fit into this order.
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila("custodia", k.estado);
    // The two consulting logins are tried in every case, followed by those the case itself adds.
    std::vector<const char*> rehusados = {"CONSULTA", "SUPERVIS"};
    rehusados.insert(rehusados.end(), k.tambien.begin(), k.tambien.end());
    for (const char* login : rehusados) {
      SCOPED_TRACE(login);
      const std::string llamada = Sustituya(k.llamada, "{u}", login);
      // A refused statement does not stop the batch, so one message is expected for every "exec "
      // in the text. The sending case has two statements and must therefore answer the refusal
      // twice. The count is right only while "exec " appears in a call at the start of its steps
      // and nowhere else.
      std::string rehusos;
      for (auto n = llamada.find("exec "); n != std::string::npos; n = llamada.find("exec ", n + 1))
        rehusos += SinPantalla(login);
      const auto r = EjecuteComo(login, "custodia", llamada);
      EXPECT_EQ(Errores(r), rehusos);
      EXPECT_EQ(r.Resultado(), nullptr);
      EXPECT_EQ(Fila("custodia", k.estado), antes);
    }
    // Here every statement of the batch must pass. The two of the sending case are tied by the key
    // 9101, which both carry, so they have to keep the same key and order.
    EXPECT_EQ(Errores(EjecuteComo(k.suyo, "custodia", Sustituya(k.llamada, "{u}", k.suyo))), "");
    EXPECT_NE(Fila("custodia", k.estado), antes);
  }
}

// The accounts' screen shows the exemption mark, its exemptions and their steps to the exchange's
// logins and to the supervision's profile alone: to a participant's it shows the mark as it stands.
// Its save refuses that login a mark other than the stored one (none on a new account), and the
// exemptions' steps refuse it as without the screen, nothing written; beside each refusal the
// participant's own save and the exchange's exemptions go through.
TEST_F(Concesiones, LaMarcaDeExentaSoloDondeLaPantallaLaMuestra) {
  // Builds an account's save for either the modifying or the including procedure. The mark goes in
  // without quotes so that a case can send it as 0x01, a binary literal, as well as 0 or 1.
  const auto guarde = [](const char* paso, const char* sub, const char* cuenta, const char* nombre,
                         const std::string& exenta) {
    return std::string("exec marbo..") + paso + " @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='" + sub +
           "',@tip_per='010',@num_ced='100771771',@des_cta='" + nombre + "',@des_suc='',@estado='A',@cta_exe=" + exenta +
           ",@cuenta='" + cuenta + "',@residente=1,@extranjero=0,@email='c@d.example',"
           "@usuario='{u}',@sistema='VORTA',@forma='CIMACUEN',@empresa='ALDEB'";
  };
  // Fixes the account, so the cases vary only the holder's name and the mark.
  const auto modifique = [&guarde](const char* nombre, const std::string& exenta) {
    return guarde("sp_Modifica_Datos_CECUENTA", "771", "021010000007716", nombre, exenta);
  };
  const std::string cuenta = "@forma='CIMACUEN',@usuario='{u}',@sistema='VORTA',@empresa='ALDEB',@nem_dep='ALDEB',"
                             "@nem_suc='ALDEB',@cod_cta='000',@cod_sub='771'";
  const std::string exime = "exec marbo..sp_CUST_incluye_exentos " + cuenta +
                            ",@cta_exe=1,@num_ofi='OF-771',@fec_ven='20271231',@motivo='Oficio',@borrado=0,"
                            "@cuantos=001,@hilera1='MHAC 010'";
  const std::string quita = "exec marbo..sp_CUST_elimina_exentos " + cuenta + ",@motivo='Vencido'";
  const std::string marca = "select cta_exe from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '771'";
  // Saves that keep the mark cannot be seen in cta_exe, so they are watched through the holder's
  // name. The two accepted saves of this account send different names, and each one therefore
  // moves the value the other left.
  const std::string nombre = "select des_cta from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '771'";
  const std::string nueva = "select count(*) from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '761'";
  const std::string exentas =
      "select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and cod_sub = '771'";
  // Holds what follows the word delete, for the case that goes straight at the table instead of
  // through a step.
  const std::string exencion = "marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and "
                               "cod_cta = '000' and cod_sub = '771'";
  // The registry takes the account number in two parts: 02101000000771 and the check digit 6
  // together make the 021010000007716 that the refusal quotes. The mark is sent in quotes here,
  // unlike in the saves.
  const auto informe = [](const char* exenta) {
    return std::string("exec custodia..sp_MantenimientoCuentas @TipoPer='010',@Nombre='VARGAS SOLIS TERESA',"
                       "@Cedula='100771771',@Accion='A',@Custodio='101',@Exento='") +
           exenta + "',@Extranjero='0',@Domiciliado='1',@Cuenta='02101000000771',@Digito='6',@Usuario='{u}',"
                    "@Clave='CLAVE1',@Sistema='VORTA',@Proceso='CIMACUEN',@Empresa='ALDEB'";
  };
  // This table is in custodia while the loop works in marbo, so the name has to carry its
  // database.
  const std::string registrada = "select exento from custodia..REGISTRO_CUENTAS where cuenta = '02101000000771'";
  // the participant's password the registry asks for, stored with few iterations
  Ejecute("seguridad", "update SEUSUARI set cla_usu = '" +
                           procedimientos::ResguardoClave("clave1", "sal-de-prueba-16", 50) + "' where cod_usu = 'CORREDOR'");
  // A plain statement is stopped by the permissions of the table and not by a screen, so the words
  // are the server's own and name the operation tried, INSERT or DELETE. The leading "!" sets an
  // error apart from rows in the answer.
  const auto negada = [](const char* sentencia) {
    return std::string("!") + sentencia +
           " permission denied on object 'CUENTAS_EMISORES_EXENTOS', database 'marbo', owner 'dbo'.";
  };
  // The participant does hold the accounts' screen, so its save refuses only the mark: it answers
  // a row with code 1, to which each case adds the account's number. The exemptions' steps are
  // closed to it altogether and raise the message of the next constant instead.
  const std::string sinMarca = "1|El usuario CORREDOR no tiene la pantalla que marca la cuenta ";
  const std::string sinPaso = "!El usuario CORREDOR no tiene la pantalla que hace este paso.";
  // The expected answers depend on the order of the cases. Account 771 starts unmarked, so the
  // participant may send 0 but not 1. Once OPERADOR has exempted it the answers turn round, 1
  // passing and 0 being refused, until the last case takes the exemption off. A case moved across
  // either of those steps would get the opposite answer.
  const struct {
    const char* nombre;
    const char* login;
    std::string llamada;  // `{u}` the login
    std::string respuesta;
    std::string estado;  // a select on marbo: unmoved by a refusal, moved by the rightful call
  } casos[] = {
      {"the participant marks its account exempt by its save", "CORREDOR", modifique("VARGAS SOLIS TERESA", "1"),
       sinMarca + "021010000007716 como exenta: no se grabó nada.", marca},
      {"the participant's mark in another form the column takes", "CORREDOR", modifique("VARGAS SOLIS TERESA", "0x01"),
       sinMarca + "021010000007716 como exenta: no se grabó nada.", marca},
      {"the participant reports its account exempt to the central registry", "CORREDOR", informe("1"),
       sinMarca + "021010000007716 como exenta: no se grabó nada.", registrada},
      {"the participant's report, the mark as it stands", "CORREDOR", informe("0"), "0|1", registrada},
      {"the participant gives its account an exemption by a statement", "CORREDOR",
       "insert into marbo..CUENTAS_EMISORES_EXENTOS (nem_dep, nem_suc, cod_cta, cod_sub, nem_emi, cod_mon) values "
       "('ALDEB', 'ALDEB', '000', '771', 'MHAC', '01')",
       negada("INSERT"), exentas},
      {"the participant adds an exempt account", "CORREDOR",
       guarde("sp_Incluye_Datos_CECUENTA", "761", "021010000007614", "VARGAS SOLIS TERESA", "1"),
       sinMarca + "021010000007614 como exenta: no se grabó nada.", nueva},
      {"the participant gives its account exemptions", "CORREDOR", exime,
       sinPaso, marca},
      {"the participant's own save, the mark as it stands", "CORREDOR", modifique("VARGAS SOLIS MARIA", "0"),
       "0|Cuenta modificada", nombre},
      {"the participant's new account, unmarked", "CORREDOR",
       guarde("sp_Incluye_Datos_CECUENTA", "761", "021010000007614", "VARGAS SOLIS TERESA", "0"), "0|Cuenta incluida",
       nueva},
      // the screen offers the supervision's profile the step whatever its company; the regulator's
      // login writes no company's row
      {"the supervision gives the account exemptions", "SUPERVIS", exime,
       "!El usuario SUPERVIS solo consulta: no puede modificar filas de CECUENTA.", marca},
      {"the exchange gives the account exemptions", "OPERADOR", exime, "0|Cuenta exenta incluida", marca},
      {"the participant takes the exemptions off by a statement", "CORREDOR", "delete " + exencion, negada("DELETE"),
       exentas},
      {"the participant takes the mark off by its save", "CORREDOR", modifique("VARGAS SOLIS TERESA", "0"),
       sinMarca + "021010000007716 como exenta: no se grabó nada.", marca},
      {"the participant takes the mark off in its report", "CORREDOR", informe("0"),
       sinMarca + "021010000007716 como exenta: no se grabó nada.", registrada},
      {"the participant's report of the exempt account, the mark as it stands", "CORREDOR", informe("1"), "0|1",
       registrada},
      {"the participant's own save of the exempt account, the mark as it stands", "CORREDOR",
       modifique("VARGAS SOLIS TERESA", "1"), "0|Cuenta modificada", nombre},
      {"the participant takes the exemptions off", "CORREDOR", quita,
       sinPaso, marca},
      {"the exchange takes the exemptions off", "OPERADOR", quita, "0|Cuenta exenta eliminada", marca},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila("marbo", k.estado);
    const std::string respuesta = FilasOMensaje(k.login, "marbo", Sustituya(k.llamada, "{u}", k.login));
    EXPECT_EQ(respuesta, k.respuesta);
    // An expected answer that starts with 0 is a success, and the refusals start with 1 or "!", so
    // the text itself decides whether the state must move. Every accepted case therefore needs a
    // query that its own call changes: the mark for the exemptions, the name for the saves, the
    // registry's row for the reports.
    if (k.respuesta.substr(0, 1) == "0") EXPECT_NE(Fila("marbo", k.estado), antes);
    else EXPECT_EQ(Fila("marbo", k.estado), antes);
  }
}

// A screen's key shows or hides by the profile the login holds that screen with, in the system
// that gives it: the direction's profile hides the instructions' authorisation whichever system
// gives it the screen, its profile in the programs' own system inactive or none; a profile the key
// shows to gives it whatever the login's profile elsewhere.
TEST_F(Concesiones, ElPerfilQueOfreceEsElQueDaLaPantalla) {
  const std::string autoriza = "exec custodia..sp_INT_AutorizaInstruccion @instruccion=6, @llamada='e', "
                               "@usuario='DIRECTOR', @sistema='VORTA', @proceso='CIMAINST', @empresa='KTL'";
  const std::string estado = "select estado from custodia..INT_INSTRUCCION where instruccion = 6";
  // Gives the instructions' screen, in the second system, to the profile written in place of {p}.
  // The closing newline separates it from the statements that the cases join after it.
  const std::string enSelka = "insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('SELKA', '{p}', 'CIMAINST')\n";
  // The first two cases undo their grants, so the next one finds DIRECTOR's profile as it was. The
  // third undoes nothing and has to stay last, because it takes the screen away from the
  // direction's profile in VORTA and leaves OPERA in SELKA to give it.
  const struct {
    const char* nombre;
    std::string prepara, deshace;  // on seguridad
    const char* error;             // empty: authorised
  } casos[] = {
      {"the direction's profile in another system, none in the programs' own",
       Sustituya(enSelka, "{p}", "CEDIR") +
           "update seguridad..SEUSSIPE set nemo_sis = 'SELKA' where cod_usu = 'DIRECTOR' and nemo_sis = 'VORTA'",
       "update seguridad..SEUSSIPE set nemo_sis = 'VORTA' where cod_usu = 'DIRECTOR' and nemo_sis = 'SELKA'\n"
       "delete seguridad..SEPERPRO where nemo_sis = 'SELKA' and nemo_per = 'CEDIR' and nom_pro = 'CIMAINST'",
       "El usuario DIRECTOR no tiene la pantalla que hace este paso.\n"},
      {"the direction's profile in another system, an inactive one in the programs' own",
       "insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('BAJA', 'Perfil dado de baja', 'I')\n" +
           Sustituya(enSelka, "{p}", "CEDIR") +
           "update seguridad..SEUSSIPE set nemo_per = 'BAJA' where cod_usu = 'DIRECTOR' and nemo_sis = 'VORTA'\n"
           "insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('DIRECTOR', 'SELKA', 'CEDIR')",
       "delete seguridad..SEUSSIPE where cod_usu = 'DIRECTOR' and nemo_sis = 'SELKA'\n"
       "update seguridad..SEUSSIPE set nemo_per = 'CEDIR' where cod_usu = 'DIRECTOR' and nemo_sis = 'VORTA'\n"
       "delete seguridad..SEPERPRO where nemo_sis = 'SELKA' and nemo_per = 'CEDIR' and nom_pro = 'CIMAINST'",
       "El usuario DIRECTOR no tiene la pantalla que hace este paso.\n"},
      {"the screen given in another system by a profile the key shows to", Sustituya(enSelka, "{p}", "OPERA") +
           "delete seguridad..SEPERPRO where nemo_sis = 'VORTA' and nemo_per = 'CEDIR' and nom_pro = 'CIMAINST'\n"
           "insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('DIRECTOR', 'SELKA', 'OPERA')",
       "", ""},
  };
  // the instruction waiting for its authorisation, whatever the suite's earlier steps did with it
  ASSERT_EQ(Errores(Ejecute("custodia", "update custodia..INT_INSTRUCCION set estado = 'I' where instruccion = 6")), "");
  // Both refusals come before the acceptance, so the instruction is still waiting when the third
  // case authorises it.
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Stops the test if a statement fails, because with the profiles only half arranged the answer
    // below would prove nothing. The state is read after this, so only the authorisation can
    // account for a change.
    ASSERT_EQ(Errores(Ejecute("seguridad", k.prepara)), "");
    const std::string antes = Fila("custodia", estado);
    EXPECT_EQ(Errores(EjecuteComo("DIRECTOR", "custodia", autoriza)), k.error);
    if (*k.error) EXPECT_EQ(Fila("custodia", estado), antes);
    else EXPECT_NE(Fila("custodia", estado), antes);
    // Checked as strictly as the preparation, since a grant left over would let the next case
    // reach the screen by a way it does not mean to test.
    if (!k.deshace.empty()) ASSERT_EQ(Errores(Ejecute("seguridad", k.deshace)), "");
  }
}

// Every screen the table grants is a menu item of some profile, and every table a maintained one.
TEST_F(Concesiones, LaTablaNombraPantallasYTablasQueExisten) {
  for (const auto* lista : {&procedimientos::ConcesionesTablas(), &procedimientos::ConcesionesPasos()})
    for (const procedimientos::Concesion& k : *lista) {
      SCOPED_TRACE(k.objeto);
      // The inequality demands exactly one of the two: either the entry is for the depository
      // alone and lists no screens, or it lists screens and is not. With soloBolsa true and a
      // screen listed it compares true with true and fails, and so does an entry with neither.
      EXPECT_TRUE(k.soloBolsa != !k.pantallas.empty());
      // A screen name mistyped in the table would raise no error by itself; its step would just be
      // granted through a screen that nobody holds. The count of 0 brings it to light here.
      for (const char* p : k.pantallas)
        EXPECT_NE(Fila("seguridad", std::string("select count(*) from seguridad..SEPERPRO where nom_pro = '") + p + "'"),
                  "0");
    }
  // Builds the deletion's name from each table and reads the table back from it. A name shortened
  // on the way must still lead to the same table, so two tables of one database whose names
  // shorten alike would fail here for at least one of them.
  for (const procedimientos::Concesion& k : procedimientos::ConcesionesTablas())
    EXPECT_EQ(procedimientos::TablaDeMantenimiento(k.base, procedimientos::NombreMantenimiento("sp_baja_", k.objeto)),
              k.objeto);
}

// The trust sends a contribution through SELKA's contribution screen, its approver including and
// its other user authorising; the regulator names ALDEB where its screens let it choose anyone.
TEST_F(Concesiones, LosTrabajosDeCadaUnoSeHacen) {
  // The values go by position, so adding or dropping one would shift all that follow. APROBADO
  // appears among them and is also the login that sends the call, while FIDUCIA is the user who
  // authorises it.
  const std::string aporte =
      "exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', 'KTMHAC010373', 'MHAC', 'TP', "
      "'G270121', 200244.40, 10000.00, -28800.00, 'PENDIENTE', 'APROBADO', '0002612000', 9, 'VALORES', 037, 040, "
      "048, 100.1222, 'SELKA', 'REMANGAR', 'RUZAD', '2', 'FIDUCIA', '021010000001122'";
  // The variable looks unused but keeps the authoriser's session for the rest of the test, so that
  // it is there when the contribution is sent.
  const auto autorizante = AbraComo("FIDUCIA");  // the program verified the authoriser's password
  // An answer without errors does not show that anything was stored, so the rows are counted
  // before and after the call.
  const std::string antes = Fila("bursatil", "select count(*) from bursatil..TRASAPOR");
  EXPECT_EQ(Errores(EjecuteComo("APROBADO", "bursatil", aporte)), "");
  EXPECT_NE(Fila("bursatil", "select count(*) from bursatil..TRASAPOR"), antes);

  // Every reading names ALDEB, the company of neither login used below, so passing or being
  // refused depends on the right to name another depositant.
  const struct {
    const char* base;
    const char* llamada;
  } lecturas[] = {
      {"custodia", "exec custodia..sp_INT_ExtraeVencimientos @fecha_desde='20261201', @fecha_hasta='20261231', "
                   "@nem_dep='ALDEB'"},
      {"custodia", "exec custodia..sp_INT_InformeCarteraDep @fecha='20261214', @nem_dep='ALDEB', @nem_suc='ALDEB'"},
      {"custodia", "exec custodia..sp_INT_InformeSaldosNetos @fecha='20261214', @nem_dep='ALDEB', @nem_suc='ALDEB'"},
      {"custodia", "exec custodia..sp_INT_InformeFactura @depositante='ALDEB', @fecha_desde='20261201', "
                   "@fecha_hasta='20261231'"},
      {"marbo", "exec marbo..sp_CUST_maccertif_custod @nem_dep='ALDEB', @nem_suc='ALDEB'"},
      {"marbo", "exec marbo..sp_CUST_consulta_operacion @usuario='SUPERVIS', @num_ope='202601207801', "
                "@depositante='ALDEB', @sucursal='ALDEB'"},
  };
  // The regulator and a broker of another company send the same text, so the login makes the whole
  // difference. Only the opening words of the broker's refusal are looked for, which leaves the
  // rest of the message free.
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.llamada);
    EXPECT_EQ(Errores(EjecuteComo("SUPERVIS", l.base, l.llamada)), "");
    EXPECT_NE(Errores(EjecuteComo("CORRBORE", l.base, l.llamada)).find("El usuario CORRBORE no puede actuar"),
              std::string::npos);
  }
  // Having no errors could also mean having no answer, so the first reading must bring something
  // back as well: "-" is the text for a call that returned no result.
  EXPECT_NE(FilasOMensaje("SUPERVIS", "custodia", lecturas[0].llamada), "-");
}

}  // namespace prueba_concesiones_cpp
