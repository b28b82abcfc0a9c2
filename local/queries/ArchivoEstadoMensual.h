// The monthly statement's comma file, line by line: 22 fields of a statement row (columns as the
// rows give them, counted from 1), no quoting, dates as YYYYMMDD, numbers with "." and no
// grouping; plus the suggested file name and the closing count.
#pragma once

#include <QString>
#include <QStringList>

namespace ArchivoEstadoMensual {

// `fila` holds the row's columns 1 to 26 (index 0 is column 1).
QString Linea(const QStringList& fila);
// "ABCMEN.COL": the depositant, "MEN." and the first three letters of the currency's name
// (characters 5-7 of the currency item).
QString NombreSugerido(const QString& depositante, const QString& monedaItem);
// "Transferidos satisfactoriamente 1,234 registros."
QString MensajeTransferidos(long long filas);

}  // namespace ArchivoEstadoMensual
