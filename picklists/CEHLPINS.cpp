#include "picklists/CEHLPINS.h"

#include "picklists/GlobalesListas.h"

namespace cehlpins_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPINS",
                "Lista de Instrumentos",
                "nem_ins, nom_ins",
                "marbo..CEINSTRU",
                "estado = 'A'",
                {"Instrumento", "Descripción del Instrumento"},
                {{"txtnem_ins", "nem_ins", FiltroAyuda::Igual}, {"txtnom_ins", "nom_ins", FiltroAyuda::Contiene}},
                {&gInstrumentoAyuda}};
  d.alto = 5820;
  d.ancho = 6195;
  d.arriba = 195;
  d.izquierda = 2565;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlpins_cpp

CEHLPINS::CEHLPINS(QWidget* padre) : FormaAyuda(cehlpins_cpp::kDiseno, padre) {}
