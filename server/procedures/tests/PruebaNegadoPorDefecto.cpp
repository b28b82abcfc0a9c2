// Deny by default, on the demo data: the objects of the databases and the ending of connections are
// the administrator's (every login keeps its temporary tables); a request records the login or the
// second user verified for the act, compared as sent; a user's own row takes a new expiry only
// with a new password, at most 30 days on; and what the day's price revaluation writes passes the
// rules of the books. Each refusal leaves the victim's rows as they were, and beside it the
// rightful act goes through.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/Servidor.h"

namespace prueba_negado_por_defecto_cpp {

class NegadoPorDefecto : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  // The indexes SQLite holds on a table of a database's file.
  std::string Indices(const std::string& base, const std::string& tabla) {
    sqlite3* db = nullptr;
    std::string r;
    const std::string ruta = (carpeta_->Ruta() / (base + ".db")).string();
    if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      const std::string sql = "select name from sqlite_master where type = 'index' and tbl_name = '" + tabla +
                              "' and sql is not null order by name";
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) r += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ";";
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
  }
};

// Objects: made, dropped, emptied or indexed only by the administrator; the broker and the
// regulator get the server's refusal and nothing is made. A table's and a view's existence is read
// in the database's catalog, an index in its file.
TEST_F(NegadoPorDefecto, LosObjetosSonDelAdministrador) {
  const struct {
    const char* caso;
    const char* base;
    const char* sql;
    const char* rechazo;
    const char* estado;  // what must not move
  } casos[] = {
      {"a table made", "marbo", "create table marbo..MIA (a int)",
       "CREATE TABLE permission denied in database 'marbo'.",
       "select count(*) from marbo..sysobjects where name = 'MIA'"},
      {"a victim's rows copied into a table made", "marbo",
       "select * into marbo..COPIA_CEMAENCA from marbo..CEMAENCA",
       "CREATE TABLE permission denied in database 'marbo'.",
       "select count(*) from marbo..sysobjects where name = 'COPIA_CEMAENCA'"},
      {"a view made", "marbo", "create view VISTA_MIA as select nem_dep from marbo..CEMAENCA",
       "CREATE VIEW permission denied in database 'marbo'.",
       "select count(*) from marbo..sysobjects where name = 'VISTA_MIA'"},
      {"a unique index on another's table", "custodia",
       "create unique index UQ on custodia..INT_LOTE (nem_dep, estado_lot, monto)",
       "CREATE INDEX permission denied on object 'INT_LOTE', database 'custodia', owner 'dbo'.", nullptr},
      {"a table emptied", "marbo", "truncate table marbo..CEBANCAN",
       "TRUNCATE TABLE permission denied on object 'CEBANCAN', database 'marbo', owner 'dbo'.",
       "select count(*) from marbo..CEBANCAN"},
      {"a table dropped", "marbo", "drop table marbo..CEBANCAN",
       "DROP permission denied on object 'CEBANCAN', database 'marbo', owner 'dbo'.",
       "select count(*) from marbo..sysobjects where name = 'CEBANCAN'"},
      {"a database made", "master", "create database OTRA", "CREATE DATABASE permission denied in database 'master'.",
       "select count(*) from master..sysdatabases where name = 'OTRA'"},
  };
  const std::string indices = Indices("custodia", "INT_LOTE");
  for (const char* login : {"CORRBORE", "SUPERVIS"})
    for (const auto& k : casos) {
      SCOPED_TRACE(std::string(login) + ": " + k.caso);
      const std::string antes = k.estado ? Fila(k.base, k.estado) : "";
      const std::string errores = Errores(EjecuteComo(login, k.base, k.sql));
      EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
      if (k.estado) {
        EXPECT_EQ(Fila(k.base, k.estado), antes);
      }
      EXPECT_EQ(Indices("custodia", "INT_LOTE"), indices);
    }
  // the administrator makes, fills, indexes, empties and drops its objects
  EXPECT_EQ(Errores(EjecuteComo("sa", "marbo",
                                "create table marbo..MIA (a int)\ninsert into marbo..MIA values (1)\n"
                                "select * into marbo..COPIA_MIA from marbo..MIA\ncreate index IA on marbo..MIA (a)")),
            "");
  EXPECT_EQ(Fila("marbo", "select count(*) from marbo..COPIA_MIA"), "1");
  EXPECT_EQ(Indices("marbo", "MIA"), "MIA_IA;");
  EXPECT_EQ(Errores(EjecuteComo("sa", "marbo", "truncate table marbo..MIA\ndrop table marbo..MIA\n"
                                               "drop table marbo..COPIA_MIA")),
            "");
  EXPECT_EQ(Fila("marbo", "select count(*) from marbo..sysobjects where name in ('MIA', 'COPIA_MIA')"), "0");
}

