// Speed of the engines on large data: filling the grid from a search of 100,000 rows of 12
// columns (against reading the same rows into a bare vector of standard strings, the two taking
// turns at going first, and the memory a cell costs), the same fill with three formatted amount
// columns and the page drawn, and a 10,000-line report written to the viewer and to a text copy,
// by the report engine and by a classic report run. The viewer's time includes painting the
// page it shows.
//
// Targets: grid fill at most 2 times the bare read and at most 150 bytes a cell; with three
// formatted columns at most 1.3 times the unformatted fill; the viewer at most 5 times the text
// copy. The counters "proporcion", "bytes_por_celda", "proporcion_formatos", "proporcion_visor"
// and "proporcion_visor_clasico" carry them.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>

#include "bench/ConexionBench.h"
#include "bench/Principal.h"
#include "bench/VisorBench.h"
#include "foundation/CEREPORT.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claInforme.h"
#include "foundation/claPantalla.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ConexionGuionada.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ServiciosGuionados.h"

namespace {

using bench::InstaleConexion;
using bench::GuioneVisorPintado;
using bench::SegundosDeHilo;

constexpr int kFilas = 100000;
constexpr int kColumnas = 12;
constexpr int kLineasInforme = 10000;

// Columns 3 to 5 hold amounts, so that the formatted fill has something to format.
void EncoleBusqueda(pruebas::ConexionGuionada& conexion) {
  std::vector<std::string> columnas;
  for (int c = 1; c <= kColumnas; ++c) columnas.push_back("col" + std::to_string(c));
  std::vector<std::vector<std::string>> filas(kFilas);
  for (int f = 0; f < kFilas; ++f)
    for (int c = 0; c < kColumnas; ++c)
      filas[f].push_back(c >= 2 && c <= 4 ? std::to_string(f * 1237 % 9999991) + "." + std::to_string(10 + f % 90)
                                          : "v" + std::to_string(f % 977) + "_" + std::to_string(c));
  conexion.EncoleFilas(std::move(columnas), std::move(filas));
}

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

class PantallaBanco : public QWidget, public FormaPantalla {
 public:
  PantallaBanco() {
    setObjectName(QStringLiteral("CIMABANC"));
    cuadricula = new plataforma::Cuadricula(this);
    barra = new plataforma::BarraEstado(1, this);
    motor.forma = this;
    motor.Cuadricula = cuadricula;
    motor.BarraEstado = barra;
    motor.InicioClase();
  }
  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla&) override {}
  void manCalculeOtrosValores() override {}
  void manLleneCamposVisibles() override {}
  void manValidarCampos(const ModoPantalla&) override {}
  void manCalcularAntesDeGrabar(const ModoPantalla&) override {}

  claPantalla motor;
  plataforma::Cuadricula* cuadricula;
  plataforma::BarraEstado* barra;
};

// The answer of the previous search is released and the grid emptied before a fill is timed,
// so that neither pays for freeing the other's rows.
void PrepareLectura(pruebas::ConexionGuionada& conexion, PantallaBanco& pantalla) {
  conexion.EncoleFilas({"c"}, {});
  ModUtil::EjecuteSql(QStringLiteral("select 1"));
  pantalla.cuadricula->Limpie();
  EncoleBusqueda(conexion);
}

// The floor: the same rows read into bare standard strings.
double LecturaBase() {
  const double inicio = SegundosDeHilo();
  ModUtil::EjecuteSql(QStringLiteral("select * from custodia..INT_PRUEBA"));
  std::vector<std::vector<std::string>> filas;
  filas.reserve(kFilas);
  plataforma::Conexion& c = ModUtil::ConexionCompartida();
  while (c.SiguienteFila() == -1) {
    std::vector<std::string> fila;
    fila.reserve(kColumnas);
    for (int i = 1; i <= kColumnas; ++i) fila.push_back(c.ValorColumna(i));
    filas.push_back(std::move(fila));
  }
  const double segundos = SegundosDeHilo() - inicio;
  benchmark::DoNotOptimize(filas.data());
  return segundos;
}

double LlenadoMotor(PantallaBanco& pantalla, bool pinte) {
  const double inicio = SegundosDeHilo();
  pantalla.motor.RefresqueCuadricula(QStringLiteral("select * from custodia..INT_PRUEBA"));
  if (pinte) benchmark::DoNotOptimize(pantalla.cuadricula->grab());
  return SegundosDeHilo() - inicio;
}

