/*
 * Describes the picker of lending issues as data and leaves the window's behaviour to FormaAyuda.
 * The design ties together the query, the three filter boxes and the globals for the chosen codes,
 * so selected columns, titles and destinations must keep the same order.
 */
#include "lending/MEHLPPRE.h"

#include "picklists/GlobalesListas.h"

namespace mehlppre_cpp {

// The issues table of the working database, named without database.
DisenoAyuda Diseno() {
  DisenoAyuda d{"MEHLPPRE",
                "Emisiones para el Préstamo",
                "distinct nemo_emi, nemo_ins, serie",
                "MEMISION",
                "est_emi = 'A' and ind_pre = 'S'",
                {"Emisor", "Instrumento", "Serie"},
                {{"txtnem_emi", "nemo_emi", FiltroAyuda::Empieza},
                 {"txtnem_ins", "nemo_ins", FiltroAyuda::Empieza},
                 {"txtserie", "serie", FiltroAyuda::Empieza}},
                {&gEmisorAyuda, &gInstrumentoAyuda, &gSerieAyuda}};
  d.alto = 4800;
  d.ancho = 4275;
  d.columnaSiguienteFila = 2;
  d.llenaAlCambiar = true;
  d.filtroMayusculas = "txtnem_emi";
  d.focoLimpiar = "txtnem_emi";
  d.conLimpiar = true;
  return d;
}

// Only the addresses of the three globals are taken, so it does not matter whether they are
// initialised yet.
const DisenoAyuda kDiseno = Diseno();

}  // namespace mehlppre_cpp

MEHLPPRE::MEHLPPRE(QWidget* padre) : FormaAyuda(mehlppre_cpp::kDiseno, padre) {}
