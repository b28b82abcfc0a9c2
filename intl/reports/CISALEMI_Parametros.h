// What the issue balances screen gathers for its run, taken at the key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"

struct CISALEMI_Parametros {
  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO"
  QString txFecha;         // cut-off date DD/MM/YYYY
  QString txEmisor, txNombreEmisor;
  QString Isin, txInstrumento, txSerie;
  QString txMoneda;
  QString cboEstado;  // the chosen state's text ("T - Todos ", ...); empty when none is chosen
  bool restringido = false;

  // The state's code, the first character of the chosen item.
  QString Estado() const { return cboEstado.left(1); }
};
