#include "picklists/CICDCONTRA.h"

namespace cicdcontra_cpp {

const DisenoConsulta kDiseno{
    "CICDCONTRA",
    "Consulta a la tabla de contrapartes",
    "contraparte, nombre",
    "custodia..INT_CONTRAPARTE",
    "",
    "",
    "nombre",
    {"Contraparte", "Descripción"},
    {
        {"txContraparte", "contraparte", "", "Código de contraparte"},
        {"txNombre", "nombre", "", "Nombre de la contraparte"}}};

}  // namespace cicdcontra_cpp

CICDCONTRA::CICDCONTRA(QWidget* padre) : FormaCodigos(cicdcontra_cpp::kDiseno, padre) {}

void CICDCONTRA::conDevuelvaValores() { Devuelva(0, pContraparte); }
