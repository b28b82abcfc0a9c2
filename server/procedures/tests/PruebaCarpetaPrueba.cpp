// A test folder goes with what its tests registered: the next suite of the same program meets the
// server's procedures alone, whichever ran before it. Its copy of the template is whole while
// another ctest run on the same build folder builds the template again.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Procedimientos.h"

namespace prueba_carpeta_prueba_cpp {

// Every registered procedure with its parameters, one a line.
std::string Registrados() {
  std::string lista;
  for (const servidor::Procedimiento* p : servidor::TodosLosProcedimientos()) {
    lista += p->base + ".." + p->nombre;
    for (const auto& parametro : p->parametros) lista += " " + parametro.nombre;
    lista += "\n";
  }
  return lista;
}

// A procedure of the test's own and one registered in the place of a maintenance procedure of the
// server's: both gone with the folder, the server's back as it was.
TEST(CarpetaServidorPrueba, LoQueRegistranSusPruebasSeVaConElla) {
  std::string delServidor;
  {
    pruebas::CarpetaServidorPrueba carpeta;
    delServidor = Registrados();
    ASSERT_TRUE(servidor::ExisteProcedimiento("marbo", "sp_alta_CEPAISES"));
    const auto nada = [](servidor::ContextoProc&) {};
    servidor::RegistreProcedimiento("marbo", "sp_alta_CEPAISES", {servidor::ParametroProc::Opcional("@cod_pai")}, nada);
    servidor::RegistreProcedimiento("custodia", "sp_prueba_de_la_carpeta", {}, nada);
    ASSERT_NE(Registrados(), delServidor);
  }
  EXPECT_EQ(Registrados(), delServidor);
  pruebas::CarpetaServidorPrueba otra;
  EXPECT_EQ(Registrados(), delServidor);
}

// The names of the files in `carpeta`.
std::set<std::string> Archivos(const std::filesystem::path& carpeta) {
  std::set<std::string> nombres;
  for (const auto& f : std::filesystem::directory_iterator(carpeta)) nombres.insert(f.path().filename().string());
  return nombres;
}

// Copies made over and over while the template is built again in its place: each holds every
// database of the one made before.
TEST(CarpetaServidorPrueba, UnaCopiaNoVeLaPlantillaAMedioHacer) {
  namespace fs = std::filesystem;
  const fs::path raiz = fs::temp_directory_path() / ("plantilla_en_obra_" + std::to_string(::getpid()));
  fs::remove_all(raiz);
  fs::create_directories(raiz / "primera");
  const fs::path plantilla = raiz / "plantilla";
  ASSERT_TRUE(pruebas::ConstruyaPlantillaProcedimientos(plantilla));
  ASSERT_EQ(pruebas::CopiePlantillaProcedimientos(plantilla, raiz / "primera"), "");
  const std::set<std::string> bases = Archivos(raiz / "primera");
  ASSERT_GE(bases.size(), 8u);
  std::atomic<bool> hecha{false};
  std::thread obra([&] {
    EXPECT_TRUE(pruebas::ConstruyaPlantillaProcedimientos(plantilla));
    hecha = true;
  });
  int copias = 0;
  std::string faltas;
  while (!hecha && faltas.empty()) {
    const fs::path copia = raiz / std::to_string(copias++);
    fs::create_directory(copia);
    faltas += pruebas::CopiePlantillaProcedimientos(plantilla, copia);
    if (Archivos(copia) != bases) faltas += "la copia " + copia.filename().string() + " no tiene todas las bases\n";
    fs::remove_all(copia);
  }
  obra.join();
  fs::remove_all(raiz);
  EXPECT_EQ(faltas, "");
  EXPECT_GT(copias, 1);
}

}  // namespace prueba_carpeta_prueba_cpp
