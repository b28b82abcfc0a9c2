#include "picklists/CICDCUSTODI.h"

namespace cicdcustodi_cpp {

const DisenoConsulta kDiseno{
    "CICDCUSTODI",
    "Consulta a la tabla de Custodios Internacionales",
    "cod_custodio, nom_custodio",
    "custodia..INT_CUSTODIO",
    "",
    "",
    "nom_custodio",
    {"Código custodio", "Nombre"},
    {
        {"txCod_custodio", "cod_custodio", "", "Código de custodio", "N"},
        {"txNom_custodio", "nom_custodio", "", "Nombre del custodio"}}};

}  // namespace cicdcustodi_cpp

CICDCUSTODI::CICDCUSTODI(QWidget* padre) : FormaCodigos(cicdcustodi_cpp::kDiseno, padre) {}

void CICDCUSTODI::conDevuelvaValores() { Devuelva(0, Parametro); }
