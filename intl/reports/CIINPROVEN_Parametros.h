// What the maturity projection screen gathers for its run, taken at the key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"

struct CIINPROVEN_Parametros {
  // The data origin, the first marked of the four options in this order.
  enum class Origen { VencimientoInternacional, RangosLocal, SemanalLocal, ResumenSemanalLocal };

  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO"
  Origen origen = Origen::VencimientoInternacional;
  QString txDesde, txHasta;  // DD/MM/YYYY
  QString txDepositante, txNombreDep, txSucursal, txNombreSuc;
  QString txCliente, txMoneda;
  QString txCustodio;   // digits only
  QString txOperacion;  // twelve digits, or twelve blanks
  QString txEmisor, txInstrumento, txSerie, Isin;
  QString Custodia, Subcustodia;  // the weekly origins' custody place
  bool opVencimiento = true;      // grouped by maturity date; else by client
  bool UsuarioRestringido = false;
};
