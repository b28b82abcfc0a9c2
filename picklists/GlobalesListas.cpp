#include "picklists/GlobalesListas.h"

QString gEmisorAyuda;
QString gInstrumentoAyuda;
QString gTasaAyuda;
QString gLugarAyuda;
std::array<QString, 4> gCustodiaAyuda;
QString gMotivoAyuda;
QString gBaseCalculoAyuda;
QString gSerieAyuda;
QString gIsinTraspaso;
QString gLlamadorDenominaciones;
QString gOperacionAyuda;
QString gCuentaAyuda;
QString gOperacionTraspaso;
QString gMontoTraspaso;
QString gCuentaValorAyuda;
QString gTipoAyuda;
QString gCenacAyuda;
QString gMultiplosAyuda;
