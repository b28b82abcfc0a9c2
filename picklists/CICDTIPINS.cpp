#include "picklists/CICDTIPINS.h"

#include <QLineEdit>

#include "foundation/Int_Funciones.h"
#include "foundation/TextoCampos.h"

namespace cicdtipins_cpp {

const DisenoConsulta kDiseno{
    "CICDTIPINS",
    "Consulta a la tabla de tipos de instrucción",
    "t.cod_custodio, t.cod_instruccion, t.descripcion",
    "custodia..INT_TIPO_INSTRUCCION t, custodia..INT_CUSTODIO c",
    "t.cod_custodio=c.cod_custodio",
    "",
    "t.descripcion",
    {"Código custodio", "Instrucción", "Descripción"},
    {
        {"txCod_custodio", "cod_custodio", "t", "Código de custodio", "N"},
        {"txNom_custodio", "nom_custodio", "c", "Nombre del custodio"},
        {"txCod_instruccion", "cod_instruccion", "t", "Código de instruccion"},
        {"txDescripcion", "descripcion", "t", "Descripción de la instrucción"},
        {"txExplicacion", "explicacion", "t", "Explicación de la instrucción"}}};

}  // namespace cicdtipins_cpp

CICDTIPINS::CICDTIPINS(QWidget* padre) : FormaCodigos(cicdtipins_cpp::kDiseno, padre) {}

void CICDTIPINS::Preestablezca() {
  const QString custodio = pCod_custodio.Texto();
  bool encontrado = false;
  Int_Funciones::DevuelvaNombreCustodio(TextoCampos::ValorEntero(custodio), encontrado);
  if (!encontrado) return;
  Caja("txCod_custodio")->setText(custodio);
  Caja("txCod_custodio")->setEnabled(false);
}

void CICDTIPINS::conDevuelvaValores() {
  Devuelva(0, pCod_custodio);
  Devuelva(1, pCod_instruccion);
}
