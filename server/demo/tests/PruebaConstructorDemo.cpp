// The demo data builder: a folder is built from the embedded scripts, used as it is once
// complete, moved aside (never deleted) when damaged, and never left half-built in place.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "server/Funciones.h"
#include "server/Servidor.h"
#include "server/demo/ConstructorDemo.h"
#include "server/demo/FechasDemo.h"
#include "server/demo/GuionesEmbebidos.h"
#include "testing/FechasAlmacenadas.h"
#include "testing/SinPermisos.h"

namespace prueba_constructor_demo_cpp {

namespace fs = std::filesystem;
using servidor::ResultadoConstruccion;
using Estado = ResultadoConstruccion::Estado;

// Exercises the builder on real folders under a temporary root that belongs to one test. The
// fixture fixes the clock to the demo's day, builds one sound folder on demand and hands out
// copies, which the tests then damage, lock, close to writing or mark as in use. Results are
// judged from outside: the returned state and message, the completeness check, the names left
// beside the folder, and a log in which the identities hook writes one line per build. A few tests
// need no fixture and check the embedded scripts and the date shifting on their own.
const std::string kCarpetaServidor = CARPETA_SERVIDOR;

// Binary mode keeps the bytes as they are, so comparing two texts compares the files exactly. A
// file that cannot be opened reads as an empty text.
std::string LeaArchivo(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// A login made the way the shell's hook makes them, cheaply; each call leaves a line in `bitacora`
// so a test can count the builds that reached it.
servidor::IdentidadesDemo Identidades(const fs::path& bitacora) {
  // The path is captured by value, because callers pass a temporary and the hook may be kept and
  // called later.
  return [bitacora](servidor::Servidor& srv) {
    // Must come before the login is created, since the key is made at the cost in force at that
    // moment.
    srv.FijeCostoClaves(true);
    srv.CreeLogin("DEMO", "clave1", "marbo");
    // Append mode lets two processes write to the same log without overwriting each other's line,
    // which the test with two builders relies on.
    const int fd = ::open(bitacora.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const bool escrito = fd >= 0 && ::write(fd, "x\n", 2) == 2;
    if (fd >= 0) ::close(fd);
    // The answer decides the build: a hook that returns false makes it fail, so a log that cannot
    // be written is not mistaken for a build that never took place.
    return escrito;
  };
}

// One line break per build, so the result is the number of builds whose hook wrote its line; a log
// that was never created counts as 0.
int Lineas(const fs::path& archivo) {
  const std::string t = LeaArchivo(archivo);
  return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
}

// The names beside the data folder, without the folder itself.
std::set<std::string> Vecinos(const fs::path& carpeta) {
  // A set, so comparisons do not depend on the order in which the file system lists the names.
  // Tests use it to see that no temporary folder stays behind and what was moved aside.
  std::set<std::string> nombres;
  for (const auto& e : fs::directory_iterator(carpeta.parent_path()))
    if (e.path() != carpeta) nombres.insert(e.path().filename().string());
  return nombres;
}

// Each test gets its own root and removes it afterwards. The data folders are always named datos
// and sit in a parent of their own, so that what the builder leaves beside one folder does not mix
// with another's.
class ConstructorDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the clock count together keep apart test programs running at the same
    // time and tests within one program.
    raiz_ = fs::temp_directory_path() /
            ("constructor_demo_" + std::to_string(::getpid()) + "_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(raiz_);
    // With the clock on this day the distance to the demo's today is 0, so the built dates equal
    // those in the scripts. It must be set before the first build; a test that wants another day
    // replaces it.
    servidor::FijeReloj([] { return servidor::kHoyDemo; });  // the day the demo data is written for
  }
  void TearDown() override {
    // Takes away the fixed clock, including one that a test set itself, so it does not reach the
    // next test.
    servidor::FijeReloj({});
    std::error_code ignorado;
    fs::remove_all(raiz_, ignorado);
  }

  // A complete folder, built once per test that asks for one; copies of it are cheap.
  fs::path Construida() {
    if (construida_.empty()) {
      // Set before the build runs, so a failed build is reported once and not tried again by the
      // next call.
      construida_ = raiz_ / "base" / "datos";
      const auto r = servidor::PrepareCarpetaDatos(construida_.string(), Identidades(raiz_ / "base.log"));
      // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and do not
      // compile in a function that returns a path.
      EXPECT_EQ(r.estado, Estado::Construida) << r.mensaje;
    }
    return construida_;
  }
  // The name must be new within the test: copying over files that already exist is an error.
  fs::path Copia(const std::string& nombre) {
    const fs::path destino = raiz_ / nombre / "datos";
    fs::create_directories(destino.parent_path());
    // The lock file lies beside the folder, not inside it, so a copy starts without one, and a
    // datos.lock seen later comes from a call made on that copy.
    fs::copy(Construida(), destino, fs::copy_options::recursive);
    return destino;
  }

  fs::path raiz_, construida_;
};

TEST(GuionesEmbebidos, EqualTheScriptsOfTheSourceTreeSecurityFirstSchemaBeforeData) {
  const auto& guiones = servidor::GuionesEmbebidos();
  std::set<std::string> embebidos;
  for (const auto& g : guiones) {
    const std::string carpeta = g.clase == "esquema" ? "/schema/" : "/demo/";
    const std::string ruta = kCarpetaServidor + carpeta + std::string(g.base) + ".sql";
    embebidos.insert(ruta);
    // Compared inside EXPECT_TRUE so that a difference prints the path and not two whole scripts.
    EXPECT_TRUE(g.texto == LeaArchivo(ruta)) << ruta;
  }
  for (const char* carpeta : {"/schema", "/demo"})
    for (const auto& e : fs::directory_iterator(kCarpetaServidor + carpeta))
      if (e.path().extension() == ".sql") {
        EXPECT_EQ(embebidos.count(e.path().string()), 1u) << e.path();
      }
  // Eight databases with a schema and a data script each make 16. It is an ASSERT because the
  // lines below index up to 8.
  ASSERT_EQ(guiones.size(), 16u);
  EXPECT_EQ(guiones[0].clase, "esquema");
  EXPECT_EQ(guiones[0].base, "seguridad");
  // Positions 0 to 7 are schemas and data starts at 8, so the tables exist before rows go in;
  // seguridad opens both halves.
  EXPECT_EQ(guiones[7].clase, "esquema");
  EXPECT_EQ(guiones[8].clase, "datos");
  EXPECT_EQ(guiones[8].base, "seguridad");
}

TEST_F(ConstructorDemo, TheFolderAndEveryDatabaseInItAreTheUsersAlone) {
  // A mask of 022 would leave new folders at 0755 and files at 0644, open to other readers.
  // Finding 0700 and 0600 below therefore shows that the builder sets the modes itself. The mask
  // belongs to the whole process, so it is put back right after the build.
  const mode_t anterior = ::umask(022);
  const fs::path carpeta = Construida();
  ::umask(anterior);
  EXPECT_EQ(fs::status(carpeta).permissions() & fs::perms::all, fs::perms::owner_all);
  int bases = 0;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    if (e.path().extension() != ".db") continue;
    ++bases;
    EXPECT_EQ(e.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << e.path();
  }
  // The eight databases of the scripts plus master.
  EXPECT_EQ(bases, 9);
}

TEST_F(ConstructorDemo, BuildsFromNothingThenUsesTheFolderAsItIs) {
  const fs::path carpeta = Construida();
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta.string()));
  EXPECT_EQ(Lineas(raiz_ / "base.log"), 1);
  // The marker holds the version of the demo data, so raising that version makes existing folders
  // count as incomplete.
  EXPECT_EQ(LeaArchivo(carpeta / servidor::kMarcaDatosDemo),
            "vorta-demo " + std::to_string(servidor::kVersionDatosDemo) + "\n");
  EXPECT_EQ(Vecinos(carpeta), std::set<std::string>{"datos.lock"});
  {
    // The server lives in this inner block so that it is closed before the file time is noted and
    // the folder is prepared again.
    auto srv = servidor::Servidor::Abra(carpeta.string());
    EXPECT_TRUE(srv->VerifiqueClave("DEMO", "clave1"));
    auto s = srv->SesionAdministrador("seguridad");
    auto salida = s->EjecuteLote("select count(*) from SEUSUARI where nemo_emp = 'KTL'");
    ASSERT_NE(salida.Resultado(), nullptr);
    EXPECT_NE(salida.Resultado()->Valor(0, 0), "0");
  }
  const auto antes = fs::last_write_time(carpeta / "marbo.db");
  // The trailing slash is deliberate: it must lead to the same folder, not to a second build or
  // another lock name.
  const auto r = servidor::PrepareCarpetaDatos(carpeta.string() + "/", Identidades(raiz_ / "base.log"));
  EXPECT_EQ(r.estado, Estado::Lista) << r.mensaje;
  EXPECT_TRUE(r.apartada.empty());
  // Still one line, so the hook did not run again; the unchanged file time below shows that the
  // database was not rewritten either.
  EXPECT_EQ(Lineas(raiz_ / "base.log"), 1);
  EXPECT_EQ(fs::last_write_time(carpeta / "marbo.db"), antes);
}

