#include "picklists/CICDMONEDA.h"

namespace {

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

}  // namespace

CICDMONEDA::CICDMONEDA(QWidget* padre) : FormaCodigos(kDiseno, padre) {}

void CICDMONEDA::conDevuelvaValores() {
  Devuelva(0, pCod_Moneda);
}
