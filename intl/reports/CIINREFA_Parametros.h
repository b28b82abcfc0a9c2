// What the billing detail screen gathers for its run, taken at the key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"

struct CIINREFA_Parametros {
  enum class Informe { DetalleFactura, DetalleMovimientos, DetallePrevias };

  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO"
  QString coPeriodos;      // the chosen period as shown: "[dd/mm/yyyy] a [dd/mm/yyyy]"
  QString fechaDesde, fechaHasta;  // its dates as quoted YYYYMMDD literals
  QString txDepositante, txNombreDepositante;
  Informe informe = Informe::DetalleFactura;  // optDetalle, optMovimiento, optPrevias
  bool restringido = false;
};