// Each case does one kind of harm to a fresh copy, from the missing marker to a file where the
// folder should be. In all but the marker cases and the last one the marker is still correct, so
// the check cannot rely on it alone.
TEST_F(ConstructorDemo, TheCheckRefusesEveryHalfBuiltOrDamagedFolder) {
  struct Caso {
    const char* nombre;
    std::function<void(const fs::path&)> dane;
  };
  const Caso casos[] = {
      {"sin marca", [](const fs::path& c) { fs::remove(c / servidor::kMarcaDatosDemo); }},
      {"marca de otra versión",
       [](const fs::path& c) { std::ofstream(c / servidor::kMarcaDatosDemo) << "vorta-demo 0\n"; }},
      {"falta una base", [](const fs::path& c) { fs::remove(c / "liquid.db"); }},
      {"base vacía", [](const fs::path& c) { fs::resize_file(c / "estandar.db", 0); }},
      {"base cortada a la mitad",
       [](const fs::path& c) { fs::resize_file(c / "marbo.db", fs::file_size(c / "marbo.db") / 2); }},
      {"base con basura", [](const fs::path& c) { std::ofstream(c / "custodia.db") << std::string(8192, 'z'); }},
      {"seguridad sin usuarios",
       [](const fs::path& c) {
         // The harm is done through the server, so the file remains a valid database and just its
         // content is wrong. The server closes when the lambda ends, before the check runs.
         auto srv = servidor::Servidor::Abra(c.string());
         srv->SesionAdministrador("seguridad")->EjecuteLote("drop table SEUSUARI");
       }},
      {"master sin una base",
       [](const fs::path& c) {
         auto srv = servidor::Servidor::Abra(c.string());
         // The file historico.db stays in place; what goes is its entry in master, so looking for
         // the files alone would not notice.
         srv->SesionAdministrador("master")->EjecuteLote("delete from sysdatabases where name = 'historico'");
       }},
      {"no es una carpeta", [](const fs::path& c) {
         fs::remove_all(c);
         std::ofstream(c) << "x";
       }}};
  int n = 0;
  for (const auto& caso : casos) {
    const fs::path copia = Copia("caso" + std::to_string(++n));
    // The copy must pass before it is harmed; otherwise the refusal below could come from a bad
    // copy and prove nothing.
    ASSERT_TRUE(servidor::CarpetaDatosCompleta(copia.string())) << caso.nombre;
    caso.dane(copia);
    EXPECT_FALSE(servidor::CarpetaDatosCompleta(copia.string())) << caso.nombre;
  }
  EXPECT_FALSE(servidor::CarpetaDatosCompleta((raiz_ / "no-existe").string()));
}

