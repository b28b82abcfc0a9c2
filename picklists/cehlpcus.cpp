#include "picklists/cehlpcus.h"

#include "picklists/GlobalesListas.h"
#include "platform/ui/EjecutorModal.h"

namespace cehlpcus_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"cehlpcus",
                "Lista de Custodias",
                "nem_cus, des_cus, sub_cus, des_sub",
                "marbo..CECUSTOD",
                "estado = 'A'",
                {"Custodia", "Descripcion Custodia", "Sub_Custodia", "Descripción Sub_Custodia"},
                {{"txtnem_cus", "nem_cus", FiltroAyuda::Igual}},
                {&gCustodiaAyuda[0], &gCustodiaAyuda[1], &gCustodiaAyuda[2], &gCustodiaAyuda[3]}};
  d.alto = 5805;
  d.ancho = 6135;
  d.arriba = 195;
  d.izquierda = 2565;
  d.columnaSiguienteFila = 2;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlpcus_cpp

cehlpcus::cehlpcus(QWidget* padre) : FormaAyuda(cehlpcus_cpp::kDiseno, padre) {}

bool cehlpcus::Escoja(QWidget* padre) {
  for (QString& parte : gCustodiaAyuda) parte.clear();
  {
    cehlpcus lista(padre);
    plataforma::MuestreModal(lista);
  }
  return !gCustodiaAyuda[0].trimmed().isEmpty();
}
