// What the rules of the books cost on the embedded server with the demo data.
//
// "LecturaDeSaldos": ALDEB's repo balances read through the screen's procedure on two folders, one
// with kSaldos more balances of other participants and one with ten times as many, the reads
// taking turns; a read writes nothing and costs the same whatever the number of balances
// ("proporcion_lectura", 10N over N, stands near 1). "EscrituraVigilada": the same custody write
// of a title (its face as it stands) by a client's statement, watched by the rules, against the
// server's own load of it, which no rule watches, in turns; both open a session per write, as the
// load does, and "apertura_s" is that opening alone; "vigilada_conexion_abierta_s" is the
// watched write on a connection a program holds open, whose watches are made once;
// "proporcion_vigilada", watched over load, a target of at most 1.3: the session takes the
// connection a closed session left (1.25 to 1.28 in time; in instructions, callgrind, each write
// counted after three warm turns, 1.53: 2.59 and 1.69 million, 3.58 when each session prepared its
// statements again, 13.8 and 3.86). "proporcion_conexion_nueva" is the same on a connection opened
// for the write, as every session had before connections were kept: every kept one is taken first
// (1.23 to 1.24 in time; 1.21 in instructions, 51.5 and 42.4 million;
// docs/rendimiento-servidor.md). A read's own pass over the balances of the day ("recorrido_*")
// is its floor. "FilasSelladas": work rows,
// and rows of the programs' log, written by a broker's connection (the server stamps each row with
// its login and company) against the same writes of the administrator's (unstamped), by one
// statement of kFilasDeUnaSentencia rows ("trabajo", "bitacora") and by kFilasPorSentencia
// statements of a row ("*_sentencias"); "proporcion_*" is stamped over unstamped, a target of at
// most 1.3 (a statement keeps the login's identity and the clock: in instructions, callgrind, one
// statement of 20,000 rows costs 1.11 times the unstamped one for work rows and 1.22 for the log,
// 1.11 and 1.52 before; docs/rendimiento-servidor.md). "EscrituraVigiladaDeTodos": every title of
// the demo's custody (2,849 rows of CEMADETA) left as it stands by one client's statement, watched,
// against the server's load of it, in turns; "proporcion_vigilada" is asked to stay within 1.3 and
// does not (18/12/2026, this tree's build, machine at load 30: 3.03 s against 0.046 s before the
// rules' statements were prepared once a connection and bound by key, 66 times; 1.10 s against
// 0.039 s after, 28 times; 0.237 s against 0.022 s, 10.8 times, once a title's face was sought by
// the key's index; at load 15, 0.209 s against 0.0245 s, 8.5 times, then 0.137 s against 0.0246 s,
// 5.6 times, once the watches' triggers left out the selects that answer nothing and the new row's
// select when its values are the old row's, and a select is not run again on the same values
// within a statement: what remains is the rules' reads of each row run by SQLite, not their
// preparation; at load 5 to 8, 0.107 s against 0.0224 s, 4.8 times, 5.0 in instructions, once the
// titles' faces and the local rows were picked by one select over the keys before their check;
// at load 6 to 13, 0.078 s against 0.0216 s, 3.6 times, 4.2 in instructions against 5.2 before,
// once a watch's select that reads no table its statement writes ran once a statement over the
// rows it wrote and a trigger asked first what reads the row alone: what remains is the titles'
// face watch, a select a row, the selects run once a statement, and the checks after the write;
// at load 1.5 to 3, 0.042 s against 0.020 s, 2.1 times, 2.4 in instructions against 3.96 before, once
// the watches of rules of values, and the owners' for the administrator, passed over a row left as
// it was: what remains is the totals' CEMATOTA rows each title's update writes twice, whose watches
// still run; docs/rendimiento-servidor.md). "ImportacionTenedores": see below. Times are the
// fastest of the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/dialect/Lexico.h"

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
    Anote(Segundos(inicio));
  }
  void Anote(double segundos) { s = std::min(s, segundos); }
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

// Takes every connection the folder keeps free, so that the next session opens a new one.
std::vector<std::unique_ptr<servidor::Sesion>> TomeLasGuardadas(servidor::Servidor& srv) {
  std::vector<std::unique_ptr<servidor::Sesion>> tomadas;
  for (int i = 0; i < 8; ++i) tomadas.push_back(srv.SesionAdministrador("marbo"));
  return tomadas;
}