// The check must tell a database it cannot read at this moment from one that is broken. If busy
// counted as damage, a folder in use by another program would be moved aside.
TEST_F(ConstructorDemo, ADatabaseAnotherProgramHoldsBusyIsNotDamage) {
  const servidor::EsperaMaxima espera(20);  // the wait for the other program, cut short
  const fs::path carpeta = Construida();
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta / "marbo.db").c_str(), &otro), SQLITE_OK);
  // EXCLUSIVE takes the lock at once instead of at the first write, so the database is already
  // held when the check runs.
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta.string()));
  sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
}

TEST_F(ConstructorDemo, HalfBuiltAndDamagedFoldersAreMovedAsideKeptAndRebuilt) {
  const fs::path mitad = Copia("mitad");
  // The databases are intact here; without the marker the folder still counts as unfinished.
  fs::remove(mitad / servidor::kMarcaDatosDemo);
  const fs::path danada = Copia("danada");
  std::ofstream(danada / "custodia.db", std::ios::trunc) << "basura";

  for (const fs::path& carpeta : {mitad, danada}) {
    // Both folders write to one log, which must end with two lines, one per rebuild.
    const auto r = servidor::PrepareCarpetaDatos(carpeta.string(), Identidades(raiz_ / "rehechas.log"));
    ASSERT_EQ(r.estado, Estado::Construida) << r.mensaje;
    EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta.string()));
    ASSERT_FALSE(r.apartada.empty());
    EXPECT_EQ(fs::path(r.apartada).parent_path(), carpeta.parent_path());
    // rfind with position 0 tests for a prefix: it answers 0 when the name starts with the text
    // and npos otherwise.
    EXPECT_EQ(fs::path(r.apartada).filename().string().rfind("datos.danado-", 0), 0u) << r.apartada;
    // The prefix has 13 characters and the time stamp 15, so the name must have exactly 28; a
    // counter added at the end would fail this.
    EXPECT_EQ(fs::path(r.apartada).filename().string().size(), std::string("datos.danado-YYYYMMDD-HHMMSS").size());
    EXPECT_TRUE(fs::exists(fs::path(r.apartada) / "marbo.db"));
    // The exact set also shows that the temporary folder of the build is gone.
    EXPECT_EQ(Vecinos(carpeta), (std::set<std::string>{"datos.lock", fs::path(r.apartada).filename().string()}));
  }
  EXPECT_EQ(Lineas(raiz_ / "rehechas.log"), 2);
  // What the user had is still there as it was.
  for (const auto& e : fs::directory_iterator(danada.parent_path()))
    if (e.path().filename().string().rfind("datos.danado-", 0) == 0) {
      // The six damaged bytes must survive unchanged: the old folder is kept as found, not
      // repaired.
      EXPECT_EQ(LeaArchivo(e.path() / "custodia.db"), "basura");
    }
}

