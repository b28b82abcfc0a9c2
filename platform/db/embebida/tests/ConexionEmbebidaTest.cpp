// The embedded backend through the component's operations: login, use-database, reading rows,
// next-result-set answers, messages, master..sysprocesses, ending another connection,
// sp_password from any database, a busy database, and a program killed mid-batch.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/db/FabricaConexiones.h"
#include "platform/db/embebida/ConexionEmbebida.h"
#include "server/tests/Fixture.h"

using namespace plataforma;

namespace {

struct Registro : ControlErrores {
  std::vector<MensajeServidor> mensajes;
  std::vector<long> errores;
  std::vector<int> respuestas;  // answers to give, in order (then abort)
  std::function<void()> alError;
  void MensajeDelServidor(const MensajeServidor& m) override { mensajes.push_back(m); }
  void ErrorDelCliente(long numero, int, const std::string&, int& respuesta) override {
    errores.push_back(numero);
    if (alError) alError();
    if (!respuestas.empty()) {
      respuesta = respuestas.front();
      respuestas.erase(respuestas.begin());
    }
  }
  std::vector<long> Numeros() const {
    std::vector<long> v;
    for (const auto& m : mensajes) v.push_back(m.numero);
    return v;
  }
};

class Embebida : public ::testing::Test {
 protected:
  void SetUp() override {
    srv_ = pruebas_servidor::CreeServidorFixture("embebida");
    srv_->CreeLogin("ANA", "clave1", "marbo");
    srv_->CreeLogin("LUIS", "clave2");
    carpeta_ = srv_->Carpeta();
    servidor::RegistreProcedimiento("seguridad", "sp_termine_prueba", {servidor::ParametroProc::Requerido("@spid")},
                                    [](servidor::ContextoProc& c) {
                                      const bool ok = c.TermineConexion(static_cast<int>(c.Arg("@spid").Entero()));
                                      c.Devuelva({""}, {{ok ? "1" : "0"}});
                                    });
  }
  std::unique_ptr<ConexionEmbebida> Abra(const std::string& usuario, const std::string& clave, Registro& r,
                                         const std::string& programa = "VORTA", const std::string& estacion = "T001") {
    auto c = std::make_unique<ConexionEmbebida>(carpeta_);
    c->FijeControlErrores(&r);
    c->FijeTiempoEspera(5);
    c->FijeServidor("(local)");
    c->FijeUsuario(usuario);
    c->FijeClave(clave);
    c->FijeNombreAplicacion(programa);
    c->FijeEstacion(estacion);
    return c;
  }
  // send one batch and read the first result set as the Parts do
  static std::vector<std::vector<std::string>> Filas(Conexion& c, const std::string& sql, int* estado = nullptr) {
    c.CanceleResultados();
    c.AgregueTexto(sql);
    int r = c.Envie();
    if (r == 1) r = c.Espere();
    c.LimpieBuffer();
    if (r == 1) r = c.SiguienteResultado();
    if (estado) *estado = r;
    std::vector<std::vector<std::string>> filas;
    while (r == 1 && c.SiguienteFila() == -1) {
      std::vector<std::string> f;
      for (int i = 1; i <= c.CantidadColumnas(); ++i) f.push_back(c.ValorColumna(i));
      filas.push_back(f);
    }
    return filas;
  }
  std::shared_ptr<servidor::Servidor> srv_;
  std::string carpeta_;
};

TEST_F(Embebida, LoginCorrectoYBaseDefecto) {
  Registro r;
  auto c = Abra("ANA", "clave1", r);
  ASSERT_TRUE(c->Conecte());
  EXPECT_FALSE(c->EstaMuerta());
  EXPECT_EQ(Filas(*c, "select db_name(), suser_name()"), (std::vector<std::vector<std::string>>{{"marbo", "ANA"}}));
}

TEST_F(Embebida, LoginRechazado) {
  Registro r;
  auto c = Abra("ANA", "mala", r);
  EXPECT_FALSE(c->Conecte());
  EXPECT_TRUE(c->EstaMuerta());
  EXPECT_EQ(r.Numeros(), (std::vector<long>{18456}));
  EXPECT_EQ(r.errores, (std::vector<long>{ErroresCliente::kNoConecta}));
  Registro r2;
  auto d = Abra("NADIE", "x", r2);
  EXPECT_FALSE(d->Conecte());
}

TEST_F(Embebida, LasClavesSoloComoHash) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta_ + "/master.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT password FROM syslogins WHERE name = 'ANA' COLLATE BINARY", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  const std::string hash = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  EXPECT_EQ(hash.find("clave1"), std::string::npos);
  EXPECT_EQ(hash.rfind("$argon2", 0), 0u);
}

