#include "shell/GlobalesConsola.h"

QString gSiglaEmpresa;
QString gBaseDatosTrabajo;
QString gDescriptorLiquidacion;
QString gUsuarioIngreso;
QString gClaveIngreso;
bool gImportando = false;

#define DEBIL __attribute__((weak))
DEBIL QString gTitulo;
DEBIL QString gNombreEmpresa;
DEBIL QString gFechaServidor;
DEBIL QString gHoraServidor;
DEBIL QString gLetraInforme;
DEBIL std::int16_t gTamanoLetra = 0;
DEBIL bool gNegrita = false;
DEBIL bool gCursiva = false;
DEBIL bool gTachada = false;
DEBIL bool gSubrayada = false;
#undef DEBIL