TEST_F(ConstructorDemo, AnEmptyFolderIsSimplyFilled) {
  const fs::path carpeta = raiz_ / "vacia" / "datos";
  fs::create_directories(carpeta);
  const auto r = servidor::PrepareCarpetaDatos(carpeta.string(), Identidades(raiz_ / "vacia.log"));
  ASSERT_EQ(r.estado, Estado::Construida) << r.mensaje;
  // An empty folder holds nothing worth keeping, so it must not produce a folder set aside.
  EXPECT_TRUE(r.apartada.empty());
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta.string()));
  EXPECT_EQ(Vecinos(carpeta), std::set<std::string>{"datos.lock"});
}

// Uses two real processes, since the lock has to work between programs. The parent folder does not
// exist yet either, so both also compete to create it.
TEST_F(ConstructorDemo, TwoProgramsStartingTogetherEndWithOneSoundFolder) {
  const fs::path carpeta = raiz_ / "juntos" / "datos";
  const fs::path bitacora = raiz_ / "juntos.log";
  pid_t hijos[2];
  for (pid_t& hijo : hijos) {
    hijo = ::fork();
    ASSERT_GE(hijo, 0);
    // The child leaves through _exit with the result as its code. A normal return would carry on
    // with the test framework inside the child and run TearDown, which deletes the folder under
    // the other builder.
    if (hijo == 0) {
      const auto r = servidor::PrepareCarpetaDatos(carpeta.string(), Identidades(bitacora));
      ::_exit(r.Ok() ? 0 : 1);
    }
  }
  for (pid_t hijo : hijos) {
    int estado = -1;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    // A child ended by a signal has no exit code, so WIFEXITED is checked before the code is read.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  }
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta.string()));
  EXPECT_EQ(Lineas(bitacora), 1);  // the second waited, then used the first one's folder
  EXPECT_EQ(Vecinos(carpeta), std::set<std::string>{"datos.lock"});
}

