// The globals the main window sets at start-up and the login, rights and audit services read.
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/PuertoImpresora.h"

extern QString gSiglaEmpresa;           // "KTL", the exchange's own mnemonic
extern QString gBaseDatosTrabajo;       // the working database the rights step selects
extern QString gDescriptorLiquidacion;  // settlement descriptor of custodia..INTER_DESCRIPTORES
extern QString gUsuarioIngreso;         // the user code as the security database holds it
extern QString gClaveIngreso;           // the typed password, upper case (account screen lookups)
extern bool gImportando;                // the instruction screen is importing

// Report globals shared with the report output; the report layer defines them too, and its
// definitions take precedence where both are linked.
extern QString gTitulo;
extern QString gNombreEmpresa;
extern QString gFechaServidor;  // YYYYMMDD
extern QString gHoraServidor;
extern QString gLetraInforme;
extern std::int16_t gTamanoLetra;
extern bool gNegrita, gCursiva, gTachada, gSubrayada;
