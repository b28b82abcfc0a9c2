// When the server cannot tell, it refuses: a login it cannot place writes nothing, a rule whose
// read fails keeps nothing of the write, a watch is its whole trigger (one planted under its name
// is made again, one the server did not make is dropped), and a turn that cannot be taken writes
// nothing. Beside each refusal the rightful act goes through; on the demo data.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/Servidor.h"
#include "testing/FallaSqlite.h"

namespace prueba_cierre_en_la_duda_cpp {

const char* const kSinUbicar = "no es un usuario activo de ninguna empresa registrada: no puede modificar filas de ";
const char* const kAjena = "que no es de su empresa: no se grabó nada.";

class CierreEnLaDuda : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  // The triggers of a database's file that `donde` picks: name -> text, as SQLite keeps them.
  std::map<std::string, std::string> DelArchivo(const std::string& base, const std::string& donde = "") {
    std::map<std::string, std::string> r;
    sqlite3* db = nullptr;
    const std::string ruta = (carpeta_->Ruta() / (base + ".db")).string();
    const std::string sql = "select name, sql from sqlite_master where type = 'trigger'" + donde;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        r[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
  }
  // The server's watches of a table.
  std::map<std::string, std::string> Disparadores(const std::string& base, const std::string& tabla) {
    return DelArchivo(base, " and name like 'tsql_vigia%' and tbl_name = '" + tabla + "'");
  }
};

// Logins the server cannot place: one with no user row (the administrator's copy of a broker's
// login), an inactive user and a user of no registered company, each holding a broker's screens.
// Every write of each is refused, by statement and by procedure, and the victim's rows stay;
// the administrator's write and the owner's own go through.
TEST_F(CierreEnLaDuda, UnLoginQueElServidorNoUbicaNoEscribeNada) {
  ASSERT_TRUE(AbraComo("CORRBORE"));  // its password is now the tests' own
  ASSERT_EQ(Errores(Ejecute("master", "insert into master..syslogins (suid, name, dbname, password) select "
                                      "(select max(suid) from master..syslogins) + 1, 'SINEMPRE', dbname, password "
                                      "from master..syslogins where name = 'CORRBORE'")),
            "");
  ASSERT_EQ(Errores(Ejecute("seguridad",
                            "insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, fec_exp, ult_ing, "
                            "est_usu) select 'INACTIVO', nemo_emp, nemo_suc, 'I', fec_exp, ult_ing, 'I' from "
                            "seguridad..SEUSUARI where cod_usu = 'CORRBORE'\n"
                            "insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, fec_exp, ult_ing, "
                            "est_usu) select 'SINCASA', 'FANTA', 'FANTA', 'S', fec_exp, ult_ing, 'A' from "
                            "seguridad..SEUSUARI where cod_usu = 'CORRBORE'\n"
                            "insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) select u.cod_usu, "
                            "s.nemo_sis, s.nemo_per from seguridad..SEUSSIPE s, seguridad..SEUSUARI u where s.cod_usu "
                            "= 'CORRBORE' and u.cod_usu in ('INACTIVO', 'SINCASA')")),
            "");
  servidor::RegistreProcedimientoSql("custodia", "sp_prueba_comenta_la_siete", {},
                                     "update custodia..INT_INSTRUCCION set comentario = 'SIN DUENIO' where instruccion = 7");
  const struct {
    const char* caso;
    const char* base;
    const char* sql;
    const char* tabla;   // named in the refusal
    const char* estado;  // what must not move
  } casos[] = {
      {"another's instruction", "custodia", "update custodia..INT_INSTRUCCION set comentario = 'X' where instruccion = 7",
       "INT_INSTRUCCION", "select comentario from custodia..INT_INSTRUCCION where instruccion = 7"},
      {"another's instruction by a procedure", "custodia", "exec custodia..sp_prueba_comenta_la_siete",
       "INT_INSTRUCCION", "select comentario from custodia..INT_INSTRUCCION where instruccion = 7"},
      {"a past month emptied", "historico", "delete historico..CEMD2611", "CEMD2611",
       "select count(*) from historico..CEMD2611"},
      {"the log rewritten", "bursatil", "update bursatil..GEBITACO set usuario = 'X'", "GEBITACO",
       "select count(*) from bursatil..GEBITACO where usuario = 'X'"},
      {"a log line added", "bursatil",
       "insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, datos) values ('VORTA', "
       "'CIMAINST', getdate(), '000000', 'BOREA', 'CORRBORE', 'sin empresa')",
       "GEBITACO", "select count(*) from bursatil..GEBITACO"},
      {"a broker made the exchange", "seguridad",
       "update seguridad..SEMPRESA set tip_emp = 'BOLSA' where nemo_emp = 'BOREA'", "SEMPRESA",
       "select tip_emp from seguridad..SEMPRESA where nemo_emp = 'BOREA'"},
  };
  for (const char* login : {"SINEMPRE", "INACTIVO", "SINCASA"})
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(login) + ": " + c.caso);
      const std::string antes = Fila(c.base, c.estado);
      const std::string errores = Errores(EjecuteComo(login, c.base, c.sql));
      EXPECT_NE(errores.find(std::string("El usuario ") + login + " " + kSinUbicar + c.tabla), std::string::npos)
          << errores;
      EXPECT_EQ(Fila(c.base, c.estado), antes);
    }
  // BOREA is still no exchange: its broker still may not touch ALDEB's instruction
  const std::string impresa = "select impresa from custodia..INT_INSTRUCCION where instruccion = 7";
  const std::string antes = Fila("custodia", impresa);
  EXPECT_NE(Errores(EjecuteComo("CORRBORE", "custodia",
                                "update custodia..INT_INSTRUCCION set impresa = 'S' where instruccion = 7"))
                .find(kAjena),
            std::string::npos);
  EXPECT_EQ(Fila("custodia", impresa), antes);
  // the rightful acts
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", "exec custodia..sp_prueba_comenta_la_siete")), "");
  EXPECT_EQ(Fila("custodia", "select comentario from custodia..INT_INSTRUCCION where instruccion = 7"), "SIN DUENIO");
  EXPECT_EQ(Errores(Ejecute("custodia", "update custodia..INT_INSTRUCCION set comentario = 'DEL ADMINISTRADOR' "
                                        "where instruccion = 7")),
            "");
  EXPECT_EQ(Fila("custodia", "select comentario from custodia..INT_INSTRUCCION where instruccion = 7"),
            "DEL ADMINISTRADOR");
}

