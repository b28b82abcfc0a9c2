// What the custody-by-ISIN screen gathers for its run, taken at the key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"
#include "intl/reports/DepositanteElegido.h"

struct CIINCUSISI_Parametros : DepositanteElegido {
  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO", as the engine sets it by key
  QString txFecha;         // cut-off date DD/MM/YYYY
  QString fechaDelDia;     // the server's date at load, DD/MM/YYYY
  QString txCliente, txMoneda;
  QString txCustodio;  // digits only
  QString txEmisor, txInstrumento, txSerie, Isin;
  QString txOperacion;  // twelve digits, or empty
  bool restringido = false;
};
