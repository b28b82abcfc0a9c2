#include "local/queries/ArchivoEstadoMensual.h"

#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"

namespace archivo_estado_mensual_cpp {

QString Columna(const QStringList& fila, int n) { return fila.value(n - 1).trimmed(); }

// DD/MM/YYYY as YYYYMMDD; an empty date stays empty.
QString Fecha(const QString& ddmmyyyy) {
  return (ddmmyyyy.mid(6, 4) + ddmmyyyy.mid(3, 2) + ddmmyyyy.mid(0, 2)).trimmed();
}

}  // namespace archivo_estado_mensual_cpp

namespace ArchivoEstadoMensual {

QString Linea(const QStringList& fila) {
  namespace l = archivo_estado_mensual_cpp;
  const auto c = [&fila](int n) { return l::Columna(fila, n); };
  const QString vencimiento = c(7) == QLatin1String("01/01/1900") ? QString() : l::Fecha(c(7));
  const QStringList campos{c(10),
                           c(11),
                           c(12),
                           c(13),
                           c(1),
                           l::Fecha(c(14)),
                           c(2),
                           c(3),
                           c(4),
                           c(5),
                           c(6),
                           ModUtil::FormateeConMascara(c(8), QStringLiteral("###0.000")),
                           ModUtil::FormateeConMascara(c(15), QStringLiteral("#0")),
                           ModUtil::FormateeConMascara(c(9), QStringLiteral("###0.00")),
                           vencimiento,
                           l::Fecha(c(16)),
                           c(17),
                           c(18),
                           c(19),
                           c(20),
                           c(21),
                           c(26)};
  return LineaComas::Linea(campos);
}

QString NombreSugerido(const QString& depositante, const QString& monedaItem) {
  return depositante.trimmed() + QStringLiteral("MEN.") + monedaItem.mid(4, 3).trimmed();
}

QString MensajeTransferidos(long long filas) {
  return QStringLiteral("Transferidos satisfactoriamente ") +
         ModUtil::FormateeConMascara(QString::number(filas), QStringLiteral("#,##0")) + QStringLiteral(" registros.");
}

}  // namespace ArchivoEstadoMensual
