// What the custody movements screen gathers for its run, taken at the key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"
#include "intl/reports/DepositanteElegido.h"

struct CIINMOVCUS_Parametros : DepositanteElegido {
  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO", "XML"
  bool optInter = true;    // international custody; false: local
  QString txDesde, txHasta;  // DD/MM/YYYY
  QString hoy;               // the server's date at load, YYYYMMDD
  QString txCliente, txMoneda;
  QString txCustodio;  // digits only
  QString txEmisor, txInstrumento;
  QString txIsin;    // the series
  QString txCodIsi;  // the ISIN
  QString txOperacion, txVenta;  // twelve digits, or empty
  bool restringido = false;
};
