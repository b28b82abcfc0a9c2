// The fixture of the shell's screen tests: the foundation's scripted world, the notices of the
// login forms' message panel collected as texts, and the shell's globals back at their start.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QStringList>

#include "foundation/ModUtil_Parametros.h"
#include "platform/db/FabricaConexiones.h"
#include "shell/GlobalesConsola.h"
#include "shell/Programa.h"
#include "testing/EntornoFundacion.h"

namespace pruebas {

class EntornoConsola : public EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    ModUtil::FijeIdentidadDelIngreso(false);
    ModUtil::FijeTituloAplicacionPrograma(QStringLiteral("VORTA"));
    Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
    gTituloAplicacion = QStringLiteral("VORTA");
    gSiglaEmpresa = QStringLiteral("KTL");
    gNombreEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
    gTitulo = QStringLiteral("Sistema de Custodia");
    gBaseDatosTrabajo = QStringLiteral("custodia");
    gUsuarioIngreso.clear();
    gClaveIngreso.clear();
    gFechaServidor.clear();
    gHoraServidor.clear();
    gDescriptorLiquidacion.clear();
    modales_.Guione(QStringLiteral("SEULTING"), [this](QDialog& aviso) {
      avisos_ << aviso.findChild<QLabel*>(QStringLiteral("LEYENDA"))->text();
      return static_cast<int>(QDialog::Accepted);
    });
  }

  void TearDown() override {
    ModUtil::FijeFabricaConexiones([] { return plataforma::CreeConexion(); });
    ModUtil::FijeIdentidadDelIngreso(false);
    EntornoFundacion::TearDown();
  }

  // An answer with one empty result set: what a statement without rows gives.
  void EncoleVacio() { conexion_->EncoleFilas({}, {}); }
  void EncoleValor(const std::string& valor) { conexion_->EncoleFilas({"c"}, {{valor}}); }
  void EncoleFallo() { conexion_->EncoleMensaje(50000, 16, "fallo"); }

  // The private connection the next dialog will open as another user.
  ConexionGuionada* InstalePrivada(bool conecta = true) {
    auto* privada = new ConexionGuionada;
    privada->conecteOk = conecta;
    ModUtil::FijeFabricaConexiones([privada] { return std::unique_ptr<plataforma::Conexion>(privada); });
    return privada;
  }

  std::vector<std::string> Lotes() const { return conexion_->Lotes(); }

  QStringList avisos_;
};

}  // namespace pruebas
