// A test fixture for code that runs on the shared connection: a live scripted connection as the
// shared one, scripted boxes, modal forms and program ending, private configuration and
// temporary folders, and the session globals back at their start values.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Errores.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/Puntero.h"
#include "testing/ConexionGuionada.h"
#include "testing/FallasTransaccion.h"
#include "testing/ServiciosGuionados.h"

namespace pruebas {

class EntornoFundacion : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("VORTA_CONFIG_DIR", carpeta_.path().toUtf8());
    qputenv("TEMP", carpeta_.path().toUtf8());
    estadoAnterior_ = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", carpeta_.path().toUtf8());
    ReinicieGlobales();
    auto conexion = std::make_unique<ConexionGuionada>();
    conexion_ = conexion.get();
    ModUtil::FijeConexionCompartida(std::move(conexion));
    conexion_->Conecte();
    conexion_->conexiones = 0;
  }

  void TearDown() override {
    ModUtil::FijeLoginReconexion(nullptr);
    plataforma::FijePuntero(plataforma::vbDefault);
    qunsetenv("VORTA_CONFIG_DIR");
    qunsetenv("TEMP");
    if (estadoAnterior_.isNull())
      qunsetenv("XDG_STATE_HOME");
    else
      qputenv("XDG_STATE_HOME", estadoAnterior_);
  }

  static void ReinicieGlobales() {
    gServidor.clear();
    gUsuario.clear();
    gClave.clear();
    gEstacion.clear();
    gBaseDatos.clear();
    gCompania.clear();
    gResultado = 0;
    gEjecuciones = 0;
    gVerSql = false;
    gLineaComandos.clear();
    gTerminal.clear();
    gErroresDetallados = false;
    ModUtil::TermineColeccionMensajes();
    plataforma::FijeLineaComandosReal(QString());
  }

  // Writes the settings file of the private configuration folder.
  void EscribaSistemasIni(const QByteArray& contenido) {
    QFile f(carpeta_.path() + "/sistemas.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }

  // The error log where the programs keep it by default: the user's state folder, here the private one.
  QString RutaErrorLog() const { return carpeta_.path() + "/vorta/ERRORLOG.TXT"; }
  QString LeaErrorLog() const {
    QFile f(RutaErrorLog());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QString Carpeta() const { return carpeta_.path(); }

  static constexpr const char* kLlaveDuplicada = FallasTransaccion::kLlaveDuplicada;
  void EncoleFalla(bool tardia) { FallasTransaccion::EncoleFalla(*conexion_, tardia); }
  void PruebeCadaFalla(const std::vector<std::string>& antes, const std::vector<std::string>& transaccion,
                       const std::function<void()>& prepare, const std::function<void()>& grabe,
                       const std::function<void(const std::vector<QString>& cajas)>& revise,
                       const std::function<void(std::size_t)>& bien = nullptr) {
    FallasTransaccion(*conexion_, mensajes_).Pruebe(antes, transaccion, prepare, grabe, revise, bien);
  }

  QTemporaryDir carpeta_;
  QByteArray estadoAnterior_;  // the state folder's variable as the test found it
  ConexionGuionada* conexion_ = nullptr;
  MensajesGuionados mensajes_;
  EjecutorModalGuionado modales_;
  FinGuionado fin_;
};

}  // namespace pruebas