TEST_F(ConstructorDemo, AFailedBuildLeavesNothingInPlaceAndSaysWhy) {
  const fs::path carpeta = raiz_ / "falla" / "datos";
  // A temporary folder of a builder that died is cleared away too.
  fs::create_directories(raiz_ / "falla" / "datos.tmp-999999");
  // The hook refuses, so the build fails at the step that creates the users, and the message must
  // give that reason.
  const auto r = servidor::PrepareCarpetaDatos(carpeta.string(), [](servidor::Servidor&) { return false; });
  EXPECT_EQ(r.estado, Estado::Fallo);
  EXPECT_EQ(r.mensaje, "No se pudo preparar la carpeta de datos " + carpeta.string() +
                           ":\nno se pudieron crear los usuarios de demostración.");
  EXPECT_FALSE(fs::exists(carpeta));
  // Just the lock remains: both this build's temporary folder and the abandoned datos.tmp-999999
  // are gone.
  EXPECT_EQ(Vecinos(carpeta), std::set<std::string>{"datos.lock"});
}

// Rows for sysprocesses of the folder: a program whose process lives or has ended.
void AgregueProceso(const fs::path& carpeta, int spid, long long kpid) {
  // Writes to master.db directly, without opening a server on the folder. An ASSERT in this helper
  // ends the helper alone, and the calling test goes on.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta / "master.db").c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT INTO sysprocesses (spid, kpid, status, suid, program_name, loginame, clave) VALUES (" +
                          std::to_string(spid) + ", " + std::to_string(kpid) + ", 'runnable', 1, 'vorta', 'DEMO', 1)";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(ConstructorDemo, AFolderALiveProgramUsesIsNotMovedAside) {
  const fs::path carpeta = Copia("en_uso");
  // A child that ends at once gives a process id that was real. It is reaped before use, because a
  // child that has ended but was not waited for still counts as an existing process.
  const pid_t muerto = ::fork();
  if (muerto == 0) ::_exit(0);
  ASSERT_GT(muerto, 0);
  ::waitpid(muerto, nullptr, 0);
  AgregueProceso(carpeta, 7, muerto);
  // The test's own process is certainly alive, so row 9 stands for the open program and row 7 for
  // the one that has ended.
  AgregueProceso(carpeta, 9, ::getpid());
  auto r = servidor::ReconstruyaCarpetaDatos(carpeta.string(), Identidades(raiz_ / "en_uso.log"));
  EXPECT_EQ(r.estado, Estado::Fallo);
  EXPECT_TRUE(r.apartada.empty());
  // The message names just the live process; the ended one in row 7 must be neither listed nor
  // counted as a use.
  EXPECT_EQ(r.mensaje, "No se pudo preparar la carpeta de datos " + carpeta.string() +
                           ":\nla están usando programas abiertos: vorta (proceso " + std::to_string(::getpid()) +
                           "). Ciérrelos y vuelva a intentarlo; la carpeta no se apartó.");
  EXPECT_EQ(Vecinos(carpeta), std::set<std::string>{"datos.lock"});  // nothing moved aside, nothing built beside
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta.string()));
  EXPECT_FALSE(fs::exists(raiz_ / "en_uso.log"));  // nothing was built
  // once only ended programs remain there, the rebuild goes ahead
  sqlite3* db = nullptr;
  // Row 9 goes and row 7 stays, so the second attempt shows that a row left by an ended program
  // does not block the rebuild.
  ASSERT_EQ(sqlite3_open((carpeta / "master.db").c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "DELETE FROM sysprocesses WHERE spid = 9", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  r = servidor::ReconstruyaCarpetaDatos(carpeta.string(), Identidades(raiz_ / "en_uso.log"));
  EXPECT_EQ(r.estado, Estado::Construida) << r.mensaje;
  EXPECT_FALSE(r.apartada.empty());
}

// Built on another day, the demo's today is that day: every date moves by the days between.
// Every date of the demo is stored as the server stores a date, so that comparisons with dates
// find it, also once moved to another day of the build (below).
TEST_F(ConstructorDemo, EveryDateOfTheDemoIsStoredAsADate) {
  EXPECT_EQ(pruebas::FechasNoAlmacenadas(Construida().string()), "");
  // Guards the line above: a reader that found no dates at all would also report no bad ones.
  EXPECT_GT(pruebas::FechasLeidas(Construida().string()), 1000);
}

TEST_F(ConstructorDemo, TheDemoDatesFollowTheDayOfTheBuild) {
  // Replaces the clock set in SetUp with a day 77 days after the demo's today. The folder is built
  // afresh, because the shared one carries the dates of the original day.
  servidor::FijeReloj([] { return servidor::FechaHora{2027, 3, 1, 9, 30}; });
  const fs::path carpeta = raiz_ / "otro_dia" / "datos";
  const auto r = servidor::PrepareCarpetaDatos(carpeta.string(), Identidades(raiz_ / "otro_dia.log"));
  ASSERT_EQ(r.estado, Estado::Construida) << r.mensaje;
  auto srv = servidor::Servidor::Abra(carpeta.string());
  auto s = srv->SesionAdministrador("custodia");
  auto salida = s->EjecuteLote("select convert(char(8), fecha_venta, 112), convert(char(8), fecha_cumplimiento, 112), "
                               "convert(char(8), fecha_vencim, 112) from INT_OPERACION_VENTA where venta = '000260000000'");
  ASSERT_NE(salida.Resultado(), nullptr);
  // All three dates move by the same 77 days: 20261214 becomes 20270301 and 20270318 becomes
  // 20270603, so the distance between sale and maturity is kept.
  EXPECT_EQ(salida.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"20270301", "20270301", "20270603"}}));
  // the settlement day's rows are today's, whatever today is
  salida = s->EjecuteLote("select count(*) from INT_OPERACION_VENTA where convert(char(8), fecha_cumplimiento, 112) = "
                          "convert(char(8), getdate(), 112)");
  ASSERT_NE(salida.Resultado(), nullptr);
  EXPECT_NE(salida.Resultado()->Valor(0, 0), "0");
  // a user who never logged in keeps the mark that says so, not a day moved with the others
  auto seguridad = srv->SesionAdministrador("seguridad");
  salida = seguridad->EjecuteLote("select convert(char(8), ult_ing, 112) from SEUSUARI where cod_usu = 'DIRECTOR'");
  ASSERT_NE(salida.Resultado(), nullptr);
  // The value equals the one in the table of fixed dates tested below, so it must come through the
  // move unchanged.
  EXPECT_EQ(salida.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"19670407"}}));
  EXPECT_EQ(pruebas::FechasNoAlmacenadas(carpeta.string()), "");
}

