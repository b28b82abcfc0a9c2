#include "picklists/CICDBANLOC.h"

namespace cicdbanloc_cpp {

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

}  // namespace cicdbanloc_cpp

CICDBANLOC::CICDBANLOC(QWidget* padre) : FormaCodigos(cicdbanloc_cpp::kDiseno, padre) {}

void CICDBANLOC::conDevuelvaValores() {
  Devuelva(0, pNem_Ban);
}
