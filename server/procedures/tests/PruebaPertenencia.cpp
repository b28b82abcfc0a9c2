// Who acts for whom: a participant's login is refused on another participant's depositant,
// operation, batch, account, instruction or issuer, with nothing written and nothing answered;
// the owner's login makes the same call; the depository's logins act for everyone, the regulator,
// the trust and an issuer where their role reads; a recorded authoriser is the login or a user
// whose password the program verified.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/Procedimientos.h"
#include "server/procedures/Pertenencia.h"

namespace prueba_pertenencia_cpp {

// A call as the screen sends it, `{u}` standing for the login that runs it.
std::string ComoUsuario(std::string sql, const std::string& login) {
  for (std::size_t p; (p = sql.find("{u}")) != std::string::npos;) sql.replace(p, 3, login);
  return sql;
}

struct Caso {
  const char* nombre;
  const char* base;
  std::vector<std::string> llamadas;  // run in order by the same login
  const char* ajeno;                  // refused, with this text in its message
  const char* rechazo;
  const char* duenio;                 // the same calls accepted
  const char* estado;                 // what must not move on a refusal (a select on `base`)
};

class Pertenencia : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  // The errors of the call and the rows it answered ("-" when none).
  struct Respuesta {
    std::string errores, filas;
  };
  Respuesta Llame(const std::string& login, const std::string& base, const std::string& sql) {
    const auto out = EjecuteComo(login, base, ComoUsuario(sql, login));
    return {Errores(out), TextoFilas(out.Resultado())};
  }
  std::string Estado(const Caso& k) { return Fila(k.base, k.estado); }
};

// ALDEB's operation in custody with its title 000007704001 of 5,000.00; the one to leave custody.
const char* const kTitulo =
    "select e.nem_dep, d.val_fa, (select count(*) from marbo..CETRADIR t where t.num_ope = e.num_ope) from "
    "marbo..CEMADETA d join marbo..CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where "
    "d.num_tit = '000007704001'";

std::string MarcaTodo(const char* dep) {
  return std::string("exec marbo..sp_CUST_marca_todo @num_ope = '202601207704', @fec_ope = '20260105', @nem_dep = '") +
         dep + "', @nem_suc = '" + dep + "', @usuario = '{u}'";
}
const char* const kTraspaso =
    "exec marbo..sp_CUST_trd_traspaso @usuario = '{u}', @sistema = 'VORTA', @forma = 'CETRADEP', "
    "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207704', "
         "@fec_ope = '20260105', @dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 0, @monto_macro_sale = 0.0, "
    "@cupon = 0, @nem_ins = 'TP$', @cod_est = '300', @ope_bol = null, @fec_bol = null, @observa = 'CESION', "
    "@IdMotivo = 02";
std::string Traslado(const char* dep) {
  return std::string("exec custodia..sp_TrasladoRecompraCuenta @usuario = '{u}', @sistema = 'VORTA', "
                     "@forma = 'REPORCTA', @empresa = '") + dep + "', @cuentaReporto = '023010000000006 - REPORTO EN "
         "CUENTA COLONES', @nem_dep = '" + dep + "', @cuenta = '021010000005052', @isin = 'KTMHAC078107', "
         "@moneda_valoracion = 'KTC', @origen = 'LOCAL', @montoTraspaso = 10000.00";
}
const char* const kSalidaMarca =
    "exec marbo..sp_CUST_marca_salida_todo @num_ope = '202601207707', @fec_ope = '20260121', @usuario = '{u}', "
    "@nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'";