TEST(FechasDemo, EveryQuotedDateMovesByTheDaysBetween) {
  EXPECT_EQ(servidor::DiasDesdeHoyDemo(servidor::kHoyDemo), 0);
  // 17 days remain in December after the 14th, then 31 in January, 28 in February and 1 in March:
  // 77.
  EXPECT_EQ(servidor::DiasDesdeHoyDemo(servidor::FechaHora{2027, 3, 1}), 77);
  EXPECT_EQ(servidor::DiasDesdeHoyDemo(servidor::FechaHora{2026, 12, 1}), -13);
  struct Caso {
    const char* guion;
    long dias;
    const char* esperado;
  };
  // Covers month and year ends in both directions and a leap day: 20240229 plus 365 is 20250228. A
  // value moves when the quoted text starts with eight digits that form a real date, so month 13,
  // twelve digits, seven digits, a bare number and a leading letter stay as they are. The days
  // 19000101, 20000101 and 19670407 are marks and stay too, while the day after each one moves:
  // 20000102 plus 19 gives 20000121.
  const Caso casos[] = {
      {"values ('20261214', 'x')", 1, "values ('20261215', 'x')"},
      {"values ('20261231 23:59:59')", 1, "values ('20270101 23:59:59')"},
      {"values ('20240229','20240301')", 365, "values ('20250228','20250301')"},
      {"values ('20261214')", -14, "values ('20261130')"},
      {"values ('20261345', '202509000200', '2026121', 20261214, 'a20261214')", 30,
       "values ('20261345', '202509000200', '2026121', 20261214, 'a20261214')"},
      {"values ('20261214')", 0, "values ('20261214')"},
      {"'it''s' '20261214'", 2, "'it''s' '20261216'"},
      {"values ('19000101', '19000102')", 3, "values ('19000101', '19000105')"},
      {"values ('20000101', '20000102')", 19, "values ('20000101', '20000121')"},
      {"values ('19670407', '19670408')", 1, "values ('19670407', '19670409')"},
  };
  for (const auto& c : casos) EXPECT_EQ(servidor::DesplaceFechas(c.guion, c.dias), c.esperado) << c.guion;
}