// While a grid benchmark runs, freed memory stays with the process: every timed step finds the
// same warm heap, whichever step freed its rows last, instead of paying the page faults of the
// memory another step gave back.
class MontonCaliente {
 public:
  MontonCaliente() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
  }
  ~MontonCaliente() {
    mallopt(M_TRIM_THRESHOLD, kPredeterminado);
    mallopt(M_MMAP_THRESHOLD, kPredeterminado);
  }

 private:
  static constexpr int kPredeterminado = 128 * 1024;
};

// One fill and one bare read before anything is timed: the first to run would otherwise pay
// alone for the process's heap growing.
void Caliente(pruebas::ConexionGuionada& conexion, PantallaBanco& pantalla) {
  PrepareLectura(conexion, pantalla);
  LlenadoMotor(pantalla, true);
  PrepareLectura(conexion, pantalla);
  LecturaBase();
}

// Grid fill against the floor, the order switched on every round.
void LlenadoDeCuadricula(benchmark::State& estado) {
  const MontonCaliente monton;
  pruebas::ConexionGuionada* conexion = InstaleConexion();
  PantallaBanco pantalla;
  Caliente(*conexion, pantalla);
  double base = 0, cuadricula = 0, bytes = 0;
  int ronda = 0;
  for (auto _ : estado) {
    const bool baseAntes = ronda++ % 2 == 0;
    for (int paso = 0; paso < 2; ++paso) {
      estado.PauseTiming();
      PrepareLectura(*conexion, pantalla);
      const std::size_t antes = mallinfo2().uordblks;
      estado.ResumeTiming();
      if ((paso == 0) == baseAntes) {
        base += LecturaBase();
      } else {
        cuadricula += LlenadoMotor(pantalla, false);
        bytes = static_cast<double>(mallinfo2().uordblks - antes) / (kFilas * kColumnas);
        if (pantalla.cuadricula->CantidadFilas() != kFilas) estado.SkipWithError("filas perdidas");
      }
    }
  }
  estado.counters["lectura_base_s"] = base / ronda;
  estado.counters["cuadricula_s"] = cuadricula / ronda;
  estado.counters["proporcion"] = cuadricula / base;
  estado.counters["bytes_por_celda"] = bytes;
}
BENCHMARK(LlenadoDeCuadricula)->Unit(benchmark::kMillisecond)->Iterations(6);

void FormateeMontos(plataforma::Cuadricula& cuadricula, bool formatear) {
  for (int c = 2; c <= 4; ++c) {
    cuadricula.FijeFormatoColumna(
        c, formatear ? ModUtil::Formato(QStringLiteral("###,###,###,##0.00")) : plataforma::FormatoVisual());
    cuadricula.FijeAlineacionColumna(c, formatear ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
  }
}

// The same fill with three amount columns formatted, each followed by drawing the page shown:
// the formats cost only the cells drawn.
void LlenadoConFormatos(benchmark::State& estado) {
  const MontonCaliente monton;
  pruebas::ConexionGuionada* conexion = InstaleConexion();
  PantallaBanco pantalla;
  pantalla.resize(1200, 700);
  pantalla.cuadricula->resize(1200, 700);
  Caliente(*conexion, pantalla);
  double sinFormato = 0, conFormato = 0;
  int ronda = 0;
  for (auto _ : estado) {
    const bool formatoAntes = ronda++ % 2 == 0;
    for (int paso = 0; paso < 2; ++paso) {
      const bool formatear = (paso == 0) == formatoAntes;
      estado.PauseTiming();
      PrepareLectura(*conexion, pantalla);
      FormateeMontos(*pantalla.cuadricula, formatear);
      estado.ResumeTiming();
      (formatear ? conFormato : sinFormato) += LlenadoMotor(pantalla, true);
      if (pantalla.cuadricula->CantidadFilas() != kFilas) estado.SkipWithError("filas perdidas");
    }
  }
  const plataforma::ModeloCuadricula& modelo = pantalla.cuadricula->Modelo();
  if (modelo.data(modelo.index(1, 2), Qt::DisplayRole).toString() !=
      ModUtil::FormateeConMascara(modelo.Texto(1, 2), QStringLiteral("###,###,###,##0.00")))
    estado.SkipWithError("la columna no se formateó");
  estado.counters["sin_formato_s"] = sinFormato / ronda;
  estado.counters["con_formato_s"] = conFormato / ronda;
  estado.counters["proporcion_formatos"] = conFormato / sinFormato;
}
BENCHMARK(LlenadoConFormatos)->Unit(benchmark::kMillisecond)->Iterations(6);

class InformeBanco : public QWidget, public FormaInforme {
 public:
  InformeBanco() {
    setObjectName(QStringLiteral("CIINBANC"));
    motor.forma = this;
    motor.InformeTradicional = false;
  }
  QWidget* Ventana() override { return this; }
  bool infObtieneDatosInforme() override { return true; }
  void infGeneraInforme() override {
    if (!motor.InicioInforme()) return;
    motor.ContadorPaginas = 0;
    motor.Titulo = QStringLiteral("INFORME DE PRUEBA");
    motor.EncabezadoGeneral();
    const QString linea = QString(120, QLatin1Char('x'));
    for (int i = 0; i < kLineasInforme; ++i) motor.ImprimaLinea(linea);
    motor.FinInforme();
  }
  void infLleneEncabezado() override {}
  claInforme motor;
};


void InformeVisorYCopia(benchmark::State& estado) {
  InstaleConexion();
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("informe.txt"));
  int paginas = 0;
  GuioneVisorPintado(modales, paginas);
  pruebas::DocumentosGuionados documentos;
  double visor = 0, copia = 0;
  for (auto _ : estado) {
    documentos.Elija(ruta);
    InformeBanco informe;
    auto inicio = std::chrono::steady_clock::now();
    informe.motor.OpcionMenu(QStringLiteral("visualizar"));
    visor = Segundos(inicio);
    inicio = std::chrono::steady_clock::now();
    informe.motor.OpcionMenu(QStringLiteral("copia"));
    copia = Segundos(inicio);
  }
  if (paginas < 100) estado.SkipWithError("el visor no recibió el informe");
  estado.counters["visor_s"] = visor;
  estado.counters["copia_s"] = copia;
  estado.counters["proporcion_visor"] = visor / copia;
  estado.counters["paginas"] = paginas;
}
BENCHMARK(InformeVisorYCopia)->Unit(benchmark::kMillisecond)->Iterations(3);

