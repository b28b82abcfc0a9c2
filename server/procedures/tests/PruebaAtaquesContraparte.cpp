// A counterpart takes only its own step, what is inactive grants nothing, the regulator reads what
// the depository reads, and a watch never switches itself off: each attack refused or harmless, the
// victim's rows as they were, beside the rightful act.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"
#include "testing/FallaSqlite.h"

namespace prueba_ataques_contraparte_cpp {

class AtaquesContraparte : public pruebas::PruebaConCarpeta {};

// ALDEB's direct transfer 7804, presented to BOREA: its instruction, holdings and chosen accounts.
const char* const kPresentacion =
    "select (select count(*) from marbo..CETRADIR where num_ope = '202601207804'), (select count(*) from "
    "marbo..CETRADET where num_ope = '202601207804'), (select count(*) from marbo..CEDETTRA where num_ope = "
    "'202601207804'), (select obs_dev from marbo..CETRADIR where num_ope = '202601207804')";

std::string PorOperacion(const char* procedimiento, const char* login, const char* estado) {
  return std::string("exec marbo..") + procedimiento + " @usuario = '" + login +
         "', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = '" +
         (std::string(login) == "CORREDOR" ? "ALDEB" : "BOREA") +
         "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207804', @fec_ope = '20260115', "
         "@dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '" + estado + "'";
}

// The receiver deletes nothing of what the holder presented, by operation, by ISIN or by statement;
// he returns it (his observation kept, the transfer still presented, the delete the screen sends
// after it deleting nothing), and its holder deletes it.
TEST_F(AtaquesContraparte, ElReceptorNoBorraLoQueElTenedorPresento) {
  const std::string antes = Fila("marbo", kPresentacion);
  ASSERT_EQ(antes, "1|1|1|");
  const struct {
    const char* caso;
    std::string sql;
  } ataques[] = {
      {"by operation", PorOperacion("sp_CUST_trd_borrar", "CORRBORE", "300")},
      {"by ISIN",
       "exec marbo..sp_CUST_tri_borrar @usuario = 'CORRBORE', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = "
       "'BOREA', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '305', "
       "@hilera1 = '202601207804" "20260115" "000000780401" "001" "000000000000300000.00', @cuantos = '001', "
       "@observa = 'ISIN'"},
      {"the chosen accounts by statement",
       pruebas::EscrituraDePrueba("marbo", "delete from marbo..CEDETTRA where num_ope = '202601207804'")},
  };
  for (const auto& a : ataques) {
    SCOPED_TRACE(a.caso);
    const auto out = EjecuteComo("CORRBORE", "marbo", a.sql);
    const std::string respuesta = Errores(out).empty() ? TextoFilas(out.Resultado(), 1) : Errores(out);
    EXPECT_NE(respuesta.find("no se grabó nada"), std::string::npos) << respuesta;
    EXPECT_EQ(Fila("marbo", kPresentacion), antes);
  }
  // the return as the screen sends it: the receiver's observation, then the delete, in one transaction
  const auto devolucion = EjecuteComo(
      "CORRBORE", "marbo",
      "begin transaction\n" + PorOperacion("sp_CUST_trd_devolver", "CORRBORE", "305") +
          ", @observa = 'NO LA QUIERO'\n" + PorOperacion("sp_CUST_trd_borrar", "CORRBORE", "300") +
          "\ncommit transaction");
  EXPECT_EQ(Errores(devolucion), "");
  EXPECT_EQ(TextoFilas(devolucion.Resultado(0)) + "/" + TextoFilas(devolucion.Resultado(1)), "0/0");
  EXPECT_EQ(Fila("marbo", kPresentacion), "1|1|1|NO LA QUIERO");
  EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", PorOperacion("sp_CUST_trd_borrar", "CORREDOR", "300")), "0");
  EXPECT_EQ(Fila("marbo", kPresentacion), "0|0|0|");
}

// With its profile or its system inactive, a user's screens grant nothing: its statement on its own
// instruction and its step of a batch are refused, the rows as they were; active again, both go.
TEST_F(AtaquesContraparte, UnPerfilOSistemaInactivoNoConcedeNada) {
  const std::string instruccion = "select impresa from custodia..INT_INSTRUCCION where instruccion = 2";
  const std::string lote = "select estado_lot from custodia..INT_LOTE where lote = 2";
  const std::string marca = "update custodia..INT_INSTRUCCION set impresa = case impresa when 'S' then 'N' else 'S' "
                            "end where instruccion = 2";
  const std::string confirmacion =
      "exec custodia..sp_INT_ConfirmaLote @lote = 2, @depositante = 'BOREA', @sucursal = 'BOREA', @usuario = 'CORRBORE'";
  const struct {
    const char* caso;
    const char* apaga;
    const char* prende;
  } inactivos[] = {
      {"the profile", "update seguridad..SEPERFIL set est_per = 'I' where nemo_per = 'CORRE'",
       "update seguridad..SEPERFIL set est_per = 'A' where nemo_per = 'CORRE'"},
      {"the system", "update seguridad..SESISTEM set est_sis = 'I' where nemo_sis = 'VORTA'",
       "update seguridad..SESISTEM set est_sis = 'A' where nemo_sis = 'VORTA'"},
  };
  for (const auto& k : inactivos) {
    SCOPED_TRACE(k.caso);
    ASSERT_EQ(Errores(Ejecute("seguridad", k.apaga)), "");
    const std::string antes = Fila("custodia", instruccion) + "/" + Fila("custodia", lote);
    EXPECT_NE(Errores(EjecuteComo("CORRBORE", "custodia", marca)).find("UPDATE permission denied"), std::string::npos);
    EXPECT_NE(Errores(EjecuteComo("CORRBORE", "custodia", confirmacion)).find("no tiene la pantalla que hace este paso"),
              std::string::npos);
    EXPECT_EQ(Fila("custodia", instruccion) + "/" + Fila("custodia", lote), antes);
    ASSERT_EQ(Errores(Ejecute("seguridad", k.prende)), "");
  }
  const std::string antes = Fila("custodia", instruccion);
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "custodia", marca)), "");
  EXPECT_NE(Fila("custodia", instruccion), antes);
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "custodia", confirmacion)).find("permission"), std::string::npos);
}