void EscrituraVigilada(benchmark::State& estado) {
  pruebas::CarpetaServidorPrueba carpeta;
  servidor::Servidor& srv = carpeta.servidor();
  Minimo vigilada, carga, apertura, abierta, vigiladaNueva, cargaNueva;
  const auto programa = srv.SesionAdministrador("marbo");
  bool primeroVigilada = true;
  for (auto _ : estado) {
    const auto escriba = [&](Minimo& m) {
      m.Mida([&] {
        const auto r = srv.SesionAdministrador("marbo")->EjecuteLote(kEscritura);
        if (!r.Mensajes().empty()) estado.SkipWithError("la escritura fue rehusada");
      });
    };
    const auto cargue = [&](Minimo& m) { m.Mida([&] { benchmark::DoNotOptimize(srv.EjecuteTextoGuion(kEscritura)); }); };
    const auto enNueva = [&](const auto& f, Minimo& m) {
      const auto tomadas = TomeLasGuardadas(srv);
      f(m);
    };
    if (primeroVigilada) escriba(vigilada), cargue(carga), enNueva(escriba, vigiladaNueva), enNueva(cargue, cargaNueva);
    else cargue(carga), escriba(vigilada), enNueva(cargue, cargaNueva), enNueva(escriba, vigiladaNueva);
    primeroVigilada = !primeroVigilada;
    apertura.Mida([&] { benchmark::DoNotOptimize(srv.SesionAdministrador("marbo")->EjecuteLote("select 1")); });
    abierta.Mida([&] { benchmark::DoNotOptimize(programa->EjecuteLote(kEscritura)); });
  }
  estado.counters["vigilada_s"] = vigilada.s;
  estado.counters["carga_s"] = carga.s;
  estado.counters["apertura_s"] = apertura.s;
  estado.counters["proporcion_vigilada"] = vigilada.s / carga.s;
  estado.counters["vigilada_conexion_nueva_s"] = vigiladaNueva.s;
  estado.counters["carga_conexion_nueva_s"] = cargaNueva.s;
  estado.counters["proporcion_conexion_nueva"] = vigiladaNueva.s / cargaNueva.s;
  estado.counters["vigilada_conexion_abierta_s"] = abierta.s;
}
BENCHMARK(EscrituraVigilada)->Unit(benchmark::kMillisecond)->Iterations(200);

// Every title of the demo's custody, each left as it stands.
const char* const kEscrituraDeTodos = "update marbo..CEMADETA set val_fa = val_fa";

void EscrituraVigiladaDeTodos(benchmark::State& estado) {
  pruebas::CarpetaServidorPrueba carpeta;
  servidor::Servidor& srv = carpeta.servidor();
  const auto programa = srv.SesionAdministrador("marbo");
  Minimo vigilada, carga;
  bool primeroVigilada = true;
  for (auto _ : estado) {
    const auto escriba = [&] {
      vigilada.Mida([&] {
        const auto r = programa->EjecuteLote(kEscrituraDeTodos);
        if (!r.Mensajes().empty()) estado.SkipWithError("la escritura fue rehusada");
      });
    };
    const auto cargue = [&] { carga.Mida([&] { benchmark::DoNotOptimize(srv.EjecuteTextoGuion(kEscrituraDeTodos)); }); };
    if (primeroVigilada) escriba(), cargue();
    else cargue(), escriba();
    primeroVigilada = !primeroVigilada;
  }
  estado.counters["filas"] = std::stod(Primero(*programa, "select count(*) from marbo..CEMADETA"));
  estado.counters["vigilada_s"] = vigilada.s;
  estado.counters["carga_s"] = carga.s;
  estado.counters["proporcion_vigilada"] = vigilada.s / carga.s;
}
BENCHMARK(EscrituraVigiladaDeTodos)->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr int kFilasPorSentencia = 2000;  // rows written one statement a row
constexpr int kFilasDeUnaSentencia = 20000;  // rows written by one statement

