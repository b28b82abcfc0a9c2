// Builds the demo data folder the demo tests of one ctest run copy (the fixture test PlantillaDemo):
// plantilla_demo <folder>; a folder already there is built afresh.
#include <QDir>
#include <QString>
#include <cstdio>

#include "shell/tests/DatosDemo.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: plantilla_demo <carpeta>\n");
    return 2;
  }
  qputenv("VORTA_PRUEBAS_SIN_SYNC", "1");  // as the tests that copy it
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  QDir(carpeta).removeRecursively();
  if (!QDir().mkpath(carpeta)) {
    std::fprintf(stderr, "no se pudo crear %s\n", argv[1]);
    return 1;
  }
  const QString error = pruebas::ConstruyaDatosDemo(carpeta);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
