// The connections of closed sessions kept for the next ones: one is handed out again only as a new
// connection would start (nothing open, its temp database empty) and only while its files are
// still the folder's; a forked process never takes its parent's.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "server/ConexionesLibres.h"
#include "server/Servidor.h"
#include "server/VigiasReglas.h"
#include "server/tests/Fixture.h"

namespace conexiones_libres_test_cpp {

using servidor::ConexionesLibres;
namespace fs = std::filesystem;

class ConexionesLibresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = ::testing::TempDir() + "/conexiones_libres_" + std::to_string(::getpid());
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  // A connection on master.db with otra.db attached as "otra", a table in each.
  sqlite3* Abra() {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((carpeta_ + "/master.db").c_str(), &db), SQLITE_OK);
    Exec(db, "ATTACH DATABASE '" + carpeta_ + "/otra.db' AS otra; CREATE TABLE IF NOT EXISTS main.m (a); "
             "CREATE TABLE IF NOT EXISTS otra.o (a)");
    return db;
  }
  static void Exec(sqlite3* db, const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
  }
  static std::string Temporales(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    std::string r;
    sqlite3_prepare_v2(db, "SELECT group_concat(name) FROM temp.sqlite_master", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
      r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return r;
  }

  std::string carpeta_;
};

// The table of the rules' keys stays, emptied, so that the next session does not make it again
// inside its first write.
TEST_F(ConexionesLibresTest, UnaConexionLimpiaVuelveConSusBasesYSinSusTemporales) {
  ConexionesLibres libres;
  sqlite3* db = Abra();
  const std::string llaves = servidor::VigiasReglas::kTablaDeLlaves;
  Exec(db, "CREATE TEMP TABLE t (a); CREATE TEMP VIEW v AS SELECT a FROM t; "
           "CREATE TEMP TRIGGER g AFTER INSERT ON t BEGIN SELECT 1; END; INSERT INTO t VALUES (1); "
           "CREATE TEMP TABLE " + llaves + " " + servidor::VigiasReglas::kColumnasDeLlaves + "; INSERT INTO " + llaves +
           " (regla) VALUES ('r')");
  libres.Devuelva(db, {"otra"});
  std::set<std::string> adjuntas;
  EXPECT_EQ(libres.Tome(adjuntas), db);
  EXPECT_EQ(adjuntas, std::set<std::string>{"otra"});
  EXPECT_EQ(Temporales(db), llaves);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, ("SELECT count(*) FROM temp." + llaves).c_str(), -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 0);
  sqlite3_finalize(st);
  EXPECT_EQ(libres.Tome(adjuntas), nullptr);  // handed out once
  sqlite3_close(db);
}

