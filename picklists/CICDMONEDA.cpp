#include "picklists/CICDMONEDA.h"

namespace cicdmoneda_cpp {

const DisenoConsulta kDiseno{
    "CICDMONEDA",
    "Consulta a la tabla de monedas",
    "cod_mon, des_mon",
    "marbo..CEMONEDA",
    "",
    "",
    "des_mon",
    {"Código moneda", "Descripción"},
    {
        {"txCod_mon", "cod_mon", "", "Código de moneda"},
        {"txDes_mon", "des_mon", "", "Descripción de la moneda"}}};

}  // namespace cicdmoneda_cpp

CICDMONEDA::CICDMONEDA(QWidget* padre) : FormaCodigos(cicdmoneda_cpp::kDiseno, padre) {}

void CICDMONEDA::conDevuelvaValores() {
  Devuelva(0, pCod_Moneda);
}
