// The title-typing screen loading an operation whose denomination holds 5,000 typed titles
// (the outer joins, the grid of typed rows) against `select * from marbo..CETITULO` of that
// operation read through the component, the two taking turns at going first. Target: the load
// at most 5 times the plain read (counter "relacion"); the screen's query with its outer joins
// alone takes about twice the plain read.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <sstream>

#include "bench/ComparacionPantalla.h"
#include "foundation/Globales.h"
#include "local/capture/CETITULO.h"
#include "platform/ui/Cuadricula.h"

namespace {

constexpr int kTitulos = 5000;
const char* const kOperacion = "202601209900";

// One pending operation of ALDEB with every title of its denomination typed.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    std::ostringstream guion;
    guion << "insert into marbo..CEOPENDI (num_ope, fec_ope, ind_mer, nem_emi, nem_ins, nem_ava, tas_fac, precio, "
             "perio, fec_ven, fec_int, fec_pla, val_fa, sal_pen, pue_com, suc_com, pue_ven, suc_ven, mon_liq, cus_sal, "
             "sub_sal, gar_rec, dia_rec, ind_paq, des_tit, ind_flu, ind_amo, est_ope, ind_fue, ope_ant, nem_lug, "
             "fec_emi) values ('"
          << kOperacion
          << "', '20261214', 'P', 'MHAC', 'BCUP', null, 8.5000, 100.00, 4, '20281214', '20261214', null, "
          << kTitulos << "000.00, 0.00, 'BOREA', 'BOREA', 'ALDEB', 'ALDEB', '01', null, null, null, null, 'N', '02', "
                         "'N', 'N', '000', '3', null, 'DOREZ', '20261214')\n"
          << "insert into marbo..CEOPEDEN (num_ope, con_ope, can_tit, val_fa, tit_dig, ind_exe, ind_exi, cus_ent, "
             "sub_ent, cod_cta, cod_sub) values ('"
          << kOperacion << "', 1, " << kTitulos << ", 1000.00, " << kTitulos
          << ", 'N', 'S', 'CUSLI', 'CUSLI', '000', '112')\n";
    for (int i = 1; i <= kTitulos; ++i) {
      char titulo[16];
      std::snprintf(titulo, sizeof titulo, "%012d", 990000 + i);
      guion << "insert into marbo..CETITULO (num_ope, con_ope, num_tit, num_cup, num_amo, conse, val_fa, fec_ven, "
               "ind_exi, ind_ext, ind_imp, est_tit) values ('"
            << kOperacion << "', 1, '" << titulo << "', '000000000000', '000000000000', " << i
            << ", 1000.00, '20281214', 'S', null, '0', '000')\n";
    }
    guion << "go\n";
    bench::PrepareDemo(carpeta, guion.str(), "typed titles", bench::kOperador);
  }
};

int CargaPantalla(CETITULO& p) {
  p.NUM_MOV->setText(QLatin1String(kOperacion));
  p.CargueNumero();
  const int filas = p.PRINCIPAL->CantidadFilas();
  if (filas != kTitulos) throw std::runtime_error("screen load: wrong row count");
  return filas;
}

void CargaDeTitulos(benchmark::State& estado) {
  static Datos datos;
  CETITULO pantalla;
  pantalla.PUESTO->setChecked(true);
  pantalla.VENDEDOR->setText(QStringLiteral("ALDEB"));
  bench::Compare(
      estado, [&] { return CargaPantalla(pantalla); },
      [] {
        return bench::LecturaSimple(
            QStringLiteral("select * from marbo..CETITULO where num_ope = '") + QLatin1String(kOperacion) +
                QLatin1Char('\''),
            kTitulos);
      });
}
BENCHMARK(CargaDeTitulos)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