// A table of the keys' name that the server did not make (a client may make tables in tempdb) does
// not stay for the next session's rules: it would record their keys its own way, or refuse them.
TEST_F(ConexionesLibresTest, LaTablaDeLlavesQueNoHizoElServidorNoQueda) {
  const std::string llaves = servidor::VigiasReglas::kTablaDeLlaves;
  const std::string comoLaHace = "CREATE TABLE " + llaves + " " + servidor::VigiasReglas::kColumnasDeLlaves;
  const struct {
    const char* caso;
    std::string columnas;
    bool queda;
  } casos[] = {
      {"la del servidor", servidor::VigiasReglas::kColumnasDeLlaves, true},
      {"una llave por regla", "(regla TEXT PRIMARY KEY, k1, k2, k3, k4) WITHOUT ROWID", false},
      {"un check que calla", "(regla TEXT NOT NULL CHECK (regla = ''), k1 NOT NULL DEFAULT '', k2 NOT NULL DEFAULT '', "
                             "k3 NOT NULL DEFAULT '', k4 NOT NULL DEFAULT '', PRIMARY KEY (regla, k1, k2, k3, k4)) "
                             "WITHOUT ROWID", false},
      {"una columna que falta", "(regla TEXT NOT NULL, k1, k2, k3, k4, falta NOT NULL)", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ConexionesLibres libres;
    sqlite3* db = Abra();
    Exec(db, "CREATE TEMP TABLE " + llaves + " " + c.columnas);
    libres.Devuelva(db, {"otra"});
    std::set<std::string> adjuntas;
    ASSERT_EQ(libres.Tome(adjuntas), db);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT group_concat(sql) FROM temp.sqlite_master", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const auto* sql = sqlite3_column_text(st, 0);
    EXPECT_EQ(sql ? reinterpret_cast<const char*>(sql) : "", c.queda ? comoLaHace : "");
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
}

// What a new connection would not have: a transaction, a statement, or more than the kept ones.
TEST_F(ConexionesLibresTest, LaQueDejaAlgoAbiertoSeCierra) {
  const struct {
    const char* caso;
    bool transaccion, sentencia;
  } casos[] = {{"transacción abierta", true, false}, {"sentencia sin terminar", false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ConexionesLibres libres;
    sqlite3* db = Abra();
    sqlite3_stmt* st = nullptr;
    if (c.transaccion) Exec(db, "BEGIN; INSERT INTO otra.o VALUES (1)");
    if (c.sentencia) sqlite3_prepare_v2(db, "SELECT 1", -1, &st, nullptr);
    libres.Devuelva(db, {"otra"});
    std::set<std::string> adjuntas;
    EXPECT_EQ(libres.Tome(adjuntas), nullptr);
    sqlite3_finalize(st);  // the closed connection goes with its last statement
  }
  ConexionesLibres libres;
  std::vector<sqlite3*> abiertas;
  for (std::size_t i = 0; i <= ConexionesLibres::kMaximo; ++i) abiertas.push_back(Abra());
  for (sqlite3* db : abiertas) libres.Devuelva(db, {"otra"});
  std::set<std::string> adjuntas;
  std::set<sqlite3*> tomadas;
  while (sqlite3* db = libres.Tome(adjuntas)) tomadas.insert(db);
  EXPECT_EQ(tomadas.size(), ConexionesLibres::kMaximo);
  for (sqlite3* db : tomadas) sqlite3_close(db);
}

// A database's file deleted, or another put in its place, since the connection opened it.
TEST_F(ConexionesLibresTest, NoSeEntregaLaDeUnArchivoQueYaNoEsElDeLaCarpeta) {
  for (const char* archivo : {"master.db", "otra.db"}) {
    for (const bool reemplazado : {false, true}) {
      SCOPED_TRACE(std::string(archivo) + (reemplazado ? " reemplazado" : " borrado"));
      ConexionesLibres libres;
      libres.Devuelva(Abra(), {"otra"});
      const std::string ruta = carpeta_ + "/" + archivo;
      if (reemplazado) {
        fs::copy_file(ruta, ruta + ".nuevo");
        fs::rename(ruta + ".nuevo", ruta);
      } else {
        fs::remove(ruta);
      }
      std::set<std::string> adjuntas;
      EXPECT_EQ(libres.Tome(adjuntas), nullptr);
    }
  }
}

TEST_F(ConexionesLibresTest, UnProcesoHijoNoTomaLasDelPadre) {
  ConexionesLibres libres;
  sqlite3* db = Abra();
  libres.Devuelva(db, {"otra"});
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    std::set<std::string> adjuntas;
    ::_exit(libres.Tome(adjuntas) == nullptr ? 0 : 1);
  }
  int salida = -1;
  ASSERT_EQ(::waitpid(hijo, &salida, 0), hijo);
  EXPECT_TRUE(WIFEXITED(salida) && WEXITSTATUS(salida) == 0);
  std::set<std::string> adjuntas;
  EXPECT_EQ(libres.Tome(adjuntas), db);  // still the parent's
  sqlite3_close(db);
}

// Through the server: a session's #table is not the next session's, and a file put in the
// folder's place is what the next session reads.
TEST_F(ConexionesLibresTest, LaSesionSiguienteEmpiezaComoUnaConexionNueva) {
  auto srv = servidor::Servidor::Abra(carpeta_ + "/servidor");
  const auto errores = [](const servidor::SalidaLote& out) {
    std::string r;
    for (const auto& m : out.Mensajes())
      if (m.severidad > 10) r += m.texto + "\n";
    return r;
  };
  const auto valor = [&](const std::string& sql) {
    const auto out = srv->SesionAdministrador()->EjecuteLote(sql);
    const auto* res = pruebas_servidor::Primero(out);
    return res && res->Filas() == 1 ? std::string(res->Valor(0, 0)) : "!" + errores(out);
  };
  ASSERT_EQ(errores(srv->SesionAdministrador()->EjecuteLote("create table #t (a int) insert #t values (1)")), "");
  EXPECT_EQ(valor("select count(*) from #t"), "!Invalid object name '#t'.\n");
  ASSERT_EQ(errores(srv->SesionAdministrador()->EjecuteLote("create table t (a int) insert t values (1)")), "");
  const std::string master = srv->RutaBase("master");
  fs::copy_file(master, master + ".antes");
  ASSERT_EQ(errores(srv->SesionAdministrador()->EjecuteLote("update t set a = 2")), "");
  EXPECT_EQ(valor("select a from t"), "2");
  fs::rename(master + ".antes", master);
  EXPECT_EQ(valor("select a from t"), "1");
}

// The catalog of #tables stays, emptied, only as the server makes it: one of its tables remade by
// a client its own way (a check refusing some #tables, a key that lets rows repeat) does not stay
// for the next session's #tables; without it the catalog is not whole and the connection goes.
TEST_F(ConexionesLibresTest, ElCatalogoDeTemporalesQueNoHizoElServidorNoQueda) {
  const auto comoEsta = [](sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    std::string r;
    sqlite3_prepare_v2(db, "SELECT group_concat(sql, ';') FROM (SELECT sql FROM temp.sqlite_master WHERE type = 'table' ORDER BY name)", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0)) r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return r;
  };
  // a connection with the catalog a new one starts with (its collation only named here)
  const auto conCatalogo = [this] {
    sqlite3* db = Abra();
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, [](void*, int, const void*, int, const void*) { return 0; });
    servidor::Servidor::PrepareTempdb(db);
    return db;
  };
  sqlite3* nueva = conCatalogo();
  const std::string delServidor = comoEsta(nueva);
  sqlite3_close(nueva);
  const struct {
    const char* caso;
    std::string rehecha;  // the catalog's table made again, none to leave it as it is
  } casos[] = {
      {"el del servidor", ""},
      {"un check que rehúsa", "sysobjects (name TEXT COLLATE TSQL NOT NULL CHECK (name NOT LIKE '#x%'), id INTEGER, "
                              "type TEXT COLLATE TSQL, uid INTEGER, crdate TEXT)"},
      {"una llave que deja repetir", "_tsql_vistas (nombre TEXT COLLATE NOCASE, texto TEXT)"},
      {"otra comparación", "_tsql_columnas (tabla TEXT COLLATE BINARY, orden INTEGER, columna TEXT, tipo TEXT, "
                           "largo INTEGER, prec INTEGER, escala INTEGER, nulo INTEGER, defecto TEXT, identidad INTEGER, "
                           "PRIMARY KEY (tabla, orden))"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ConexionesLibres libres;
    sqlite3* db = conCatalogo();
    if (!c.rehecha.empty()) {
      const std::string tabla = c.rehecha.substr(0, c.rehecha.find(' '));
      Exec(db, "DROP TABLE temp." + tabla + "; CREATE TEMP TABLE " + c.rehecha);
    }
    libres.Devuelva(db, {"otra"});
    std::set<std::string> adjuntas;
    sqlite3* tomada = libres.Tome(adjuntas);
    if (c.rehecha.empty()) EXPECT_EQ(tomada, db);
    if (tomada) EXPECT_EQ(comoEsta(tomada), delServidor);
    if (tomada) sqlite3_close(tomada);
  }
}

// A session another ends (kill) in the middle of its transaction leaves its connection as any
// closed session does: the next login on it, after the killed one's batch, reads what it reads on a
// new connection, none of the killed one's #tables or transaction.
TEST_F(ConexionesLibresTest, LaDeUnaSesionTerminadaNoLlevaNadaALaSiguiente) {
  auto srv = servidor::Servidor::Abra(carpeta_ + "/servidor");
  srv->CreeLogin("OTRO", "clave", "master");
  srv->CreeLogin("TERCERO", "clave", "master");
  const auto texto = [](const servidor::SalidaLote& out) {
    std::string r;
    for (const auto& e : out.elementos)
      if (const auto* res = e.resultado.get(); res && res->Filas() == 1) r += std::string(res->Valor(0, 0)) + ";";
    for (const auto& m : out.Mensajes()) r += "!" + std::to_string(m.numero) + ";";
    return r;
  };
  const std::vector<std::string> lee = {"select @@trancount select suser_name()", "select count(*) from #k"};
  std::vector<servidor::MensajeSql> mensajes;
  const auto lote = [&](const char* login, const std::vector<std::string>& sql) {
    auto s = srv->Conecte({login, "clave", "prueba", "prueba"}, mensajes);
    std::string r = s ? "" : "sin conexión";
    for (const std::string& l : sql) r += s ? texto(s->EjecuteLote(l)) : "";
    return r;
  };
  {
    auto otro = srv->Conecte({"OTRO", "clave", "prueba", "prueba"}, mensajes);
    ASSERT_NE(otro, nullptr);
    for (int vez = 0; vez < 2; ++vez) otro->EjecuteLote(lee[0]);  // its statements kept
    for (const char* sql : {"create table #k (a int)", "begin tran insert #k values (1)"})
      ASSERT_EQ(texto(otro->EjecuteLote(sql)), "") << sql;
    ASSERT_TRUE(srv->TermineProceso(otro->Spid()));
    otro->EjecuteLote("insert #k values (2) " + lee[0]);
  }
  const std::string enLaDejada = lote("TERCERO", lee);
  std::vector<std::unique_ptr<servidor::Sesion>> tomadas;
  for (std::size_t i = 0; i < ConexionesLibres::kMaximo; ++i) tomadas.push_back(srv->SesionAdministrador());
  EXPECT_EQ(enLaDejada, lote("TERCERO", lee));
  EXPECT_EQ(enLaDejada.substr(0, 10), "0;TERCERO;");
}

// A statement prepared by a session stays with its connection for the next session, which reads
// its own login through it.
TEST_F(ConexionesLibresTest, LaSesionSiguienteHallaLasSentenciasPreparadasConSuIdentidad) {
  auto srv = servidor::Servidor::Abra(carpeta_ + "/servidor");
  srv->CreeLogin("OTRO", "clave", "master");
  const auto valor = [](servidor::Sesion& s, const std::string& sql) {
    const auto out = s.EjecuteLote(sql);
    const auto* res = pruebas_servidor::Primero(out);
    return res && res->Filas() == 1 ? std::string(res->Valor(0, 0)) : std::string("!");
  };
  const std::string quien = "select suser_name(), getdate()";
  std::size_t preparadas = 0;
  {
    auto a = srv->SesionAdministrador();
    for (int vez = 0; vez < 2; ++vez) ASSERT_EQ(valor(*a, quien), "sa");  // kept from its second sending
    preparadas = a->Guardado().sentencias;
    ASSERT_GT(preparadas, 0u);
  }
  std::vector<servidor::MensajeSql> mensajes;
  auto b = srv->Conecte({"OTRO", "clave", "prueba", "prueba"}, mensajes);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Guardado().sentencias, preparadas);
  EXPECT_EQ(valor(*b, quien), "OTRO");
}

