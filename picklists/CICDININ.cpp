#include "picklists/CICDININ.h"

namespace cicdinin_cpp {

const DisenoConsulta kDiseno{
    "CICDININ",
    "Consulta a la tabla de instrumentos inscritos",
    "ii.nem_ins,i.nom_ins,ii.nem_emi,e.nom_emi",
    "marbo..CEINSVAL ii, marbo..CEINSTRU i, marbo..CEMISORE e",
    "",
    "ii.nem_ins=i.nem_ins and ii.nem_emi=e.nem_emi",
    "ii.nem_ins,ii.nem_emi",
    {"Instrumento", "Descripción", "Emisor", "Descripción"},
    {
        {"txNem_ins", "nem_ins", "ii", "Código de instrumento"},
        {"txNom_ins", "nom_ins", "i", "Nombre del instrumento"},
        {"txNem_emi", "nem_emi", "ii", "Código de emisor"},
        {"txNom_emi", "nom_emi", "e", "Nombre del emisor"}}};

}  // namespace cicdinin_cpp

CICDININ::CICDININ(QWidget* padre) : FormaCodigos(cicdinin_cpp::kDiseno, padre) {}

void CICDININ::conDevuelvaValores() {
  Devuelva(0, pInstrumento);
  Devuelva(2, pEmisor);
}
