// The fixture of the shell's screen tests: the foundation's scripted world, the notices of the
// login forms' message panel collected as texts, and the shell's globals back at their start.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QStringList>

#include "foundation/ModUtil_Parametros.h"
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
    modales_.Guione(QStringLiteral("SEULTING"), [this](QDialog& aviso) {
      avisos_ << aviso.findChild<QLabel*>(QStringLiteral("LEYENDA"))->text();
      return static_cast<int>(QDialog::Accepted);
    });
  }

  void TearDown() override {
    ModUtil::FijeIdentidadDelIngreso(false);
    EntornoFundacion::TearDown();
  }

  // An answer with one empty result set: what a statement without rows gives.
  void EncoleVacio() { conexion_->EncoleFilas({}, {}); }
  void EncoleValor(const std::string& valor) { conexion_->EncoleFilas({"c"}, {{valor}}); }
  void EncoleFallo() { conexion_->EncoleMensaje(50000, 16, "fallo"); }

  std::vector<std::string> Lotes() const { return conexion_->Lotes(); }

  QStringList avisos_;
};

}  // namespace pruebas
