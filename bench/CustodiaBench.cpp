// The international custody positions screen on 100,000 positions of its own data folder: the
// empty search of a supervising user (every position, its five joins, the grid filled) against
// `select * from custodia..INT_CUSTODIA` read through the component (every value of every row),
// the two taking turns at going first. Target: the screen at most 3 times the plain read
// (counter "relacion").
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <sstream>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "platform/ui/Cuadricula.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"

namespace {

constexpr int kPosiciones = 100000;

using Reloj = std::chrono::steady_clock;

// The demo data with its positions replaced by kPosiciones of one client, each its own operation.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    if (!ServidorDemo::Instale(carpeta.path()).isEmpty()) throw std::runtime_error("demo data failed");
    auto srv = servidor::Servidor::Abra(carpeta.path().toStdString());
    std::ostringstream guion;
    guion << "delete from custodia..INT_CUSTODIA\ngo\n";
    for (int i = 0; i < kPosiciones; ++i) {
      char operacion[16];
      std::snprintf(operacion, sizeof operacion, "%012d", i + 1);
      guion << "insert into custodia..INT_CUSTODIA (nem_dep, nem_suc, cod_cta, cod_sub, cod_custodio, num_cuenta, "
               "nem_emi, nem_ins, cod_emi, asiento, operacion, fecha_ingreso, facial, costo, facial_liquidado, "
               "facial_proceso, facial_anotado) values ('ALDEB', 'ALDEB', '000', '112', "
            << 1 + i % 2 << ", '71235', 'TESUS', 'TBILL', 'T270318', " << i << ", '" << operacion
            << "', '20261124', " << 1000 + i % 977 << ".00, 950.00, 400.00, 100.00, 0.00)\n";
    }
    guion << "go\n";
    auto r = srv->EjecuteTextoGuion(guion.str());
    if (!r.Ok()) throw std::runtime_error("bench positions failed: " + r.mensajes.at(0).texto);
    if (!ModUtil::AbraSesion(QStringLiteral("(local)"), QStringLiteral("SUPERVIS"),
                             Sistemas::ClaveServidor(ServidorDemo::ClaveDemo()), QStringLiteral("PC1"),
                             QStringLiteral("custodia"), QStringLiteral("SUREG"), QStringLiteral("VORTA")))
      throw std::runtime_error("bench login failed");
    gLineaComandos = QStringLiteral("-uSUPERVIS -tSUREG -eSUREG -iREGUL");
  }
};

// Every value of every row, as a screen reads them.
std::size_t LecturaSimple() {
  std::size_t bytes = 0;
  plataforma::Conexion& c = ModUtil::ConexionCompartida();
  ModUtil::EjecuteSql(QStringLiteral("select * from custodia..INT_CUSTODIA"));
  const int columnas = c.CantidadColumnas();
  int filas = 0;
  while (c.SiguienteFila() == -1) {
    ++filas;
    for (int i = 1; i <= columnas; ++i) bytes += c.ValorColumna(i).size();
  }
  if (filas != kPosiciones) throw std::runtime_error("plain read: wrong row count");
  return bytes;
}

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
  double pantallaSeg = 0, simpleSeg = 0;
  bool primeroPantalla = true;
  const auto mida = [](auto&& f) {
    const auto t0 = Reloj::now();
    benchmark::DoNotOptimize(f());
    return std::chrono::duration<double>(Reloj::now() - t0).count();
  };
  for (auto _ : estado) {
    if (primeroPantalla) {
      pantallaSeg += mida([&] { return BusquedaPantalla(pantalla); });
      simpleSeg += mida(LecturaSimple);
    } else {
      simpleSeg += mida(LecturaSimple);
      pantallaSeg += mida([&] { return BusquedaPantalla(pantalla); });
    }
    primeroPantalla = !primeroPantalla;
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["ms_pantalla"] = pantallaSeg * 1000 / n;
  estado.counters["ms_lectura_simple"] = simpleSeg * 1000 / n;
  estado.counters["relacion"] = pantallaSeg / simpleSeg;
}
BENCHMARK(BusquedaVacia)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
