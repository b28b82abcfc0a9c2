#include "picklists/CICDCUSTOD.h"

#include "picklists/GlobalesListas.h"

namespace cicdcustod_cpp {

const DisenoConsulta kDiseno{
    "CICDCUSTOD",
    "Consulta a la tabla de custodias",
    "distinct nem_cus,des_cus,sub_cus,des_sub",
    "marbo..CECUSTOD",
    "",
    "",
    "des_cus",
    {"Custodia", "Nombre custodia", "Subcustodia", "Nombre Subcustodia"},
    {
        {"txNem_cus", "nem_cus", "", "Código de custodia"},
        {"txDes_cus", "des_cus", "", "Nombre de custodia"},
        {"txSub_cus", "sub_cus", "", "Código de Subcustodia", "C", false},
        {"txDes_sub", "des_sub", "", "Nombre de Subcustodia", "C", false}}};

}  // namespace cicdcustod_cpp

CICDCUSTOD::CICDCUSTOD(QWidget* padre) : FormaCodigos(cicdcustod_cpp::kDiseno, padre) {}

void CICDCUSTOD::AjusteConsulta() {
  fConsulta.Sql_condicion_fija = gLlamadorDenominaciones == QLatin1String("CEDENOMI")
                                     ? QStringLiteral("ind_cus = 'S' and estado = 'A'")
                                     : QStringLiteral("estado = 'A'");
}

void CICDCUSTOD::conDevuelvaValores() {
  Devuelva(0, pCustodia);
  Devuelva(2, pSubCustodia);
}
