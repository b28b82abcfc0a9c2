// vorta-sql end to end: the built command against a data folder built from the scripts.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "CarpetaPrueba.h"

namespace prueba_vorta_sql_cpp {

struct Corrida {
  int estado = -1;
  std::string salida, errores;
};

class VortaSql : public pruebas::PruebaConCarpeta {
 protected:
  static void SetUpTestSuite() {
    PruebaConCarpeta::SetUpTestSuite();
    carpeta_->servidor().CreeLogin("PRUEBASQL", "clave7", "marbo");
  }

  Corrida Corra(const QStringList& argumentos, const QString& clave = {}, const QByteArray& entrada = {}) {
    QProcess p;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("VORTA_DATA_DIR", QString::fromStdString(carpeta_->Ruta().string()));
    entorno.remove("VORTA_SQL_PASSWORD");
    if (!clave.isEmpty()) entorno.insert("VORTA_SQL_PASSWORD", clave);
    p.setProcessEnvironment(entorno);
    p.start(PROGRAMA_VORTA_SQL, argumentos);
    p.write(entrada);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
  }
  Corrida Consulte(const QString& lote) {
    return Corra({"-S", "(local)", "-U", "PRUEBASQL", "-P", "clave7", "-d", "marbo", "-Q", lote});
  }
};

TEST_F(VortaSql, PrintsEachResultSetWithItsColumnNames) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  auto r = Consulte("select nem_ban, des_ban from CEBANCAN where nem_ban = (select min(nem_ban) from CEBANCAN)\n"
                    "select count(*) cuantos from marbo..CEBASCAL where cod_cal in ('01', '02')");
  EXPECT_EQ(r.estado, 0) << r.errores;
  const std::string banco = Fila("marbo", "select nem_ban + char(9) + des_ban from CEBANCAN where nem_ban = "
                                          "(select min(nem_ban) from CEBANCAN)");
  EXPECT_EQ(r.salida, "nem_ban\tdes_ban\n" + banco + "\n(1 fila)\n\ncuantos\n2\n(1 fila)\n\n");
}

TEST_F(VortaSql, RunsTheProceduresOfTheServer) {
  auto r = Consulte("execute custodia..sp_UTIL_Perfil @usuario='NADIE', @sistema='VORTA', @llamada='e'");
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_EQ(r.salida, "nemo_per\n(0 filas)\n\n");
}

TEST_F(VortaSql, ServerMessagesAndAFailedBatch) {
  auto informativo = Consulte("print 'hola'");
  EXPECT_EQ(informativo.estado, 0);
  EXPECT_EQ(informativo.salida, "hola\n");

  auto fallido = Consulte("select * from NOEXISTE");
  EXPECT_EQ(fallido.estado, 1);
  EXPECT_NE(fallido.errores.find("Msg 208, Level 16"), std::string::npos) << fallido.errores;
  EXPECT_NE(fallido.errores.find("NOEXISTE"), std::string::npos);
}

// A statement that fails does not hide the results and messages of the statements after it,
// which ran; the batch still counts as failed.
TEST_F(VortaSql, ResultsAfterAFailedStatementAreStillPrinted) {
  auto r = Consulte("select 1/0 uno\nselect 2 dos\nprint 'medio'\nselect 1/0\nselect 3 tres");
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.salida, "dos\n2\n(1 fila)\n\nmedio\ntres\n3\n(1 fila)\n\n");
  const auto primero = r.errores.find("Msg 8134, Level 16");
  ASSERT_NE(primero, std::string::npos) << r.errores;
  EXPECT_NE(r.errores.find("Msg 8134, Level 16", primero + 1), std::string::npos) << r.errores;

  // in a temporary table: the tool's login, of no company, writes no table of the databases
  auto insercion = Consulte("create table #b (nem_ban char(5) not null)\ninsert into #b (nem_ban) values (null)\n"
                            "select count(*) cuantos from CEBANCAN where 1 = 2");
  EXPECT_EQ(insercion.estado, 1);
  EXPECT_EQ(insercion.salida, "The statement has been terminated.\ncuantos\n0\n(1 fila)\n\n") << insercion.errores;
}

TEST_F(VortaSql, PasswordFromTheEnvironmentOrStandardInput) {
  const QStringList sinClave = {"-S", "(local)", "-U", "PRUEBASQL", "-Q", "select 1 uno"};
  auto entorno = Corra(sinClave, "clave7");
  EXPECT_EQ(entorno.estado, 0) << entorno.errores;
  EXPECT_EQ(entorno.salida, "uno\n1\n(1 fila)\n\n");

  auto entrada = Corra(sinClave, {}, "clave7\n");
  EXPECT_EQ(entrada.estado, 0) << entrada.errores;
  EXPECT_EQ(entrada.salida, "uno\n1\n(1 fila)\n\n");

  auto mala = Corra(sinClave, "otra");
  EXPECT_EQ(mala.estado, 1);
  EXPECT_NE(mala.errores.find("18456"), std::string::npos) << mala.errores;
}

// While the batch waits for a database another program holds, the process list no longer shows
// the password given with -P.
TEST_F(VortaSql, ThePasswordLeavesTheProcessList) {
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta_->Ruta() / "marbo.db").c_str(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  QProcess p;
  auto entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("VORTA_DATA_DIR", QString::fromStdString(carpeta_->Ruta().string()));
  p.setProcessEnvironment(entorno);
  p.start(PROGRAMA_VORTA_SQL, {"-U", "PRUEBASQL", "-P", "clave7", "-d", "marbo", "-Q", "select count(*) from CEBANCAN"});
  ASSERT_TRUE(p.waitForStarted());
  QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p.processId()));
  QByteArray visto;
  for (int i = 0; i < 200; ++i) {  // until the program has read its options (at most 10 s)
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    visto = cmdline.readAll();
    cmdline.close();
    if (visto.contains("select count(*)") && !visto.contains("clave7")) break;
    QThread::msleep(50);
  }
  EXPECT_FALSE(visto.contains("clave7")) << visto.toStdString();
  EXPECT_TRUE(visto.contains("PRUEBASQL"));
  sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST_F(VortaSql, AWrongCommandLineShowsHowToUseIt) {
  for (const QStringList& args : {QStringList{"-U", "PRUEBASQL"}, QStringList{"-Q", "select 1"},
                                  QStringList{"-U", "PRUEBASQL", "-Q"}, QStringList{"-X", "1", "-U", "A", "-Q", "q"}}) {
    auto r = Corra(args);
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.errores.rfind("Uso: vorta-sql", 0), 0u);
  }
}

TEST_F(VortaSql, AMissingDatabaseFails) {
  auto r = Corra({"-U", "PRUEBASQL", "-P", "clave7", "-d", "nohay", "-Q", "select 1"});
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.errores.find("911"), std::string::npos) << r.errores;
}

}  // namespace prueba_vorta_sql_cpp
