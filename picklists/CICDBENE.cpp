#include "picklists/CICDBENE.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias_Controles.h"
#include "picklists/CuentasBancoInternacional.h"
#include "platform/ui/FiltroTeclas.h"

namespace cicdbene_cpp {

const DisenoConsulta kDiseno{
    "CICDBENE",
    "Consulta a la tabla de beneficiarios de cuentas corrientes de bancos internacionales",
    "c.cod_pai+'-'+c.cod_banco+'-'+c.localizacion+'-'+c.branch_code, c.num_cuenta, e.nombre, "
    "c.cod_pai, c.cod_banco, c.localizacion, c.branch_code, e.cod_beneficiario",
    "custodia..INT_CUENTA_CORR_INT c, custodia..INT_BANCO_INTERNACIONAL b, marbo..CEPAISES p, "
    "custodia..INT_BENEFICIARIO e",
    "c.cod_pai=b.cod_pai and c.cod_banco=b.cod_banco and c.localizacion=b.localizacion"
    " and c.branch_code=b.branch_code and b.cod_pai=p.cod_pai and b.cod_pai=e.cod_pai"
    " and b.cod_banco=e.cod_banco and b.localizacion=e.localizacion"
    " and b.branch_code=e.branch_code and c.num_cuenta=e.num_cuenta",
    "",
    "c.titular",
    {"Banco", "Número cuenta", "Nombre beneficiario", "pais", "banco", "localizacion",
     "branch code", "cod_beneficiario"},
    {
        {"txCod_pai", "cod_pai", "c", "Código de país"},
        {"txNombrePais", "nom_pai", "p", "Nombre del país"},
        {"txCod_banco", "cod_banco", "c", "Código de banco"},
        {"txLocalizacion", "localizacion", "c", "Código de localización"},
        {"txBranch_code", "branch_code", "c", "'Branch code'"},
        {"txNom_banco", "nom_banco", "b", "Nombre del banco"},
        {"txNum_cuenta", "num_cuenta", "c", "Número de cuenta"},
        {"txTitular", "titular", "c", "Nombre del titular de la cuenta"},
        {"txCod_beneficiario", "cod_beneficiario", "e", "Código de beneficiario", "N", false},
        {"txNombre", "nombre", "e", "Nombre del beneficiario de la cuenta"}}};

}  // namespace cicdbene_cpp

CICDBENE::CICDBENE(QWidget* padre) : FormaCodigos(cicdbene_cpp::kDiseno, padre) {
  // A typed key replaces what follows the caret, whatever the focus selected.
  QLineEdit* beneficiario = Caja("txCod_beneficiario");
  plataforma::InstaleFiltroTeclas(beneficiario, [beneficiario](int& tecla) {
    Funciones_Varias::SeleccioneTexto(beneficiario);
    Funciones_Varias::AvanceConEnter(beneficiario, tecla);
  });
}

void CICDBENE::AlMostrar() {
  CopieCuentaBancaria(*this, pCod_pai, pCod_Banco, pLocalizacion, pBranch_code, pNum_cuenta);
}

void CICDBENE::conDevuelvaValores() {
  Devuelva(3, pCod_pai);
  Devuelva(4, pCod_Banco);
  Devuelva(5, pLocalizacion);
  Devuelva(6, pBranch_code);
  Devuelva(1, pNum_cuenta);
  Devuelva(7, pCod_beneficiario);
}
