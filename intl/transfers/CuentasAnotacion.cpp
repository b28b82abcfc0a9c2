#include "intl/transfers/CuentasAnotacion.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"

namespace CuentasAnotacion {

int IndicadorCuentaPropia() { return ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA") ? 1 : 0; }

bool CuentaPermitida(const QString& depositante, const QString& sucursal, const QString& cliente, int indCtaPro) {
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_extrae_cuentasAnot @nem_dep=") +
                      ModUtil::EncierreEnComillas(depositante) + QStringLiteral(",@nem_suc=") +
                      ModUtil::EncierreEnComillas(sucursal) + QStringLiteral(",@cliente=") +
                      ModUtil::EncierreEnComillas(cliente) + QStringLiteral(",@ind_cta_pro=") +
                      QString::number(indCtaPro));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

}  // namespace CuentasAnotacion
