#include "foundation/TextoCampos.h"

#include <QDate>
#include <QStringList>

#include "foundation/ModUtil_Fechas.h"
#include "foundation/ModUtil_Formatos.h"

namespace TextoCampos {

std::int32_t ValorEntero(const QString& texto) {
  const ModUtil::NumeroDecimal n = ModUtil::LeaNumeroInicial(texto.trimmed());
  const std::int32_t valor = n.enteros.toInt();
  return n.negativo ? -valor : valor;
}

std::optional<QString> LiteralFechaSql(const QString& fecha) {
  const QString t = fecha.trimmed();
  int dia = 0, mes = 0, anio = 0;
  if (t.contains(QLatin1Char('/'))) {
    const QStringList partes = t.split(QLatin1Char('/'));
    if (partes.size() < 3) return std::nullopt;
    dia = partes[0].trimmed().toInt();
    mes = partes[1].trimmed().toInt();
    anio = partes[2].trimmed().toInt();
    if (partes[2].trimmed().size() <= 2) anio = ModUtil::AnioCompleto(anio);
  } else if (t.size() == 8) {
    dia = t.left(2).toInt();
    mes = t.mid(2, 2).toInt();
    anio = t.mid(4, 4).toInt();
  }
  const QDate d(anio, mes, dia);
  if (dia < 1 || mes < 1 || !d.isValid()) return std::nullopt;
  return QLatin1Char('\'') + d.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('\'');
}

}  // namespace TextoCampos
