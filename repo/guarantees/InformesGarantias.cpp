/*
 * Builds the procedure call of the broker-and-option reports from the screen's controls: the
 * broker choice decides the first argument, the report option the second.
 */
#include "repo/guarantees/InformesGarantias.h"

#include <QRadioButton>

#include "foundation/ModUtil_Literales.h"
#include "repo/guarantees/InformeGarantias.h"

namespace InformesGarantias {

QString PorPuestoYOpcion(const InformeGarantias& informe, const QString& procedimiento) {
  const QString puesto = informe.todos->isChecked() ? QStringLiteral("'TODOS'") : ModUtil::EncierreEnComillas(informe.CodigoPuesto());
  return QStringLiteral("exec bursatil..") + procedimiento + QLatin1Char(' ') + puesto + QLatin1Char(',') +
         (informe.OpcionElegida() == 1 ? QStringLiteral("'0'") : QStringLiteral("'1'"));
}

}  // namespace InformesGarantias
