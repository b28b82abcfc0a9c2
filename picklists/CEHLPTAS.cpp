#include "picklists/CEHLPTAS.h"

#include "picklists/GlobalesListas.h"

namespace cehlptas_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPTAS",
                "Lista de Tasas",
                "nem_tas, des_tas",
                "marbo..CETASTIP",
                "",
                {"Nemotécnico Tasa", "Descripción de Tasa"},
                {{"txtnem_tas", "nem_tas", FiltroAyuda::Igual}, {"txtnom_tas", "des_tas", FiltroAyuda::Contiene}},
                {&gTasaAyuda}};
  d.alto = 5805;
  d.ancho = 6135;
  d.arriba = 195;
  d.izquierda = 2565;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlptas_cpp

CEHLPTAS::CEHLPTAS(QWidget* padre) : FormaAyuda(cehlptas_cpp::kDiseno, padre) {}
