// Speed of the engines on large data: filling the grid from a search of 100,000 rows of 12
// columns (against reading the same rows into a bare vector, and the memory a cell costs), and
// a 10,000-line report written to the viewer and to a text copy, by the report engine and by a
// classic report run. The viewer's time includes painting the page it shows.
//
// Targets: grid fill at most 2 times the bare read and at most 150 bytes a cell; the viewer at
// most 5 times the text copy. The counters "proporcion", "bytes_por_celda",
// "proporcion_visor" and "proporcion_visor_clasico" carry them.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>

#include "foundation/CEREPORT.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claInforme.h"
#include "foundation/claPantalla.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ConexionGuionada.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ServiciosGuionados.h"

namespace {

constexpr int kFilas = 100000;
constexpr int kColumnas = 12;
constexpr int kLineasInforme = 10000;

pruebas::ConexionGuionada* InstaleConexion() {
  auto c = std::make_unique<pruebas::ConexionGuionada>();
  auto* p = c.get();
  ModUtil::FijeConexionCompartida(std::move(c));
  p->Conecte();
  return p;
}

void EncoleBusqueda(pruebas::ConexionGuionada& conexion) {
  std::vector<std::string> columnas;
  for (int c = 1; c <= kColumnas; ++c) columnas.push_back("col" + std::to_string(c));
  std::vector<std::vector<std::string>> filas(kFilas);
  for (int f = 0; f < kFilas; ++f)
    for (int c = 0; c < kColumnas; ++c) filas[f].push_back("v" + std::to_string(f % 977) + "_" + std::to_string(c));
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

void LlenadoDeCuadricula(benchmark::State& estado) {
  pruebas::ConexionGuionada* conexion = InstaleConexion();
  PantallaBanco pantalla;
  double base = 0, cuadricula = 0, bytes = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    EncoleBusqueda(*conexion);
    conexion->EncoleFilas({"c"}, {});  // releases the first answer before the grid is measured
    EncoleBusqueda(*conexion);
    pantalla.cuadricula->Limpie();
    estado.ResumeTiming();

    auto inicio = std::chrono::steady_clock::now();
    ModUtil::EjecuteSql(QStringLiteral("select * from custodia..INT_PRUEBA"));
    std::vector<std::vector<QString>> filas;
    plataforma::Conexion& c = ModUtil::ConexionCompartida();
    while (c.SiguienteFila() == -1) {
      std::vector<QString> fila;
      fila.reserve(kColumnas);
      for (int i = 1; i <= kColumnas; ++i) fila.push_back(QString::fromStdString(c.ValorColumna(i)));
      filas.push_back(std::move(fila));
    }
    base = Segundos(inicio);
    benchmark::DoNotOptimize(filas.data());

    estado.PauseTiming();
    ModUtil::EjecuteSql(QStringLiteral("select 1"));
    const std::size_t antes = mallinfo2().uordblks;
    estado.ResumeTiming();
    inicio = std::chrono::steady_clock::now();
    pantalla.motor.RefresqueCuadricula(QStringLiteral("select * from custodia..INT_PRUEBA"));
    cuadricula = Segundos(inicio);
    bytes = static_cast<double>(mallinfo2().uordblks - antes) / (kFilas * kColumnas);
    if (pantalla.cuadricula->CantidadFilas() != kFilas) estado.SkipWithError("filas perdidas");
  }
  estado.counters["lectura_base_s"] = base;
  estado.counters["cuadricula_s"] = cuadricula;
  estado.counters["proporcion"] = cuadricula / base;
  estado.counters["bytes_por_celda"] = bytes;
}
BENCHMARK(LlenadoDeCuadricula)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The viewer as a user gets it: shown, with the page it shows painted.
void GuioneVisorPintado(pruebas::EjecutorModalGuionado& modales, int& paginas) {
  modales.Guione(QStringLiteral("CEREPORT"), [&paginas](QDialog& d) {
    d.show();
    QImage imagen(d.size(), QImage::Format_ARGB32_Premultiplied);
    d.render(&imagen);
    paginas = static_cast<CEREPORT&>(d).CantidadPaginas();
    d.hide();
    return int(QDialog::Accepted);
  });
}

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

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
