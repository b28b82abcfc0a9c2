#include "repo/account/CEHLPLEM.h"

#include "picklists/GlobalesListas.h"

namespace cehlplem_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPLEM",
                "Lista de Emisiones Reportos en Cuenta",
                "",
                "",
                "",
                {"Serie", "Emisor", "Instrumento", "Isin", "Central Anotación", "Estado"},
                {{"txHlpSerie", "@serie", FiltroAyuda::Igual, false, "Serie"},
                 {"txHlpEmisor", "@emisor", FiltroAyuda::Igual, true, "Emisor"},
                 {"txHlpInstru", "@instrumento", FiltroAyuda::Igual, false, "Instrumento"},
                 {"txHlpIsin", "@isin", FiltroAyuda::Igual, true, "Isin"},
                 {"txHlpCenac", "@cenac", FiltroAyuda::Igual, true, "Central Anotación"}},
                {&gIsinTraspaso}};
  d.columnaSiguienteFila = CEHLPLEM::kCentral;
  d.procedimiento = "custodia..sp_ExtraeIsinesRepCta";
  // The annotation centre (6) shows before the state (5).
  d.columnasResultado = {1, 2, 3, 4, 6, 5};
  d.columnaDevuelta = CEHLPLEM::kIsin;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlplem_cpp

CEHLPLEM::CEHLPLEM(QWidget* padre) : FormaAyuda(cehlplem_cpp::kDiseno, padre) {}
