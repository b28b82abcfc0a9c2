// "Emisiones para el Préstamo": the active issues marked for lending, narrowed as the user types
// the beginning of issuer, instrument or series; the chosen row's three codes go back through
// gEmisorAyuda, gInstrumentoAyuda and gSerieAyuda.
#pragma once

#include "picklists/FormaAyuda.h"

class MEHLPPRE : public FormaAyuda {
 public:
  explicit MEHLPPRE(QWidget* padre = nullptr);
};
