// Benchmarks of the stand-in server.
//  - Reading 100,000 rows of 10 columns through the component's operations (next row, column
//    value) against the same query run directly through sqlite3, in the same run; target: at
//    most 1.5 times the direct time (counter "relacion").
//  - Translation of a typical screen statement, cached by text: target under 20 us for a cache
//    miss and under 1 us for a hit.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/db/embebida/ConexionEmbebida.h"
#include "server/Servidor.h"

namespace {

constexpr int kFilas = 100000;

struct Datos {
  std::string carpeta;
  std::shared_ptr<servidor::Servidor> srv;
  Datos() {
    carpeta = std::filesystem::temp_directory_path().string() + "/bench_servidor_" + std::to_string(::getpid());
    std::filesystem::remove_all(carpeta);
    srv = servidor::Servidor::Abra(carpeta);
    srv->FijeCostoClaves(true);
    auto r = srv->EjecuteTextoGuion(
        "use marbo\ngo\n"
        "create table GRANDE (id int not null, codigo char(10) not null, nombre varchar(40) null, cantidad int null,\n"
        "  monto numeric(18,2) null, precio money null, fecha datetime null, estado char(1) null, tasa float null,\n"
        "  nota varchar(60) null, primary key (id))\n"
        "go\n"
        "create table CEDEPOSI (nem_dep char(3) not null, nem_suc char(3) not null, nom_dep varchar(40) null,\n"
        "  nom_suc varchar(40) null, tip_dep char(3) null, estado char(1) null, primary key (nem_dep, nem_suc))\n"
        "create table CECUENTA (nem_dep char(3) not null, nem_suc char(3) not null, cod_cta char(3) not null,\n"
        "  cod_sub char(3) not null, des_cta varchar(60) null, des_suc varchar(60) null, estado char(1) null,\n"
        "  primary key (nem_dep, nem_suc, cod_cta, cod_sub))\n"
        "go\n");
    if (!r.Ok()) throw std::runtime_error("bench schema failed: " + r.mensajes.at(0).texto);
    sqlite3* db = nullptr;
    sqlite3_open((carpeta + "/marbo.db").c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO GRANDE VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
    for (int i = 0; i < kFilas; ++i) {
      char codigo[16];
      std::snprintf(codigo, sizeof codigo, "C%09d", i);
      sqlite3_bind_int(st, 1, i);
      sqlite3_bind_text(st, 2, codigo, -1, SQLITE_TRANSIENT);
      const std::string nombre = "Nombre del registro " + std::to_string(i);
      sqlite3_bind_text(st, 3, nombre.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 4, i % 1000);
      sqlite3_bind_double(st, 5, (i % 100000) / 100.0);
      sqlite3_bind_double(st, 6, (i % 5000) / 4.0);
      char fecha[32];
      std::snprintf(fecha, sizeof fecha, "2024-%02d-%02d %02d:%02d:00.000", 1 + i % 12, 1 + i % 28, i % 24, i % 60);
      sqlite3_bind_text(st, 7, fecha, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 8, i % 2 ? "A" : "I", -1, SQLITE_STATIC);
      sqlite3_bind_double(st, 9, i / 7.0);
      sqlite3_bind_text(st, 10, "una nota breve", -1, SQLITE_STATIC);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    srv->CreeLogin("bench", "bench");
  }
  ~Datos() { std::filesystem::remove_all(carpeta); }
};

Datos& D() {
  static Datos d;
  return d;
}

const char* kConsulta =
    "select id, codigo, nombre, cantidad, monto, precio, fecha, estado, tasa, nota from marbo..GRANDE";

// Every value of every row through the component, as the screens read them.
std::size_t LeaComponente(plataforma::Conexion& c) {
  std::size_t bytes = 0;
  c.CanceleResultados();
  c.AgregueTexto(kConsulta);
  c.Envie();
  c.Espere();
  c.LimpieBuffer();
  c.SiguienteResultado();
  const int n = c.CantidadColumnas();
  while (c.SiguienteFila() == -1)
    for (int i = 1; i <= n; ++i) bytes += c.ValorColumna(i).size();
  return bytes;
}

// The same query straight through sqlite3, every value as text.
std::size_t LeaDirecto(sqlite3* db) {
  std::size_t bytes = 0;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT id, codigo, nombre, cantidad, monto, precio, fecha, estado, tasa, nota FROM marbo.GRANDE",
                     -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int i = 0; i < 10; ++i) {
      const unsigned char* t = sqlite3_column_text(st, i);
      std::string v = t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, i)) : std::string();
      bytes += v.size();
    }
  }
  sqlite3_finalize(st);
  return bytes;
}

