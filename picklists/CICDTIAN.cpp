#include "picklists/CICDTIAN.h"

namespace cicdtian_cpp {

const DisenoConsulta kDiseno{
    "CICDTIAN",
    "Consulta a la tabla de tipos de anotación",
    "tipo_anotacion, descripcion",
    "custodia..INT_TIPO_ANOTACION",
    "",
    "",
    "tipo_anotacion",
    {"Tipo anotación", "Descripción"},
    {
        {"txTipo_anotacion", "tipo_anotacion", "", "Código de anotación"},
        {"txDescripcion", "descripcion", "", "Descripción de la anotación"}}};

}  // namespace cicdtian_cpp

CICDTIAN::CICDTIAN(QWidget* padre) : FormaCodigos(cicdtian_cpp::kDiseno, padre) {}

void CICDTIAN::conDevuelvaValores() { Devuelva(0, pTipo); }
