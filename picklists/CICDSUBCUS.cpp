#include "picklists/CICDSUBCUS.h"

namespace cicdsubcus_cpp {

const DisenoConsulta kDiseno{
    "CICDSUBCUS",
    "Consulta a la tabla de subcustodias",
    "distinct sub_cus,des_sub,nem_cus",
    "marbo..CECUSTOD",
    "",
    "",
    "des_sub",
    {"Sub-custodia", "Nombre sub-custodia", "Custodia"},
    {
        {"txNem_cus", "nem_cus", "", "Código de custodia"},
        {"txDes_cus", "des_cus", "", "Nombre de custodia"},
        {"txSub_cus", "sub_cus", "", "Código de sub-custodia"},
        {"txDes_sub", "des_sub", "", "Nombre de sub-custodia"}}};

}  // namespace cicdsubcus_cpp

CICDSUBCUS::CICDSUBCUS(QWidget* padre) : FormaCodigos(cicdsubcus_cpp::kDiseno, padre) {}

void CICDSUBCUS::Preestablezca() {
  Fije(Caja("txNem_cus"), pCustodia.Texto());
}

void CICDSUBCUS::conDevuelvaValores() {
  Devuelva(0, pSubCustodia);
  Devuelva(2, pCustodia);
}
