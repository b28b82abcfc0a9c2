// The exit order's tenth page of an operation of 20,000 holdings on the embedded server: the
// screen going down from the ninth page (the page fetch procedure with the marks of the page
// left, and the grid filled with 1000 rows) against a plain keyed select of the same 1001 rows
// read through the component, the two taking turns at going first. Target: at most 2 times
// the plain read (counter "relacion").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <sstream>

#include "bench/ComparacionPantalla.h"
#include "foundation/Globales.h"
#include "shell/GlobalesConsola.h"
#include "local/movements/CESALIDA.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace {

constexpr int kTenencias = 20000;
constexpr int kPagina = 1000;
const char* const kOperacion = "202601207790";

// Holding i: title 00000770 + i / 2, conse 1 or 2, so that the exit order's key follows i.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    std::ostringstream guion;
    guion << "insert into marbo..CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc, pue_com, suc_com, nem_emi, nem_ins, "
             "tas_fac, ind_tas, perio, cod_mon) values ('"
          << kOperacion << "', '20260123', 'ALDEB', 'ALDEB', 'ALDEB', 'ALDEB', 'MHAC', 'TP', 8.5, 1, 4, '01')\n";
    for (int i = 0; i < kTenencias; ++i) {
      char titulo[16];
      std::snprintf(titulo, sizeof titulo, "00000770%04d", i / 2);
      guion << "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, cod_cta, cod_sub, val_fa, fec_ven, "
               "nem_cus, sub_cus) values ('"
            << kOperacion << "', '20260123', '" << titulo << "', " << 1 + i % 2
            << ", '000', '112', 1000.00, '20300615', 'CUSLI', 'CUSLI')\n";
    }
    guion << "go\n";
    bench::PrepareDemo(carpeta, guion.str(), "holdings");
    gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
    gSiglaEmpresa = QStringLiteral("KTL");
  }
};

void Salga(QWidget* control) {
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(control, &sale);
}

double Mida(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void DecimaPaginaDeSalida(benchmark::State& estado) {
  static Datos datos;
  CESALIDA pantalla;
  pantalla.txtope_at->setText(QLatin1String(kOperacion));
  Salga(pantalla.txtope_at);
  Salga(pantalla.cboFec_Ope);
  for (int pagina = 2; pagina <= 9; ++pagina) pantalla.Pagedown->click();
  if (pantalla.Paginador().Pagina() != 9) return estado.SkipWithError("the ninth page was not reached");
  // The tenth page holds rows 9001 to 10000: titles from 4500 on.
  const QString simple = QStringLiteral("select top 1001 * from marbo..CEMADETA where num_ope = '") +
                         QLatin1String(kOperacion) +
                         QStringLiteral("' and fec_ope = '20260123' and num_tit >= '000007704500' order by num_tit, "
                                        "num_amo, num_cup, conse");
  // The tenth page's fetch alone, for the record: what the stand-in takes of the screen's time.
  const std::string z = "000000000000";
  const QString fetch = QString::fromStdString(
      " exec marbo..sp_CUST_obtiene_operacion @forma = 'CESALIDA', @usuario = 'OPERADOR', @num_ope = '" +
      std::string(kOperacion) + "', @fec_ope = '20260123', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @condicion = "
      "'000007704499" + z + z + "002', @direccion = 2, @primero = '000007704000" + z + z + "001', @ultimo = "
      "'000007704499" + z + z + "002', @cuantos = '000', @maxregistros = 1001, @empresa = 'KTL'");
  double pantallaSeg = 0, simpleSeg = 0, procSeg = 0;
  bool primeroPantalla = true;
  for (auto _ : estado) {
    const auto baje = [&] {
      pantalla.Pagedown->click();
      if (pantalla.TITCUPGRID->CantidadFilas() != kPagina || pantalla.Paginador().Pagina() != 10)
        throw std::runtime_error("tenth page: wrong rows");
    };
    const auto lea = [&] { benchmark::DoNotOptimize(bench::LecturaSimple(simple, kPagina + 1)); };
    if (primeroPantalla) {
      pantallaSeg += Mida(baje);
      simpleSeg += Mida(lea);
    } else {
      simpleSeg += Mida(lea);
      pantallaSeg += Mida(baje);
    }
    primeroPantalla = !primeroPantalla;
    pantalla.Pageup->click();  // back to the ninth page, untimed
    procSeg += Mida([&] { benchmark::DoNotOptimize(bench::LecturaSimple(fetch, kPagina + 1)); });
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["ms_pantalla"] = pantallaSeg * 1000 / n;
  estado.counters["ms_lectura_simple"] = simpleSeg * 1000 / n;
  estado.counters["ms_procedimiento"] = procSeg * 1000 / n;
  estado.counters["relacion"] = pantallaSeg / simpleSeg;
}
BENCHMARK(DecimaPaginaDeSalida)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