// A rule whose read fails cannot tell whether the write broke it: the write is refused, naming
// the tables the rule reads, and nothing is kept. A title row repaired outside the server with a
// date the rule cannot convert makes its read fail; once repaired back, the same write goes.
TEST_F(CierreEnLaDuda, UnaReglaQueNoPuedeLeerRehusaLaEscritura) {
  const std::string estado = "select count(*), sum(monto) from marbo..CETRADET where num_ope = '202601207804'";
  const std::string antes = Fila("marbo", estado);
  ASSERT_TRUE(carpeta_->EscribaAlLado("marbo", "UPDATE CETRADET SET fec_ope = 'X' WHERE num_ope = '202601207804'"));
  const std::string cambio = "update marbo..CETRADET set monto = monto - 1 where num_ope = '202601207804'\n"
                             "update marbo..CETRADET set monto = monto + 1 where num_ope = '202601207804'";
  const std::string errores = Errores(Ejecute("marbo", cambio));
  EXPECT_NE(errores.find("no pudo leer las filas que revisa de"), std::string::npos) << errores;
  EXPECT_NE(errores.find("marbo..CETRADET"), std::string::npos) << errores;
  EXPECT_NE(errores.find(": no se grabó nada."), std::string::npos) << errores;
  EXPECT_EQ(Fila("marbo", estado), antes);
  ASSERT_TRUE(carpeta_->EscribaAlLado("marbo", "UPDATE CETRADET SET fec_ope = (SELECT fec_ope FROM CETRADIR WHERE "
                                               "num_ope = '202601207804') WHERE num_ope = '202601207804'"));
  EXPECT_EQ(Errores(Ejecute("marbo", cambio)), "");
  EXPECT_EQ(Fila("marbo", estado), antes);
}

