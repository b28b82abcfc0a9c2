// Speed of the loan screen's outputs on the scripted connection: the report of 20,000 loans to
// the viewer, against writing the same finished lines to the viewer alone; the export of
// 100,000 loans of ten columns, against reading the same rows and writing the same lines
// through QSaveFile directly. Processor time of this thread, summed over runs in which each
// output and its floor take turns at going first.
//
// Targets: the report at most 5 times the lines alone ("proporcion_informe"; it stands at 3.3-4.1,
// 13-16 ms for 20,000 loans, the viewer's own floor being that fast); the export at most 2 times
// the direct writer ("proporcion_archivo").
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "bench/ConexionBench.h"
#include "bench/Principal.h"
#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/Globales.h"
#include "lending/GlobalesPrestamo.h"
#include "lending/MEPREINF.h"
#include "shell/GlobalesConsola.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace prestamos_bench_cpp {

constexpr int kPrestamos = 20000;
constexpr int kFilasArchivo = 100000;

std::vector<std::string> Prestamo(int n) {
  return {"MHAC",       "TP",         "G270121",   "BOREA",     "BOREA",     "ALDEB",   "ALDEB",
          "29/11/2026", "27/02/2027", "500000.00", "98.5000",   "492500.00", "99.1000", "495500.00",
          "7.2500",     "10.0000",    "90",        std::to_string(10000000 + n), "0000012401", "AGBOR", "AGCEN"};
}

// The measured output and its floor take turns at going first, so that neither always runs on
// a warmer cache; their times summed over the runs.
std::pair<double, double> Alterne(benchmark::State& estado, const std::function<double()>& medido,
                                  const std::function<double()>& piso) {
  double tiempoMedido = 0, tiempoPiso = 0;
  bool medidoPrimero = true;
  for (auto _ : estado) {
    if (medidoPrimero) tiempoMedido += medido();
    tiempoPiso += piso();
    if (!medidoPrimero) tiempoMedido += medido();
    medidoPrimero = !medidoPrimero;
  }
  return {tiempoMedido, tiempoPiso};
}

// The screen as the exchange opens it, without its load: the benchmark feeds the report's call.
std::unique_ptr<MEPREINF> Pantalla() {
  gSiglaEmpresa = QStringLiteral("KTL");
  gLineaComandos = QStringLiteral("-uDIRECTOR -tKTL -eKTL -iBOLSA");
  return std::make_unique<MEPREINF>();
}

// The viewer's pages are kept as they come (shared, not copied) and cut into lines after the
// timing; the report and the lines alone take turns at going first. The scripted rows are
// queued before, and let go after, each measured run.
//
// Both sides write into memory in the same state: each keeps its last pages until it runs again
// and lets them go before its timing, and freed memory stays with the process. Otherwise the
// side that happens to follow a release to the system pays the page faults of fresh memory.
void InformeAlVisor(benchmark::State& estado) {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  pruebas::ConexionGuionada* conexion = bench::InstaleConexion();
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  QStringList paginas;
  modales.Guione(QStringLiteral("CEREPORT"), [&paginas](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int p = 0; p < visor.CantidadPaginas(); ++p) paginas += visor.TextoPagina(p);
    return int(QDialog::Accepted);
  });
  auto pantalla = Pantalla();
  std::vector<std::vector<std::string>> filas(kPrestamos);
  for (int n = 0; n < kPrestamos; ++n) filas[n] = Prestamo(n);
  const auto informe = [&] {
    bench::SuelteFilas(*conexion);
    paginas.clear();
    conexion->EncoleFilas({"fecha", "hora"}, {{"20261214", "101500AM"}});
    conexion->EncoleFilas(std::vector<std::string>(21, "c"), filas);
    gDestino = QStringLiteral("PANTALLA");
    const double inicio = bench::SegundosDeHilo();
    pantalla->GenereInforme();
    return bench::SegundosDeHilo() - inicio;
  };
  const auto lineasDe = [&paginas] {
    QStringList lineas;
    for (const QString& pagina : paginas) lineas += pagina.split(QStringLiteral("\r\n"));
    return lineas;
  };
  informe();
  const QStringList lineas = lineasDe();
  QStringList paginasSolas;
  const auto solas = [&lineas, &paginasSolas] {
    paginasSolas.clear();
    const double inicio = bench::SegundosDeHilo();
    CEREPORT& visor = CEREPORT::Cargue();
    for (const QString& l : lineas) visor.AgregueLinea(l);
    const double fin = bench::SegundosDeHilo() - inicio;
    for (int p = 0; p < visor.CantidadPaginas(); ++p) paginasSolas += visor.TextoPagina(p);
    CEREPORT::Descargue();
    return fin;
  };
  solas();
  const auto [tiempoInforme, base] = Alterne(estado, informe, solas);
  if (lineas.size() < kPrestamos || lineasDe().size() != lineas.size() || !mensajes.Cajas().empty())
    estado.SkipWithError("el informe no llegó a su fin");
  const double n = static_cast<double>(estado.iterations());
  estado.counters["informe_s"] = tiempoInforme / n;
  estado.counters["lineas_solas_s"] = base / n;
  estado.counters["proporcion_informe"] = tiempoInforme / base;
}
BENCHMARK(InformeAlVisor)->Unit(benchmark::kMillisecond)->Iterations(8);

