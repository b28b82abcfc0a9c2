// The demo data builder: a full build from nothing (target: under two seconds on an idle
// machine) and the check every program start pays on a complete folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "server/demo/ConstructorDemo.h"

namespace {

namespace fs = std::filesystem;

fs::path Raiz() {
  static const fs::path raiz = fs::temp_directory_path() / ("bench_constructor_" + std::to_string(::getpid()));
  return raiz;
}

void BM_ConstruccionCompleta(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    const fs::path carpeta = Raiz() / ("datos" + std::to_string(++n));
    const auto r = servidor::PrepareCarpetaDatos(carpeta.string());
    if (r.estado != servidor::ResultadoConstruccion::Estado::Construida) state.SkipWithError(r.mensaje.c_str());
  }
  fs::remove_all(Raiz());
}
BENCHMARK(BM_ConstruccionCompleta)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RevisionDeCarpetaCompleta(benchmark::State& state) {
  const fs::path carpeta = Raiz() / "revisada";
  servidor::PrepareCarpetaDatos(carpeta.string());
  for (auto _ : state) benchmark::DoNotOptimize(servidor::PrepareCarpetaDatos(carpeta.string()));
  fs::remove_all(Raiz());
}
BENCHMARK(BM_RevisionDeCarpetaCompleta)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
