// SELKA's open-positions report of 20,000 rows from the scripted connection to the viewer (shown,
// its page painted), against writing the same finished lines to the viewer in the same run.
//
// Target: the report at most 5 times the viewer fed its finished lines, like the loan report's
// (it stands at 3.3-3.4: the viewer itself got faster, its floor dropping more than the report).
// The counter "proporcion_visor" carries it.
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <chrono>
#include <memory>

#include "bench/ConexionBench.h"
#include "bench/Principal.h"
#include "foundation/CEREPORT.h"
#include "foundation/Globales.h"
#include "shell/Programa.h"
#include "testing/ConexionGuionada.h"
#include "testing/ServiciosGuionados.h"
#include "trust/CIINREPO.h"

namespace posiciones_abiertas_bench_cpp {

constexpr int kFilas = 20000;

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Two depositants, two currencies, sections 2 and 3, a client every ten rows, in the report's order.
void EncolePosiciones(pruebas::ConexionGuionada& conexion) {
  conexion.EncoleFilas({"estado"}, {{"0"}});
  conexion.EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "101500AM"}});
  std::vector<std::vector<std::string>> filas;
  filas.reserve(kFilas);
  for (int i = 0; i < kFilas; ++i) {
    const bool primero = i < kFilas / 2;
    const int bloque = (i % (kFilas / 2)) / (kFilas / 8);  // currency and section within a depositant
    filas.push_back({bloque % 2 ? "3" : "2", "KTMHAC0" + std::to_string(10000 + i % 977),
                     std::to_string(100000 + i / 10).substr(0, 6), std::to_string(1000 + i % 9173) + ".50",
                     primero ? "ALDEB" : "BOREA", primero ? "ALDEBARAN VALORES" : "BOREALIS CORREDORES",
                     "PLAZO", "MHAC", "T" + std::to_string(780000 + i % 31), bloque < 2 ? "01" : "02",
                     bloque < 2 ? "COLONES" : "DOLARES", "CLIENTE " + std::to_string(i / 10)});
  }
  conexion.EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12"}, std::move(filas));
}

// The viewer shown with its page painted, as a user gets it; its pages kept (shared, not copied).
void GuioneVisor(pruebas::EjecutorModalGuionado& modales, QStringList& paginas) {
  modales.Guione(QStringLiteral("CEREPORT"), [&paginas](QDialog& d) {
    d.show();
    QImage imagen(d.size(), QImage::Format_ARGB32_Premultiplied);
    d.render(&imagen);
    const auto& visor = static_cast<CEREPORT&>(d);
    paginas.clear();
    for (int n = 0; n < visor.CantidadPaginas(); ++n) paginas << visor.TextoPagina(n);
    d.hide();
    return int(QDialog::Accepted);
  });
}

// The same lines written straight to a viewer, shown and painted the same way.
double VisorDirecto(const QStringList& lineas) {
  const auto inicio = std::chrono::steady_clock::now();
  CEREPORT& visor = CEREPORT::Cargue();
  for (const QString& linea : lineas) visor.AgregueLinea(linea);
  visor.show();
  QImage imagen(visor.size(), QImage::Format_ARGB32_Premultiplied);
  visor.render(&imagen);
  visor.hide();
  CEREPORT::Descargue();
  return Segundos(inicio);
}

void PosicionesAlVisor(benchmark::State& estado) {
  Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
  gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
  pruebas::ConexionGuionada* conexion = bench::InstaleConexion();
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  QStringList paginas, lineas;
  GuioneVisor(modales, paginas);
  conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
  auto informe = std::make_unique<CIINREPO>();
  informe->Cargue();
  auto lineasDelInforme = [&] {
    QStringList l;
    for (const QString& pagina : paginas) l += pagina.split(QStringLiteral("\r\n"));
    return l;
  };
  // An untimed run first: it gives the finished lines and warms both roads.
  EncolePosiciones(*conexion);
  informe->ProceseBoton(QStringLiteral("visualizar"));
  lineas = lineasDelInforme();
  VisorDirecto(lineas);
  // Times summed over the runs; the two roads take turns at going first.
  double visor = 0, directo = 0;
  int vuelta = 0;
  for (auto _ : estado) {
    const bool directoPrimero = (vuelta++ % 2) == 1;
    if (directoPrimero) directo += VisorDirecto(lineas);
    EncolePosiciones(*conexion);
    const auto inicio = std::chrono::steady_clock::now();
    informe->ProceseBoton(QStringLiteral("visualizar"));
    visor += Segundos(inicio);
    if (!directoPrimero) directo += VisorDirecto(lineas);
  }
  lineas = lineasDelInforme();
  if (lineas.size() < kFilas || !mensajes.Cajas().empty()) estado.SkipWithError("el visor no recibió el informe");
  estado.counters["visor_s"] = visor;
  estado.counters["directo_s"] = directo;
  estado.counters["proporcion_visor"] = visor / directo;
  estado.counters["lineas"] = lineas.size();
}
BENCHMARK(PosicionesAlVisor)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace posiciones_abiertas_bench_cpp

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
