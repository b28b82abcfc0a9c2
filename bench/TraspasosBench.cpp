// Speed of the direct-transfer report's two documents on 20,000 result rows of 18 columns:
// the HTML page against writing the same values as plain lines to a file, and the workbook
// against libxlsxwriter writing the same prepared cells directly in its constant-memory mode.
// Each pair is measured in the same run, the two taking turns at going first.
//
// Targets: the page at most 3 times the plain lines ("proporcion_html"), the workbook at most
// 1.5 times the direct writer ("proporcion_libro").
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "bench/Principal.h"
#include "intl/transfers/InformeTraspasos.h"

namespace {

constexpr int kFilas = 20000;

// Transfers of ten rows each, both kinds, the values the stand-in answers.
const FilasInforme& Filas() {
  static const FilasInforme filas = [] {
    FilasInforme f;
    f.reserve(kFilas);
    for (int i = 0; i < kFilas; ++i) {
      const QString traspaso = QString::number(i / 10 + 1);
      f.push_back({traspaso, "11/12/2026", "ALDEB", "ALDEB", "ALDEBARAN VALORES PUESTO DE BOLSA S.A.", "BOREA",
                   "BOREA", "BOREALIS CORREDORES DE BOLSA S.A.", i % 3 ? "" : "12/12/2026", "C",
                   i % 10 < 6 ? "1" : "2", QStringLiteral("2026%1").arg(i, 8, 10, QLatin1Char('0')), "bono$",
                   "UST301115", QStringLiteral("%1.25").arg(i * 7), "000590", "ROJAS & HIJOS <INVERSIONES>",
                   "000345678"});
    }
    return f;
  }();
  return filas;
}

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void LineasPlanas(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return;
  for (const QStringList& fila : Filas()) {
    for (const QString& v : fila) f.write(v.toLatin1() + "\r\n");
  }
}

void LibroDirecto(const QString& ruta) {
  lxw_workbook_options opciones{};
  opciones.constant_memory = LXW_TRUE;
  lxw_workbook* libro = workbook_new_opt(QFile::encodeName(ruta).constData(), &opciones);
  lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
  lxw_format* fecha = workbook_add_format(libro);
  format_set_num_format(fecha, "dd/mm/yyyy");
  lxw_datetime dia = {2026, 12, 11, 0, 0, 0};
  lxw_row_t r = 1;
  for (const QStringList& fila : Filas()) {
    for (int c = 0; c < 18; ++c) {
      const QByteArray v = fila[c].toUtf8();
      if (c == 0 || c == 10)
        worksheet_write_number(hoja, r, static_cast<lxw_col_t>(c), v.toDouble(), nullptr);
      else if (c == 1)
        worksheet_write_datetime(hoja, r, static_cast<lxw_col_t>(c), &dia, fecha);
      else if (!v.isEmpty())
        worksheet_write_string(hoja, r, static_cast<lxw_col_t>(c), v.constData(), nullptr);
    }
    ++r;
  }
  workbook_close(libro);
}

void Documentos(benchmark::State& estado) {
  QTemporaryDir dir;
  double html = 0, planas = 0, libro = 0, directo = 0;
  bool primero = true;
  Filas();  // built before timing: otherwise the first document to go would pay for it
  for (auto _ : estado) {
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
      if ((vuelta == 0) == primero) {
        auto t = std::chrono::steady_clock::now();
        EscribaInformeHtml(dir.filePath("i.html"), Filas(), false);
        html += Segundos(t);
        t = std::chrono::steady_clock::now();
        EscribaInformeLibro(dir.filePath("i.xlsx"), Filas(), false);
        libro += Segundos(t);
      } else {
        auto t = std::chrono::steady_clock::now();
        LineasPlanas(dir.filePath("p.txt"));
        planas += Segundos(t);
        t = std::chrono::steady_clock::now();
        LibroDirecto(dir.filePath("d.xlsx"));
        directo += Segundos(t);
      }
    }
    primero = !primero;
  }
  estado.counters["proporcion_html"] = html / planas;
  estado.counters["proporcion_libro"] = libro / directo;
}
BENCHMARK(Documentos)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
