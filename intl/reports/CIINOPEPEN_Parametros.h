// What the pending operations screen gathers for its run, taken at the key's click. The
// criterion and its words come only from the pending-sale screen's search.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"

struct CIINOPEPEN_Parametros {
  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO"
  QString pCriterio;       // the search condition; empty from the menu
  QString pDescripcion;    // the condition in words
  QString txNem_dep, txNom_dep, txNem_suc, txNom_suc;
  QString txDias;   // days after the working date; at least 1 without a criterion
  QString txFecha;  // the working date DD/MM/YYYY
  bool veIncluir_completas = false;
  bool restringido = false;
};
