#include "picklists/CEHLPBAS.h"

#include "picklists/GlobalesListas.h"

namespace cehlpbas_cpp {

DisenoAyuda Diseno() {
  DisenoAyuda d{"CEHLPBAS",
                "Lista de Bases de Cálculo",
                "cod_cal, des_cal, base_dia, base_ano",
                "marbo..CEBASCAL",
                "",
                {"Código", "Descripción", "Base en Días", "Base en Años"},
                {},
                {&gBaseCalculoAyuda}};
  d.alto = 5310;
  d.ancho = 6720;
  d.ordenPorTitulo = false;
  d.columnaSiguienteFila = 3;
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace cehlpbas_cpp

CEHLPBAS::CEHLPBAS(QWidget* padre) : FormaAyuda(cehlpbas_cpp::kDiseno, padre) {}
