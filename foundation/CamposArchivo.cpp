#include "foundation/CamposArchivo.h"

namespace CamposArchivo {

Lectura Lea(const QString& linea, const Diseno& diseno) {
  Lectura r;
  r.campos = linea.split(QLatin1Char(','));
  for (QString& campo : r.campos) campo = campo.trimmed();
  if (r.campos.size() > 1 && r.campos.last().isEmpty()) r.campos.removeLast();
  const qsizetype leidos = r.campos.size();
  if (leidos > diseno.campos && !diseno.sobrantesIgnorados)
    r.motivo = QStringLiteral("tiene ") + QString::number(leidos) + QStringLiteral(" campos y el archivo lleva ") +
               QString::number(diseno.campos);
  r.campos.resize(diseno.campos);
  return r;
}

QString Largos(const QStringList& valores, const QList<int>& anchos) {
  for (qsizetype k = 0; k < valores.size() && k < anchos.size(); ++k)
    if (anchos[k] > 0 && valores[k].size() > anchos[k])
      return QStringLiteral("el campo ") + QString::number(k + 1) + QStringLiteral(" tiene ") +
             QString::number(valores[k].size()) + QStringLiteral(" caracteres y admite ") + QString::number(anchos[k]);
  return {};
}

QString NadaCargado() { return QStringLiteral("No se cargó el archivo: ninguna línea se pudo cargar"); }

}  // namespace CamposArchivo
