#include "foundation/TextoCampos.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"

namespace TextoCampos {

std::int32_t ValorEntero(const QString& texto) {
  const ModUtil::NumeroDecimal n = ModUtil::LeaNumeroInicial(texto.trimmed());
  const std::int32_t valor = n.enteros.toInt();
  return n.negativo ? -valor : valor;
}

std::optional<QString> LiteralFechaSql(const QString& fecha) {
  QString normalizada = fecha;
  if (!Funciones_Varias::NormaliceFecha(normalizada, false)) return std::nullopt;
  return QLatin1Char('\'') + Funciones_Varias::ConviertaFechaSql(normalizada) + QLatin1Char('\'');
}

}  // namespace TextoCampos
