/*
 * Describes a pick list as data, its headings, filters, procedure and returned column, and leaves
 * the work to FormaAyuda, which the constructor hands the one shared design.
 */
#include "repo/account/CEHLPLEM.h"

#include "picklists/GlobalesListas.h"

namespace cehlplem_cpp {

// The headings follow the grid's order, while columnasResultado gives the result column, from 1,
// behind each. A change to either must keep the enum Columna in step.
DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPLEM",
                "Lista de Emisiones Reportos en Cuenta",
                "",
                "",
                "",
                {"Serie", "Emisor", "Instrumento", "Isin", "Central Anotación", "Estado"},
                {{.nombre = "txHlpSerie", .columna = "@serie", .clase = FiltroAyuda::Igual, .mayusculas = false, .rotulo = "Serie"},
                 {.nombre = "txHlpEmisor", .columna = "@emisor", .clase = FiltroAyuda::Igual, .mayusculas = true, .rotulo = "Emisor"},
                 {.nombre = "txHlpInstru", .columna = "@instrumento", .clase = FiltroAyuda::Igual, .mayusculas = false, .rotulo = "Instrumento"},
                 {.nombre = "txHlpIsin", .columna = "@isin", .clase = FiltroAyuda::Igual, .mayusculas = true, .rotulo = "Isin"},
                 {.nombre = "txHlpCenac", .columna = "@cenac", .clase = FiltroAyuda::Igual, .mayusculas = true, .rotulo = "Central Anotación"}},
                {&gIsinTraspaso}};
  d.columnaSiguienteFila = CEHLPLEM::kCentral;
  d.procedimiento = "custodia..sp_ExtraeIsinesRepCta";
  // The annotation centre (6) shows before the state (5).
  d.columnasResultado = {1, 2, 3, 4, 6, 5};
  // This is a grid position: kIsin is 3, the fourth heading, fed by result column 4.
  d.columnaDevuelta = CEHLPLEM::kIsin;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlplem_cpp

CEHLPLEM::CEHLPLEM(QWidget* padre) : FormaAyuda(cehlplem_cpp::kDiseno, padre) {}
