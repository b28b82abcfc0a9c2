// The main function of every benchmark program: offscreen, with a QApplication.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

namespace bench {

// The benchmarks of the program, offscreen.
inline int Principal(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