// A connection a program holds open as `login` of the demo (its password set first), with a
// temporary table #n of the numbers 0 to 199.
std::unique_ptr<servidor::Sesion> Abra(servidor::Servidor& srv, const std::string& login) {
  if (login != "sa" && !srv.VerifiqueClave(login, "clave")) srv.CreeLogin(login, "clave", "custodia");
  std::vector<servidor::MensajeSql> mensajes;
  auto s = login == "sa" ? srv.SesionAdministrador("custodia") : srv.Conecte({login, "clave", "bench", "bench"}, mensajes);
  if (s) s->UseBaseDatos("custodia", mensajes);
  std::string numeros = "create table #n (n int)\n";
  for (int i = 0; i < 200; ++i) numeros += "insert into #n values (" + std::to_string(i) + ")\n";
  if (s) s->EjecuteLote(numeros);
  return s;
}

// The rows of a kind, as one statement a row and as one statement ("{n}" a row's number).
struct Filas {
  std::string fila, deUna, cuenta;
  std::string Lote() const {
    std::string lote;
    for (int i = 0; i < kFilasPorSentencia; ++i) lote += servidor::dialecto::Reemplace(fila, "{n}", std::to_string(i)) + "\n";
    return lote;
  }
  std::string Una() const {
    return servidor::dialecto::Reemplace(deUna, "{n}", "a.n * 200 + b.n") + " from #n a, #n b where a.n < " +
           std::to_string(kFilasDeUnaSentencia / 200);
  }
};

const Filas kTrabajo{
    "insert into custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion) values ({n}, 1, 'CORREDOR', 'A')",
    "insert into custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion) select {n}, 1, 'CORREDOR', 'A'",
    "select count(*) from custodia..INT_INSTRUCCION_TMP where "};
const Filas kBitacora{
    "insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, datos) values ('VORTA', "
    "'CIMAINST', getdate(), '120000', 'ALDEB', 'CORREDOR', 'fila {n}')",
    "insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, datos) select 'VORTA', "
    "'CIMAINST', getdate(), '120000', 'ALDEB', 'CORREDOR', 'fila ' + convert(varchar(10), {n})",
    "select count(*) from bursatil..GEBITACO where datos like 'fila %' and "};
const char* const kLimpie = "delete custodia..INT_INSTRUCCION_TMP delete bursatil..GEBITACO where datos like 'fila %'";

// Writes the batch and answers its time (the check after it not counted: the stamped rows are
// counted through the login's own view of the table); a refusal, or rows not as the login leaves
// them (its stamp, or none), ends the benchmark.
double Escriba(benchmark::State& estado, servidor::Sesion& s, const std::string& lote, const std::string& cuenta, int n) {
  const auto inicio = std::chrono::steady_clock::now();
  const auto r = s.EjecuteLote(lote);
  const double t = Segundos(inicio);
  for (const auto& m : r.Mensajes())
    if (m.severidad > 10) estado.SkipWithError(m.texto.c_str());
  if (Primero(s, cuenta) != std::to_string(n)) estado.SkipWithError(("filas: " + Primero(s, cuenta)).c_str());
  return t;
}

void FilasSelladas(benchmark::State& estado) {
  pruebas::CarpetaServidorPrueba carpeta;
  servidor::Servidor& srv = carpeta.servidor();
  const auto corredor = Abra(srv, "CORREDOR"), administrador = Abra(srv, "sa");
  struct Caso {
    const char* nombre;
    const Filas& filas;
    bool una;
    Minimo sellada, libre;
  };
  Caso casos[] = {{"trabajo", kTrabajo, true}, {"bitacora", kBitacora, true},
                  {"trabajo_sentencias", kTrabajo, false}, {"bitacora_sentencias", kBitacora, false}};
  bool primeroSellada = true;
  for (auto _ : estado) {
    for (Caso& c : casos) {
      const std::string lote = c.una ? c.filas.Una() : c.filas.Lote();
      const int n = c.una ? kFilasDeUnaSentencia : kFilasPorSentencia;
      const bool trabajo = &c.filas == &kTrabajo;
      const auto selle = [&] {
        const std::string cuenta = c.filas.cuenta + (trabajo ? "usu_fila = 'CORREDOR'" : "nemo_emp = 'ALDEB'");
        c.sellada.Anote(Escriba(estado, *corredor, lote, cuenta, n));
        administrador->EjecuteLote(kLimpie);
      };
      const auto libre = [&] {
        const std::string cuenta = c.filas.cuenta + (trabajo ? "usu_fila is null" : "nemo_emp = 'ALDEB'");
        c.libre.Anote(Escriba(estado, *administrador, lote, cuenta, n));
        administrador->EjecuteLote(kLimpie);
      };
      if (primeroSellada) selle(), libre();
      else libre(), selle();
    }
    primeroSellada = !primeroSellada;
  }
  for (const Caso& c : casos) {
    const std::string n = c.nombre;
    estado.counters[n + "_sellada_s"] = c.sellada.s;
    estado.counters[n + "_administrador_s"] = c.libre.s;
    estado.counters["proporcion_" + n] = c.sellada.s / c.libre.s;
  }
}
BENCHMARK(FilasSelladas)->Unit(benchmark::kMillisecond)->Iterations(6);

