// The direct transfer by ISIN loading 5,002 rows of one holder's operations of an issue (the
// stand-in's query, every row into the grid, unpaged) against a plain select of the same
// holdings read through the component into a bare vector, the two taking turns at going first.
// Target: the load at most 2 times the plain select (counter "relacion").
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <sstream>
#include <vector>

#include "bench/ComparacionPantalla.h"
#include "foundation/Globales.h"
#include "local/movements/CETRAISI.h"
#include "platform/ui/Cuadricula.h"
#include "shell/GlobalesConsola.h"

namespace {

constexpr int kOperaciones = 50;
constexpr int kTitulosPorOperacion = 100;
// With the demo's own two holdings of the issue.
constexpr int kFilas = kOperaciones * kTitulosPorOperacion + 2;
const char* const kIsin = "KTMHAC078107";

// ALDEB holding the issue over fifty operations of a hundred titles each.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    std::ostringstream guion;
    for (int o = 0; o < kOperaciones; ++o) {
      char operacion[16];
      std::snprintf(operacion, sizeof operacion, "2026012079%02d", o);
      guion << "insert into marbo..CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc, nem_emi, nem_ins, num_isi) values ('"
            << operacion << "', '20260115', 'ALDEB', 'ALDEB', 'MHAC', 'TP', '" << kIsin << "')\n";
      for (int t = 0; t < kTitulosPorOperacion; ++t) {
        char titulo[16];
        std::snprintf(titulo, sizeof titulo, "%012d", 790000 + o * kTitulosPorOperacion + t);
        guion << "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, cod_cta, cod_sub, val_fa, fec_ven, "
                 "nem_cus, sub_cus) values ('"
              << operacion << "', '20260115', '" << titulo << "', 1, '000', '112', 1000.00, '20300115', 'QVD', 'QVD')\n";
      }
    }
    guion << "go\n";
    bench::PrepareDemo(carpeta, guion.str(), "ISIN holdings", bench::kOperador);
    gSiglaEmpresa = QStringLiteral("KTL");
  }
};

int CargaPantalla(CETRAISI& p) {
  p.CargueTraspasos();
  const int filas = p.TITCUPGRID->CantidadFilas();
  if (filas != kFilas) throw std::runtime_error("screen load: wrong row count ");
  return filas;
}

std::size_t LecturaEnVector() {
  std::vector<std::vector<std::string>> filas;
  plataforma::Conexion& c = ModUtil::ConexionCompartida();
  ModUtil::EjecuteSql(QStringLiteral("select d.* from marbo..CEMADETA d, marbo..CEMAENCA e where e.num_ope = d.num_ope "
                                     "and e.fec_ope = d.fec_ope and e.num_isi = '") +
                      QLatin1String(kIsin) + QStringLiteral("' and e.nem_dep = 'ALDEB' and e.nem_suc = 'ALDEB'"));
  const int columnas = c.CantidadColumnas();
  while (c.SiguienteFila() == -1) {
    std::vector<std::string>& fila = filas.emplace_back();
    fila.reserve(columnas);
    for (int i = 1; i <= columnas; ++i) fila.push_back(c.ValorColumna(i));
  }
  if (filas.size() != static_cast<std::size_t>(kFilas)) throw std::runtime_error("plain read: wrong row count");
  return filas.size();
}

void CargaPorIsin(benchmark::State& estado) {
  static Datos datos;
  std::unique_ptr<CETRAISI> pantalla(CETRAISI::Abra());
  if (!pantalla) throw std::runtime_error("screen refused to open");
  pantalla->txtnem_dep->setText(QStringLiteral("ALDEB"));
  pantalla->txtnem_suc->setText(QStringLiteral("ALDEB"));
  pantalla->txtcod_emi->setText(QLatin1String(kIsin));
  bench::Compare(estado, [&] { return CargaPantalla(*pantalla); }, LecturaEnVector);
}
BENCHMARK(CargaPorIsin)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
