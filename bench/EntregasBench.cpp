// The delivery letter of 20,000 rows from the scripted connection to the viewer, against writing
// the same finished lines to the viewer in the same run; the ratio is "proporcion_carta" (at most 3).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/Principal.h"
#include "foundation/CEREPORT.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/movements/CENTRECE.h"
#include "local/movements/EntidadInforme.h"
#include "testing/ConexionGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace {

constexpr int kFilas = 20000;

double Segundos(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// A title and two coupons per operation, a new lot every 500 rows, a stop-payment now and then.
std::vector<std::vector<std::string>> Filas() {
  // Cells not assigned below stay empty strings, so each row still has the 32 columns announced to
  // the connection.
  std::vector<std::vector<std::string>> filas(kFilas, std::vector<std::string>(32));
  for (int f = 0; f < kFilas; ++f) {
    auto& c = filas[f];
    // Three rows share one operation: rows 0 to 2 give titulo 0, row 0 with 100000.00 and rows 1
    // and 2 with 2300.00. Ten operations share the number in c[4].
    const int titulo = f / 3;
    c[0] = "MHAC", c[1] = "TP", c[2] = "9.2000", c[3] = "15/03/2029";
    c[4] = std::to_string(202601000000LL + titulo / 10), c[5] = std::to_string(100000000000LL + titulo);
    c[6] = "0", c[7] = std::to_string(f % 3), c[8] = f % 3 ? "2300.00" : "100000.00";
    // Rows 0 to 499 are lot 0 and the last row, 19999, falls in lot 39.
    c[11] = "DEPAL", c[12] = "DEPAL", c[13] = "02", c[14] = f % 2 ? "01" : "02", c[16] = std::to_string(f / 500);
    c[17] = "DEPOSITARIA DEL ALTIPLANO S.A.", c[18] = f % 97 ? "" : "O", c[20] = "CUSLI", c[22] = "T";
    c[24] = "P", c[25] = "DOREZ", c[26] = "0", c[27] = "4", c[29] = "15/11/2026", c[30] = "15/01/2026", c[31] = "112";
  }
  return filas;
}

void CartaAlVisor(benchmark::State& estado) {
  auto propia = std::make_unique<pruebas::ConexionGuionada>();
  // The raw pointer is kept because ownership moves to the shared connection on the next line;
  // answers are queued through it until that connection is replaced at the end.
  pruebas::ConexionGuionada* conexion = propia.get();
  ModUtil::FijeConexionCompartida(std::move(propia));
  conexion->Conecte();
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  QStringList lineas;
  // Stands in for the user at the viewer: it paints the dialog into an image, so rendering counts
  // in the measured time, and collects the text of the pages. Clearing lineas first keeps one
  // run's lines from adding to the next.
  modales.Guione(QStringLiteral("CEREPORT"), [&lineas](QDialog& d) {
    d.show();
    QImage imagen(d.size(), QImage::Format_ARGB32_Premultiplied);
    d.render(&imagen);
    auto& visor = static_cast<CEREPORT&>(d);
    lineas.clear();
    for (int p = 0; p < visor.CantidadPaginas(); ++p) lineas += visor.TextoPagina(p).split(QStringLiteral("\r\n"));
    d.hide();
    return int(QDialog::Accepted);
  });
  const auto filas = Filas();
  // The best of the runs of each: the machine may be busy with other work.
  double carta = 1e9, escritura = 1e9, lectura = 1e9;
  for (auto _ : estado) {
    // Queued before the screen is built; the letter's date row and its 20,000 rows follow, in the
    // order they are to be taken.
    conexion->EncoleFilas({"f", "h"}, {{"14/12/2026", "18:41:35"}});
    CENTRECE pantalla;
    pantalla.Entidad->dep_emi->setText("DEPAL");
    conexion->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026  6:41:35:123PM"}});
    conexion->EncoleFilas(std::vector<std::string>(32, "c"), filas);
    // The clock starts after the screen is built and the rows queued, so neither counts as letter
    // time.
    auto inicio = std::chrono::steady_clock::now();
    pantalla.GenereCarta(QStringLiteral("PANTALLA"));
    carta = std::min(carta, Segundos(inicio));
    // A copy, since the handler refills lineas whenever a viewer is shown.
    const QStringList escritas = lineas;
    inicio = std::chrono::steady_clock::now();
    CorridaClasica corrida(QStringLiteral("PANTALLA"));
    // The same finished lines go through the viewer with no statement or layout work, which makes
    // this the base of the ratio.
    corrida.Ejecute([&] {
      corrida.PrepareVisor();
      for (const QString& l : escritas) corrida.Escriba(l);
      corrida.Termine();
    });
    escritura = std::min(escritura, Segundos(inicio));
    // What reading the rows alone costs, for the record.
    conexion->EncoleFilas(std::vector<std::string>(32, "c"), filas);
    inicio = std::chrono::steady_clock::now();
    ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_Entregas_TRUSK null,'DEPAL',null"));
    QStringList fila;
    while (Funciones_Varias::HayFila()) {
      fila.clear();
      for (int c = 1; c <= 32; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    }
    lectura = std::min(lectura, Segundos(inicio));
  }
  // Guards against a meaningless ratio: a letter that never reached the viewer would look very
  // fast.
  if (lineas.size() < kFilas) estado.SkipWithError("el visor no recibió la carta");
  estado.counters["carta_s"] = carta;
  estado.counters["lineas_s"] = escritura;
  estado.counters["lectura_s"] = lectura;
  // Best time over best time, so 0.6 s against 0.3 s gives 2.
  estado.counters["proporcion_carta"] = carta / escritura;
  ModUtil::FijeConexionCompartida(nullptr);
}
BENCHMARK(CartaAlVisor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
