#include "shell/GlobalesConsola.h"

QString gSiglaEmpresa;
QString gBaseDatosTrabajo;
QString gDescriptorLiquidacion;
QString gUsuarioIngreso;
QString gClaveIngreso;
bool gImportando = false;