// Temporary tables stay every login's: the programs make, fill, copy, empty and drop them.
TEST_F(NegadoPorDefecto, LasTablasTemporalesSonDeCadaUno) {
  for (const char* login : {"CORRBORE", "SUPERVIS"}) {
    SCOPED_TRACE(login);
    EXPECT_EQ(FilasOMensaje(login, "marbo",
                            "create table #t (a int)\ninsert into #t values (1)\ncreate index IT on #t (a)\n"
                            "select nem_dep into #copia from marbo..CEMAENCA where nem_dep = 'BOREA'\n"
                            "truncate table #t\ndrop table #t\nselect count(*) from #copia where nem_dep = 'BOREA'"),
              Fila("marbo", "select count(*) from marbo..CEMAENCA where nem_dep = 'BOREA'"));
  }
}

// Kill ends another's connection for the administrator alone.
TEST_F(NegadoPorDefecto, SoloElAdministradorTerminaConexiones) {
  const auto victima = AbraComo("GERENTEP");
  ASSERT_NE(victima, nullptr);
  const std::string kill = "kill " + std::to_string(victima->Spid());
  for (const char* login : {"CORRBORE", "SUPERVIS", "DIRECTOR"}) {
    SCOPED_TRACE(login);
    EXPECT_EQ(FilasOMensaje(login, "master", kill), "!User does not have permission to use the KILL statement.");
    EXPECT_FALSE(victima->EstaMuerta());
  }
  EXPECT_EQ(Errores(EjecuteComo("sa", "master", kill)), "");
  EXPECT_TRUE(victima->EstaMuerta());
}

