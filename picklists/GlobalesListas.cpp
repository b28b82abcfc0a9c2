#include "picklists/GlobalesListas.h"

QString gEmisorAyuda;
QString gInstrumentoAyuda;
QString gTasaAyuda;
QString gLugarAyuda;
std::array<QString, 4> gCustodiaAyuda;
QString gMotivoAyuda;
QString gBaseCalculoAyuda;
QString gIsinTraspaso;
QString gLlamadorDenominaciones;
