// The custodian file import on the demo server: a file of 10,000 lines read, checked and stored
// line by line (each statement verified) against the same 10,000 statements, built beforehand,
// sent through ModUtil::EjecuteSql, the two taking turns at going first.
// Target: the import at most 1.5 times the prebuilt statements (counter "relacion").
#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

#include "bench/ComparacionPantalla.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/instructions/ImportacionClearstream.h"

namespace {

constexpr int kLineas = 10000;

// Purchases and sales of ALDEB's and BOREALIS's accounts; every third nominal quoted with its
// thousands.
QString Archivo() {
  QStringList lineas{QStringLiteral("Transaction type,Reference,Status,Date,Account,Name,Counterparty,Settlement,Trade")};
  for (int i = 0; i < kLineas; ++i) {
    QStringList c;
    for (int k = 0; k <= 20; ++k) c << QString();
    c[0] = i % 2 ? QStringLiteral("RAP") : QStringLiteral("DAP");
    c[4] = i % 5 ? QStringLiteral("71235") : QStringLiteral("71236");
    c[6] = QStringLiteral("CPT%1").arg(i, 7, 10, QLatin1Char('0'));
    c[7] = QStringLiteral("%1/12/2026").arg(10 + i % 18);
    c[8] = QStringLiteral("0%1/12/2026").arg(1 + i % 9);
    c[12] = QStringLiteral("USTESU016290");
    if (i % 3 == 0) {
      c[16] = QStringLiteral("\"%1").arg(1 + i % 900);
      c[17] = QStringLiteral("250.00\"");
      c[19] = QStringLiteral("%1.25").arg(1000 + i);
    } else {
      c[16] = QStringLiteral("%1.50").arg(5000 + i);
      c[18] = QStringLiteral("%1.75").arg(4000 + i);
    }
    lineas << c.join(QLatin1Char(','));
  }
  return lineas.join(QStringLiteral("\r\n"));
}

void ImportacionArchivo(benchmark::State& estado) {
  static QTemporaryDir carpeta;
  static const bool preparada = [] {
    bench::PrepareDemo(carpeta, "delete from custodia..INT_INST_CLEARSTREAM\ngo\n", "import", bench::kInternacional);
    return true;
  }();
  benchmark::DoNotOptimize(preparada);
  const QString texto = Archivo();
  QStringList sentencias;
  for (const QString& linea : ImportacionClearstream::Lineas(texto))
    sentencias << ImportacionClearstream::Sentencia(linea);
  if (sentencias.size() != kLineas || sentencias.contains(QString())) throw std::runtime_error("bench file unreadable");
  bench::Compare(
      estado,
      [&] {
        const auto r = ImportacionClearstream::Importe(texto);
        if (r.almacenadas != kLineas) throw std::runtime_error("import: lines refused");
        return r.almacenadas;
      },
      [&] {
        for (const QString& s : sentencias) ModUtil::EjecuteSql(s);
        return static_cast<std::size_t>(sentencias.size());
      });
}
BENCHMARK(ImportacionArchivo)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
