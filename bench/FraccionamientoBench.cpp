// The macro-title split's title pages on the scripted connection: a first page of 100 titles
// (101 asked), the next one and back, against filling the grid with the same rows alone; the
// ratio is "proporcion_paginas" (at most 3).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "bench/ConexionBench.h"
#include "bench/Principal.h"
#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "local/movements/CEFRAMAC.h"
#include "platform/ui/Cuadricula.h"
#include "shell/GlobalesConsola.h"
#include "testing/ServiciosGuionados.h"

namespace {

std::vector<std::vector<std::string>> Titulos(int desde, int n) {
  std::vector<std::vector<std::string>> f;
  for (int i = 0; i < n; ++i)
    f.push_back({std::to_string(100000000000LL + desde + i), "000000000000", "000000000000", "001", "1000.00", "",
                 "15/03/2029", "000", "187", "QVD", "QVD", "", "N", "N", "", "", "01/12/2026", "", "", "00000000000007D1"});
  return f;
}

std::vector<std::string> Columnas() {
  std::vector<std::string> c;
  for (int i = 1; i <= 20; ++i) c.push_back("c" + std::to_string(i));
  return c;
}

void PaginasDeTitulos(benchmark::State& estado) {
  pruebas::ConexionGuionada* conexion = bench::InstaleConexion();
  pruebas::MensajesGuionados mensajes;
  gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
  gSiglaEmpresa = QStringLiteral("KTL");
  const auto primera = Titulos(0, 101), segunda = Titulos(100, 101);
  double paginas = 1e9, plano = 1e9;
  for (auto _ : estado) {
    CEFRAMAC p;
    p.txtope_at->setText(QStringLiteral("123"));
    conexion->EncoleFilas({"fecha", "dep", "suc"}, {{"01/12/2026", "DEPAL", "DEPAL"}});
    p.SalgaNumero();
    conexion->EncoleFilas(std::vector<std::string>(23, "c"),
                          {{"0", "0", "", "FENIX", "BFEN", "", "", "98.5", "", "", "", "", "", "", "", "01", "", "", "",
                            "", "", "0", "1"}});
    conexion->EncoleFilas(Columnas(), primera);
    conexion->EncoleFilas(Columnas(), segunda);
    conexion->EncoleFilas(Columnas(), primera);
    double inicio = bench::SegundosDeHilo();
    p.SalgaFecha();
    p.Pagina(true);
    p.Pagina(false);
    paginas = std::min(paginas, bench::SegundosDeHilo() - inicio);
    if (p.TITCUPGRID->CantidadFilas() != 100) estado.SkipWithError("la página no quedó completa");
    // The same rows put in the grid alone, three pages of them.
    inicio = bench::SegundosDeHilo();
    for (const auto* filas : {&primera, &segunda, &primera}) {
      conexion->EncoleFilas(Columnas(), *filas);
      p.TITCUPGRID->Limpie();
      ModUtil::EjecuteSql(QStringLiteral("select"));
      for (int n = 0; n < 100 && Funciones_Varias::HayFila(); ++n) {
        QStringList fila;
        for (int c = 1; c <= 20; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
        p.TITCUPGRID->AgregueFila(fila);
      }
      ModUtil::CanceleResultados();
    }
    plano = std::min(plano, bench::SegundosDeHilo() - inicio);
  }
  estado.counters["paginas_s"] = paginas;
  estado.counters["plano_s"] = plano;
  estado.counters["proporcion_paginas"] = paginas / plano;
  ModUtil::FijeConexionCompartida(nullptr);
}
BENCHMARK(PaginasDeTitulos)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
