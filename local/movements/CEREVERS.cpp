#include "local/movements/CEREVERS.h"

namespace cerevers_cpp {

const TextosTraslado kTextos = {
    "CEREVERS",
    "Reversa Títulos a entregar a TRUSK",
    "MARBO",
    "Reversar Títulos",
    "Esta seguro que desea REVERSAR TITULOS A ENTREGAR A QUADRIS?",
    " Indicó Solo esta Operación y no lo Indicó ",
    " Reversión  de Títulos Finalizada ",
    " La reversión de títulos no se realizó; ningún título fue reversado ",
};

AjustesSeleccion Ajustes() {
  AjustesSeleccion a;
  a.depositanteMarcaMercados = false;
  a.tabAlCompletar = false;
  a.todasVaciaNumero = false;
  a.todasConNumeroEligeSola = true;
  a.sucursalFijaGlobal = true;
  a.marcoMercado = "Frame3D3";
  a.marcoOperacion = "Frame3D1";
  a.marcoTitulo = "Frame3D2";
  return a;
}

}  // namespace cerevers_cpp

CEREVERS::CEREVERS(QWidget* padre) : TrasladoEntregas(cerevers_cpp::kTextos, cerevers_cpp::Ajustes(), true, padre) {}