std::unique_ptr<plataforma::ConexionEmbebida> Conexion() {
  auto c = std::make_unique<plataforma::ConexionEmbebida>(D().carpeta);
  c->FijeUsuario("bench");
  c->FijeClave("bench");
  c->FijeNombreAplicacion("bench");
  if (!c->Conecte()) throw std::runtime_error("bench login failed");
  return c;
}

sqlite3* Directo() {
  sqlite3* db = nullptr;
  sqlite3_open((D().carpeta + "/master.db").c_str(), &db);
  const std::string adjunte = "ATTACH DATABASE '" + D().carpeta + "/marbo.db' AS marbo";
  sqlite3_exec(db, adjunte.c_str(), nullptr, nullptr, nullptr);
  return db;
}

void BM_LecturaComponente(benchmark::State& state) {
  auto c = Conexion();
  for (auto _ : state) benchmark::DoNotOptimize(LeaComponente(*c));
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_LecturaComponente)->Unit(benchmark::kMillisecond);

void BM_LecturaSqliteDirecta(benchmark::State& state) {
  sqlite3* db = Directo();
  for (auto _ : state) benchmark::DoNotOptimize(LeaDirecto(db));
  state.SetItemsProcessed(state.iterations() * kFilas);
  sqlite3_close(db);
}
BENCHMARK(BM_LecturaSqliteDirecta)->Unit(benchmark::kMillisecond);

// Both in the same iterations; "relacion" = component time / direct time (target <= 1.5).
void BM_LecturaComparada(benchmark::State& state) {
  auto c = Conexion();
  sqlite3* db = Directo();
  double componente = 0, directo = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(LeaComponente(*c));
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(LeaDirecto(db));
    auto t2 = std::chrono::steady_clock::now();
    componente += std::chrono::duration<double>(t1 - t0).count();
    directo += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ms_componente"] = componente * 1000 / static_cast<double>(state.iterations());
  state.counters["ms_directo"] = directo * 1000 / static_cast<double>(state.iterations());
  state.counters["relacion"] = componente / directo;
  sqlite3_close(db);
}
BENCHMARK(BM_LecturaComparada)->Unit(benchmark::kMillisecond)->Iterations(10);

// A typical screen statement: a join with convert styles, + and conditions.
std::string Pantalla(int n) {
  return "select d.nem_dep, d.nom_dep, c.cod_cta+c.cod_sub, c.des_cta, convert(char(10),getdate(),103), "
         "isnull(c.des_suc,'') from marbo..CEDEPOSI d, marbo..CECUENTA c where d.nem_dep = c.nem_dep "
         "and d.nem_suc = c.nem_suc and c.estado in ('A','S') and d.nem_dep = 'D" +
         std::to_string(n) + "' order by c.cod_cta, c.cod_sub";
}

void BM_TraduccionFallo(benchmark::State& state) {
  auto s = D().srv->SesionAdministrador("marbo");
  s->Traduzca(Pantalla(-1));  // loads the catalog
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(s->Traduzca(Pantalla(i++)));  // a new text each time
}
BENCHMARK(BM_TraduccionFallo)->Unit(benchmark::kMicrosecond);

void BM_TraduccionAcierto(benchmark::State& state) {
  auto s = D().srv->SesionAdministrador("marbo");
  const std::string texto = Pantalla(7);
  s->Traduzca(texto);
  for (auto _ : state) benchmark::DoNotOptimize(s->Traduzca(texto));
}
BENCHMARK(BM_TraduccionAcierto)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
