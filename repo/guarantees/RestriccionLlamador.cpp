/*
 * Builds the condition a screen appends to its own where clause; the caller's pieces must bring
 * their own " and ", and the parameters are read again at each call.
 */
#include "repo/guarantees/RestriccionLlamador.h"

#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"

namespace RestriccionLlamador {

bool EsBolsa() { return ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA"); }

QString Condicion(const QString& puesto, const QString& sucursal) {
  if (EsBolsa()) return QString();
  QString condicion = puesto + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t"));
  if (!sucursal.isEmpty()) condicion += sucursal + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("e"));
  return condicion;
}

}  // namespace RestriccionLlamador
