// Benchmarks of the stand-in server.
//  - Reading 100,000 rows of 10 columns through the component's operations (next row, column
//    value) against the same rows read directly through sqlite3 with its native accessors by
//    type (no text form), side by side in the same iterations, order alternated; target: at
//    most 1.5 times the direct time (counter "relacion").
//  - 1,000,000 rows through the component: time to the first row under 10% of the whole fetch
//    (counter "primera_pct"), peak memory of the fetch under 64 MB ("pico_mb"); the 100,000-row
//    figures beside them show the growth is linear.
//  - A reader of seguridad while another program holds a long write in marbo: its first row
//    does not wait for the writer ("ms_primera_fila").
//  - Translation of a typical screen statement, cached by text: target under 20 us for a cache
//    miss and under 1 us for a hit.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "bench/MemoriaProceso.h"
#include "platform/db/embebida/ConexionEmbebida.h"
#include "server/Servidor.h"

namespace {

constexpr int kFilas = 100000;
constexpr int kFilasGrande = 1000000;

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
    r = srv->EjecuteTextoGuion(
        "use marbo\ngo\n"
        "create table MILLON (id int not null, codigo char(10) not null, nombre varchar(40) null, cantidad int null,\n"
        "  monto numeric(18,2) null, precio money null, fecha datetime null, estado char(1) null, tasa float null,\n"
        "  nota varchar(60) null, primary key (id))\n"
        "go\n"
        "use seguridad\ngo\ncreate table SEUSUARI (cod_usu varchar(10) not null, nom_usu varchar(40) null, primary key (cod_usu))\n"
        "insert into SEUSUARI values ('ANA', 'Ana')\ngo\n");
    if (!r.Ok()) throw std::runtime_error("bench schema failed: " + r.mensajes.at(0).texto);
    Llene("GRANDE", kFilas);
    Llene("MILLON", kFilasGrande);
    srv->CreeLogin("bench", "bench");
  }
  void Llene(const char* tabla, int filas) {
    sqlite3* db = nullptr;
    sqlite3_open((carpeta + "/marbo.db").c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("INSERT INTO ") + tabla + " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    for (int i = 0; i < filas; ++i) {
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
  }
  ~Datos() { std::filesystem::remove_all(carpeta); }
};

Datos& D() {
  static Datos d;
  return d;
}

std::string Consulta(const char* tabla) {
  return std::string("select id, codigo, nombre, cantidad, monto, precio, fecha, estado, tasa, nota from marbo..") + tabla;
}

using Reloj = std::chrono::steady_clock;

// Every value of every row through the component, as the screens read them; `primera` gets the
// time from sending the batch to the first row.
std::size_t LeaComponente(plataforma::Conexion& c, const char* tabla = "GRANDE", double* primera = nullptr) {
  std::size_t bytes = 0;
  const auto t0 = Reloj::now();
  c.CanceleResultados();
  c.AgregueTexto(Consulta(tabla));
  c.Envie();
  c.Espere();
  c.LimpieBuffer();
  c.SiguienteResultado();
  const int n = c.CantidadColumnas();
  bool primeraFila = true;
  while (c.SiguienteFila() == -1) {
    if (primeraFila && primera) *primera = std::chrono::duration<double>(Reloj::now() - t0).count();
    primeraFila = false;
    for (int i = 1; i <= n; ++i) bytes += c.ValorColumna(i).size();
  }
  return bytes;
}

// The same rows straight through sqlite3 with its native accessors by declared type: integers
// and numbers as such, text as it is stored (nothing put in a text form).
std::size_t LeaDirecto(sqlite3* db) {
  std::size_t suma = 0;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT id, codigo, nombre, cantidad, monto, precio, fecha, estado, tasa, nota FROM marbo.GRANDE",
                     -1, &st, nullptr);
  enum { kEntero, kNumero, kTexto };
  static const int kTipos[10] = {kEntero, kTexto, kTexto, kEntero, kNumero, kNumero, kTexto, kTexto, kNumero, kTexto};
  double numeros = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int i = 0; i < 10; ++i) {
      if (sqlite3_column_type(st, i) == SQLITE_NULL) continue;
      switch (kTipos[i]) {
        case kEntero: suma += static_cast<std::size_t>(sqlite3_column_int64(st, i)); break;
        case kNumero: numeros += sqlite3_column_double(st, i); break;
        default:
          benchmark::DoNotOptimize(sqlite3_column_text(st, i));
          suma += static_cast<std::size_t>(sqlite3_column_bytes(st, i));
      }
    }
  }
  sqlite3_finalize(st);
  benchmark::DoNotOptimize(numeros);
  return suma;
}

