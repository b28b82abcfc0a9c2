#include "picklists/CICDCUEBAC.h"

namespace cicdcuebac_cpp {

const DisenoConsulta kDiseno{
    "CICDCUEBAC",
    "Consulta a la tabla de cuentas en bancos locales",
    "c.nem_dep, c.nem_suc, c.nem_ban, c.num_cuenta_local",
    "marbo..CEBANCAN b, custodia..INT_CUENTA_CORR_LOC c, marbo..CEDEPOSI d",
    "b.nem_ban=c.nem_ban and c.nem_dep=d.nem_dep and c.nem_suc=d.nem_suc",
    "",
    "c.nem_dep, c.nem_suc, c.nem_ban, c.num_cuenta_local",
    {"Depositante", "Sucursal", "Banco", "Número cuenta"},
    {
        {"txNem_dep", "nem_dep", "c", "Código de depositante"},
        {"txNom_dep", "nom_dep", "d", "Nombre del depositante"},
        {"txNem_suc", "nem_suc", "c", "Código de sucursal"},
        {"txNom_suc", "nom_suc", "d", "Nombre de la sucursal"},
        {"txNem_ban", "nem_ban", "b", "Código de banco"},
        {"txDes_ban", "des_ban", "b", "Nombre del banco"},
        {"txNum_cuenta", "num_cuenta_local", "c", "Número de cuenta"}}};

}  // namespace cicdcuebac_cpp

CICDCUEBAC::CICDCUEBAC(QWidget* padre) : FormaCodigos(cicdcuebac_cpp::kDiseno, padre) {}

void CICDCUEBAC::Preestablezca() {
  Fije(Caja("txNem_dep"), pDepositante.Texto());
  Fije(Caja("txNem_suc"), pSucursal.Texto());
  Fije(Caja("txNem_ban"), pBanco.Texto());
}

void CICDCUEBAC::conDevuelvaValores() {
  Devuelva(0, pDepositante);
  Devuelva(1, pSucursal);
  Devuelva(2, pBanco);
  Devuelva(3, pCuenta);
}
