// What the rules of the books cost on the embedded server with the demo data.
//
// "LecturaDeSaldos": ALDEB's repo balances read through the screen's procedure on two folders, one
// with kSaldos more balances of other participants and one with ten times as many, the reads
// taking turns; a read writes nothing and costs the same whatever the number of balances
// ("proporcion_lectura", 10N over N, stands near 1). "EscrituraVigilada": the same custody write
// of a title (its face as it stands) by a client's statement, watched by the rules, against the
// server's own load of it, which no rule watches, in turns; both open a connection per write, as
// the load does, and "apertura_s" is that opening alone; "vigilada_conexion_abierta_s" is the
// watched write on a connection a program holds open, whose watches are made once. A read's own
// pass over the balances of the day ("recorrido_*") is its floor. Times are the fastest of the
// runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "CarpetaPrueba.h"

namespace reglas_bench_cpp {

constexpr int kSaldos = 50;

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// The fastest of the runs of a call.
struct Minimo {
  double s = std::numeric_limits<double>::max();
  template <typename F> void Mida(F&& f) {
    const auto inicio = std::chrono::steady_clock::now();
    f();
    s = std::min(s, Segundos(inicio));
  }
};

// `n` balances of BOREA more, loaded as the server loads its own scripts.
void AgregueSaldos(servidor::Servidor& srv, int n) {
  std::string guion;
  for (int i = 0; i < n; ++i)
    guion += "insert into custodia..SALDOREPORTOCUENTA (Id, FechaSaldo, nem_dep, nem_suc, cuenta, Moneda, TipoCartera, "
             "SaldoDisponible) values (" + std::to_string(1000 + i) + ", '20261214', 'BOREA', 'BOREA', "
             "'023010000000006', 'KTC', 'GOB', 1000.00)\ngo\n";
  srv.EjecuteTextoGuion(guion);
}

const char* const kLectura =
    "exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
    "@cuenta = null, @cartera = null, @EsAprobador = 0";
const char* const kMovimientos = "select count(*) from custodia..MOVSALDOREPORTOCUENTA";
// The procedure's own pass over every balance of the day, alone.
const char* const kRecorrido = "select count(*) from custodia..SALDOREPORTOCUENTA where convert(char(8), FechaSaldo, 112) "
                               "= '20261214' and nem_dep = 'ALDEB'";

std::string Primero(servidor::Sesion& s, const std::string& sql) {
  const auto r = s.EjecuteLote(sql);
  return r.Resultado() && r.Resultado()->Filas() ? std::string(r.Resultado()->Valor(0, 0)) : "";
}

void LecturaDeSaldos(benchmark::State& estado) {
  pruebas::CarpetaServidorPrueba pocos, muchos;
  AgregueSaldos(pocos.servidor(), kSaldos);
  AgregueSaldos(muchos.servidor(), 10 * kSaldos);
  auto a = pocos.servidor().SesionAdministrador("custodia"), b = muchos.servidor().SesionAdministrador("custodia");
  const std::string antesA = Primero(*a, kMovimientos), antesB = Primero(*b, kMovimientos);
  Minimo n, diezN, recorridoN, recorridoDiezN;
  bool primeroPocos = true;
  for (auto _ : estado) {
    const auto leaPocos = [&] {
      n.Mida([&] { benchmark::DoNotOptimize(a->EjecuteLote(kLectura)); });
      recorridoN.Mida([&] { benchmark::DoNotOptimize(a->EjecuteLote(kRecorrido)); });
    };
    const auto leaMuchos = [&] {
      diezN.Mida([&] { benchmark::DoNotOptimize(b->EjecuteLote(kLectura)); });
      recorridoDiezN.Mida([&] { benchmark::DoNotOptimize(b->EjecuteLote(kRecorrido)); });
    };
    if (primeroPocos) leaPocos(), leaMuchos();
    else leaMuchos(), leaPocos();
    primeroPocos = !primeroPocos;
  }
  if (Primero(*a, kMovimientos) != antesA || Primero(*b, kMovimientos) != antesB)
    estado.SkipWithError("una lectura escribió movimientos");
  estado.counters["lectura_n_s"] = n.s;
  estado.counters["lectura_10n_s"] = diezN.s;
  estado.counters["proporcion_lectura"] = diezN.s / n.s;
  estado.counters["recorrido_n_s"] = recorridoN.s;
  estado.counters["recorrido_10n_s"] = recorridoDiezN.s;
}
BENCHMARK(LecturaDeSaldos)->Unit(benchmark::kMillisecond)->Iterations(200);

const char* const kEscritura = "update marbo..CEMADETA set val_fa = val_fa where num_ope = '202601207806'";

void EscrituraVigilada(benchmark::State& estado) {
  pruebas::CarpetaServidorPrueba carpeta;
  servidor::Servidor& srv = carpeta.servidor();
  Minimo vigilada, carga, apertura, abierta;
  const auto programa = srv.SesionAdministrador("marbo");
  bool primeroVigilada = true;
  for (auto _ : estado) {
    const auto vigile = [&] {
      vigilada.Mida([&] {
        const auto r = srv.SesionAdministrador("marbo")->EjecuteLote(kEscritura);
        if (!r.Mensajes().empty()) estado.SkipWithError("la escritura fue rehusada");
      });
    };
    const auto cargue = [&] { carga.Mida([&] { benchmark::DoNotOptimize(srv.EjecuteTextoGuion(kEscritura)); }); };
    if (primeroVigilada) vigile(), cargue();
    else cargue(), vigile();
    primeroVigilada = !primeroVigilada;
    apertura.Mida([&] { benchmark::DoNotOptimize(srv.SesionAdministrador("marbo")->EjecuteLote("select 1")); });
    abierta.Mida([&] { benchmark::DoNotOptimize(programa->EjecuteLote(kEscritura)); });
  }
  estado.counters["vigilada_s"] = vigilada.s;
  estado.counters["carga_s"] = carga.s;
  estado.counters["apertura_s"] = apertura.s;
  estado.counters["proporcion_vigilada"] = vigilada.s / carga.s;
  estado.counters["vigilada_conexion_abierta_s"] = abierta.s;
}
BENCHMARK(EscrituraVigilada)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace reglas_bench_cpp

BENCHMARK_MAIN();
