// What the daily maturities screen gathers for its run, taken at the key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"
#include "intl/reports/DepositanteElegido.h"

struct CIINVENDIA_Parametros : DepositanteElegido {
  // The data origin, the first marked of the five options in this order.
  enum class Origen { VencimientoInternacional, VencimientoLocal, VencimientoLocalIsin, RecompraInternacional,
                      RecompraLocal };

  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO"
  Origen origen = Origen::VencimientoInternacional;
  QString txDesde, txHasta;  // DD/MM/YYYY
  QString txMoneda, txCliente;
  QString txCustodio;   // digits only
  QString txOperacion;  // twelve digits, or twelve blanks
  QString txEmisor, txInstrumento, txIsin;
  bool opConfirmados = false;  // paid maturities; else those still to be paid
  bool opVencimiento = true;   // grouped by maturity date; else by client
  QString FechaUltimaGeneracion;  // the last maturity generation, DD/MM/YYYY or empty
  bool UsuarioRestringido = false;
};
