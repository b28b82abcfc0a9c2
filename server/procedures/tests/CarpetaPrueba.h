// A fresh data folder of the stand-in server for tests: every schema and demo script loaded,
// the shared procedures registered; removed when the test is done.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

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

}  // namespace pruebas