TEST_F(Embebida, UsarBaseDeDatos) {
  Registro r;
  auto c = Abra("LUIS", "clave2", r);
  ASSERT_TRUE(c->Conecte());
  EXPECT_EQ(c->UseBaseDatos("custodia"), 1);
  EXPECT_EQ(Filas(*c, "select nom_custodio from INT_CUSTODIO where cod_custodio = 2")[0][0], "Euroclear");
  EXPECT_EQ(c->UseBaseDatos("noexiste"), 0);
  EXPECT_EQ(r.Numeros(), (std::vector<long>{911}));
}

TEST_F(Embebida, LecturaColumnasYNombres) {
  Registro r;
  auto c = Abra("ANA", "clave1", r);
  ASSERT_TRUE(c->Conecte());
  c->AgregueTexto("select nem_ban, des_ban from marbo..CEBANCAN where 1 = 2");
  EXPECT_EQ(c->LargoBuffer(), 56u);
  ASSERT_EQ(c->Envie(), 1);
  ASSERT_EQ(c->Espere(), 1);
  c->LimpieBuffer();
  ASSERT_EQ(c->SiguienteResultado(), 1);
  EXPECT_EQ(c->CantidadColumnas(), 2);
  EXPECT_EQ(c->NombreColumna(1), "nem_ban");
  EXPECT_EQ(c->NombreColumna(2), "des_ban");
  EXPECT_EQ(c->SiguienteFila(), -2);
  EXPECT_EQ(c->SiguienteResultado(), 2);
}

TEST_F(Embebida, SiguienteResultadoComoDbLibrary) {
  Registro r;
  auto c = Abra("ANA", "clave1", r);
  ASSERT_TRUE(c->Conecte());
  c->AgregueTexto("update marbo..CEBANCAN set des_ban = des_ban where nem_ban = 'BCR'\r\n"
                  "insert into marbo..CEBANCAN values ('BCR', 'dup')\r\n"
                  "select count(*) from marbo..CEBANCAN");
  ASSERT_EQ(c->Envie(), 1);
  EXPECT_EQ(c->Espere(), 1);
  EXPECT_EQ(c->SiguienteResultado(), 1);  // the update: a result without rows
  EXPECT_EQ(c->SiguienteFila(), -2);
  EXPECT_TRUE(r.mensajes.empty());
  EXPECT_EQ(c->SiguienteResultado(), 0);  // the failed insert
  EXPECT_EQ(r.Numeros(), (std::vector<long>{2601, 3621}));
  EXPECT_EQ(c->SiguienteResultado(), 1);
  ASSERT_EQ(c->SiguienteFila(), -1);
  EXPECT_EQ(c->ValorColumna(1), "4");
  EXPECT_EQ(c->SiguienteFila(), -2);
  EXPECT_EQ(c->SiguienteResultado(), 2);
}

TEST_F(Embebida, ErrorDeCompilacionEnEspere) {
  Registro r;
  auto c = Abra("ANA", "clave1", r);
  ASSERT_TRUE(c->Conecte());
  int estado = -9;
  Filas(*c, "select nada from marbo..CEBANCAN", &estado);
  EXPECT_EQ(estado, 0);
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0].numero, 207);
  EXPECT_EQ(r.mensajes[0].severidad, 16);
  EXPECT_EQ(r.mensajes[0].servidor, "LOCAL");
  // the connection stays usable
  EXPECT_EQ(Filas(*c, "select 1").size(), 1u);
}

TEST_F(Embebida, FilasSinLeerSeDescartan) {
  Registro r;
  auto c = Abra("ANA", "clave1", r);
  ASSERT_TRUE(c->Conecte());
  c->AgregueTexto("select nem_ban from marbo..CEBANCAN order by 1");
  c->Envie();
  c->Espere();
  c->LimpieBuffer();
  c->SiguienteResultado();
  ASSERT_EQ(c->SiguienteFila(), -1);
  EXPECT_EQ(c->ValorColumna(1), "BAC  ");
  EXPECT_EQ(Filas(*c, "select count(*) from marbo..CEBANCAN")[0][0], "4");
}

TEST_F(Embebida, SysprocessesDeTodasLasConexiones) {
  Registro r1, r2, r3;
  auto a = Abra("ANA", "clave1", r1, "VORTA", "T001");
  auto b = Abra("ANA", "clave1", r2, "vorta", "T002");
  auto l = Abra("LUIS", "clave2", r3, "SELKA", "T003");
  ASSERT_TRUE(a->Conecte());
  ASSERT_TRUE(b->Conecte());
  ASSERT_TRUE(l->Conecte());
  const std::string sql = "select count(*) from master..sysprocesses where upper(program_name)='VORTA' and suser_name(suid)='ANA'";
  EXPECT_EQ(Filas(*l, sql)[0][0], "2");
  auto filas = Filas(*l, "select hostname, program_name, loginame from master..sysprocesses where spid = " + std::to_string(b->Spid()));
  EXPECT_EQ(filas, (std::vector<std::vector<std::string>>{{"T002", "vorta", "ANA"}}));
  b->Cierre();
  EXPECT_EQ(Filas(*l, sql)[0][0], "1");
}

