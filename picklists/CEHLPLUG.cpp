#include "picklists/CEHLPLUG.h"

#include "picklists/GlobalesListas.h"

namespace cehlplug_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPLUG",
                "Lugares de Custodia",
                "nem_lug, nom_lug",
                "marbo..CELUCUST",
                "",
                {"Lugar", "Descripción"},
                {{"txtnem_ins", "nem_lug", FiltroAyuda::DesdeCodigo}, {"txtnom_ins", "nom_lug", FiltroAyuda::Contiene}},
                {&gLugarAyuda}};
  d.alto = 5820;
  d.ancho = 6195;
  d.arriba = 195;
  d.izquierda = 2565;
  d.filtrosExcluyentes = true;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlplug_cpp

CEHLPLUG::CEHLPLUG(QWidget* padre) : FormaAyuda(cehlplug_cpp::kDiseno, padre) {}
