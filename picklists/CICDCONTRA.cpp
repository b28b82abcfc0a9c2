#include "picklists/CICDCONTRA.h"

namespace {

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

}  // namespace

CICDCONTRA::CICDCONTRA(QWidget* padre) : FormaCodigos(kDiseno, padre) {}

void CICDCONTRA::conDevuelvaValores() { Devuelva(0, pContraparte); }
