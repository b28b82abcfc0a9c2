#include "platform/ui/RegistroVentanas.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <memory>

namespace {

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

TEST(RegistroVentanas, ArchivoDeUnProcesoQueYaNoExisteSeIgnora) {
  QDir().mkpath(plataforma::CarpetaRegistroVentanas());
  QFile huerfano(plataforma::CarpetaRegistroVentanas() + "/999999999-1.ventana");
  ASSERT_TRUE(huerfano.open(QIODevice::WriteOnly));
  huerfano.write("3\nViejo KTL09");
  huerfano.close();
  for (const auto& v : plataforma::VentanasRegistradas()) EXPECT_NE(v.titulo, "Viejo KTL09");
  huerfano.remove();
}

TEST(RegistroVentanas, SinCarpetaDeEjecucionUsaUnaPropia) {
  const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_TRUE(plataforma::CarpetaRegistroVentanas().contains("/vorta-ventanas-"));
  qputenv("XDG_RUNTIME_DIR", antes);
  EXPECT_EQ(plataforma::CarpetaRegistroVentanas(), QString::fromUtf8(antes) + "/vorta-ventanas");
}

}  // namespace
