// Builds the data folder the procedure tests of one ctest run copy (the fixture test
// PlantillaProcedimientos): plantilla_procedimientos <folder>; a folder already there is built afresh.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "CarpetaPrueba.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: plantilla_procedimientos <carpeta>\n");
    return 2;
  }
  ::setenv("VORTA_PRUEBAS_SIN_SYNC", "1", 1);  // as the tests that copy it
  try {
    if (pruebas::ConstruyaPlantillaProcedimientos(argv[1])) return 0;
    std::fprintf(stderr, "no se pudo escribir %s\n", argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
  }
  return 1;
}
