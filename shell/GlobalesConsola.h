// The globals the main window sets at start-up and the login, rights and audit services read.
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/CERUTINA.h"  // gTitulo, gNombreEmpresa, gFechaServidor and the report font
#include "foundation/PuertoImpresora.h"

extern QString gSiglaEmpresa;           // "KTL", the exchange's own mnemonic
extern QString gBaseDatosTrabajo;       // the working database the rights step selects
extern QString gDescriptorLiquidacion;  // settlement descriptor of custodia..INTER_DESCRIPTORES
extern QString gUsuarioIngreso;         // the user code as the security database holds it
extern QString gClaveIngreso;           // the typed password, upper case (account screen lookups)
extern bool gImportando;                // the instruction screen is importing