// A profile or system turned off while the user's connection stays open grants that connection
// nothing from its next request on: its statement on its own instruction is refused, the row as it
// was; turned on again, the same connection writes it.
TEST_F(AtaquesContraparte, UnPerfilApagadoNoConcedeNadaALaConexionAbierta) {
  const std::string instruccion = "select impresa from custodia..INT_INSTRUCCION where instruccion = 2";
  const std::string marca = "update custodia..INT_INSTRUCCION set impresa = case impresa when 'S' then 'N' else 'S' "
                            "end where instruccion = 2";
  const struct {
    const char* caso;
    const char* tabla;
    const char* columna;
    const char* llave;
    const char* valor;
  } apagados[] = {
      {"the profile", "SEPERFIL", "est_per", "nemo_per", "CORRE"},
      {"the system", "SESISTEM", "est_sis", "nemo_sis", "VORTA"},
  };
  auto corrbore = AbraComo("CORRBORE", "custodia");
  ASSERT_TRUE(corrbore);
  for (const auto& k : apagados) {
    SCOPED_TRACE(k.caso);
    const auto fije = [&](const char* estado) {
      return std::string("update seguridad..") + k.tabla + " set " + k.columna + " = '" + estado + "' where " +
             k.llave + " = '" + k.valor + "'";
    };
    const std::string antes = Fila("custodia", instruccion);
    ASSERT_EQ(Errores(corrbore->EjecuteLote(marca)), "");  // granted: the connection read its screens
    ASSERT_NE(Fila("custodia", instruccion), antes);
    ASSERT_EQ(Errores(Ejecute("seguridad", fije("I"))), "");
    const std::string apagado = Fila("custodia", instruccion);
    EXPECT_NE(Errores(corrbore->EjecuteLote(marca)).find("UPDATE permission denied"), std::string::npos);
    EXPECT_EQ(Fila("custodia", instruccion), apagado);
    ASSERT_EQ(Errores(Ejecute("seguridad", fije("A"))), "");
    EXPECT_EQ(Errores(corrbore->EjecuteLote(marca)), "");
    EXPECT_NE(Fila("custodia", instruccion), apagado);
  }
}

