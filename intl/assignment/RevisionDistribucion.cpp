#include "intl/assignment/RevisionDistribucion.h"

#include "foundation/ModUtil_Formatos.h"

namespace RevisionDistribucion {

namespace revision_distribucion_cpp {

const QString kMascaraLarga = QStringLiteral("###,###,###,###.##");

QString Largo(const NumeroDecimal& monto) { return ModUtil::FormateeConMascara(monto, kMascaraLarga).trimmed(); }

}  // namespace revision_distribucion_cpp

std::optional<Rechazo> ReviseSaldo(const NumeroDecimal& saldo, bool regional, const NumeroDecimal& maximoRegional) {
  const NumeroDecimal absoluto = saldo.Absoluto();
  const NumeroDecimal milesima = *ModUtil::LeaNumero(QStringLiteral("0.001"));
  if (absoluto <= milesima || (regional && absoluto <= maximoRegional)) return std::nullopt;
  return Rechazo{QStringLiteral("Imposible confirmar operación mientras tenga un saldo por asignar de ") + revision_distribucion_cpp::Largo(saldo)};
}

std::optional<Rechazo> ReviseMatriz(const std::vector<LineaRevisada>& lineas, const MatrizDenominaciones& matriz) {
  std::vector<NumeroDecimal> restan;
  for (int i = 1; i <= matriz.Cantidad(); ++i) restan.push_back(NumeroDecimal(matriz.Par(i).cantidad));
  for (std::size_t f = 0; f < lineas.size(); ++f) {
    const LineaRevisada& l = lineas[f];
    if (!(l.titulos * l.denominacion > NumeroDecimal())) continue;
    // The matrix is ascending: the scan stops at the first value not below the line's.
    int i = 1;
    while (i <= matriz.Cantidad() && matriz.Par(i).valor < l.denominacion) ++i;
    if (i > matriz.Cantidad() || !(matriz.Par(i).valor == l.denominacion))
      return Rechazo{QStringLiteral("El monto [") + revision_distribucion_cpp::Largo(l.denominacion) +
                         QStringLiteral("] no coincide con ninguna de las denominaciones pre-definidas"),
                     static_cast<int>(f)};
    restan[static_cast<std::size_t>(i - 1)] -= l.titulos;
  }
  bool cuadra = true;
  for (const auto& r : restan) cuadra = cuadra && r.EsCero();
  if (cuadra) return std::nullopt;
  QString lista;
  for (int i = 1; i <= matriz.Cantidad(); ++i) {
    if (i > 1) lista += QLatin1Char(',');
    lista += QLatin1Char('[') + QString::number(matriz.Par(i).cantidad) + QStringLiteral(" X ") +
             revision_distribucion_cpp::Largo(matriz.Par(i).valor) + QLatin1Char(']');
  }
  return Rechazo{QStringLiteral("Distribución no coincide con denominaciones: ") + lista};
}

std::optional<Rechazo> BusqueDuplicado(const std::vector<LineaRevisada>& ordenadas, bool fungible, bool sinCustodia) {
  for (std::size_t f = 0; f + 1 < ordenadas.size(); ++f) {
    const LineaRevisada &a = ordenadas[f], &b = ordenadas[f + 1];
    const bool igual = a.depositante == b.depositante && a.cuenta == b.cuenta && a.custodia == b.custodia &&
                       a.subcustodia == b.subcustodia && (fungible || a.denominacion == b.denominacion);
    if (!igual) continue;
    QString mensaje = QStringLiteral("El cliente [") + a.cuenta + QStringLiteral("] no puede tener dos líneas con la denominación [") +
                      ModUtil::FormateeConMascara(a.denominacion, QStringLiteral("###,###,###.##")).trimmed() +
                      QLatin1Char(']');
    if (!fungible || !sinCustodia)
      mensaje += QStringLiteral(" y la custodia [") + a.custodia + QLatin1Char('-') + a.subcustodia + QLatin1Char(']');
    return Rechazo{mensaje, static_cast<int>(f)};
  }
  return std::nullopt;
}

}  // namespace RevisionDistribucion
