#include "intl/assignment/LlamadaVenta.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"

QString LlamadaVenta(const char* procedimiento, std::initializer_list<ArgumentoVenta> argumentos) {
  QString texto = QStringLiteral("execute ") + QString::fromLatin1(procedimiento);
  bool primero = true;
  for (const auto& [nombre, valor] : argumentos) {
    texto += QStringLiteral("\r\n") + (primero ? QString() : QStringLiteral(",")) + QString::fromLatin1(nombre) +
             QLatin1Char('=') + valor;
    primero = false;
  }
  return texto;
}

std::optional<RespuestaVenta> LeaRespuestaVenta() {
  std::optional<RespuestaVenta> r;
  if (Funciones_Varias::HayFila())
    r = RespuestaVenta{Funciones_Varias::DevuelvaColumna(1).trimmed(), Funciones_Varias::DevuelvaColumna(2).trimmed()};
  ModUtil::CanceleResultados();
  return r;
}

std::optional<RespuestaVenta> ValideCompraVenta(const QString& operacion, const QString& depositante,
                                                const QString& sucursal, const QString& venta) {
  ModUtil::EjecuteSql(LlamadaVenta("custodia..sp_INT_ValidaCompraVenta",
                                   {{"@operacion", ModUtil::EncierreEnComillas(operacion)},
                                    {"@depositante", ModUtil::EncierreEnComillas(depositante)},
                                    {"@sucursal", ModUtil::EncierreEnComillas(sucursal)},
                                    {"@venta", ModUtil::EncierreEnComillas(venta)},
                                    {"@llamada", QStringLiteral("'e'")},
                                    {"@avisar", QStringLiteral("1")}}));
  return LeaRespuestaVenta();
}
