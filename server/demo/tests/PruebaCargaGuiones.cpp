// Loads every schema and demo script into a fresh data folder of the stand-in server and reads
// each table and view back through it: the scripts must be what the engine accepts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "LectorGuiones.h"
#include "server/Servidor.h"

namespace {

namespace fs = std::filesystem;

const std::string kCarpeta = CARPETA_SERVIDOR;

// Views read other databases, so those load first.
const char* const kOrdenBases[] = {"seguridad", "marbo",  "estandar", "bursatil",
                                   "liquid",    "historico", "marbohis", "custodia"};

std::string Mensajes(const std::vector<servidor::MensajeSql>& mensajes) {
  std::ostringstream texto;
  for (const auto& m : mensajes) texto << "\n  " << m.numero << " (line " << m.linea << "): " << m.texto;
  return texto.str();
}

class CargaGuiones : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpeta_ = fs::temp_directory_path() /
               ("guiones_servidor_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(carpeta_);
    servidor_ = servidor::Servidor::Abra(carpeta_.string());
  }
  static void TearDownTestSuite() {
    servidor_.reset();
    std::error_code ignorado;
    fs::remove_all(carpeta_, ignorado);
  }

  static fs::path carpeta_;
  static std::shared_ptr<servidor::Servidor> servidor_;
};

fs::path CargaGuiones::carpeta_;
std::shared_ptr<servidor::Servidor> CargaGuiones::servidor_;

TEST_F(CargaGuiones, EveryScriptLoadsAndEveryTableReadsBackItsDemoRows) {
  for (const char* base : kOrdenBases) {
    const auto resultado = servidor_->EjecuteGuion(kCarpeta + "/schema/" + base + ".sql");
    ASSERT_TRUE(resultado.Ok()) << "schema " << base << Mensajes(resultado.mensajes);
  }
  for (const char* base : kOrdenBases) {
    const auto resultado = servidor_->EjecuteGuion(kCarpeta + "/demo/" + base + ".sql");
    ASSERT_TRUE(resultado.Ok()) << "demo " << base << Mensajes(resultado.mensajes);
  }

  const auto datos = guiones::LeaCarpeta(kCarpeta + "/demo");
  auto sesion = servidor_->SesionAdministrador();
  for (const auto& [nombre, tabla] : guiones::Catalogo(guiones::LeaCarpeta(kCarpeta + "/schema"))) {
    SCOPED_TRACE(nombre);
    std::string columnas;
    for (const auto& columna : tabla.columnas) columnas += (columnas.empty() ? "" : ", ") + columna.nombre;
    const auto salida = sesion->EjecuteLote("select " + columnas + " from " + nombre);
    const servidor::ResultadoSql* filas = salida.Resultado();
    ASSERT_NE(filas, nullptr) << Mensajes(salida.Mensajes());
    EXPECT_EQ(filas->Columnas(), static_cast<int>(tabla.columnas.size()));
    if (!tabla.esVista) {
      EXPECT_EQ(filas->Filas(), guiones::Filas(datos, tabla.base, tabla.nombre).size());
    }
  }
}

}  // namespace
