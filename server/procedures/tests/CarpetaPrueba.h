// A fresh data folder of the stand-in server for tests: every schema and demo script loaded,
// the shared procedures registered; removed when the test is done.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "server/Servidor.h"

namespace pruebas {

class CarpetaServidorPrueba {
 public:
  CarpetaServidorPrueba();
  ~CarpetaServidorPrueba();
  CarpetaServidorPrueba(const CarpetaServidorPrueba&) = delete;
  CarpetaServidorPrueba& operator=(const CarpetaServidorPrueba&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }
  servidor::Servidor& servidor() { return *servidor_; }
  const std::string& Fallas() const { return fallas_; }  // script errors, empty when all loaded

 private:
  std::filesystem::path ruta_;
  std::shared_ptr<servidor::Servidor> servidor_;
  std::string fallas_;
};

// A test suite sharing one such folder; batches run as the administrator.
class PruebaConCarpeta : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { carpeta_ = new CarpetaServidorPrueba(); }
  static void TearDownTestSuite() {
    delete carpeta_;
    carpeta_ = nullptr;
  }
  servidor::SalidaLote Ejecute(const std::string& base, const std::string& sql) {
    return carpeta_->servidor().SesionAdministrador(base)->EjecuteLote(sql);
  }
  // The first row of the first result set, its values joined by "|"; "-" when no row came.
  std::string Fila(const std::string& base, const std::string& sql);
  // Every row of the first result set, values joined by "|", rows by ";", trailing blanks cut,
  // "NULL" for a null; "-" when no result set came. A severe message fails the test.
  std::string Filas(const std::string& base, const std::string& sql);
  // The severe messages of a batch, one a line.
  static std::string Errores(const servidor::SalidaLote& out);

  static CarpetaServidorPrueba* carpeta_;
};

}  // namespace pruebas
