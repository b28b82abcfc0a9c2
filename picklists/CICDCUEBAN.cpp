#include "picklists/CICDCUEBAN.h"

#include "picklists/CuentasBancoInternacional.h"

namespace cicdcueban_cpp {

const DisenoConsulta kDiseno{
    "CICDCUEBAN",
    "Consulta a la tabla de cuentas corrientes de bancos internacionales",
    "c.cod_pai+'-'+c.cod_banco+'-'+c.localizacion+'-'+c.branch_code, c.num_cuenta, c.titular, "
    "c.cod_pai, c.cod_banco, c.localizacion, c.branch_code",
    "custodia..INT_CUENTA_CORR_INT c, custodia..INT_BANCO_INTERNACIONAL b, marbo..CEPAISES p",
    "c.cod_pai=b.cod_pai and c.cod_banco=b.cod_banco and c.localizacion=b.localizacion"
    " and c.branch_code=b.branch_code and b.cod_pai=p.cod_pai",
    "",
    "c.titular",
    {"Banco", "Número cuenta", "Nombre del titular", "pais", "banco", "localizacion",
     "branch code"},
    {
        {"txCod_pai", "cod_pai", "c", "Código de país"},
        {"txNombrePais", "nom_pai", "p", "Nombre del país"},
        {"txCod_banco", "cod_banco", "c", "Código de banco"},
        {"txLocalizacion", "localizacion", "c", "Código de localización"},
        {"txBranch_code", "branch_code", "c", "'Branch code'"},
        {"txNom_banco", "nom_banco", "b", "Nombre del banco"},
        {"txNum_cuenta", "num_cuenta", "c", "Número de cuenta"},
        {"txTitular", "titular", "c", "Nombre del titular de la cuenta"}}};

}  // namespace cicdcueban_cpp

CICDCUEBAN::CICDCUEBAN(QWidget* padre) : FormaCodigos(cicdcueban_cpp::kDiseno, padre) {}

void CICDCUEBAN::AlMostrar() {
  CopieCuentaBancaria(*this, pCod_pai, pCod_Banco, pLocalizacion, pBranch_code, pNum_cuenta);
}

void CICDCUEBAN::conDevuelvaValores() {
  Devuelva(3, pCod_pai);
  Devuelva(4, pCod_Banco);
  Devuelva(5, pLocalizacion);
  Devuelva(6, pBranch_code);
  Devuelva(1, pNum_cuenta);
}