// A user's previous connection, ended by the step its program takes at login, ends at once with
// the transaction it left open: its write undone, another user's write going on at once (each
// waiting a second at most), its next request finding it ended.
TEST_F(AtaquesContraparte, UnaConexionPreviaTerminadaSueltaSuTransaccion) {
  const std::string instruccion = "select impresa from custodia..INT_INSTRUCCION where instruccion = 2";
  const std::string otra = "select impresa from custodia..INT_INSTRUCCION where instruccion = 1";
  auto previa = AbraComo("CORRBORE", "custodia");
  auto corredor = AbraComo("CORREDOR", "custodia");
  ASSERT_TRUE(previa && corredor);
  corredor->FijeTiempoEspera(1);
  const auto programa = previa->EjecuteLote("select program_name from master..sysprocesses where spid = @@spid");
  ASSERT_NE(programa.Resultado(), nullptr);
  const std::string antes = Fila("custodia", instruccion), antesOtra = Fila("custodia", otra);
  ASSERT_EQ(Errores(previa->EjecuteLote("begin tran update custodia..INT_INSTRUCCION set impresa = case impresa when "
                                        "'S' then 'N' else 'S' end where instruccion = 2")),
            "");
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "seguridad",
                                "exec seguridad..sp_EliminaConexionPrevia @programa = '" +
                                    TextoFilas(programa.Resultado()) + "', @usuario = 'CORRBORE'")),
            "");
  EXPECT_EQ(Fila("custodia", instruccion), antes);
  const auto suya = corredor->EjecuteLote("update custodia..INT_INSTRUCCION set impresa = case impresa when 'S' then "
                                          "'N' else 'S' end where instruccion = 1");
  EXPECT_FALSE(suya.ocupado);
  EXPECT_EQ(Errores(suya), "");
  EXPECT_NE(Fila("custodia", otra), antesOtra);
  EXPECT_TRUE(previa->EjecuteLote("select 1").muerta);
  EXPECT_EQ(Fila("custodia", instruccion), antes);
}

// A connection that read master's list of processes inside the transaction it left open is still
// ended at once by the administrator's kill (which waits a second at most): its write undone, its
// next request finding it ended.
TEST_F(AtaquesContraparte, UnaTransaccionQueLeyoLosProcesosTerminaConElKill) {
  const std::string instruccion = "select impresa from custodia..INT_INSTRUCCION where instruccion = 2";
  auto abierta = AbraComo("CORRBORE", "custodia");
  ASSERT_TRUE(abierta);
  auto administrador = carpeta_->servidor().SesionAdministrador("master");
  administrador->FijeTiempoEspera(1);
  const std::string antes = Fila("custodia", instruccion);
  ASSERT_EQ(Errores(abierta->EjecuteLote("begin tran update custodia..INT_INSTRUCCION set impresa = case impresa "
                                         "when 'S' then 'N' else 'S' end where instruccion = 2 "
                                         "select count(*) from master..sysprocesses")),
            "");
  const auto fin = administrador->EjecuteLote("kill " + std::to_string(abierta->Spid()));
  EXPECT_FALSE(fin.ocupado);
  EXPECT_EQ(Errores(fin), "");
  EXPECT_EQ(Fila("custodia", instruccion), antes);
  EXPECT_TRUE(abierta->EjecuteLote("select 1").muerta);
}