constexpr int kTenedores = 200;

// Imports `n` new holders of the issuer ALIMS as its operator's import sends each line (the holder,
// its number read back, its link to the issuer), on a fresh folder; answers the time.
double ImporteTenedores(benchmark::State& estado, int n) {
  pruebas::CarpetaServidorPrueba carpeta;
  const auto emisor = Abra(carpeta.servidor(), "EMIALIM");
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) {
    const std::string doc = "'9" + std::to_string(10000000 + i) + "'";
    const auto alta = emisor->EjecuteLote(
        "execute marbo..sp_Alta_CACCIONI @tip_per='010', @num_ced=" + doc + ", @representante=NULL, @num_acc='', "
        "@nom_acc='APELLIDO" + std::to_string(i) + " SEGUNDO NOMBRE', @dir_acc='CALLE', @apa_pos=NULL, @tel_hab=NULL, "
        "@tel_ofi1=NULL, @tel_ofi2=NULL, @num_fax1=NULL, @num_fax2=NULL, @dir_int=NULL, @cod_pai='KT', "
        "@apellido1='APELLIDO', @apellido2='SEGUNDO', @nombres='NOMBRE', @estado=NULL, @fecha_ingreso=NULL, "
        "@exento=0, @oficio_exento=NULL, @fecha_ven_oficio=NULL, @fecha_nacimiento='19800101', @timestamp=NULL, "
        "@sistema='VORTA', @cod_pro='CIMAACCI', @usuario='EMIALIM', @nem_emp='ALIMS', @datos_antes=null");
    const std::string numero =
        Primero(*emisor, "select num_acc from marbo..CACCIONI where tip_per='010' and num_ced=" + doc);
    const auto enlace = emisor->EjecuteLote(
        "execute marbo..sp_Alta_CACCIEMI @num_acc='" + numero + "', @nem_emi='ALIMS', @pago_dividendos='1', "
        "@cuenta=null, @banco=null, @sistema='VORTA', @cod_pro='CIMAACCI', @nem_emp='ALIMS', @usuario='EMIALIM'");
    for (const auto* r : {&alta, &enlace})
      for (const auto& m : r->Mensajes())
        if (m.severidad > 10) estado.SkipWithError(m.texto.c_str());
    if (numero.empty()) estado.SkipWithError("a holder was not registered");
  }
  return Segundos(inicio);
}

// "ImportacionTenedores": kTenedores holders imported on a fresh folder against ten times as many
// on another, in turns; "proporcion_importacion", 10N over N, a target of at most 12: the rules
// find each holder's owners by index, whatever the size of the register.
void ImportacionTenedores(benchmark::State& estado) {
  Minimo n, diezN;
  bool primeroPocos = true;
  for (auto _ : estado) {
    const auto pocos = [&] { n.s = std::min(n.s, ImporteTenedores(estado, kTenedores)); };
    const auto muchos = [&] { diezN.s = std::min(diezN.s, ImporteTenedores(estado, 10 * kTenedores)); };
    if (primeroPocos) pocos(), muchos();
    else muchos(), pocos();
    primeroPocos = !primeroPocos;
  }
  estado.counters["importacion_n_s"] = n.s;
  estado.counters["importacion_10n_s"] = diezN.s;
  estado.counters["proporcion_importacion"] = diezN.s / n.s;
}
BENCHMARK(ImportacionTenedores)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace reglas_bench_cpp

BENCHMARK_MAIN();