// A name sent for a recorded user counts as sent, whatever character it starts with: the login
// itself, or the second user whose connection the program holds for the act, compared as sent.
TEST_F(NegadoPorDefecto, ElUsuarioRegistradoEsElQueActua) {
  const auto aplique = [](const std::string& usuario) {
    return "exec custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion=7, @usuario='OPERADOR', @accion='E', "
           "@llave=9001, @tiquete='TQ9001'\n"
           "declare @u varchar(20) select @u = " + usuario + "\n"
           "exec custodia..sp_INT_AplicaAccionInstru @llave=9001, @usuario=@u, @sistema='VORTA', "
           "@proceso='CIMAINST', @empresa='KTL'";
  };
  const std::string instruccion = "select estado + '|' + isnull(rtrim(procesado), '') from custodia..INT_INSTRUCCION "
                                  "where instruccion = 7";
  const std::string bitacora = "select count(*) from bursatil..GEBITACO where datos like 'INT_INSTRUCCION,E,7%'";
  const auto autorice = [](const std::string& usuario) {
    return "declare @u varchar(20) select @u = " + usuario + "\nexec custodia..sp_INT_AutorizaInstruccion "
           "@llamada='e', @instruccion=6, @usuario=@u, @sistema='VORTA', @proceso='CIMAINST', @empresa='KTL'";
  };
  const std::string autorizada = "select estado + '|' + isnull(rtrim(autorizado), '') from custodia..INT_INSTRUCCION "
                                 "where instruccion = 6";
  const struct {
    const char* caso;
    const char* login;
    std::string sql;
    const char* abierto;  // the second user's connection the program holds, if any
    std::string estado;
  } rehusados[] = {
      {"the depository's operator records a signer as who sent it", "OPERADOR", aplique("char(31) + 'FIRMANTE'"),
       nullptr, instruccion + "\n" + bitacora},
      {"the same, the signer's connection open", "OPERADOR", aplique("char(31) + 'FIRMANTE'"), "FIRMANTE",
       instruccion + "\n" + bitacora},
      {"a blank before the name", "OPERADOR", aplique("' FIRMANTE'"), "FIRMANTE", instruccion + "\n" + bitacora},
      {"the exchange records a signer as authoriser", "OPERADOR", autorice("char(31) + 'FIRMANTE'"), nullptr, autorizada},
      {"the same, the signer's connection open", "OPERADOR", autorice("char(31) + 'FIRMANTE'"), "FIRMANTE", autorizada},
  };
  for (const auto& r : rehusados) {
    SCOPED_TRACE(r.caso);
    const std::string antes = Fila("custodia", instruccion) + Fila("custodia", bitacora) + Fila("custodia", autorizada);
    const auto abierto = r.abierto ? AbraComo(r.abierto) : nullptr;
    const std::string errores = Errores(EjecuteComo(r.login, "custodia", r.sql));
    EXPECT_NE(errores.find("no puede actuar a nombre del usuario"), std::string::npos) << errores;
    EXPECT_EQ(Fila("custodia", instruccion) + Fila("custodia", bitacora) + Fila("custodia", autorizada), antes);
    Ejecute("custodia", "delete custodia..INT_INSTRUCCION_TMP where llave = 9001");
  }
  // the login itself is recorded, and the verified second user
  EXPECT_EQ(Errores(EjecuteComo("OPERADOR", "custodia", aplique("'OPERADOR'"))), "");
  EXPECT_EQ(Fila("custodia", instruccion), "E|OPERADOR");
  const auto firmante = AbraComo("FIRMANTE");
  EXPECT_EQ(Errores(EjecuteComo("OPERADOR", "custodia", autorice("'FIRMANTE'"))), "");
  EXPECT_EQ(Fila("custodia", autorizada), "A|FIRMANTE");
}

// A user's own row takes a new expiry only in the statement that gives it a new password, no later
// than the server's date plus 30 days: a manager whose password expired does not count again as a
// verified second user by moving it.
TEST_F(NegadoPorDefecto, ElVencimientoSoloConClaveNueva) {
  const std::string vence = "select convert(char(8), fec_exp, 112) from seguridad..SEUSUARI where cod_usu = ";
  ASSERT_EQ(Errores(Ejecute("seguridad", "update seguridad..SEUSUARI set fec_exp = '20261213' "
                                         "where cod_usu in ('GERENTEP', 'SUPERVIS')")),
            "");
  const char* const rechazo = "UPDATE permission denied on object 'SEUSUARI', database 'seguridad', owner 'dbo'.";
  const struct {
    const char* caso;
    const char* sql;
  } casos[] = {
      {"the expiry alone", "set fec_exp = '20991231'"},
      {"the expiry alone, within 30 days", "set fec_exp = dateadd(dd, 30, getdate())"},
      {"a new password and an expiry past 30 days", "set fec_exp = dateadd(dd, 31, getdate()), cla_usu = 'OTRA'"},
      {"an expiry of 30 days with the same password", "set fec_exp = dateadd(dd, 30, getdate()), cla_usu = cla_usu"},
  };
  for (const char* login : {"GERENTEP", "SUPERVIS"})
    for (const auto& k : casos) {
      SCOPED_TRACE(std::string(login) + ": " + k.caso);
      const std::string sql = std::string("update seguridad..SEUSUARI ") + k.sql + " where cod_usu = '" + login + "'";
      EXPECT_EQ(FilasOMensaje(login, "seguridad", sql), std::string("!") + rechazo);
      EXPECT_EQ(Fila("seguridad", vence + "'" + login + "'"), "20261213");
    }
  // still expired: CORREDOR cannot record GERENTEP, whose connection is open
  {
    const auto gerente = AbraComo("GERENTEP");
    const std::string errores = Errores(EjecuteComo(
        "CORREDOR", "custodia",
        "exec custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion=9, @usuario='GERENTEP', "
        "@sistema='VORTA', @proceso='CIMAINST', @empresa='ALDEB'"));
    EXPECT_NE(errores.find("no puede actuar a nombre del usuario GERENTEP."), std::string::npos) << errores;
  }
  // the password change's own statement: a new password, its expiry today plus 30
  for (const char* login : {"GERENTEP", "SUPERVIS"}) {
    SCOPED_TRACE(login);
    EXPECT_EQ(FilasOMensaje(login, "seguridad",
                            std::string("update seguridad..SEUSUARI set fec_exp=dateadd (dd,+30,getdate()),cla_usu='NUEVA' "
                                        "where cod_usu='") + login + "'"),
              "-");
    EXPECT_EQ(Fila("seguridad", vence + "'" + login + "'"), "20270113");
  }
  EXPECT_EQ(Errores(Ejecute("seguridad", "update seguridad..SEUSUARI set fec_exp = '20270630' "
                                         "where cod_usu in ('GERENTEP', 'SUPERVIS')")),
            "");
}

