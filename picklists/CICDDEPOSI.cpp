#include "picklists/CICDDEPOSI.h"

namespace cicddeposi_cpp {

const DisenoConsulta kDiseno{
    "CICDDEPOSI",
    "Consulta a la tabla de depositantes",
    "nem_dep, nom_dep, nem_suc, nom_suc",
    "marbo..CEDEPOSI",
    "",
    "",
    "nom_dep",
    {"Depositante", "Nombre del depositante", "Sucursal", "Nombre sucursal"},
    {
        {"txNem_dep", "nem_dep", "", "Código de depositante"},
        {"txNom_dep", "nom_dep", "", "Nombre del depositante"},
        {"txNem_suc", "nem_suc", "", "Código de sucursal"},
        {"txNom_suc", "nom_suc", "", "Nombre de la sucursal"}}};

}  // namespace cicddeposi_cpp

CICDDEPOSI::CICDDEPOSI(QWidget* padre) : FormaCodigos(cicddeposi_cpp::kDiseno, padre) {}

void CICDDEPOSI::AjusteConsulta() { fConsulta.Sql_condicion_fija = pCondicionFija; }

void CICDDEPOSI::conDevuelvaValores() {
  Devuelva(0, pDepositante);
  Devuelva(2, pSucursal);
}
