#include "platform/ui/RegistroVentanas.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/ui/FinPrograma.h"

namespace registro_ventanas_test_cpp {

std::vector<plataforma::VentanaRegistrada> Propias() {
  std::vector<plataforma::VentanaRegistrada> propias;
  for (const auto& v : plataforma::VentanasRegistradas())
    if (v.id.startsWith(QString::number(QCoreApplication::applicationPid()) + '-')) propias.push_back(v);
  return propias;
}

TEST(RegistroVentanas, SigueTituloYVisibilidadYSeBorraAlCerrar) {
  auto ventana = std::make_unique<QWidget>();
  ventana->setWindowTitle("Uno KTL03");
  plataforma::RegistreVentana(ventana.get());
  const QString id = plataforma::IdVentana(ventana.get());
  ASSERT_FALSE(id.isEmpty());
  auto propias = Propias();
  ASSERT_EQ(propias.size(), 1u);
  EXPECT_EQ(propias[0].titulo, "Uno KTL03");
  EXPECT_EQ(propias[0].estilo & plataforma::kEstiloVisible, 0u);
  EXPECT_NE(propias[0].estilo & plataforma::kEstiloConBorde, 0u);

  ventana->show();
  ventana->setWindowTitle("Uno KTL04");
  propias = Propias();
  ASSERT_EQ(propias.size(), 1u);
  EXPECT_EQ(propias[0].titulo, "Uno KTL04");
  EXPECT_NE(propias[0].estilo & plataforma::kEstiloVisible, 0u);

  ventana.reset();
  EXPECT_TRUE(Propias().empty());
}

TEST(RegistroVentanas, ArchivoDeUnProcesoQueYaNoExisteSeIgnoraYSeBorra) {
  QDir().mkpath(plataforma::CarpetaRegistroVentanas());
  QFile huerfano(plataforma::CarpetaRegistroVentanas() + "/999999999-1.ventana");
  ASSERT_TRUE(huerfano.open(QIODevice::WriteOnly));
  huerfano.write("3\nViejo KTL09");
  huerfano.close();
  for (const auto& v : plataforma::VentanasRegistradas()) EXPECT_NE(v.titulo, "Viejo KTL09");
  EXPECT_FALSE(huerfano.exists());
}

// A program ends at once, without destroying its windows; their files go with it all the same.
TEST(RegistroVentanas, AlTerminarElProgramaSusArchivosSeBorran) {
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    plataforma::InstaleServicioFin(nullptr);
    auto* ventana = new QWidget;
    ventana->setWindowTitle("Hijo KTL06");
    plataforma::RegistreVentana(ventana);
    const bool escrito = QFile::exists(plataforma::CarpetaRegistroVentanas() + '/' +
                                       plataforma::IdVentana(ventana) + ".ventana");
    if (!escrito) ::_exit(3);
    plataforma::TermineProceso(0);
  }
  int estado = -1;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  const QStringList restos = QDir(plataforma::CarpetaRegistroVentanas()).entryList({QString::number(hijo) + "-*"});
  EXPECT_TRUE(restos.isEmpty()) << restos.join(' ').toStdString();
}

TEST(RegistroVentanas, SinCarpetaDeEjecucionUsaLaTemporalDelPrograma) {
  const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray temp = qgetenv("TEMP");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TEMP", "/var/tmp/propia");
  EXPECT_EQ(plataforma::CarpetaRegistroVentanas(), "/var/tmp/propia/vorta-ventanas-" + QString::number(::getuid()));
  qputenv("TEMP", temp);
  if (temp.isNull()) qunsetenv("TEMP");
  qputenv("XDG_RUNTIME_DIR", antes);
  EXPECT_EQ(plataforma::CarpetaRegistroVentanas(), QString::fromUtf8(antes) + "/vorta-ventanas");
}

}  // namespace registro_ventanas_test_cpp