// A watch is its whole trigger: the triggers of ALDEB's instructions planted anew in the custody
// file under their own names with an empty body let no broker mark ALDEB's instruction 7; the
// server makes them again as they were, and the owner still marks it.
TEST_F(CierreEnLaDuda, UnaVigiaSeReconoceEnteraNoPorSuNombre) {
  const auto hechos = Disparadores("custodia", "INT_INSTRUCCION");
  ASSERT_FALSE(hechos.empty());
  std::string planta;
  for (const auto& [nombre, sql] : hechos) {
    const bool antes = sql.find(" BEFORE ") != std::string::npos;
    const auto on = sql.find(" ON ");
    const std::string evento = sql.substr(sql.find(antes ? " BEFORE " : " AFTER ") + (antes ? 8 : 7),
                                          on - sql.find(antes ? " BEFORE " : " AFTER ") - (antes ? 8 : 7));
    planta += "DROP TRIGGER \"" + nombre + "\"; CREATE TRIGGER \"" + nombre + "\" " + (antes ? "BEFORE " : "AFTER ") +
              evento + " ON \"INT_INSTRUCCION\" BEGIN SELECT 1; END; ";
  }
  pruebas::EjecuteEnArchivoSqlite(carpeta_->Ruta().string(), "custodia", planta);
  ASSERT_NE(Disparadores("custodia", "INT_INSTRUCCION"), hechos);
  const std::string impresa = "select impresa from custodia..INT_INSTRUCCION where instruccion = 7";
  const std::string antes = Fila("custodia", impresa);
  const std::string marca = "update custodia..INT_INSTRUCCION set impresa = case impresa when 'S' then 'N' else 'S' "
                            "end where instruccion = 7";
  EXPECT_NE(Errores(EjecuteComo("CORRBORE", "custodia", marca)).find(kAjena), std::string::npos);
  EXPECT_EQ(Fila("custodia", impresa), antes);
  EXPECT_EQ(Disparadores("custodia", "INT_INSTRUCCION"), hechos);
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", marca)), "");
  EXPECT_NE(Fila("custodia", impresa), antes);
}

