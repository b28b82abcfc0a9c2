/*
 * Lists the available securities by calling a stored procedure with prefix filters, and hands the
 * chosen row back through globals. Sentencia reads the filter boxes and gOperacionTraspaso;
 * EntregueFila copies the row's cells to the globals and then looks up the issue for three more
 * values. gOperacionTraspaso travels both ways: it narrows the list, and a choice overwrites it
 * with the row's operation.
 */
#include "repo/guarantees/MEHLPAPO.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Cuadricula.h"

namespace mehlpapo_cpp {

// Grid positions from 0, in the order of the titles in Diseno; EntregueFila reads the cells by
// them.
enum Columna { kEmisor, kInstrumento, kSerie, kCuenta, kOperacion, kSaldo, kTipo, kCenac, kCuentaValor };

DisenoAyuda Diseno() {
  DisenoAyuda d{"MEHLPAPO",
                "Lista de Valores Disponibles",
                "",
                "",
                "",
                {"Emisor", "Instrumento", "Serie", "Cuenta", "Operación", "Saldo", "Tipo", "CENAC", "CuentaValor"},
                {{"txtnem_emi", "Emisor", FiltroAyuda::Contiene, FiltroAyuda::Mayusculas, 5},
                 {"txtnem_ins", "Instrumento", FiltroAyuda::Contiene, FiltroAyuda::Libre, 5},
                 {"txtserie", "Serie", FiltroAyuda::Contiene, FiltroAyuda::Libre, 12},
                 {"txtisin", "Cuenta", FiltroAyuda::Contiene, FiltroAyuda::Mayusculas, 12, false}},
                {}};
  d.alto = 5100;
  d.ancho = 13692;
  d.columnaSiguienteFila = 2;
  d.conLimpiar = true;
  d.focoLimpiar = "txtnem_emi";
  d.llenaAlCambiar = true;
  // One entry for each of the nine titles, in their order, counted from 1: Emisor goes with 2 and
  // Tipo with 1.
  d.columnasResultado = {2, 3, 4, 5, 6, 7, 1, 8, 9};
  // One entry per filter, in filter order. Despite its name, txtisin goes with the account column
  // and feeds @pcuenta.
  d.columnasFiltros = {kEmisor, kInstrumento, kSerie, kCuenta};
  return d;
}

const DisenoAyuda kDiseno = Diseno();

// A prefix pattern of the trimmed text, or null.
QString Prefijo(const QString& texto) {
  // "AB " gives 'AB%', while a blank box gives the bare word null, unquoted, so that the procedure
  // receives an SQL null and not a text.
  const QString t = texto.trimmed();
  return t.isEmpty() ? QStringLiteral("null") : ModUtil::EncierreEnComillas(t + QLatin1Char('%'));
}

}  // namespace mehlpapo_cpp

MEHLPAPO::MEHLPAPO(QWidget* padre) : FormaAyuda(mehlpapo_cpp::kDiseno, padre) {}

QString MEHLPAPO::Sentencia() const {
  return QStringLiteral("exec estandar..sp_ME_dispoinble_aportes @nemo_emi = ") + mehlpapo_cpp::Prefijo(Filtro("txtnem_emi")->text()) +
         QStringLiteral(", @nemo_ins = ") + mehlpapo_cpp::Prefijo(Filtro("txtnem_ins")->text()) +
         QStringLiteral(", @serie = ") + mehlpapo_cpp::Prefijo(Filtro("txtserie")->text()) +
         QStringLiteral(", @pcuenta = ") + mehlpapo_cpp::Prefijo(Filtro("txtisin")->text()) +
         QStringLiteral(", @num_ope = ") + mehlpapo_cpp::Prefijo(gOperacionTraspaso) + QStringLiteral(", @monto_aporte = 0");
}

// The row's values first; the ISIN, centre and multiples only when the issue is found.
void MEHLPAPO::EntregueFila(int fila) {
  const auto celda = [this, fila](int columna) { return tabla->Texto(fila, columna); };
  gEmisorAyuda = celda(mehlpapo_cpp::kEmisor);
  gInstrumentoAyuda = celda(mehlpapo_cpp::kInstrumento);
  gSerieAyuda = celda(mehlpapo_cpp::kSerie);
  gOperacionTraspaso = celda(mehlpapo_cpp::kOperacion);
  gMontoTraspaso = celda(mehlpapo_cpp::kSaldo);
  gCuentaAyuda = celda(mehlpapo_cpp::kCuenta);
  gCuentaValorAyuda = celda(mehlpapo_cpp::kCuentaValor);
  gTipoAyuda = celda(mehlpapo_cpp::kTipo);
  // Uses the globals just filled as the key, so those assignments must come first.
  ModUtil::EjecuteSql(QStringLiteral("select num_isi, cenac, multiplos from estandar..vista_EMISION where nemo_emi = ") +
                      ModUtil::EncierreEnComillas(gEmisorAyuda) + QStringLiteral(" and nemo_ins = ") +
                      ModUtil::EncierreEnComillas(gInstrumentoAyuda) + QStringLiteral(" and serie = ") +
                      ModUtil::EncierreEnComillas(gSerieAyuda));
  if (Funciones_Varias::HayFila()) {
    gIsinTraspaso = Funciones_Varias::DevuelvaColumna(1);
    gCenacAyuda = Funciones_Varias::DevuelvaColumna(2);
    gMultiplosAyuda = Funciones_Varias::DevuelvaColumna(3);
  }
  ModUtil::CanceleResultados();
}

// gOperacionTraspaso is left alone because it is the caller's input: clearing it would send
// @num_ope as null.
void MEHLPAPO::VacieResultados() {
  for (QString* g : {&gEmisorAyuda, &gInstrumentoAyuda, &gSerieAyuda, &gIsinTraspaso}) g->clear();
}
