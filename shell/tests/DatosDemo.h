// One demo data folder of the embedded server for a whole test suite, under whichever fixture
// the suite needs (the shell's or the foundation's).
#pragma once

#include <QTemporaryDir>

#include "foundation/Sistemas_Resguardo.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"

namespace pruebas {

// The work factor of the passwords stored in the tests' demo folders: far below the programs'.
inline constexpr int kIteracionesPrueba = 1000;

template <class Base>
class ConDatosDemo : public Base {
 protected:
  static void SetUpTestSuite() {
    datos_ = new QTemporaryDir;
    servidor::Servidor::Abra(datos_->path().toStdString())->FijeCostoClaves(true);
    Sistemas::FijeIteracionesVigentes(kIteracionesPrueba);
    ASSERT_EQ(ServidorDemo::Instale(datos_->path()), QString());
  }
  static void TearDownTestSuite() {
    delete datos_;
    datos_ = nullptr;
  }

  static inline QTemporaryDir* datos_ = nullptr;
};

}  // namespace pruebas