// Each reproduction refused with nothing moved, then the owner's same call accepted.
TEST_F(Pertenencia, UnParticipanteSoloActuaSobreLoSuyo) {
  const auto gerente = AbraComo("GERENTEP");  // the program verified the authorising user's password
  const std::vector<Caso> casos = {
      {"another's operation under one's own name", "marbo", {MarcaTodo("BOREA")}, "CORRBORE",
       "no puede actuar sobre la operación 202601207704 de otro participante", nullptr, kTitulo},
      {"a title presented by another broker", "marbo", {MarcaTodo("ALDEB"), kTraspaso}, "CORRBORE",
       "El usuario CORRBORE no puede actuar sobre ", "CORREDOR", kTitulo},
      {"a repo entry of another's securities", "custodia", {Traslado("ALDEB")}, "CORRBORE",
       "no puede actuar sobre el depositante ALDEB", "CORREDOR",
       "select count(*), sum(MontoTraspasado) from custodia..REPORTOSCUENTA"},
      {"another's pending batch confirmed", "custodia",
       {"execute custodia..sp_INT_ConfirmaLote @lote=2, @llamada='e', @depositante=null, @sucursal=null, "
        "@usuario='{u}'"},
       "CORREDOR", "no puede actuar sobre el lote 2 de otro participante", "CORRBORE",
       "select estado_lot from custodia..INT_LOTE where lote = 2"},
      {"an exit marked on another's operation", "marbo", {kSalidaMarca}, "CORRBORE",
       "no puede actuar sobre la operación 202601207707 de otro participante", "CORREDOR",
       "select count(*) from marbo..CEMADETA where num_ope = '202601207707' and usu_sal is not null"},
      {"another's position annotated", "custodia",
       {"execute custodia..sp_alta_INT_ANOTACION_CUSTODIA @anotacion=3, @operacion='202600001202', @cod_custodio=2, "
        "@num_cuenta='NY55910', @nem_emi='BMUND', @nem_ins='bono$', @cod_emi='IBRD290710', @cod_cta='000', "
        "@cod_sub='631', @monto=1000, @devuelto=0, @agregado=0, @timestamp=null, @sistema='VORTA', "
        "@cod_pro='CIMAANOT', @nem_emp='KTL', @usuario='{u}'"},
       "CORRBORE", "no puede actuar sobre la anotación 3 de otro participante", "CORREDOR",
       "select facial_anotado from custodia..INT_CUSTODIA where operacion = '202600001202'"},
      {"a distribution line written into another's purchase", "custodia",
       {"execute custodia..sp_INT_Alta_INT_DENOMINACIONES @llave=NULL, @operacion='000260001000', @cantidad=3, "
        "@facial=1000.00, @cuenta='000112', @custodia='CUSLI', @subcustodia='CUSLI', @exento='N', @existe='S', "
        "@pue_com='ALDEB', @suc_com='ALDEB', @vendido=2000.00, @anterior='000112', @est_asi='A'"},
       "CORRBORE", "no puede actuar sobre el depositante ALDEB", "CORREDOR",
       "select count(*) from custodia..INT_DENOMINACIONES_TMP"},
      {"an issuer's event beneficiary changed by another issuer", "custodia",
       {"execute custodia..sp_cambio_AES_SUCESO_BENEFICIA @asamblea=4, @suceso=1, @num_acc='A000000006', "
        "@nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', @cod_sub='631', @cod_custodio=1, @num_cuenta='71235', "
        "@instrumento='ACOM', @emision='ALIMS', @aumento_ceb=1"},
       "SAFIHOR", "no puede actuar sobre la asamblea 4 de otro emisor", "EMIALIM",
       "select aumento_ceb from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4 and num_acc = 'A000000006'"},
      {"a guarantee from another participant's account", "bursatil",
       {"exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', 'KTMHAC010373', 'MHAC', 'TP', "
        "'G270121', 200244.40, 10000.00, -28800.00, 'PENDIENTE', '{u}', '0002612000', 9, 'VALORES', 037, 040, 048, "
        "100.1222, 'VORTA', 'REMANGAR', 'ALDEB', '2', 'GERENTEP', '021020000001741'"},
       "CORREDOR", "no puede actuar sobre la cuenta 021020000001741 de otro participante", nullptr,
       "select count(*) from bursatil..TRASAPOR"},
      {"an issuer's holder deleted", "marbo",
       {"execute marbo..sp_Baja_CACCIONI @num_acc='A000000052', @sistema='VORTA', @cod_pro='CIMAACCI', "
        "@nem_emp='ALDEB', @usuario='{u}'"},
       "CORREDOR", "solo los usuarios de la bolsa", nullptr, "select count(*) from marbo..CACCIONI"},
      {"an exit authorised by a participant", "marbo",
       {"exec marbo..sp_CUST_salida_volu_todo @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = '202601207707', "
        "@fecope_maes = '20260121', @usuario = '{u}', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB', "
        "@ind_fec = '1'"},
       "CORREDOR", "solo los usuarios de la bolsa", nullptr,
       "select count(*) from marbo..CEMADETA where num_ope = '202601207707'"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Estado(k);
    for (const std::string& llamada : k.llamadas) {
      const auto r = Llame(k.ajeno, k.base, llamada);
      EXPECT_NE(r.errores.find(k.rechazo), std::string::npos) << r.errores;
      EXPECT_EQ(r.filas, "-");
    }
    EXPECT_EQ(Estado(k), antes);
    if (!k.duenio) continue;
    for (const std::string& llamada : k.llamadas) EXPECT_EQ(Llame(k.duenio, k.base, llamada).errores, "");
    EXPECT_NE(Estado(k), antes);
  }
}

// A key written another way ('09', 9.0, '0100', '05', '04') names the row the procedure reads: the
// check reads the stored rows as the procedure compares them, never the key's text. Each stranger
// is refused with nothing moved; the rightful login's call is accepted.
TEST_F(Pertenencia, LaLlaveEscritaDeOtraFormaNombraLaMismaFila) {
  const struct {
    const char* caso;
    const char* base;
    const char* ajeno;
    std::string llamada;
    const char* rechazo;
    const char* duenio;
    std::string suya;  // the rightful login's call on the same row
    const char* estado;
  } casos[] = {
      {"another's instruction authorised", "custodia", "GERENBOR",
       "exec custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion='09', @usuario='{u}'",
       "no puede actuar sobre la instrucción 09 de otro participante", "OPERADOR",
       "exec custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion='09', @usuario='{u}'",
       "select estado + '|' + isnull(autorizado, '') from custodia..INT_INSTRUCCION where instruccion = 9"},
      {"another's instruction annulled", "custodia", "GERENBOR",
       "exec custodia..sp_INT_AnulaInstruccion @llamada='e', @instruccion='0100', @usuario='{u}'",
       "no puede actuar sobre la instrucción 0100 de otro participante", "DIRECTOR",
       "exec custodia..sp_INT_AnulaInstruccion @llamada='e', @instruccion='0100', @usuario='{u}'",
       "select estado from custodia..INT_INSTRUCCION where instruccion = 100"},
      {"another's annotation taken", "custodia", "CORRBORE",
       "execute custodia..sp_cambio_INT_ANOTACION @anotacion='05',@tipo_anotacion='060',@fecha=null,"
       "@dep_anota='BOREA',@suc_anota='BOREA',@nem_dep='BOREA',@nem_suc='BOREA',@comentario='TOMADA',@estado='N',"
       "@timestamp=0x0,@sistema='VORTA',@cod_pro='CIMAANOT',@nem_emp='KTL',@usuario='{u}'",
       "no puede actuar sobre la anotación 05 de otro participante", "CORREDOR",
       "execute custodia..sp_cambio_INT_ANOTACION @anotacion='05',@tipo_anotacion='060',@fecha=null,"
       "@dep_anota='ALDEB',@suc_anota='ALDEB',@nem_dep='ALDEB',@nem_suc='ALDEB',@comentario='PROPIA',@estado='N',"
       "@timestamp=0x0,@sistema='VORTA',@cod_pro='CIMAANOT',@nem_emp='KTL',@usuario='{u}'",
       "select dep_anota + nem_dep + comentario from custodia..INT_ANOTACION where anotacion = 5"},
      {"a title of another's batch", "custodia", "CORRBORE",
       "execute custodia..sp_cambio_INT_TMP_TITULO @lote='04', @consecutivo=1, @num_titulo='LT0000000001', "
       "@monto=1.00, @usuario='{u}'",
       "no puede actuar sobre el lote 04 de otro participante", "DEPOSITA",
       // (its own titles' check deletes a title; no screen changes one)
       "execute custodia..sp_baja_INT_TMP_TITULO @lote='04', @consecutivo=1, @num_titulo='LT0000000001', "
       "@usuario='{u}'",
       "select monto from custodia..INT_TMP_TITULO where lote = 4 and num_titulo = 'LT0000000001'"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const std::string antes = Fila(k.base, k.estado);
    const auto r = Llame(k.ajeno, k.base, k.llamada);
    EXPECT_NE(r.errores.find(k.rechazo), std::string::npos) << r.errores;
    EXPECT_EQ(Fila(k.base, k.estado), antes);
    EXPECT_EQ(Llame(k.duenio, k.base, k.suya).errores, "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
}

// A direct transfer's receiver takes the receiver's step on the holder's operation; no third
// participant takes it in its place.
TEST_F(Pertenencia, ElReceptorAceptaLoQueLePresentaron) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  Llame("CORREDOR", "marbo", MarcaTodo("ALDEB"));  // presented by its holder (done already if the table ran)
  Llame("CORREDOR", "marbo", kTraspaso);
  std::string acepta = kTraspaso;
  acepta.replace(acepta.find("'300'"), 5, "'305'");
  acepta.replace(acepta.find("@empresa = 'ALDEB'"), 18, "@empresa = 'BOREA'");
  const std::string antes = Fila("marbo", kTitulo);
  EXPECT_NE(Llame("DEPOSITA", "marbo", acepta).errores.find("no puede actuar sobre el depositante BOREA"),
            std::string::npos);
  EXPECT_EQ(Fila("marbo", kTitulo), antes);
  const auto r = Llame("CORRBORE", "marbo", acepta);
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(r.filas, "0");
  EXPECT_EQ(Fila("marbo", kTitulo).substr(0, 5), "BOREA");
}

// The receiver acts on the holder's operation only while the transfer is presented to it ('300'),
// as the table of owners says; carried out, the operation is another's to it.
TEST_F(Pertenencia, ElReceptorSoloMientrasLeEstaPresentado) {
  const auto gerentes = AbraGerentes();  // the acceptance authorised
  std::string acepta = kTraspaso;
  acepta.replace(acepta.find("'202601207704'"), 14, "'202601207804'");
  acepta.replace(acepta.find("'20260105'"), 10, "'20260115'");
  acepta.replace(acepta.find("'TP$'"), 5, "'TP'");
  acepta.replace(acepta.find("'300'"), 5, "'305'");
  acepta.replace(acepta.find("@empresa = 'ALDEB'"), 18, "@empresa = 'BOREA'");
  const char* const kCarril = "select cod_est from marbo..CETRADIR where num_ope = '202601207804'";
  ASSERT_EQ(Fila("marbo", kCarril), "300");
  // carried out by its receiver, as the books keep it: its details under the operation it got
  ASSERT_EQ(Llame("CORRBORE", "marbo", acepta).errores, "");
  EXPECT_EQ(Fila("marbo", kCarril), "310");
  EXPECT_NE(Llame("CORRBORE", "marbo", acepta).errores.find("no puede actuar sobre la operación 202601207804 de otro participante"),
            std::string::npos);
  EXPECT_EQ(Fila("marbo", kCarril), "310");
}

// "All pending" of a participant is all of its own: the other participants' batches stay pending.
TEST_F(Pertenencia, TodosLosPendientesSonLosPropios) {
  const auto r = Llame("CORREDOR", "custodia",
                       "execute custodia..sp_INT_ConfirmaLote @lote=null, @llamada='e', @usuario='{u}'");
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(Fila("custodia", "select estado_lot from custodia..INT_LOTE where lote = 4"), "I");
}

// The exit's authorisation is the depository's: its login takes it on any participant's operation.
TEST_F(Pertenencia, LaBolsaActuaPorTodos) {
  EXPECT_EQ(Llame("CORREDOR", "marbo", kSalidaMarca).errores, "");
  const auto r = Llame("DIRECTOR", "marbo",
                       "exec marbo..sp_CUST_salida_volu_todo @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                       "@numope_maes = '202601207707', @fecope_maes = '20260121', @usuario = '{u}', "
                       "@nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'KTL', @ind_fec = '1'");
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(Fila("marbo", "select count(*) from marbo..CEMADETA where num_ope = '202601207707'"), "0");
  EXPECT_EQ(Llame("OPERADOR", "custodia", Traslado("ALDEB")).errores, "");
}

// Reads: another participant's detail answers nothing (a key of another's, as a key nobody has);
// the owner, the depository and the roles that read every participant (the regulator, the trust,
// the issuer of its own book) get rows.
TEST_F(Pertenencia, LecturasDeOtroParticipante) {
  struct Lectura {
    const char* base;
    const char* sql;
    const char* ajeno;
    std::vector<const char*> lectores;
    bool comoInexistente = false;  // answered as a key nobody has: no message either
    const char* filasAjeno = "-";  // what the stranger gets: "-" no result set, "" an empty one
  };
  const std::vector<Lectura> lecturas = {
      {"custodia", "exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
                   "@isin = 'KTMHAC078107'",
       "CORRBORE", {"CORREDOR", "DIRECTOR", "APROBADO"}, true},
      {"custodia", "exec custodia..sp_INT_obtencion_INSTRUCCION @instruccion = 1", "CORRBORE",
       {"CORREDOR", "CONSULTA", "SUPERVIS"}, true, ""},
      {"custodia", "execute custodia..sp_ACC_InformeMovEmisor @emisor='ALIMS', @desde='20261101', @hasta='20261214'",
       "CORREDOR", {"EMIALIM", "DIRECTOR", "SUPERVIS"}},
      {"marbo", "exec marbo..sp_CUST_maccert_fecha @num_ope = '202601207704', @empresa = 'KTL', @sucursal = 'KTL'",
       "CORREDOR", {"DIRECTOR"}, true},
  };
  for (const Lectura& l : lecturas) {
    SCOPED_TRACE(l.sql);
    const auto r = Llame(l.ajeno, l.base, l.sql);
    if (l.comoInexistente) EXPECT_EQ(r.errores, "");
    else EXPECT_NE(r.errores.find("no puede actuar sobre"), std::string::npos) << r.errores;
    EXPECT_EQ(r.filas, l.filasAjeno);
    for (const char* lector : l.lectores) {
      const auto bien = Llame(lector, l.base, l.sql);
      EXPECT_EQ(bien.errores, "") << lector;
      EXPECT_NE(bien.filas, "-") << lector;
    }
  }
}

// The authoriser recorded is the login, or the second user whose password the program verified:
// never a name the caller writes.
class PertenenciaAutorizador : public Pertenencia {};

TEST_F(PertenenciaAutorizador, ElAutorizadorEsElIngresado) {
  const std::string autoriza = "exec custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion=1, "
                               "@usuario='GERENTEP', @sistema='VORTA', @proceso='CIMAINST', @empresa='ALDEB'";
  const std::string estado = "select estado + '|' + rtrim(isnull(autorizado, '')) from custodia..INT_INSTRUCCION where "
                             "instruccion = 1";
  const auto r = Llame("CORREDOR", "custodia", autoriza);
  EXPECT_NE(r.errores.find("El usuario CORREDOR no puede actuar a nombre del usuario GERENTEP."), std::string::npos)
      << r.errores;
  EXPECT_EQ(Fila("custodia", estado), "I|");
  EXPECT_NE(Llame("CORRBORE", "custodia", "exec custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion=1, "
                                          "@usuario='{u}', @empresa='BOREA'")
                .errores.find("no puede actuar sobre la instrucción 1 de otro participante"),
            std::string::npos);
  EXPECT_EQ(Fila("custodia", estado), "I|");
  // GERENTEP gives his password to the program: he authorises on CORREDOR's connection.
  const auto gerente = AbraComo("GERENTEP", "custodia");
  EXPECT_EQ(Llame("CORREDOR", "custodia", autoriza).errores, "");
  EXPECT_EQ(Fila("custodia", estado), "A|GERENTEP");
  EXPECT_EQ(Llame("INTERNAC", "custodia", "exec custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion=6, "
                                          "@usuario='{u}', @empresa='KTL'")
                .errores,
            "");
  EXPECT_EQ(Fila("custodia", "select rtrim(autorizado) from custodia..INT_INSTRUCCION where instruccion = 6"), "INTERNAC");
}

// server/README.md lists every registered procedure with what its check looks at: a procedure
// added without its line, or whose arguments change what is checked, is found here.
TEST_F(Pertenencia, LaTablaDelReadmeEsLaDelRegistro) {
  std::string tabla = "| procedure | checked before it runs |\n| --- | --- |\n";
  for (const servidor::Procedimiento* p : servidor::TodosLosProcedimientos())
    tabla += "| `" + p->base + ".." + p->nombre + "` | " +
             procedimientos::DescribaPertenencia(p->base, p->nombre, p->parametros) + " |\n";
  pruebas::ReviseTablaDelReadme("<!-- tabla de pertenencia -->\n", "<!-- fin de la tabla -->", tabla);
}

}  // namespace prueba_pertenencia_cpp
