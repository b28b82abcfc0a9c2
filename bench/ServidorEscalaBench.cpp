// How the stand-in server's cost grows with size; each figure per unit should stay flat from
// one size to the next (linear growth), the counter "relacion" says by how much it grew for ten
// times the size (target: about 10). Times are the process's CPU time, so that a busy machine
// does not blur the ratio.
//  - One batch of 10^3, 10^4 and 10^5 declares (each with its value), and one of as many
//    inserts of a 100-byte row into a #table (10 MB at 10^5): compile and run, time per statement
//    ("us_por_sentencia") and the memory it adds ("pico_mb").
//  - A plain join of an operation's holdings to their operation on the operation's key at 10^4
//    and 10^5 holdings (four per operation), every row read: time per row ("us_por_fila").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "bench/MemoriaProceso.h"
#include "server/Servidor.h"

namespace {

double Segundos(std::clock_t desde) { return static_cast<double>(std::clock() - desde) / CLOCKS_PER_SEC; }

using bench::MemoriaMb;
using bench::ReiniciePico;

struct Carpeta {
  std::string ruta;
  std::shared_ptr<servidor::Servidor> srv;
  explicit Carpeta(const std::string& nombre) {
    ruta = std::filesystem::temp_directory_path().string() + "/bench_escala_" + nombre + "_" + std::to_string(::getpid());
    std::filesystem::remove_all(ruta);
    srv = servidor::Servidor::Abra(ruta);
  }
  ~Carpeta() {
    srv.reset();
    std::filesystem::remove_all(ruta);
  }
};

// Seconds of the previous size of each benchmark, for "relacion".
std::map<std::string, double> gAnterior;

void Informe(benchmark::State& state, const std::string& nombre, double segundos, const char* porUnidad) {
  const double n = static_cast<double>(state.range(0));
  state.counters[porUnidad] = segundos * 1e6 / n;
  auto it = gAnterior.find(nombre);
  if (it != gAnterior.end()) state.counters["relacion"] = segundos / it->second;
  gAnterior[nombre] = segundos;
}

std::string Declaraciones(int n) {
  std::string lote;
  for (int i = 0; i < n; ++i) lote += "declare @v" + std::to_string(i) + " int = " + std::to_string(i) + "\n";
  return lote + "select @v0";
}

std::string Inserciones(int n) {
  std::string lote = "create table #t (k int not null, texto varchar(80) null)\n";
  const std::string relleno(52, 'x');
  for (int i = 0; i < n; ++i)
    lote += "insert into #t (k, texto) values (" + std::to_string(i) + ", '" + relleno + "')\n";
  return lote + "select count(*) from #t drop table #t";
}

template <std::string (*Lote)(int)>
void BM_Lote(benchmark::State& state, const char* nombre) {
  Carpeta c(nombre);
  const std::string lote = Lote(static_cast<int>(state.range(0)));
  double segundos = 0, pico = 0;
  for (auto _ : state) {
    auto s = c.srv->SesionAdministrador("master");
    const double base = MemoriaMb("VmRSS:");
    ReiniciePico();
    const std::clock_t t0 = std::clock();
    servidor::SalidaLote out = s->EjecuteLote(lote);
    segundos = Segundos(t0);
    pico = std::max(pico, MemoriaMb("VmHWM:") - base);
    if (!out.Resultado()) state.SkipWithError("the batch failed");
  }
  Informe(state, nombre, segundos, "us_por_sentencia");
  state.counters["pico_mb"] = pico;
  state.counters["lote_mb"] = static_cast<double>(lote.size()) / 1e6;
}

void BM_LoteDeDeclaraciones(benchmark::State& state) { BM_Lote<Declaraciones>(state, "declaraciones"); }
BENCHMARK(BM_LoteDeDeclaraciones)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoteDeInserciones(benchmark::State& state) { BM_Lote<Inserciones>(state, "inserciones"); }
BENCHMARK(BM_LoteDeInserciones)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The holdings and their operations with the key columns of the data's own tables.
void Tenencias(servidor::Servidor& srv, int filas) {
  auto r = srv.EjecuteTextoGuion(
      "use marbo\ngo\n"
      "create table CEMAENCA (num_ope char(12) not null, fec_ope datetime not null, nem_dep char(5) not null,\n"
      "  nem_suc char(5) not null, num_isi varchar(12) null, primary key (num_ope, fec_ope))\n"
      "create table CEMADETA (num_ope char(12) not null, fec_ope datetime not null, num_tit char(12) not null,\n"
      "  conse smallint not null, num_cup char(12) not null, num_amo char(12) not null, cod_cta char(3) not null,\n"
      "  val_fa numeric(18,2) not null, primary key (num_ope, fec_ope, num_tit, conse, num_cup, num_amo))\n"
      "go\n");
  if (!r.Ok()) throw std::runtime_error("bench schema failed: " + r.mensajes.at(0).texto);
  auto s = srv.SesionAdministrador("marbo");
  std::string lote = "begin tran\n";
  char num[16];
  for (int i = 0; i < filas; ++i) {
    std::snprintf(num, sizeof num, "%012d", i / 4);
    if (i % 4 == 0)
      lote += std::string("insert into CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc) values ('") + num +
              "', '20261214', 'BOREA', 'CENTR')\n";
    lote += std::string("insert into CEMADETA values ('") + num + "', '20261214', '" + num + "', " +
            std::to_string(i % 4) + ", '000000000000', '000000000000', '001', 1000)\n";
  }
  lote += "commit tran";
  servidor::SalidaLote out = s->EjecuteLote(lote);
  for (const auto& m : out.Mensajes())
    if (m.severidad > 10) throw std::runtime_error("bench data failed: " + m.texto);
}

void BM_UnionPorClave(benchmark::State& state) {
  Carpeta c("union");
  Tenencias(*c.srv, static_cast<int>(state.range(0)));
  auto s = c.srv->SesionAdministrador("marbo");
  const std::string consulta =
      "select e.nem_dep, e.nem_suc, d.num_tit, d.conse, d.val_fa from CEMADETA d, CEMAENCA e "
      "where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope";
  double segundos = 1e300;
  for (auto _ : state) {
    const std::clock_t t0 = std::clock();
    servidor::SalidaLote out = s->EjecuteLote(consulta);
    segundos = std::min(segundos, Segundos(t0));
    if (!out.Resultado() || out.Resultado()->Filas() != static_cast<std::size_t>(state.range(0)))
      state.SkipWithError("the join lost rows");
  }
  Informe(state, "union", segundos, "us_por_fila");
}
BENCHMARK(BM_UnionPorClave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