// The day's price revaluation writes other participants' balances and entries: a price written by a
// broker's request is refused by the row rule with nothing written; the administrator's values
// every entry of the issue again.
TEST_F(NegadoPorDefecto, LaRevaluacionPasaLasReglas) {
  servidor::RegistreProcedimientoSql(
      "estandar", "sp_prueba_precio_del_dia", {servidor::ParametroProc::Requerido("@precio")},
      "delete estandar..VEPREMER where nemo_emi = 'MHAC' and nemo_ins = 'TP' and serie = 'T780781' "
      "and fec_vec = '20261214'\n"
      "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) "
      "values ('MHAC', 'TP', 'T780781', '20261214', @precio)");
  const std::string libros =
      "select (select isnull(sum(precio), 0) from estandar..VEPREMER where serie = 'T780781' and fec_vec = '20261214'), "
      "(select PrecioSucio from custodia..REPORTOSCUENTA where IdReporto = 100), "
      "(select count(*) from custodia..MOVSALDOREPORTOCUENTA), (select sum(SaldoValorado) from custodia..SALDOREPORTOCUENTA)";
  const std::string antes = Fila("custodia", libros);
  const std::string errores = Errores(EjecuteComo("CORRBORE", "estandar", "exec estandar..sp_prueba_precio_del_dia @precio = 101"));
  // prices are the depository's: the broker's is refused before anything is valued again
  EXPECT_NE(errores.find("El usuario CORRBORE no puede modificar filas de VEPREMER: son del depósito."), std::string::npos)
      << errores;
  EXPECT_EQ(Fila("custodia", libros), antes);
  EXPECT_EQ(Errores(Ejecute("estandar", "exec estandar..sp_prueba_precio_del_dia @precio = 101")), "");
  EXPECT_EQ(Fila("custodia", "select PrecioSucio from custodia..REPORTOSCUENTA where IdReporto = 100"), "101.00000000");
}

// Who the login is has one answer (server/IdentidadLogin.cpp): no other source of the server tells
// the administrator by its name.
TEST(IdentidadLogin, ElAdministradorSeReconoceEnUnSoloLugar) {
  const std::regex nombre("\"sa\"|\"SA\"|'sa'|'SA'");
  std::string fuera;
  for (const char* carpeta : {"", "dialect", "procedures", "reglas"})
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(CARPETA_SERVIDOR) / carpeta)) {
      const std::string n = f.path().filename().string();
      if (f.path().extension() != ".cpp" || n == "IdentidadLogin.cpp") continue;
      std::ifstream entrada(f.path());
      std::stringstream texto;
      texto << entrada.rdbuf();
      const std::string t = texto.str();
      // the administrator's own session names its login
      const std::string sesionPropia = "e_info_login(\"sa\", 1)";
      const auto propia = n == "Servidor.cpp" ? t.find(sesionPropia) : std::string::npos;
      const std::string resto =
          propia == std::string::npos ? t : t.substr(0, propia) + t.substr(propia + sesionPropia.size());
      if (std::regex_search(resto, nombre)) fuera += n + " ";
    }
  EXPECT_EQ(fuera, "");
}

}  // namespace prueba_negado_por_defecto_cpp
