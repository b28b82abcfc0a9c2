// What the standardised custody screen gathers for its run and its certificate, taken at the
// key's click.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"
#include "intl/reports/DepositanteElegido.h"

struct CIINCARTER_Parametros : DepositanteElegido {
  DestinoInforme destino;  // "IMPRESORA", "PANTALLA", "ARCHIVO", "CERTIFICACION"
  QString txFecha;         // cut-off date DD/MM/YYYY
  QString fechaDelDia;     // the server's date at load, DD/MM/YYYY: no later cut-off
  QString txCliente, txMoneda;
  QString txCustodio;  // digits only
  QString txCuenta;    // the custodian's account
  QString txEmisor, txInstrumento, txSerie, Isin;
  QString txOperacion;  // twelve digits, or empty
  bool opSi = false;
  bool seTodas = true, se01 = true, se02 = true, se03 = true, se04 = true;
  QString txNombreArchivo;  // the certificate workbook
  bool veAbrir = true;
  bool restringido = false;

  // "1234" with "Todas", else the digits of the marked sections in the order 1 to 4.
  QString Secciones() const {
    if (seTodas) return QStringLiteral("1234");
    QString s;
    if (se01) s += QLatin1Char('1');
    if (se02) s += QLatin1Char('2');
    if (se03) s += QLatin1Char('3');
    if (se04) s += QLatin1Char('4');
    return s;
  }
};
