// Who the guarantee screens show rows to: the exchange (company type "BOLSA") every operation,
// anybody else only those of its own company (-t) and branch (-e).
#pragma once

#include <QString>

namespace RestriccionLlamador {

bool EsBolsa();
// "" for the exchange; else the first piece and the company's literal, then the second piece
// (when given) and the branch's literal: " and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB'".
QString Condicion(const QString& puesto, const QString& sucursal = QString());

}  // namespace RestriccionLlamador