// Everything below the path, with its mode and contents, to see that nothing was touched.
std::map<std::string, std::string> Huella(const fs::path& raiz) {
  std::map<std::string, std::string> huella;
  // The walk does not include the starting folder itself, so callers pass the parent when the mode
  // of the data folder matters.
  for (const auto& e : fs::recursive_directory_iterator(raiz)) {
    const auto modo = static_cast<unsigned>(fs::status(e.path()).permissions());
    // A file gives its mode and its whole content, a folder just its mode. A new or removed entry
    // shows as a key that one of the two maps lacks.
    huella[e.path().string()] = std::to_string(modo) + (e.is_regular_file() ? ":" + LeaArchivo(e.path()) : "");
  }
  return huella;
}

void QuiteEscritura(const fs::path& raiz, bool quitar) {
  const auto w = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto op = quitar ? fs::perm_options::remove : fs::perm_options::add;
  // The paths are collected before any mode changes, so the walk does not run over a tree that is
  // being altered. A path that is a plain file is handled alone.
  std::vector<fs::path> rutas{raiz};
  if (fs::is_directory(raiz))
    for (const auto& e : fs::recursive_directory_iterator(raiz)) rutas.push_back(e.path());
  for (const auto& r : rutas) fs::permissions(r, w, op);
}

