// The instruction screen on 30,000 instructions of its own data folder (10,000 cash, 10,000
// sales, 10,000 purchases): the empty search of a supervising user (three unioned parts with
// their outer joins, the grid filled) against `select * from custodia..INT_INSTRUCCION` read
// through the component (every value of every row), the two taking turns at going first.
// Target: the screen at most 3 times the plain read (counter "relacion").
#include <benchmark/benchmark.h>

#include <QAction>
#include <QTemporaryDir>
#include <sstream>

#include "bench/ComparacionPantalla.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "platform/ui/Cuadricula.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"

namespace {

constexpr int kPorParte = 10000;
constexpr int kInstrucciones = 3 * kPorParte;

// The demo data with its instructions replaced: numbers 1 to 10,000 cash, then sales, then
// purchases; every fourth one sent, with its ticket.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    std::ostringstream guion;
    for (const char* t : {"INT_INSTRUCCION", "INT_TRANS_EFECTIVO", "INT_TRANS_VALORES", "INT_INTERNAS_VENTAS",
                          "INT_INTERNAS_COMPRAS", "INT_INSTRUCCION_ENVIADA"})
      guion << "delete from custodia.." << t << "\n";
    guion << "go\n";
    for (int i = 1; i <= kInstrucciones; ++i) {
      const int parte = (i - 1) / kPorParte;  // 0 cash, 1 sale, 2 purchase
      const bool enviada = i % 4 == 0;
      guion << "insert into custodia..INT_INSTRUCCION (instruccion, fecha, cod_custodio, num_cuenta, cod_mon, "
               "cod_instruccion, instr_custodio, valor_negociado, fecha_est_cierre, incluido, estado) values ("
            << i << ", '20261201', 1, '71235', '02', '" << (parte == 0 ? "10" : parte == 1 ? "51" : "41") << "', "
            << (enviada ? std::to_string(i) : "null") << ", " << 1000 + i % 977 << ".00, '20261218', 'CORREDOR', '"
            << (enviada ? 'E' : 'I') << "')\n";
      if (parte == 0)
        guion << "insert into custodia..INT_TRANS_EFECTIVO (instruccion, nem_dep, nem_suc) values (" << i
              << ", 'ALDEB', 'ALDEB')\n";
      else
        guion << "insert into custodia..INT_TRANS_VALORES (instruccion, facial, precio) values (" << i << ", "
              << 2000 + i % 977 << ".00, 99.5)\ninsert into custodia.."
              << (parte == 1 ? "INT_INTERNAS_VENTAS" : "INT_INTERNAS_COMPRAS")
              << " (instruccion, nem_dep, nem_suc, nem_emi, nem_ins, cod_emi) values (" << i
              << ", 'ALDEB', 'ALDEB', 'TESUS', 'tbill', 'T270318')\n";
      if (enviada)
        guion << "insert into custodia..INT_INSTRUCCION_ENVIADA (cod_custodio, instr_custodio, tiquete) values (1, "
              << i << ", 'TK" << i << "')\n";
    }
    guion << "go\n";
    bench::PrepareDemo(carpeta, guion.str(), "instructions", bench::kSupervisor);
  }
};

int BusquedaPantalla(CIMAINSTRU& p) {
  p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
  p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
  const int filas = p.Instrucciones->CantidadFilas();
  if (filas != kInstrucciones) throw std::runtime_error("screen search: wrong row count");
  return filas;
}

void BusquedaVacia(benchmark::State& estado) {
  static Datos datos;
  CIMAINSTRU pantalla;
  bench::Compare(
      estado, [&] { return BusquedaPantalla(pantalla); },
      [] { return bench::LecturaSimple(QStringLiteral("select * from custodia..INT_INSTRUCCION"), kInstrucciones); });
}
BENCHMARK(BusquedaVacia)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
