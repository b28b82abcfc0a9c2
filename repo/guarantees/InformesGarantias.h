// What the guarantee report screens share beyond the frame: the broker-and-option call of the
// exchange's report procedures.
#pragma once

#include <QString>

class InformeGarantias;

namespace InformesGarantias {

// "exec bursatil..<procedimiento> 'TODOS','1'": all brokers or the chosen one's literal, then
// '0' for the second option ("Todas"), else '1'.
QString PorPuestoYOpcion(const InformeGarantias& informe, const QString& procedimiento);

}  // namespace InformesGarantias
