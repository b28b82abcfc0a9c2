#include "picklists/CICDTASVAR.h"

namespace cicdtasvar_cpp {

const DisenoConsulta kDiseno{
    "CICDTASVAR",
    "Consulta de tasas variables",
    "nem_tas, des_tas",
    "marbo..CETASTIP",
    "",
    "",
    "des_tas",
    {"Código tasa", "Descripción"},
    {
        {"txNem_tas", "nem_tas", "", "Código de tasa"},
        {"txDes_tas", "des_tas", "", "Descripción de la tasa"}}};

}  // namespace cicdtasvar_cpp

CICDTASVAR::CICDTASVAR(QWidget* padre) : FormaCodigos(cicdtasvar_cpp::kDiseno, padre) {}

void CICDTASVAR::conDevuelvaValores() {
  Devuelva(0, Parametro);
}
