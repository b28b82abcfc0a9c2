// The lists' tests on the demo data: one demo data folder per suite, and a login as one of its
// users with the command line the main window would hand on.
#pragma once

#include <QTemporaryDir>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"
#include "testing/EntornoFundacion.h"

namespace pruebas {

class EntornoListasDemo : public EntornoFundacion {
 protected:
  static void SetUpTestSuite() {
    datos_ = new QTemporaryDir;
    servidor::Servidor::Abra(datos_->path().toStdString())->FijeCostoClaves(true);
    ASSERT_EQ(ServidorDemo::Instale(datos_->path()), QString());
  }
  static void TearDownTestSuite() {
    delete datos_;
    datos_ = nullptr;
  }
  void TearDown() override {
    Desconecte();
    EntornoFundacion::TearDown();
  }
  void Ingrese(const char* codigo, const char* compania, const char* tipo) {
    Desconecte();
    ASSERT_TRUE(ModUtil::AbraSesion(QStringLiteral("(local)"), QString::fromLatin1(codigo),
                                    Sistemas::ClaveServidor(ServidorDemo::ClaveDemo()), QStringLiteral("PC1"),
                                    QStringLiteral("custodia"), QString::fromLatin1(compania),
                                    QStringLiteral("VORTA")));
    gLineaComandos = QStringLiteral("-u%1 -t%2 -e%2 -i%3").arg(codigo, compania, tipo);
  }

 private:
  static void Desconecte() {
    if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    ModUtil::FijeConexionCompartida(nullptr);
  }
  static inline QTemporaryDir* datos_ = nullptr;
};

}  // namespace pruebas