// A transaction left open that read master's list of processes, by its own select or through a
// procedure, holds nothing of master: another user and the four-eyes second user of its company log
// in at once (each waiting a second at most), the holder's later reads of master see them, and its
// transaction ends as it asks.
TEST_F(AtaquesContraparte, UnaTransaccionQueLeyoLosProcesosNoDetieneLogins) {
  const std::string instruccion = "select impresa from custodia..INT_INSTRUCCION where instruccion = 2";
  auto& srv = carpeta_->servidor();
  for (const char* login : {"CORRBORE", "CORREDOR", "GERENBOR"})
    if (!srv.VerifiqueClave(login, "clave")) srv.CreeLogin(login, "clave", "custodia");
  const struct {
    const char* caso;
    const char* lectura;
    const char* fin;
    bool queda;  // the update stays
  } casos[] = {
      {"its own select, committed", "select count(*) from master..sysprocesses", "commit tran", true},
      {"the terminals in use, rolled back",
       "exec seguridad..sp_cuales_terminales @empresa = 'BOREA', @sucursal = 'BOREA'", "rollback tran", false},
      {"sp_who, committed", "exec sp_who", "commit tran", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto abierta = AbraComo("CORRBORE", "custodia");
    ASSERT_TRUE(abierta);
    const std::string antes = Fila("custodia", instruccion);
    ASSERT_EQ(Errores(abierta->EjecuteLote("begin tran update custodia..INT_INSTRUCCION set impresa = case impresa "
                                           "when 'S' then 'N' else 'S' end where instruccion = 2 " +
                                           std::string(c.lectura))),
              "");
    const auto procesos = [&abierta] {
      const auto r = abierta->EjecuteLote("select count(*) from master..sysprocesses");
      return r.Resultado() ? std::stoi(TextoFilas(r.Resultado())) : -1;
    };
    const int vistos = procesos();
    std::vector<std::unique_ptr<servidor::Sesion>> nuevas;
    for (const char* login : {"CORREDOR", "GERENBOR"}) {
      std::vector<servidor::MensajeSql> mensajes;
      ASSERT_NO_THROW(nuevas.push_back(srv.Conecte({login, "clave", "pruebas", "pruebas", 1}, mensajes))) << login;
      EXPECT_NE(nuevas.back(), nullptr) << login;
    }
    EXPECT_EQ(procesos(), vistos + 2);
    EXPECT_EQ(Errores(abierta->EjecuteLote(c.fin)), "");
    EXPECT_EQ(Fila("custodia", instruccion) != antes, c.queda);
  }
}

// The administrator's transaction that wrote master reads its own write there, before its commit,
// and its rollback takes it back.
TEST_F(AtaquesContraparte, LaTransaccionQueEscribioMasterLeeLoSuyo) {
  auto& srv = carpeta_->servidor();
  if (!srv.VerifiqueClave("CORREDOR", "clave")) srv.CreeLogin("CORREDOR", "clave", "custodia");
  const std::string base = "select dbname from master..syslogins where name = 'CORREDOR'";
  const std::string antes = Fila("master", base);
  ASSERT_NE(antes, "tempdb");
  auto administrador = srv.SesionAdministrador("master");
  const auto escrita = administrador->EjecuteLote(
      "begin tran select count(*) from master..syslogins update master..syslogins set dbname = 'tempdb' "
      "where name = 'CORREDOR' " + base);
  EXPECT_EQ(Errores(escrita), "");
  EXPECT_EQ(TextoFilas(escrita.Resultado(1)), "tempdb");
  EXPECT_EQ(TextoFilas(administrador->EjecuteLote(base).Resultado()), "tempdb");
  EXPECT_EQ(Errores(administrador->EjecuteLote("rollback tran")), "");
  EXPECT_EQ(Fila("master", base), antes);
}

// The regulator reads an operation's dates and the loans as the depository reads them, whatever
// company it names.
TEST_F(AtaquesContraparte, ElReguladorLeeLoQueLeeElDeposito) {
  const struct {
    const char* caso;
    std::string sql;
  } lecturas[] = {
      {"an operation's dates", "exec marbo..sp_CUST_maccert_fecha '202601207801','{e}','{e}'"},
      {"the loans", "exec estandar..sp_PRE_info_prestamos null,null,null,null,null,'A',null,null,null,null,'A','{e}','{e}'"},
  };
  const auto con = [](std::string sql, const char* empresa) {
    for (auto p = sql.find("{e}"); p != std::string::npos; p = sql.find("{e}")) sql.replace(p, 3, empresa);
    return sql;
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    const std::string deposito = FilasOMensaje("DIRECTOR", "marbo", con(l.sql, "KTL"));
    ASSERT_NE(deposito, "");
    ASSERT_EQ(deposito.find('!'), std::string::npos) << deposito;
    for (const char* empresa : {"SUREG", "ALDEB", "BOREA"})
      EXPECT_EQ(FilasOMensaje("SUPERVIS", "marbo", con(l.sql, empresa)), deposito) << empresa;
  }
}

// A refused write counts no row.
TEST_F(AtaquesContraparte, UnaEscrituraRehusadaNoCuentaFilas) {
  const std::string titulo = "select est_tit from marbo..CETITULO where num_ope = '202601207602'";
  const std::string antes = Fila("marbo", titulo);
  const auto out = EjecuteComo("CORRBORE", "marbo",
                               "update marbo..CETITULO set est_tit = '002' where num_ope = '202601207602'\n"
                               "select @@rowcount");
  EXPECT_NE(Errores(out), "");
  EXPECT_EQ(TextoFilas(out.Resultado()), "0");
  EXPECT_EQ(Fila("marbo", titulo), antes);
}

class VigiaSinCatalogo : public pruebas::PruebaConCarpeta {};  // a folder of its own: its schema changes

// A read of a database's catalog that fails refuses that request's writes of it, its watches kept;
// the next request reads the catalog again and the rules judge the write as before.
TEST_F(VigiaSinCatalogo, UnaLecturaFallidaRehusaLasEscriturasYSeLeeDeNuevo) {
  const std::string titulo = "select est_tit from marbo..CETITULO where num_ope = '202601207602'";
  const std::string entrega = "update marbo..CETITULO set est_tit = '002' where num_ope = '202601207602'";
  auto corrbore = AbraComo("CORRBORE", "marbo");
  ASSERT_TRUE(corrbore);
  const std::string antes = Fila("marbo", titulo);
  const std::string rechazo = Errores(corrbore->EjecuteLote(entrega));
  ASSERT_NE(rechazo, "");
  ASSERT_EQ(Errores(corrbore->EjecuteLote(entrega)), rechazo);  // sent again: kept prepared on the connection
  // a schema changed outside the server is read again before the next write
  ASSERT_TRUE(carpeta_->EscribaAlLado("marbo", "CREATE INDEX prueba_catalogo ON CETITULO (num_lot)"));
  pruebas::FalleLecturaDeCatalogo("marbo");
  EXPECT_NE(Errores(corrbore->EjecuteLote(entrega)).find("No se pudo leer el catálogo de marbo"), std::string::npos);
  EXPECT_EQ(Fila("marbo", titulo), antes);
  EXPECT_EQ(Errores(corrbore->EjecuteLote(entrega)), rechazo);
  EXPECT_EQ(Fila("marbo", titulo), antes);
  // the next session on the same connection meets the watches too
  corrbore.reset();
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "marbo", entrega)), rechazo);
  EXPECT_EQ(Fila("marbo", titulo), antes);
}

}  // namespace prueba_ataques_contraparte_cpp
