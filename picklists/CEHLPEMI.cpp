#include "picklists/CEHLPEMI.h"

#include "picklists/GlobalesListas.h"

namespace cehlpemi_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPEMI",
                "Lista de Emisores",
                "nem_emi, nom_emi",
                "marbo..CEMISORE",
                "estado = 'A'",
                {"Emisor", "Descripción del Emisor"},
                {{"txtnem_emi", "nem_emi", FiltroAyuda::Igual}, {"txtnom_emi", "nom_emi", FiltroAyuda::Contiene}},
                {&gEmisorAyuda}};
  d.alto = 5805;
  d.ancho = 6135;
  d.arriba = 195;
  d.izquierda = 2565;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlpemi_cpp

CEHLPEMI::CEHLPEMI(QWidget* padre) : FormaAyuda(cehlpemi_cpp::kDiseno, padre) {}
