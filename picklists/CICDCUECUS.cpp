#include "picklists/CICDCUECUS.h"

#include <QLineEdit>

#include "foundation/Int_Funciones.h"

namespace cicdcuecus_cpp {

const DisenoConsulta kDiseno{
    "CICDCUECUS",
    "Consulta de cuentas en custodios internacionales",
    "c.nom_custodio, u.num_cuenta, u.nom_cuenta",
    "custodia..INT_CUSTODIO c, custodia..INT_CUENTA_CUSTODIO u",
    "c.cod_custodio= u.cod_custodio",
    "",
    "u.nom_cuenta",
    {"Custodio", "Número cuenta", "Nombre"},
    {
        {"txCod_custodio", "cod_custodio", "c", "Código de custodio", "N"},
        {"txNom_custodio", "nom_custodio", "c", "Nombre del custodio"},
        {"txNum_cuenta", "num_cuenta", "u", "Número de cuenta"},
        {"txNom_cuenta", "nom_cuenta", "u", "Descripción de la cuenta"}}};

}  // namespace cicdcuecus_cpp

CICDCUECUS::CICDCUECUS(QWidget* padre) : FormaCodigos(cicdcuecus_cpp::kDiseno, padre) {}

void CICDCUECUS::Preestablezca() {
  if (Cod_custodio == 0) return;
  bool encontrado = false;
  Int_Funciones::DevuelvaNombreCustodio(Cod_custodio, encontrado);
  if (!encontrado) return;
  Caja("txCod_custodio")->setText(QString::number(Cod_custodio));
  Caja("txCod_custodio")->setEnabled(false);
  Caja("txNom_custodio")->setEnabled(false);
  fConsulta.InicieConBusqueda = true;
}

void CICDCUECUS::conDevuelvaValores() { Devuelva(1, Parametro); }
