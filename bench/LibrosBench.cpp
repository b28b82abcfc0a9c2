// The shareholder book of 20,000 holder rows from the scripted connection, to the viewer (shown,
// its page painted) and to the text copy, against writing the copy's own lines to a plain file
// in the same run.
//
// Targets: the viewer at most 5 times the plain file ("proporcion_visor"), and the text copy at
// most 1.1 times the same lines put in place through QSaveFile, whose commit waits for the disk
// as the copy's does ("proporcion_copia_sincronizada"; it stands at 1.0-1.1). The copy is a
// durable save, so no target holds it to the plain unsynced write ("proporcion_copia", kept for
// the record). Wall time, summed over the runs; the "_cpu" counters give the ratios in processor
// time. The scripted rows are queued before, and let go after, each measured run of the viewer
// and of the copy.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <chrono>

#include "bench/ConexionBench.h"
#include "bench/Principal.h"
#include "bench/VisorBench.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "registry/reports/CIINLIAR.h"
#include "testing/ConexionGuionada.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ServiciosGuionados.h"

namespace libros_bench_cpp {

constexpr int kTenedores = 20000;

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// The answers of one key: the date check, the server's date and time, the book's rows.
void EncoleLibro(pruebas::ConexionGuionada& conexion) {
  conexion.EncoleFilas({"c"}, {{"20261214"}});
  conexion.EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "10:00:00"}});
  std::vector<std::vector<std::string>> filas;
  filas.push_back({"ALIMS", "", "", "", "ALIMENTOS DEL VALLE S.A.", "", "100000000", "1000", ""});
  for (int i = 0; i < kTenedores; ++i)
    filas.push_back({"ALIMS", "", i % 3 ? "010" : "020", std::to_string(200000000 + i), "TENEDOR NUMERO " + std::to_string(i),
                     std::to_string(i % 7 * 100), std::to_string(1000 + i % 977), i % 11 ? "0" : "50", i % 13 ? "0" : "20"});
  conexion.EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"}, std::move(filas));
}

CIINLIAR* NuevoLibro(pruebas::ConexionGuionada& conexion) {
  conexion.EncoleFilas({"perfil"}, {{"CEDIR"}});
  conexion.EncoleFilas({"c"}, {{"14/12/2026"}});
  conexion.EncoleFilas({"tipo", "descripcion", "formato", "tipo_persona", "nacionalidad", "usable", "largo_minimo", "largo_maximo"},
                       {{"010", "CEDULA DE IDENTIDAD NACIONAL", "0-0000-0000", "F", "L", "1", "9", "9"},
                        {"020", "CEDULA JURIDICA", "0-000-000000", "J", "L", "1", "10", "10"}});
  return new CIINLIAR;
}

// The copy's lines, to be written once more plainly.
QStringList LineasDe(const QString& origen) {
  QFile leido(origen);
  leido.open(QIODevice::ReadOnly);
  return QString::fromUtf8(leido.readAll()).split(QStringLiteral("\r\n"));
}

template <typename Archivo> void EscribaLineas(Archivo& archivo, const QStringList& lineas) {
  archivo.open(QIODevice::WriteOnly);
  for (const QString& linea : lineas) archivo.write((linea + QStringLiteral("\r\n")).toUtf8());
}

void ArchivoPlano(const QStringList& lineas, const QString& destino) {
  QFile archivo(destino);
  EscribaLineas(archivo, lineas);
  archivo.close();
}

void ArchivoPlanoSincronizado(const QStringList& lineas, const QString& destino) {
  QSaveFile archivo(destino);
  EscribaLineas(archivo, lineas);
  archivo.commit();
}

// Wall and processor time of one run: the copy's wall time holds its wait for the disk (the
// copy is put in place only once it is on disk; the plain file is not synced).
struct Tiempos {
  double pared = 0, cpu = 0;
  template <typename F> void Mida(F&& f) {
    const auto inicio = std::chrono::steady_clock::now();
    const double cpuInicio = bench::SegundosDeHilo();
    f();
    cpu += bench::SegundosDeHilo() - cpuInicio;
    pared += Segundos(inicio);
  }
};

// The three outputs take turns at going first, so that none always runs on a warmer cache.
void LibroVisorYCopia(benchmark::State& estado) {
  gLineaComandos = QStringLiteral("-uDIRECTOR -tKTL -eKTL -iBOLSA");
  pruebas::ConexionGuionada* conexion = bench::InstaleConexion();
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir carpeta;
  const QString copia = carpeta.filePath(QStringLiteral("copia.txt")), plano = carpeta.filePath(QStringLiteral("plano.txt"));
  const QString planoSincronizado = carpeta.filePath(QStringLiteral("plano-sincronizado.txt"));
  int paginas = 0;
  bench::GuioneVisorPintado(modales, paginas);
  std::unique_ptr<CIINLIAR> libro(NuevoLibro(*conexion));
  // The scripted answers are queued outside the measured time, as for the viewer.
  const auto pidaCopia = [&] {
    bench::SuelteFilas(*conexion);
    EncoleLibro(*conexion);
    documentos.Elija(copia);
  };
  const auto aCopia = [&] { libro->Pulse(QStringLiteral("copia")); };
  pidaCopia();
  aCopia();
  const QStringList lineas = LineasDe(copia);
  Tiempos visor, texto, directo, sincronizado;
  bool visorPrimero = true;
  for (auto _ : estado) {
    const auto alVisor = [&] {
      bench::SuelteFilas(*conexion);
      EncoleLibro(*conexion);
      visor.Mida([&] { libro->Pulse(QStringLiteral("Visualizar")); });
    };
    if (visorPrimero) alVisor();
    directo.Mida([&] { ArchivoPlano(lineas, plano); });
    sincronizado.Mida([&] { ArchivoPlanoSincronizado(lineas, planoSincronizado); });
    pidaCopia();
    texto.Mida(aCopia);
    if (!visorPrimero) alVisor();
    visorPrimero = !visorPrimero;
  }
  if (paginas < 200 || LineasDe(copia).size() != lineas.size() || !mensajes.Cajas().empty())
    estado.SkipWithError("el visor o la copia no recibieron el libro");
  const double n = static_cast<double>(estado.iterations());
  estado.counters["visor_s"] = visor.pared / n;
  estado.counters["copia_s"] = texto.pared / n;
  estado.counters["plano_s"] = directo.pared / n;
  estado.counters["proporcion_visor"] = visor.pared / directo.pared;
  estado.counters["proporcion_copia"] = texto.pared / directo.pared;
  estado.counters["plano_sincronizado_s"] = sincronizado.pared / n;
  estado.counters["proporcion_copia_sincronizada"] = texto.pared / sincronizado.pared;
  estado.counters["proporcion_visor_cpu"] = visor.cpu / directo.cpu;
  estado.counters["proporcion_copia_cpu"] = texto.cpu / directo.cpu;
  estado.counters["paginas"] = paginas;
}
BENCHMARK(LibroVisorYCopia)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace libros_bench_cpp

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