using bench::MemoriaMb;
using bench::ReiniciePico;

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

// Both in the same iterations, which goes first alternating; "relacion" = component time /
// direct time (target <= 1.5).
void BM_LecturaComparada(benchmark::State& state) {
  auto c = Conexion();
  sqlite3* db = Directo();
  double componente = 0, directo = 0;
  bool primeroComponente = true;
  for (auto _ : state) {
    auto mida = [](auto&& f) {
      const auto t0 = Reloj::now();
      benchmark::DoNotOptimize(f());
      return std::chrono::duration<double>(Reloj::now() - t0).count();
    };
    if (primeroComponente) {
      componente += mida([&] { return LeaComponente(*c); });
      directo += mida([&] { return LeaDirecto(db); });
    } else {
      directo += mida([&] { return LeaDirecto(db); });
      componente += mida([&] { return LeaComponente(*c); });
    }
    primeroComponente = !primeroComponente;
  }
  state.counters["ms_componente"] = componente * 1000 / static_cast<double>(state.iterations());
  state.counters["ms_directo"] = directo * 1000 / static_cast<double>(state.iterations());
  state.counters["relacion"] = componente / directo;
  sqlite3_close(db);
}
BENCHMARK(BM_LecturaComparada)->Unit(benchmark::kMillisecond)->Iterations(10);

// 100,000 and 1,000,000 rows: time to the first row against the whole fetch, and the peak
// memory the fetch adds (target: first row under 10%, peak under 64 MB; times grow linearly).
void BM_LecturaGrande(benchmark::State& state) {
  const char* tabla = state.range(0) == kFilasGrande ? "MILLON" : "GRANDE";
  auto c = Conexion();
  double primera = 0, total = 0, pico = 0;
  for (auto _ : state) {
    const double base = MemoriaMb("VmRSS:");
    ReiniciePico();
    const auto t0 = Reloj::now();
    benchmark::DoNotOptimize(LeaComponente(*c, tabla, &primera));
    total = std::chrono::duration<double>(Reloj::now() - t0).count();
    pico = std::max(pico, MemoriaMb("VmHWM:") - base);
  }
  state.counters["ms_primera_fila"] = primera * 1000;
  state.counters["ms_total"] = total * 1000;
  state.counters["primera_pct"] = 100 * primera / total;
  state.counters["pico_mb"] = pico;
}
BENCHMARK(BM_LecturaGrande)->Arg(kFilas)->Arg(kFilasGrande)->Unit(benchmark::kMillisecond)->Iterations(3);

// Another program holds a write in marbo open (begin tran, update, then waits); a reader of
// seguridad logs in and reads its first row meanwhile.
void BM_LectorMientrasOtroEscribe(benchmark::State& state) {
  D();
  int listo[2], fin[2];
  if (pipe(listo) != 0 || pipe(fin) != 0) throw std::runtime_error("pipe");
  const pid_t escritor = fork();
  if (escritor == 0) {
    auto a = Conexion();
    a->AgregueTexto("begin tran\nupdate marbo..GRANDE set cantidad = cantidad + 1");
    a->Envie();
    const int ok = a->Espere();
    char x = ok == 1 ? 's' : 'n';
    if (write(listo[1], &x, 1) != 1 || read(fin[0], &x, 1) != 1) _exit(2);
    _exit(0);  // the transaction ends with the program, undone
  }
  char x = 0;
  if (read(listo[0], &x, 1) != 1 || x != 's') throw std::runtime_error("the writer did not start");
  double primera = 0;
  for (auto _ : state) {
    const auto t0 = Reloj::now();
    auto c = std::make_unique<plataforma::ConexionEmbebida>(D().carpeta);
    c->FijeUsuario("bench");
    c->FijeClave("bench");
    c->FijeTiempoEspera(30);
    if (!c->Conecte()) throw std::runtime_error("the reader could not log in");
    c->AgregueTexto("select cod_usu, nom_usu from seguridad..SEUSUARI");
    c->Envie();
    c->Espere();
    c->SiguienteResultado();
    if (c->SiguienteFila() != -1) throw std::runtime_error("no row");
    primera = std::chrono::duration<double>(Reloj::now() - t0).count();
  }
  state.counters["ms_primera_fila"] = primera * 1000;
  if (write(fin[1], "x", 1) != 1) throw std::runtime_error("pipe");
  waitpid(escritor, nullptr, 0);
}
BENCHMARK(BM_LectorMientrasOtroEscribe)->Unit(benchmark::kMillisecond)->Iterations(5);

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
