// The lists' tests on the demo data: a copy of the demo data for each test, and a login as one
// of its users with the command line the main window would hand on.
#pragma once

#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "shell/ServidorDemo.h"
#include "shell/tests/DatosDemo.h"
#include "testing/EntornoFundacion.h"

namespace pruebas {

class EntornoListasDemo : public ConDatosDemo<EntornoFundacion> {
 protected:
  void TearDown() override {
    Desconecte();
    ConDatosDemo::TearDown();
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
};

}  // namespace pruebas
