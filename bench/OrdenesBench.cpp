// The exit order on the embedded server, three measures:
// - its tenth page of an operation of 20,000 holdings: the screen going down from the ninth page
//   (the page fetch procedure with the marks of the page left, and the grid filled with 1000
//   rows) against a plain keyed select of the same 1001 rows read through the component, the
//   two taking turns at going first. Target: at most 2 times the plain read ("relacion");
// - its paging of an operation of 100,000 holdings: a refresh and 9 page-downs of 1,000 rows
//   against the same 10 statements, as the screen sent them, replayed through the component and
//   every value read, taking turns. Target: at most 1.2 times the statements ("relacion");
// - the opening of an operation of 10^3, 10^5 and 10^6 holdings (the number typed, its dates,
//   the opening check and the first page). Target: under 100 ms at 10^6 ("ms_apertura"), flat
//   from 10^3 on; the check reads the titles' face value from the operation's kept total.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <sstream>
#include <vector>

#include "bench/ComparacionPantalla.h"
#include "foundation/Globales.h"
#include "shell/GlobalesConsola.h"
#include "local/movements/CESALIDA.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"

namespace {

constexpr int kTenencias = 20000;
constexpr int kPagina = 1000;
const char* const kOperacion = "202601207790";

// The header of an operation of ALDEB's, on 23/01/2026.
std::string Encabezado(const std::string& operacion) {
  return "insert into marbo..CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc, pue_com, suc_com, nem_emi, nem_ins, "
         "tas_fac, ind_tas, perio, cod_mon) values ('" + operacion +
         "', '20260123', 'ALDEB', 'ALDEB', 'ALDEB', 'ALDEB', 'MHAC', 'TP', 8.5, 1, 4, '01')\n";
}

// The operation of 10^`potencia` holdings, one per title, built by insert ... select.
std::string OperacionGrande(int potencia) { return "20260120000" + std::to_string(potencia); }
std::string TenenciasGrandes(int potencia) {
  std::string titulo = "'" + std::string(static_cast<std::size_t>(12 - potencia), '0') + "'", de;
  for (int k = 0; k < potencia; ++k) {
    const std::string t = "d" + std::to_string(k);
    titulo += " + " + t + ".d";
    de += (k ? ", " : "") + std::string("marbo..DIGITOS ") + t;
  }
  return Encabezado(OperacionGrande(potencia)) +
         "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, cod_cta, cod_sub, val_fa, fec_ven, nem_cus, "
         "sub_cus) select '" + OperacionGrande(potencia) + "', '20260123', " + titulo +
         ", 1, '000', '112', 1000.00, '20300615', 'CUSLI', 'CUSLI' from " + de + "\ngo\n";
}

// Holding i: title 00000770 + i / 2, conse 1 or 2, so that the exit order's key follows i.
// Beside it, operations of 10^3, 10^5 and 10^6 holdings.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    std::ostringstream guion;
    guion << Encabezado(kOperacion);
    for (int i = 0; i < kTenencias; ++i) {
      char titulo[16];
      std::snprintf(titulo, sizeof titulo, "00000770%04d", i / 2);
      guion << "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, cod_cta, cod_sub, val_fa, fec_ven, "
               "nem_cus, sub_cus) values ('"
            << kOperacion << "', '20260123', '" << titulo << "', " << 1 + i % 2
            << ", '000', '112', 1000.00, '20300615', 'CUSLI', 'CUSLI')\n";
    }
    guion << "go\ncreate table marbo..DIGITOS (d char(1) not null, primary key (d))\ngo\n";
    for (int d = 0; d < 10; ++d) guion << "insert into marbo..DIGITOS values ('" << d << "')\n";
    guion << "go\n";
    for (int potencia : {3, 5, 6}) guion << TenenciasGrandes(potencia);
    bench::PrepareDemo(carpeta, guion.str(), "holdings", bench::kOperador);
    gSiglaEmpresa = QStringLiteral("KTL");
  }
};

Datos& LosDatos() {
  static Datos datos;
  return datos;
}

void Salga(QWidget* control) {
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(control, &sale);
}

// The operation typed, its dates loaded and its date left: the opening check and first page.
void Abra(CESALIDA& pantalla, const std::string& operacion) {
  pantalla.txtope_at->setText(QString::fromStdString(operacion));
  Salga(pantalla.txtope_at);
  Salga(pantalla.cboFec_Ope);
}

void DecimaPaginaDeSalida(benchmark::State& estado) {
  LosDatos();
  CESALIDA pantalla;
  Abra(pantalla, kOperacion);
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
  double procSeg = 0;
  bench::Alterne(
      estado,
      [&] {
        pantalla.Pagedown->click();
        if (pantalla.TITCUPGRID->CantidadFilas() != kPagina || pantalla.Paginador().Pagina() != 10)
          throw std::runtime_error("tenth page: wrong rows");
      },
      [&] { benchmark::DoNotOptimize(bench::LecturaSimple(simple, kPagina + 1)); },
      [&] {
        pantalla.Pageup->click();  // back to the ninth page, untimed
        procSeg += bench::Mida([&] { benchmark::DoNotOptimize(bench::LecturaSimple(fetch, kPagina + 1)); });
      });
  estado.counters["ms_procedimiento"] = procSeg * 1000 / static_cast<double>(estado.iterations());
}
BENCHMARK(DecimaPaginaDeSalida)->Unit(benchmark::kMillisecond)->Iterations(30);

// A refresh and nine page-downs; the statements sent, when `sentencias` is given.
void Pagine(CESALIDA& pantalla, std::vector<QString>* sentencias) {
  pruebas::MensajesGuionados cajas;
  gVerSql = sentencias != nullptr;  // each statement shown in a box, before it is sent
  pantalla.CmdRefrescar->click();
  for (int pagina = 2; pagina <= 10; ++pagina) pantalla.Pagedown->click();
  gVerSql = false;
  if (pantalla.Paginador().Pagina() != 10 || pantalla.TITCUPGRID->CantidadFilas() != kPagina)
    throw std::runtime_error("paging: the tenth page was not reached");
  if (sentencias)
    for (const auto& caja : cajas.Cajas()) sentencias->push_back(caja.texto);
}

void PaginasDeSalida(benchmark::State& estado) {
  LosDatos();
  CESALIDA pantalla;
  Abra(pantalla, OperacionGrande(5));
  std::vector<QString> sentencias;
  Pagine(pantalla, &sentencias);
  if (sentencias.size() != 10) return estado.SkipWithError("paging: not ten statements");
  bench::Alterne(
      estado, [&] { Pagine(pantalla, nullptr); },
      [&] {
        for (const QString& s : sentencias) benchmark::DoNotOptimize(bench::LecturaSimple(s, kPagina + 1));
      });
}
BENCHMARK(PaginasDeSalida)->Unit(benchmark::kMillisecond)->Iterations(20);

// The opening of the operation of 10^range(0) holdings, each time from an empty screen.
void AperturaDeSalida(benchmark::State& estado) {
  LosDatos();
  CESALIDA pantalla;
  const std::string operacion = OperacionGrande(static_cast<int>(estado.range(0)));
  double seg = 0;
  for (auto _ : estado) {
    seg += bench::Mida([&] { Abra(pantalla, operacion); });
    if (pantalla.TITCUPGRID->CantidadFilas() != kPagina)
      return estado.SkipWithError("opening: wrong rows");
    pantalla.CmdReiniciar->click();
  }
  estado.counters["ms_apertura"] = seg * 1000 / static_cast<double>(estado.iterations());
}
BENCHMARK(AperturaDeSalida)->Arg(3)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