// A classic run of 10,000 rows: heading, a page break every 90 lines, one line a row.
bool CorridaClasicaBanco(pruebas::ConexionGuionada& conexion, const DestinoInforme& destino,
                         const QString& copia) {
  std::vector<std::vector<std::string>> filas(kLineasInforme);
  for (int f = 0; f < kLineasInforme; ++f) filas[f] = {"C" + std::to_string(f), std::to_string(f * 7)};
  conexion.EncoleFilas({"cod", "val"}, std::move(filas));
  ModUtil::EjecuteSql(QStringLiteral("select cod, val from marbo..PRUEBA"));
  if (!Funciones_Varias::HayFila()) return false;
  CorridaClasica corrida(destino);
  corrida.LleneEncabezado = [] { gEncabezado1 = QStringLiteral("INFORME DE PRUEBA"); };
  return corrida.Ejecute([&] {
    if (copia.isEmpty())
      corrida.PrepareDestino();
    else
      corrida.AbraCopia(CorridaClasica::kArchivoDestino, copia);
    gAnchoInforme = 130;
    gContadorPaginas = 0;
    gContadorLineas = 0;
    corrida.Encabece(QStringLiteral("CIINBANC"));
    do {
      if (gContadorLineas >= 90) corrida.NuevaPagina(QStringLiteral("CIINBANC"));
      corrida.Escriba(CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 20) +
                      CERUTINA::AjusteDerecha(Funciones_Varias::DevuelvaColumna(2), 20) +
                      QString(90, QLatin1Char('x')));
    } while (Funciones_Varias::HayFila());
    corrida.Termine();
  });
}

void CorridaClasicaVisorYCopia(benchmark::State& estado) {
  pruebas::ConexionGuionada* conexion = InstaleConexion();
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir carpeta;
  int paginas = 0;
  GuioneVisorPintado(modales, paginas);
  double visor = 0, copia = 0;
  bool bien = true;
  for (auto _ : estado) {
    documentos.Elija(carpeta.filePath(QStringLiteral("clasico.txt")));
    auto inicio = std::chrono::steady_clock::now();
    bien = CorridaClasicaBanco(*conexion, QStringLiteral("PANTALLA"), QString()) && bien;
    visor = Segundos(inicio);
    inicio = std::chrono::steady_clock::now();
    bien = CorridaClasicaBanco(*conexion, QStringLiteral("COPIA"), QStringLiteral("CIINBANC.TXT")) && bien;
    copia = Segundos(inicio);
  }
  if (!bien || paginas < 100) estado.SkipWithError("la corrida no llegó a su fin");
  estado.counters["visor_s"] = visor;
  estado.counters["copia_s"] = copia;
  estado.counters["proporcion_visor_clasico"] = visor / copia;
  estado.counters["paginas"] = paginas;
}
BENCHMARK(CorridaClasicaVisorYCopia)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