TEST_F(Embebida, ProcesosMuertosSeDescartan) {
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  const pid_t hijo = fork();
  if (hijo == 0) _exit(0);
  waitpid(hijo, nullptr, 0);
  auto adm = srv_->SesionAdministrador("master");
  adm->EjecuteLote("insert into master..sysprocesses (spid, kpid, program_name, loginame, suid) values (900, " +
                   std::to_string(hijo) + ", 'VORTA', 'ANA', 1)");
  EXPECT_EQ(Filas(*a, "select count(*) from master..sysprocesses where spid = 900")[0][0], "0");
}

TEST_F(Embebida, UnProcedimientoTerminaOtraConexion) {
  Registro r1, r2;
  auto a = Abra("ANA", "clave1", r1);
  auto b = Abra("ANA", "clave1", r2);
  ASSERT_TRUE(a->Conecte());
  ASSERT_TRUE(b->Conecte());
  EXPECT_EQ(Filas(*a, "exec seguridad..sp_termine_prueba " + std::to_string(b->Spid()))[0][0], "1");
  int estado = -9;
  Filas(*b, "select 1", &estado);
  EXPECT_EQ(estado, 0);
  EXPECT_EQ(r2.errores, (std::vector<long>{ErroresCliente::kProcesoMuerto}));
  EXPECT_TRUE(b->EstaMuerta());
  EXPECT_FALSE(a->EstaMuerta());
  // logging in again works
  EXPECT_TRUE(b->Conecte());
  EXPECT_EQ(Filas(*b, "select 1").size(), 1u);
}

TEST_F(Embebida, CambioDeClaveDesdeCualquierBase) {
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  ASSERT_EQ(a->UseBaseDatos("custodia"), 1);
  int estado = -9;
  Filas(*a, "sp_password 'mala','nueva'", &estado);
  EXPECT_EQ(estado, 0);
  EXPECT_EQ(r.Numeros(), (std::vector<long>{15211}));
  Filas(*a, "sp_password 'clave1','nueva'", &estado);
  EXPECT_EQ(estado, 1);
  Registro r2;
  auto b = Abra("ANA", "nueva", r2);
  EXPECT_TRUE(b->Conecte());
  Registro r3;
  auto c = Abra("ANA", "clave1", r3);
  EXPECT_FALSE(c->Conecte());
}

// The password hashes are the administrator's: a program's login reads them as null and may
// not change them; sp_password refuses an empty new password.
TEST_F(Embebida, ClavesSoloDelAdministrador) {
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  EXPECT_EQ(Filas(*a, "select name, isnull(password, 'nulo') from master..syslogins where name = 'ANA'"),
            (std::vector<std::vector<std::string>>{{"ANA", "nulo"}}));
  EXPECT_EQ(Filas(*a, "select count(*) from master..syslogins s where s.password is not null")[0][0], "0");
  EXPECT_EQ(Filas(*a, "select count(*) from master..syslogins where password like '$%'")[0][0], "0");
  for (const char* sql : {"update master..syslogins set password = 'x' where name = 'ANA'",
                          "delete master..syslogins where name = 'LUIS'",
                          "insert into master..syslogins (suid, name) values (99, 'OTRO')"}) {
    r.mensajes.clear();
    Filas(*a, sql);
    EXPECT_EQ(r.Numeros(), (std::vector<long>{229})) << sql;
  }
  for (const char* sql : {"sp_password 'clave1', ''", "sp_password 'clave1', null", "exec sp_password @caller_pwd = 'clave1'"}) {
    r.mensajes.clear();
    int estado = -9;
    Filas(*a, sql, &estado);
    EXPECT_EQ(estado, 0) << sql;
    EXPECT_FALSE(r.Numeros().empty()) << sql;
  }
  Registro r2;
  auto b = Abra("ANA", "clave1", r2);
  EXPECT_TRUE(b->Conecte());
  auto admin = srv_->SesionAdministrador("master");
  auto out = admin->EjecuteLote("select password from master..syslogins where name = 'ANA'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0).substr(0, 9), "$argon2id");
}

TEST_F(Embebida, BaseOcupadaConReintento) {
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  a->FijeTiempoEspera(1);
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta_ + "/marbo.db").c_str(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  r.respuestas = {kReintentar};
  r.alError = [&] { sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr); };
  int estado = -9;
  auto filas = Filas(*a, "update marbo..CEBANCAN set des_ban = 'x' where nem_ban = 'BAC'\r\nselect des_ban from marbo..CEBANCAN where nem_ban = 'BAC'", &estado);
  EXPECT_EQ(r.errores, (std::vector<long>{ErroresCliente::kTiempoAgotado}));
  sqlite3_close(otro);
  EXPECT_EQ(estado, 1);
}