// What a session sets, opens or leaves behind is none of the next session's: on the connection the
// closed one left, each case's batch answers as on a new connection (and leaves the data as they
// were, so that it may run twice).
TEST_F(ConexionesLibresTest, LoQueDejaUnaSesionNoLoVeLaSiguiente) {
  auto srv = servidor::Servidor::Abra(carpeta_ + "/servidor");
  const auto texto = [](const servidor::SalidaLote& out) {
    std::string r;
    for (const auto& e : out.elementos)
      for (std::size_t f = 0; e.resultado && f < e.resultado->Filas(); ++f)
        for (int c = 0; c < e.resultado->Columnas(); ++c)
          r += std::string(e.resultado->Valor(f, c)) + (c + 1 < e.resultado->Columnas() ? "|" : ";");
    for (const auto& m : out.Mensajes())
      if (m.severidad > 10) r += "!" + m.texto + "\n";
    return r;
  };
  ASSERT_EQ(texto(srv->SesionAdministrador()->EjecuteLote(
                "create table t (a int null) insert t values (1) insert t values (2) "
                "create table ti (id numeric(10,0) identity, a int null) insert ti (a) values (7)")),
            "");
  const struct {
    const char* deja;  // the closed session's batch
    const char* lee;   // the next one's
  } casos[] = {
      {"set rowcount 1", "select a from t order by a"},
      {"set nocount on", "select @@rowcount"},
      {"set dateformat dmy", "select convert(datetime, '02/01/2026')"},
      {"set ansi_nulls off", "select count(*) from t where a = null"},
      {"set textsize 1", "select convert(text, 'abc')"},
      {"set identity_insert ti on",
       "begin tran insert ti (id, a) values (50, 1) select count(*) from ti where id = 50 rollback"},
      {"set implicit_transactions on insert t values (3)", "select count(*) from t select @@trancount"},
      {"set xact_abort on", "begin tran insert t values (4) select 1/0 select @@trancount if @@trancount > 0 rollback"},
      {"begin tran insert t values (6)", "select @@trancount select count(*) from t"},
      {"begin tran save tran p insert t values (8)", "select @@trancount select count(*) from t where a = 8"},
      {"insert ti (a) values (9)", "select @@identity"},
      {"select 1/0", "select @@error"},
      {"update t set a = a", "select @@rowcount"},
      {"create table #t (a int) insert #t values (1)", "select count(*) from #t"},
      {"create table ##g (a int)", "select count(*) from ##g"},
      {"use tempdb", "select db_name()"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.deja) + " / " + c.lee);
    srv->SesionAdministrador()->EjecuteLote(c.deja);
    const std::string enLaDejada = texto(srv->SesionAdministrador()->EjecuteLote(c.lee));
    // every kept connection taken: the next session starts on a new one
    std::vector<std::unique_ptr<servidor::Sesion>> tomadas;
    for (std::size_t i = 0; i < ConexionesLibres::kMaximo; ++i) tomadas.push_back(srv->SesionAdministrador());
    EXPECT_EQ(enLaDejada, texto(srv->SesionAdministrador()->EjecuteLote(c.lee)));
  }
}

}  // namespace conexiones_libres_test_cpp
