// vorta-demo end to end: the built command rebuilds the programs' data folder and keeps the old one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "foundation/Sistemas.h"
#include "server/Servidor.h"
#include "server/demo/ConstructorDemo.h"
#include "shell/ServidorDemo.h"

namespace prueba_vorta_demo_cpp {

namespace fs = std::filesystem;

struct Corrida {
  int estado = -1;
  std::string salida, errores;
};

Corrida Corra(const QStringList& argumentos, const QString& carpetaDatos) {
  QProcess p;
  auto entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("VORTA_DATA_DIR", carpetaDatos);
  p.setProcessEnvironment(entorno);
  p.start(PROGRAMA_VORTA_DEMO, argumentos);
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
          p.readAllStandardError().toStdString()};
}

TEST(VortaDemo, BuildsTheProgramsFolderThenRebuildsItKeepingTheOldOne) {
  QTemporaryDir raiz;
  const std::string carpeta = raiz.path().toStdString() + "/datos";
  const auto primera = Corra({}, QString::fromStdString(carpeta));
  EXPECT_EQ(primera.estado, 0) << primera.errores;
  EXPECT_EQ(primera.salida, "Datos de demostración construidos en " + carpeta + "\n");
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta));
  {
    // The demo users can log in: a server login and a stored hash each.
    auto srv = servidor::Servidor::Abra(carpeta);
    EXPECT_TRUE(srv->VerifiqueClave(
        "OPERADOR", Sistemas::ClaveServidor(ServidorDemo::ClaveDemo()).toStdString()));
    const auto salida = srv->SesionAdministrador("seguridad")->EjecuteLote(
        "select count(*) from SEUSUARI where cla_usu like 'pbkdf2-sha256$%'");
    ASSERT_NE(salida.Resultado(), nullptr);
    EXPECT_NE(std::string(salida.Resultado()->Valor(0, 0)), "0");
  }

  const auto segunda = Corra({}, QString::fromStdString(carpeta));
  EXPECT_EQ(segunda.estado, 0) << segunda.errores;
  std::string apartada;
  for (const auto& e : fs::directory_iterator(raiz.path().toStdString()))
    if (e.path().filename().string().rfind("datos.anterior-", 0) == 0) apartada = e.path().string();
  ASSERT_FALSE(apartada.empty());
  EXPECT_EQ(segunda.salida, "Carpeta anterior apartada en " + apartada + "\nDatos de demostración construidos en " +
                                carpeta + "\n");
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(apartada));
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta));
}

TEST(VortaDemo, TakesAFolderOnTheCommandLineAndRefusesAnythingElse) {
  QTemporaryDir raiz;
  const std::string carpeta = raiz.path().toStdString() + "/otra";
  const auto r = Corra({"-c", QString::fromStdString(carpeta)}, raiz.path() + "/no-esta");
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_TRUE(servidor::CarpetaDatosCompleta(carpeta));
  EXPECT_FALSE(fs::exists(raiz.path().toStdString() + "/no-esta"));

  for (const QStringList& malos : {QStringList{"-x"}, QStringList{"-c"}, QStringList{"-c", ""},
                                    QStringList{"-c", "a", "b"}}) {
    const auto uso = Corra(malos, raiz.path() + "/no-esta");
    EXPECT_EQ(uso.estado, 2) << malos.join(' ').toStdString();
    EXPECT_EQ(uso.errores.rfind("Uso: vorta-demo [-c carpeta]\n", 0), 0u) << uso.errores;
  }
}

TEST(VortaDemo, AFolderThatCannotBeMadeFailsWithAClearMessage) {
  QTemporaryDir raiz;
  const std::string archivo = raiz.path().toStdString() + "/archivo";
  { std::ofstream(archivo) << "x"; }
  const auto r = Corra({"-c", QString::fromStdString(archivo + "/datos")}, raiz.path());
  EXPECT_EQ(r.estado, 1);
  EXPECT_NE(r.errores.find("No se pudo preparar la carpeta de datos " + archivo + "/datos:\n"), std::string::npos)
      << r.errores;
}

}  // namespace prueba_vorta_demo_cpp
