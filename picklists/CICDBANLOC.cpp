#include "picklists/CICDBANLOC.h"

namespace {

const DisenoConsulta kDiseno{
    "CICDBANLOC",
    "Consulta a la tabla de bancos locales",
    "nem_ban, des_ban",
    "marbo..CEBANCAN",
    "",
    "",
    "des_ban",
    {"Código", "Nombre"},
    {
        {"txNem_ban", "nem_ban", "", "Código de banco"},
        {"txDes_ban", "des_ban", "", "Nombre del banco"}}};

}  // namespace

CICDBANLOC::CICDBANLOC(QWidget* padre) : FormaCodigos(kDiseno, padre) {}

void CICDBANLOC::conDevuelvaValores() {
  Devuelva(0, pNem_Ban);
}
