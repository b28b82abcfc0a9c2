#include "picklists/CEHLPDEVTID.h"

#include "picklists/GlobalesListas.h"

namespace cehlpdevtid_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPDEVTID",
                "Lista de Motivos de rechazo",
                "nem_dev, des_dev",
                "marbo..CEMOTIDE",
                "origen = 1",
                {"Código", "Descripción"},
                {},
                {&gMotivoAyuda}};
  d.ordenPorTitulo = false;
  d.barraPlana = false;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlpdevtid_cpp

CEHLPDEVTID::CEHLPDEVTID(QWidget* padre) : FormaAyuda(cehlpdevtid_cpp::kDiseno, padre) {}
