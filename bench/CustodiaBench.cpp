// The international custody positions screen on 100,000 positions of its own data folder: the
// empty search of a supervising user (every position, its five joins, the grid filled) against
// `select * from custodia..INT_CUSTODIA` read through the component (every value of every row),
// the two taking turns at going first. Target: the screen at most 3 times the plain read
// (counter "relacion").
#include <benchmark/benchmark.h>

#include <QAction>
#include <QTemporaryDir>
#include <sstream>

#include "bench/ComparacionPantalla.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "platform/ui/Cuadricula.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"

namespace {

constexpr int kPosiciones = 100000;

// The demo data with its positions replaced by kPosiciones of one client, each its own operation.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    std::ostringstream guion;
    guion << "delete from custodia..INT_CUSTODIA\ngo\n";
    for (int i = 0; i < kPosiciones; ++i) {
      char operacion[16];
      std::snprintf(operacion, sizeof operacion, "%012d", i + 1);
      guion << "insert into custodia..INT_CUSTODIA (nem_dep, nem_suc, cod_cta, cod_sub, cod_custodio, num_cuenta, "
               "nem_emi, nem_ins, cod_emi, asiento, operacion, fecha_ingreso, facial, costo, facial_liquidado, "
               "facial_proceso, facial_anotado) values ('ALDEB', 'ALDEB', '000', '112', "
            << 1 + i % 2 << ", '71235', 'TESUS', 'tbill', 'T270318', " << i << ", '" << operacion
            << "', '20261124', " << 1000 + i % 977 << ".00, 950.00, 400.00, 100.00, 0.00)\n";
    }
    guion << "go\n";
    bench::PrepareDemo(carpeta, guion.str(), "positions", bench::kSupervisor);
  }
};

int BusquedaPantalla(CIMAOPECUS& p) {
  p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
  p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
  const int filas = p.Operaciones->CantidadFilas();
  if (filas != kPosiciones) throw std::runtime_error("screen search: wrong row count");
  return filas;
}

void BusquedaVacia(benchmark::State& estado) {
  static Datos datos;
  CIMAOPECUS pantalla;
  bench::Compare(
      estado, [&] { return BusquedaPantalla(pantalla); },
      [] { return bench::LecturaSimple(QStringLiteral("select * from custodia..INT_CUSTODIA"), kPosiciones); });
}
BENCHMARK(BusquedaVacia)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