TEST_F(Embebida, BaseOcupadaIgnorada) {
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  a->FijeTiempoEspera(1);
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta_ + "/marbo.db").c_str(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  r.respuestas = {kIgnorar};
  int estado = -9;
  Filas(*a, "update marbo..CEBANCAN set des_ban = 'x' where nem_ban = 'BAC'", &estado);
  EXPECT_EQ(estado, 0);
  sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
  EXPECT_FALSE(a->EstaMuerta());
  EXPECT_EQ(Filas(*a, "select des_ban from marbo..CEBANCAN where nem_ban = 'BAC'")[0][0], "BAC San José");
}

TEST_F(Embebida, BaseOcupadaAbortada) {
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  a->FijeTiempoEspera(1);
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta_ + "/marbo.db").c_str(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  r.respuestas = {kAbortar};
  int estado = -9;
  Filas(*a, "update marbo..CEBANCAN set des_ban = 'x' where nem_ban = 'BAC'", &estado);
  sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
  EXPECT_EQ(estado, 0);
  EXPECT_TRUE(a->EstaMuerta());
  EXPECT_EQ(a->ValorDefecto(), 0);
}

TEST_F(Embebida, DosProgramasEscribenALaVez) {
  const int kLotes = 60;
  const pid_t hijo = fork();
  if (hijo == 0) {
    auto s = srv_->SesionAdministrador("marbo");
    int fallos = 0;
    for (int i = 0; i < kLotes; ++i) {
      auto out = s->EjecuteLote("insert into MONTOS (id, monto) values (" + std::to_string(1000 + i) + ", 1)");
      if (out.ocupado || !out.Mensajes().empty()) ++fallos;
    }
    _exit(fallos == 0 ? 0 : 1);
  }
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  for (int i = 0; i < kLotes; ++i) {
    int estado = -9;
    Filas(*a, "insert into marbo..MONTOS (id, monto) values (" + std::to_string(5000 + i) + ", 2)", &estado);
    ASSERT_EQ(estado, 1);
  }
  int salida = 0;
  waitpid(hijo, &salida, 0);
  EXPECT_EQ(WEXITSTATUS(salida), 0);
  EXPECT_TRUE(r.errores.empty());
  EXPECT_EQ(Filas(*a, "select count(*), sum(monto) from marbo..MONTOS where id >= 1000")[0],
            (std::vector<std::string>{"120", "180.00"}));
}

TEST_F(Embebida, ProgramaMuertoALaMitadNoDejaNadaAMedias) {
  servidor::RegistreProcedimiento("marbo", "sp_muere_a_la_mitad", {}, [](servidor::ContextoProc& c) {
    c.Ejecute("insert into marbo..CEBANCAN values ('MUER', 'a medias')");
    c.Ejecute("insert into custodia..INT_CUSTODIO values (99, 'a medias', 'A')");
    _exit(3);  // the program dies in the middle of the batch
  });
  const pid_t hijo = fork();
  if (hijo == 0) {
    auto s = srv_->SesionAdministrador("marbo");
    s->EjecuteLote("insert into marbo..CEPAISES values ('PAN', 'Panamá')\r\nexec marbo..sp_muere_a_la_mitad");
    _exit(0);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  ASSERT_EQ(WEXITSTATUS(estado), 3);
  Registro r;
  auto a = Abra("ANA", "clave1", r);
  ASSERT_TRUE(a->Conecte());
  EXPECT_EQ(Filas(*a, "select count(*) from marbo..CEBANCAN where nem_ban = 'MUER'")[0][0], "0");
  EXPECT_EQ(Filas(*a, "select count(*) from custodia..INT_CUSTODIO where cod_custodio = 99")[0][0], "0");
  EXPECT_EQ(Filas(*a, "select count(*) from marbo..CEPAISES where cod_pai = 'PAN'")[0][0], "0");
  EXPECT_EQ(Filas(*a, "select count(*) from marbo..CEBANCAN")[0][0], "4");
}

TEST_F(Embebida, FabricaLocal) {
  InstaleServidorEmbebido(carpeta_, {"PRODUCCION"});
  auto c = CreeConexion();
  Registro r;
  c->FijeControlErrores(&r);
  c->FijeServidor("(local)");
  c->FijeUsuario("ANA");
  c->FijeClave("clave1");
  c->FijeNombreAplicacion("VORTA");
  ASSERT_TRUE(c->Conecte());
  EXPECT_EQ(Filas(*c, "PRODUCCION.seguridad..sp_cuales_terminales 'EMP','SUC'")[0][0], "1EMPSUC");
  c->Cierre();
  RegistreServidorEmbebido(nullptr);
}

}  // namespace
