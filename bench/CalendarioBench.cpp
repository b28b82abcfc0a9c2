// Speed of the payment schedules: monthly coupons over 30 years (360 rows) of a title with 60
// amortisation rows, computed by the engine with the day count of the last period answered by
// the scripted connection, against writing the same 360 dates and amounts alone; and the fill
// of the coupon grid with those rows.
//
// Target: the schedule at most 3 times the writing alone ("proporcion"). The engine and the
// writing take turns in each iteration, timed on this thread's processor time.
#include <benchmark/benchmark.h>

#include <QDate>
#include <ctime>

#include "bench/ConexionBench.h"
#include "bench/Principal.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/CalendarioPagos.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ConexionGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace {

using bench::InstaleConexion;
using bench::SegundosDeHilo;

// Interest from 20/12/2026, maturity 15/12/2056: 359 full months and a short last one.
CalendarioPagos Operacion() {
  CalendarioPagos c;
  c.fec_int = QStringLiteral("20/12/2026");
  c.perio = 12;
  c.FEC_VEN = QStringLiteral("15/12/2056");
  c.instrumento = QStringLiteral("BPER");
  c.TasaImpuesto = ModUtil::NumeroDecimal(8);
  return c;
}

std::vector<FilaPago> Amortizaciones() {
  std::vector<FilaPago> filas;
  for (int i = 0; i < 60; ++i)
    filas.push_back({QStringLiteral("%1").arg(i + 1, 12, 10, QLatin1Char('0')), QStringLiteral("1666.67"),
                     CalendarioPagos::Texto(QDate(2027, 1, 20).addMonths(6 * i)), QString()});
  return filas;
}

void BM_CuponesMensualesTreintaAnios(benchmark::State& estado) {
  pruebas::MensajesGuionados mensajes;
  auto* conexion = InstaleConexion();
  const auto titulo =
      TituloCalendario::DeCeldas(QStringLiteral("100000.00"), QStringLiteral("15/12/2056"), QStringLiteral("7.5"),
                                 QStringLiteral("12"), QStringLiteral("N"));
  const auto amort = Amortizaciones();
  CalendarioPagos cal = Operacion();
  std::vector<ModUtil::NumeroDecimal> montos;
  for (int i = 0; i < 360; ++i) montos.push_back(ModUtil::LeaNumeroInicial(QStringLiteral("%1.37").arg(600 + i)));
  double motor = 0, escritura = 0;
  std::size_t filas = 0;
  for (auto _ : estado) {
    conexion->EncoleFilas({"dias"}, {{"25"}});
    double t = SegundosDeHilo();
    const auto r = cal.GenereCupones(titulo, amort, 0, QStringLiteral("1"));
    motor += SegundosDeHilo() - t;
    filas = r.filas.size();
    benchmark::DoNotOptimize(r);
    t = SegundosDeHilo();
    std::vector<std::pair<QString, QString>> escritas;
    escritas.reserve(360);
    const QDate inicio(2026, 12, 20);
    for (int i = 0; i < 360; ++i)
      escritas.emplace_back(CalendarioPagos::Texto(inicio.addMonths(i + 1)),
                            ModUtil::FormateeConMascara(montos[static_cast<std::size_t>(i)], QStringLiteral("#########.00")));
    escritura += SegundosDeHilo() - t;
    benchmark::DoNotOptimize(escritas);
  }
  estado.counters["filas"] = static_cast<double>(filas);
  estado.counters["proporcion"] = escritura > 0 ? motor / escritura : 0;
  estado.counters["ms_motor"] = 1000 * motor / static_cast<double>(estado.iterations());
  estado.counters["ms_escritura"] = 1000 * escritura / static_cast<double>(estado.iterations());
}
BENCHMARK(BM_CuponesMensualesTreintaAnios)->Unit(benchmark::kMillisecond);

// The rows into the coupon grid, as the screen puts them.
void BM_LlenadoDeCupon(benchmark::State& estado) {
  pruebas::MensajesGuionados mensajes;
  auto* conexion = InstaleConexion();
  conexion->EncoleFilas({"dias"}, {{"25"}});
  CalendarioPagos cal = Operacion();
  const auto r = cal.GenereCupones(TituloCalendario::DeCeldas(QStringLiteral("100000.00"), QStringLiteral("15/12/2056"),
                                                              QStringLiteral("7.5"), QStringLiteral("12"),
                                                              QStringLiteral("N")),
                                   {}, -1, QStringLiteral("1"));
  plataforma::Cuadricula cupon;
  cupon.FijeColumnas(4);
  for (auto _ : estado) {
    cupon.Limpie();
    for (const FilaPago& f : r.filas) cupon.AgregueFila({f.numero, f.monto, f.fecha, f.existe});
    benchmark::DoNotOptimize(cupon.CantidadFilas());
  }
  estado.counters["filas"] = static_cast<double>(r.filas.size());
}
BENCHMARK(BM_LlenadoDeCupon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
