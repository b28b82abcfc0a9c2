#include "picklists/CICDPAIS.h"

namespace cicdpais_cpp {

const DisenoConsulta kDiseno{
    "CICDPAIS",
    "Consulta a la tabla de Países",
    "cod_pai, nom_pai",
    "marbo..CEPAISES",
    "",
    "",
    "nom_pai",
    {"Código país", "Nombre"},
    {
        {"txCod_pai", "cod_pai", "", "Código de país"},
        {"txNom_pai", "nom_pai", "", "Nombre del país"}}};

}  // namespace cicdpais_cpp

CICDPAIS::CICDPAIS(QWidget* padre) : FormaCodigos(cicdpais_cpp::kDiseno, padre) {}

void CICDPAIS::conDevuelvaValores() {
  Devuelva(0, pCod_Pais);
}
