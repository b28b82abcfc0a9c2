// What the net balances screen gathers for its run, taken at the key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"
#include "intl/reports/DepositanteElegido.h"

struct CIINSALD_Parametros : DepositanteElegido {
  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO", "XMLSALDOS" (also "XMLAPORTES", ...)
  QString txFecha;         // cut-off date DD/MM/YYYY
  QString txCliente;  // six characters, or empty
  QString txMoneda;   // two characters, or empty
  QString Isin, txEmisor, txInstrumento, txSerie;
  bool opSi = false;  // the report grouped by client
  bool seTodas = true, se01 = true, se04 = true, se05 = true;
  bool se02 = false, se03 = false;  // the trust's positions at term, buying and selling
  // The open-position files' options (their frame is hidden; no key sets their destinations).
  bool optTripartitos = true, optHoy = true;
  bool restringido = false;

  // "145" with "Todas", else the digits of the marked sections in the order 1, 4, 5.
  QString Secciones() const {
    if (seTodas) return QStringLiteral("145");
    QString s;
    if (se01) s += QLatin1Char('1');
    if (se04) s += QLatin1Char('4');
    if (se05) s += QLatin1Char('5');
    return s;
  }
};
