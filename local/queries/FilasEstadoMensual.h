// The rows of the monthly statement: today's cut-off through the custody procedure, or a past
// month's two history tables joined with the instrument, account and issue tables. Both give one
// layout of numbered columns ordered by place, custody, sub-custody, account, sub-account,
// maturity and title, which the report and the comma file read by number. Plain values in, SQL
// text out, so the screen only collects its boxes.
#pragma once

#include <QString>
#include <functional>

namespace FilasEstadoMensual {

struct Filtros {
  QString depositante;      // the exchange's box or the participant's own company
  QString nombreDepositante;
  QString sucursal;
  QString custodia, subcustodia;  // "code name" as the boxes show them
  QString cuenta;                 // account (3) + sub-account (3)
  QString emisor, instrumento, lugar;
  QString moneda;  // the currency item: code in characters 1-2, name from character 5
  bool noSerializadas = true;
  bool bolsa = false;  // the exchange never receives account or branch descriptions
  QString usuario;
  QString fechaServidor;  // YYYYMMDD
  QString mesAno;         // MMYYYY of a past month
};

// "exec marbo..sp_CUST_corte_fecha_maestro ..." with its fourteen positional arguments; empty
// without a depositant name or a branch.
QString LlamadaCorteFecha(const Filtros& f);

// "CEME2112" / "CEMD2112" for December 2021 ("122021") and the letter.
QString TablaHistorica(const QString& mesAno, QChar letra);

// Asked for each history table in turn (E, then D): "historico..<table>", or empty when it is
// missing (the asker told the user).
using BusqueHistorico = std::function<QString(const QString& tabla)>;

// The past month's select, 25 columns for the report or 26 for the file; empty when a history
// table is missing (a missing E is not followed by a look for D).
QString ConsultaMensual(const Filtros& f, bool archivo, const BusqueHistorico& busque);

}  // namespace FilasEstadoMensual