// A folder the user may not write is reported and left exactly as it was: not filled, not
// replaced, not moved aside. Each case: the folder, what to make read-only, the builder's call,
// the answer expected and the reason the message gives.
TEST_F(ConstructorDemo, AFolderThatCannotBeWrittenIsReportedAndLeftAsItIs) {
  struct Caso {
    const char* nombre;
    // A function and not a ready path, so that each folder is made when its turn comes and not
    // while the table is being filled.
    std::function<fs::path()> prepare;  // answers the folder to make read-only
    bool reconstruya;
    Estado esperado;
    // Empty where no failure is expected; the message is then not compared.
    std::string motivo;
  };
  const fs::path vacia = raiz_ / "vacia" / "datos";
  const fs::path buena = raiz_ / "buena" / "datos";
  const fs::path mitad = raiz_ / "mitad" / "datos";
  const fs::path nueva = raiz_ / "cerrada" / "datos";
  // The order matters: the third case uses the folder that the second one copied. A sound folder
  // needs no writing to be used, so the same closed folder answers Lista when prepared and Fallo
  // when a rebuild is asked for.
  const std::vector<Caso> casos = {
      {"empty folder", [&] { fs::create_directories(vacia); return vacia; }, false, Estado::Fallo,
       "no hay permiso de escritura en la carpeta"},
      {"good folder, used as it is", [&] { Copia("buena"); return buena; }, false, Estado::Lista, ""},
      {"good folder, rebuild asked", [&] { return buena; }, true, Estado::Fallo,
       "no hay permiso de escritura en la carpeta"},
      {"half-built folder", [&] { fs::remove(Copia("mitad") / servidor::kMarcaDatosDemo); return mitad; }, false,
       Estado::Fallo, "no hay permiso de escritura en la carpeta"},
      {"no folder, its parent closed", [&] { fs::create_directories(nueva.parent_path()); return nueva.parent_path(); },
       false, Estado::Fallo,
       "no se puede crear la carpeta: no hay permiso de escritura en " + nueva.parent_path().string()},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const fs::path cerrada = caso.prepare();
    // The last case closes the parent, since its data folder does not exist, so the path to build
    // is the closed folder plus datos. In the other cases the closed folder is the data folder.
    const fs::path carpeta = cerrada.filename() == "datos" ? cerrada : cerrada / "datos";
    QuiteEscritura(cerrada, true);
    // Taken after the write permission was removed, so a difference found later can come from the
    // builder alone.
    const auto antes = Huella(carpeta.parent_path());
    ResultadoConstruccion r;
    {
      // An administrator may write whatever the mode bits say, so the calls run without those
      // rights; the guard's block ends before the tree is read and reopened.
      pruebas::SinPermisosDeAdministrador sinPermisos;
      EXPECT_FALSE(servidor::MotivoSinEscritura(carpeta.string()).empty());
      r = caso.reconstruya ? servidor::ReconstruyaCarpetaDatos(carpeta.string(), Identidades(raiz_ / "ro.log"))
                           : servidor::PrepareCarpetaDatos(carpeta.string(), Identidades(raiz_ / "ro.log"));
    }
    // The parent is compared as well, so not even a lock file may have appeared beside the folder.
    EXPECT_EQ(Huella(carpeta.parent_path()), antes);
    // Write permission comes back before the checks, so TearDown can delete the tree whatever
    // their outcome.
    QuiteEscritura(cerrada, false);
    EXPECT_EQ(r.estado, caso.esperado);
    EXPECT_TRUE(r.apartada.empty());
    if (!caso.motivo.empty()) {
      EXPECT_EQ(r.mensaje, "No se pudo preparar la carpeta de datos " + carpeta.string() + ":\n" + caso.motivo + ".");
    }
  }
  // The hook never ran, not even for the sound folder that was accepted.
  EXPECT_FALSE(fs::exists(raiz_ / "ro.log"));
}

TEST_F(ConstructorDemo, RebuildMovesTheCurrentFolderAsideAndUsesTheRegisteredHook) {
  const fs::path carpeta = Copia("rehecha");
  const fs::path bitacora = raiz_ / "registrada.log";
  servidor::FijeIdentidadesDemo(Identidades(bitacora));
  const auto r = servidor::ReconstruyaCarpetaDatos(carpeta.string());
  // The registered hook is shared by the whole program, so it is cleared before the first ASSERT,
  // which could leave the test early and pass the hook on to later ones.
  servidor::FijeIdentidadesDemo({});
  ASSERT_EQ(r.estado, Estado::Construida) << r.mensaje;
  EXPECT_EQ(Lineas(bitacora), 1);
  // A sound folder replaced on request gets the prefix datos.anterior-, unlike the datos.danado-
  // of a damaged one, and it must still pass the completeness check under its new name.
  EXPECT_EQ(fs::path(r.apartada).filename().string().rfind("datos.anterior-", 0), 0u) << r.apartada;
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(r.apartada));
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta.string()));
}

}  // namespace prueba_constructor_demo_cpp