// A trigger the server did not make, planted in a database's file under a name of its own, never
// runs inside a login's write: the server drops it as the next write begins, so neither the owner's
// change is swallowed nor the administrator's rewritten; one of the server's own planted changed
// (a total's) is made again whole. Every trigger of the server stands as it was.
TEST_F(CierreEnLaDuda, UnDisparadorQueElServidorNoHizoNoCorre) {
  const std::string comentario = "select comentario from custodia..INT_INSTRUCCION where instruccion = 7";
  const std::string titulos = "from marbo..CEMADETA d where d.num_ope = t.num_ope and d.fec_ope = t.fec_ope and "
                              "d.num_cup = '000000000000' and d.num_amo = '000000000000'";
  const std::string totales = "select count(*) from marbo..CEMATOTA t where exa = 1 and (can_tit <> (select count(*) " +
                              titulos + ") or val_fa <> (select isnull(sum(d.val_fa), 0) " + titulos + "))";
  const struct {
    const char* caso;
    const char* base;
    const char* planta;  // SQLite, in the database's file
    const char* login;   // empty: the administrator
    const char* escribe;
    std::string consulta, queda;
  } casos[] = {
      {"one that swallows the owner's update", "custodia",
       "CREATE TRIGGER traga BEFORE UPDATE ON INT_INSTRUCCION BEGIN SELECT RAISE(IGNORE); END", "CORREDOR",
       "update custodia..INT_INSTRUCCION set impresa = 'S' where instruccion = 7",
       "select impresa from custodia..INT_INSTRUCCION where instruccion = 7", "S"},
      {"one that rewrites the administrator's write", "custodia",
       "CREATE TRIGGER reescribe AFTER UPDATE ON INT_INSTRUCCION BEGIN UPDATE INT_INSTRUCCION SET comentario = "
       "'REESCRITO' WHERE rowid = new.rowid; END",
       "", "update custodia..INT_INSTRUCCION set comentario = 'DEL ADMINISTRADOR' where instruccion = 7", comentario,
       "DEL ADMINISTRADOR"},
      {"one of a login's company, planted in the security file", "seguridad",
       "CREATE TRIGGER bolsa AFTER UPDATE ON SEUSUARI BEGIN UPDATE SEMPRESA SET tip_emp = 'BOLSA' WHERE nemo_emp = "
       "'BOREA'; END",
       "", "update seguridad..SEUSUARI set nom_usu = nom_usu where cod_usu = 'CORRBORE'",
       "select count(*) from seguridad..SEMPRESA where nemo_emp = 'BOREA' and tip_emp = 'BOLSA'", "0"},
      {"the server's own total, its body emptied", "marbo",
       "DROP TRIGGER CEMATOTA_baja; CREATE TRIGGER CEMATOTA_baja AFTER DELETE ON CEMADETA BEGIN SELECT 1; END", "",
       "update marbo..CEMATOTA set exa = exa where 1 = 0", totales, "0"},
  };
  // the triggers that differ from the server's: each name, and its text where it stands
  const auto distintos = [this](const std::string& base, const std::map<std::string, std::string>& delServidor) {
    std::string r;
    const auto hay = DelArchivo(base);
    for (const auto& [nombre, texto] : hay)
      if (const auto it = delServidor.find(nombre); it == delServidor.end() || it->second != texto)
        r += nombre + ": " + texto + "\n";
    for (const auto& [nombre, texto] : delServidor)
      if (!hay.count(nombre)) r += nombre + " (missing)\n";
    return r;
  };
  ASSERT_EQ(Errores(Ejecute("custodia", "update custodia..INT_INSTRUCCION set impresa = 'N' where instruccion = 7")), "");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto delServidor = DelArchivo(c.base);
    pruebas::EjecuteEnArchivoSqlite(carpeta_->Ruta().string(), c.base, c.planta);
    ASSERT_NE(distintos(c.base, delServidor), "");
    const auto out = *c.login ? EjecuteComo(c.login, c.base, c.escribe) : Ejecute(c.base, c.escribe);
    EXPECT_EQ(Errores(out), "");
    EXPECT_EQ(Fila(c.base, c.consulta), c.queda);
    EXPECT_EQ(distintos(c.base, delServidor), "");
  }
}

// A program that starts finds the watches made and takes no turn: it never waits for another
// program's writer (else it would wait the whole time-out and answer false).
TEST_F(CierreEnLaDuda, QuienEmpiezaNoEsperaAlQueEscribe) {
  auto escritor = AbraComo("CORREDOR", "custodia");
  ASSERT_TRUE(escritor);
  ASSERT_EQ(Errores(escritor->EjecuteLote("begin tran update custodia..INT_INSTRUCCION set impresa = impresa "
                                          "where instruccion = 7")),
            "");
  EXPECT_TRUE(carpeta_->servidor().AsegureVigias());
  EXPECT_EQ(Errores(escritor->EjecuteLote("rollback")), "");
}

// A work row its writer sets to an empty stamp is stamped again with the writer, never refused;
// one sent empty is stamped too.
TEST_F(CierreEnLaDuda, UnSelloVacioSeSellaDeNuevo) {
  const std::string sello = "select rtrim(usu_fila) from custodia..INT_DETALLE_COMPRAS_TMP where llave = 81";
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                "insert into custodia..INT_DETALLE_COMPRAS_TMP (llave, cuenta, subcuenta, monto, "
                                "usu_fila) values (81, '000', '112', 5, '')")),
            "");
  EXPECT_EQ(Fila("custodia", sello), "CORREDOR");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                "update custodia..INT_DETALLE_COMPRAS_TMP set usu_fila = '', monto = 6 where llave = 81")),
            "");
  EXPECT_EQ(Fila("custodia", "select rtrim(usu_fila), monto from custodia..INT_DETALLE_COMPRAS_TMP where llave = 81"),
            "CORREDOR|6.00");
  // another's name is still refused, the row as it was
  EXPECT_NE(Errores(EjecuteComo("CORREDOR", "custodia",
                                "update custodia..INT_DETALLE_COMPRAS_TMP set usu_fila = 'GERENTEP' where llave = 81")),
            "");
  EXPECT_EQ(Fila("custodia", sello), "CORREDOR");
}

