#include "picklists/CICDBANINT.h"

namespace cicdbanint_cpp {

const DisenoConsulta kDiseno{
    "CICDBANINT",
    "Consulta a la tabla de bancos internacionales",
    "b.cod_banco, b.localizacion, b.branch_code, b.nom_banco, p.cod_pai",
    "custodia..INT_BANCO_INTERNACIONAL b, marbo..CEPAISES p",
    "b.cod_pai=p.cod_pai",
    "",
    "b.nom_banco",
    {"Código", "Localización", "Branch code", "Nombre", "País"},
    {
        {"txCod_pai", "cod_pai", "b", "Código de país"},
        {"txNom_pai", "nom_pai", "p", "Nombre del país"},
        {"txCod_banco", "cod_banco", "b", "Código de banco"},
        {"txLocalizacion", "localizacion", "b", "Código de localización"},
        {"txBranch_code", "branch_code", "b", "'Branch code'"},
        {"txNom_banco", "nom_banco", "b", "Nombre del banco"}}};

}  // namespace cicdbanint_cpp

CICDBANINT::CICDBANINT(QWidget* padre) : FormaCodigos(cicdbanint_cpp::kDiseno, padre) {}

void CICDBANINT::conDevuelvaValores() {
  Devuelva(4, pCod_pai);
  Devuelva(0, pCod_Banco);
  Devuelva(1, pLocalizacion);
  Devuelva(2, pBranch_code);
}
