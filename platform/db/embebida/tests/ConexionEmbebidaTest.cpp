// The embedded backend through the component's operations: login, use-database, reading rows,
// next-result-set answers, messages, master..sysprocesses, ending another connection,
// sp_password from any database, a busy database, and a program killed mid-batch.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/db/FabricaConexiones.h"
#include "platform/db/embebida/ConexionEmbebida.h"
#include "server/Funciones.h"
#include "server/tests/Fixture.h"

namespace conexion_embebida_test_cpp {

using namespace plataforma;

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

// Like the program's shared connection: held by a global, so destroyed after the statics the
// server made for itself once the program had started.
Registro gControlRetenido;
std::unique_ptr<Conexion> gRetenida;

class Embebida : public ::testing::Test {
 protected:
  void SetUp() override {
    srv_ = pruebas_servidor::CreeServidorFixture("embebida");
    srv_->CreeLogin("ANA", "clave1", "marbo");
    srv_->CreeLogin("LUIS", "clave2");
    srv_->CreeLogin("sa", "clave3");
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

// As the administrator: a login of this folder, which holds no company, writes nothing.
TEST_F(Embebida, SiguienteResultadoComoDbLibrary) {
  Registro r;
  auto c = Abra("sa", "clave3", r);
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
  const servidor::EsperaMaxima espera(20);  // the time-out of a second, cut short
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
  const servidor::EsperaMaxima espera(20);  // the time-out of a second, cut short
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
  const servidor::EsperaMaxima espera(20);  // the time-out of a second, cut short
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

// The program ends (static destruction) with a connection still open and a result still held.
TEST_F(Embebida, TerminarConLaConexionVivaSaleLimpio) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        gRetenida = Abra("ANA", "clave1", gControlRetenido);
        gRetenida->Conecte();
        Filas(*gRetenida, "select db_name(), suser_name()");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Streaming result sets, transactions and locks through the component.
// The writers are the administrator: a login of this folder, which holds no company, writes nothing.
class Flujo : public Embebida {
 protected:
  void SetUp() override {
    Embebida::SetUp();
    auto adm = srv_->SesionAdministrador("marbo");
    adm->EjecuteLote("declare @i int\nselect @i = 1\nwhile @i <= 50 begin\n"
                     "insert into MONTOS (id, monto) values (1000 + @i, @i)\nselect @i = @i + 1\nend");
  }
  static void Lote(Conexion& c, const std::string& sql) {
    c.CanceleResultados();
    c.AgregueTexto(sql);
    ASSERT_EQ(c.Envie(), 1);
    c.Espere();
    c.LimpieBuffer();
  }
};

TEST_F(Flujo, CancelarTrasLaPrimeraFilaDetieneLaConsultaYElLoteSigue) {
  Registro r;
  auto c = Abra("sa", "clave3", r);
  ASSERT_TRUE(c->Conecte());
  Lote(*c, "select id from marbo..MONTOS where id > 1000 order by id\n"
           "update marbo..MONTOS set monto = 0 where id = 1001\nprint 'fin'");
  ASSERT_EQ(c->SiguienteResultado(), 1);
  ASSERT_EQ(c->SiguienteFila(), -1);
  EXPECT_EQ(c->ValorColumna(1), "1001");
  c->CanceleConsulta();
  EXPECT_EQ(c->SiguienteFila(), -2);
  EXPECT_EQ(c->CantidadColumnas(), 1);
  EXPECT_EQ(c->NombreColumna(1), "id");
  c->CanceleResultados();
  EXPECT_EQ(r.Numeros(), (std::vector<long>{0}));  // the print after it still ran
  EXPECT_EQ(Filas(*c, "select monto from marbo..MONTOS where id = 1001")[0][0], "0.00");
}

TEST_F(Flujo, VariosResultadosEnOrdenConSusMensajes) {
  Registro r;
  auto c = Abra("ANA", "clave1", r);
  ASSERT_TRUE(c->Conecte());
  Lote(*c, "select count(*) from marbo..MONTOS where id > 1000\nprint 'uno'\n"
           "select id from marbo..MONTOS where id > 1048 order by id\nprint 'dos'\nselect @@rowcount");
  std::vector<std::string> visto;
  int estado;
  while ((estado = c->SiguienteResultado()) != 2) {
    visto.push_back("resultado " + std::to_string(estado) + " mensajes " + std::to_string(r.mensajes.size()));
    while (c->SiguienteFila() == -1) visto.push_back(c->ValorColumna(1));
  }
  // each print is a result of its own, its message raised when it is handed over; a print sets
  // @@rowcount to 0
  EXPECT_EQ(visto, (std::vector<std::string>{"resultado 1 mensajes 0", "50", "resultado 1 mensajes 1",
                                             "resultado 1 mensajes 1", "1049", "1050", "resultado 1 mensajes 2",
                                             "resultado 1 mensajes 2", "0"}));
}

TEST_F(Flujo, UnaConsultaSeguidaDeUnUpdate) {
  Registro r;
  auto c = Abra("sa", "clave3", r);
  ASSERT_TRUE(c->Conecte());
  Lote(*c, "select monto from marbo..MONTOS where id > 1000 order by id\n"
           "select @@rowcount\nupdate marbo..MONTOS set monto = monto + 1 where id > 1000\nselect @@rowcount\n"
           "select monto from marbo..MONTOS where id = 1001");
  ASSERT_EQ(c->SiguienteResultado(), 1);
  ASSERT_EQ(c->SiguienteFila(), -1);
  EXPECT_EQ(c->ValorColumna(1), "1.00");  // read before the update runs
  std::vector<std::string> resto;
  while (c->SiguienteResultado() != 2)
    while (c->SiguienteFila() == -1) resto.push_back(c->ValorColumna(1));
  // the rows the client left unread still count; the update ran once the client moved on
  EXPECT_EQ(resto, (std::vector<std::string>{"50", "50", "2.00"}));
  EXPECT_TRUE(r.mensajes.empty());
}

// set rowcount also holds for a select whose rows stream, and for the @@rowcount after it.
TEST_F(Flujo, SetRowcountLimitaLasFilasQueFluyen) {
  Registro r;
  auto c = Abra("ANA", "clave1", r);
  ASSERT_TRUE(c->Conecte());
  Lote(*c, "set rowcount 3\nselect id from marbo..MONTOS where id > 1000 order by id\nselect @@rowcount");
  std::vector<std::string> visto;
  while (c->SiguienteResultado() != 2)
    while (c->SiguienteFila() == -1) visto.push_back(c->ValorColumna(1));
  EXPECT_EQ(visto, (std::vector<std::string>{"1001", "1002", "1003", "3"}));
  Lote(*c, "set rowcount 0");
  EXPECT_EQ(Filas(*c, "select id from marbo..MONTOS where id > 1000").size(), 50u);
}

TEST_F(Flujo, UnaConexionTerminadaOCerradaDeshaceSuTransaccion) {
  for (const bool terminada : {true, false}) {
    Registro r1, r2;
    auto a = Abra("sa", "clave3", r1);
    auto b = Abra("sa", "clave3", r2);  // kill is the administrator's
    ASSERT_TRUE(a->Conecte());
    ASSERT_TRUE(b->Conecte());
    b->FijeTiempoEspera(2);
    int estado = -9;
    Filas(*a, "begin tran\ninsert into marbo..MONTOS (id, monto) values (7, 1)", &estado);
    EXPECT_EQ(estado, 1);
    if (terminada) {
      Filas(*b, "kill " + std::to_string(a->Spid()), &estado);
      EXPECT_EQ(estado, 1);
      Filas(*a, "commit tran", &estado);  // the owner finds it dead: nothing commits
      EXPECT_EQ(estado, 0);
      EXPECT_EQ(r1.errores, (std::vector<long>{ErroresCliente::kProcesoMuerto}));
    } else {
      a->Cierre();
    }
    EXPECT_EQ(Filas(*b, "select count(*) from marbo..MONTOS where id = 7")[0][0], "0");
    Filas(*b, "insert into marbo..MONTOS (id, monto) values (8, 1)\ndelete marbo..MONTOS where id = 8", &estado);
    EXPECT_EQ(estado, 1);
    EXPECT_TRUE(r2.errores.empty());
  }
}

TEST_F(Flujo, UnProgramaQueMuereConUnaTransaccionAbiertaNoDejaNada) {
  const pid_t hijo = fork();
  if (hijo == 0) {
    Registro r;
    auto a = Abra("ANA", "clave1", r);
    if (!a->Conecte()) _exit(1);
    Filas(*a, "begin tran\ninsert into marbo..MONTOS (id, monto) values (7, 1)");
    Filas(*a, "insert into custodia..INT_CUSTODIO values (99, 'a medias', 'A')");
    _exit(3);
  }
  int salida = 0;
  waitpid(hijo, &salida, 0);
  ASSERT_EQ(WEXITSTATUS(salida), 3);
  Registro r;
  auto b = Abra("LUIS", "clave2", r);
  ASSERT_TRUE(b->Conecte());
  EXPECT_EQ(Filas(*b, "select count(*) from marbo..MONTOS where id = 7")[0][0], "0");
  EXPECT_EQ(Filas(*b, "select count(*) from custodia..INT_CUSTODIO where cod_custodio = 99")[0][0], "0");
}

// A writer's long transaction in marbo (another program) and a new program that starts, logs in
// and reads seguridad: nothing waits for the writer.
TEST_F(Flujo, UnEscritorLargoEnMarboNoDetieneAOtroProgramaQueLeeSeguridad) {
  int listo[2], fin[2];
  ASSERT_EQ(pipe(listo), 0);
  ASSERT_EQ(pipe(fin), 0);
  const pid_t escritor = fork();
  if (escritor == 0) {
    Registro r;
    auto a = Abra("sa", "clave3", r);
    if (!a->Conecte()) _exit(1);
    int estado = -9;
    Filas(*a, "begin tran\nupdate marbo..MONTOS set monto = monto + 1", &estado);
    int segundo = -9;  // a later batch of the same transaction
    Filas(*a, "update marbo..MONTOS set monto = monto + 1 where id > 1000", &segundo);
    char x = estado == 1 && segundo == 1 ? 's' : 'n';
    if (write(listo[1], &x, 1) != 1) _exit(2);
    if (read(fin[0], &x, 1) != 1) _exit(2);
    Filas(*a, "rollback tran", &estado);
    _exit(estado == 1 ? 0 : 4);
  }
  char x = 0;
  ASSERT_EQ(read(listo[0], &x, 1), 1);
  ASSERT_EQ(x, 's');
  const pid_t lector = fork();
  if (lector == 0) {
    Registro r;
    auto c = Abra("LUIS", "clave2", r);
    c->FijeTiempoEspera(1);  // a lock would answer busy after one second
    if (!c->Conecte()) _exit(5);
    c->FijeTiempoEspera(1);
    const auto filas = Filas(*c, "select count(*) from seguridad..SEUSUARI");
    _exit(r.errores.empty() && filas.size() == 1 ? 0 : 6);
  }
  int salida = 0;
  waitpid(lector, &salida, 0);
  EXPECT_EQ(WEXITSTATUS(salida), 0);
  ASSERT_EQ(write(fin[1], "x", 1), 1);
  waitpid(escritor, &salida, 0);
  EXPECT_EQ(WEXITSTATUS(salida), 0);
}

TEST_F(Flujo, UnaCarpetaInservibleEsErrorDelComponente) {
  const std::string archivo = carpeta_ + "/no-es-carpeta";
  { std::FILE* f = std::fopen(archivo.c_str(), "w"); std::fclose(f); }
  ConexionEmbebida c(archivo + "/datos");
  Registro r;
  c.FijeControlErrores(&r);
  c.FijeUsuario("ANA");
  c.FijeClave("clave1");
  EXPECT_FALSE(c.Conecte());
  EXPECT_EQ(r.errores, (std::vector<long>{ErroresCliente::kNoConecta}));
  EXPECT_NO_THROW(InstaleServidorEmbebido(archivo + "/datos"));
  RegistreServidorEmbebido(nullptr);
}

}  // namespace conexion_embebida_test_cpp