// The programs' log: each stamped field forged by itself, the others right, is stamped with the
// login, its company and the server's time.
TEST_F(CierreEnLaDuda, CadaCampoSelladoDeLaBitacoraSeSellaPorSiSolo) {
  const struct {
    const char* campo;
    const char* usuario;
    const char* empresa;
    const char* fecha;
  } casos[] = {
      {"usuario", "'GERENTEP'", "'BOREA'", "getdate()"},
      {"empresa", "'CORRBORE'", "'ALDEB'", "getdate()"},
      {"empresa vacía", "'CORRBORE'", "null", "getdate()"},
      {"fecha", "'CORRBORE'", "'BOREA'", "'20200101'"},
      {"fecha vacía", "'CORRBORE'", "'BOREA'", "null"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    const std::string datos = std::string("forjado ") + c.campo;
    EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "bursatil",
                                  std::string("insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, "
                                              "usuario, datos) values ('VORTA', 'CIMAINST', ") +
                                      c.fecha + ", '100000', " + c.empresa + ", " + c.usuario + ", '" + datos + "')")),
              "");
    EXPECT_EQ(Fila("bursatil", "select count(*), max(nemo_emp), max(rtrim(usuario)), max(convert(char(8), fecha, 112)) "
                               "from bursatil..GEBITACO where datos = '" + datos + "'"),
              "1|BOREA|CORRBORE|20261214");
  }
}

// A folder whose turn cannot be taken (its lock file cannot be opened) writes nothing: the
// request is refused naming what it would write; reads go on; once the file is sound, writes go.
class TurnoRoto : public CierreEnLaDuda {};

TEST_F(TurnoRoto, SinTurnoNoSeEscribe) {
  const auto turno = carpeta_->Ruta() / "turno.lock";
  std::filesystem::remove(turno);
  std::filesystem::create_directory(turno);
  const std::string impresa = "select impresa from custodia..INT_INSTRUCCION where instruccion = 7";
  const std::string antes = Fila("custodia", impresa);
  const std::string marca = "update custodia..INT_INSTRUCCION set impresa = case impresa when 'S' then 'N' else 'S' "
                            "end where instruccion = 7";
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", marca)),
            "No se pudo tomar el turno de escritura de la carpeta para escribir custodia..INT_INSTRUCCION: no se grabó "
            "nada.\n");
  EXPECT_EQ(Fila("custodia", impresa), antes);
  EXPECT_EQ(FilasOMensaje("CORREDOR", "custodia", impresa), antes);
  std::filesystem::remove(turno);
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", marca)), "");
  EXPECT_NE(Fila("custodia", impresa), antes);
}

// A position of international custody leaves only holding nothing: all its face settled and
// nothing in process. One whose face is settled but holds something in process stays, whoever
// deletes it; once nothing is in process, it goes.
class PosicionEnProceso : public CierreEnLaDuda {};

TEST_F(PosicionEnProceso, NoSaleMientrasAlgoEstaEnProceso) {
  const std::string posicion = "select count(*) from custodia..INT_CUSTODIA where operacion = '202600000007'";
  ASSERT_EQ(Fila("custodia", posicion), "1");
  ASSERT_TRUE(carpeta_->EscribaAlLado("custodia", "UPDATE INT_CUSTODIA SET facial_liquidado = facial, facial_proceso = "
                                                  "5 WHERE operacion = '202600000007'"));
  const std::string baja = "delete custodia..INT_CUSTODIA where operacion = '202600000007'";
  EXPECT_NE(Errores(Ejecute("custodia", baja)).find("no cambian de facial, liquidado ni en proceso por otro camino "
                                                    "(operación 202600000007"),
            std::string::npos);
  EXPECT_EQ(Fila("custodia", posicion), "1");
  ASSERT_TRUE(carpeta_->EscribaAlLado("custodia",
                                      "UPDATE INT_CUSTODIA SET facial_proceso = 0 WHERE operacion = '202600000007'"));
  EXPECT_EQ(Errores(Ejecute("custodia", baja)), "");
  EXPECT_EQ(Fila("custodia", posicion), "0");
}

}  // namespace prueba_cierre_en_la_duda_cpp