void ArchivoDeDiezColumnas(benchmark::State& estado) {
  pruebas::ConexionGuionada* conexion = bench::InstaleConexion();
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("PRESTAMO.TXT"));
  const QString directo = carpeta.filePath(QStringLiteral("DIRECTO.TXT"));
  modales.Guione(QStringLiteral("MECAMARC"), [](QDialog&) {
    gCamposArchivo = QStringLiteral("num_ope, fec_ope, fec_pla, nemo_emi, nemo_ins, serie, pue_com, sucur_com, "
                                    "nemo_pue, val_fa");
    return int(QDialog::Accepted);
  });
  auto pantalla = Pantalla();
  const std::vector<std::string> columnas = {"num_ope", "fec_ope", "fec_pla", "nemo_emi", "nemo_ins",
                                             "serie",   "pue_com", "sucur_com", "nemo_pue", "val_fa"};
  std::vector<std::vector<std::string>> filas(kFilasArchivo);
  for (int n = 0; n < kFilasArchivo; ++n)
    filas[n] = {std::to_string(10000000 + n), "Nov 29 2026 12:00AM", "Feb 27 2027 12:00AM", "MHAC", "TP", "G270121",
                "BOREA", "BOREA", "ALDEB", "500000.00"};
  const auto pantallaArchivo = [&] {
    documentos.Elija(ruta);
    conexion->EncoleFilas(columnas, filas);
    const double inicio = bench::SegundosDeHilo();
    pantalla->GenereArchivoAscii();
    return bench::SegundosDeHilo() - inicio;
  };
  const auto escritorDirecto = [&] {
    conexion->EncoleFilas(columnas, filas);
    const double inicio = bench::SegundosDeHilo();
    ModUtil::EjecuteSql(QStringLiteral("select o.num_ope from estandar..MEPREOPE o"));
    QSaveFile salida(directo);
    salida.open(QIODevice::WriteOnly);
    plataforma::Conexion& c = ModUtil::ConexionCompartida();
    while (c.SiguienteFila() == -1) {
      std::string linea;
      for (int i = 1; i <= 10; ++i) {
        if (i > 1) linea += ',';
        linea += c.VistaColumna(i);
      }
      linea += "\r\r\n";
      salida.write(linea.data(), static_cast<qint64>(linea.size()));
    }
    salida.commit();
    return bench::SegundosDeHilo() - inicio;
  };
  const auto [archivo, base] = Alterne(estado, pantallaArchivo, escritorDirecto);
  if (QFile(ruta).size() < QFile(directo).size()) estado.SkipWithError("el archivo no llegó a su fin");
  estado.counters["archivo_s"] = archivo / static_cast<double>(estado.iterations());
  estado.counters["directo_s"] = base / static_cast<double>(estado.iterations());
  estado.counters["proporcion_archivo"] = archivo / base;
}
BENCHMARK(ArchivoDeDiezColumnas)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace prestamos_bench_cpp

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
