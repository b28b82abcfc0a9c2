#include "foundation/claEmisor.h"

QString claEmisor::DescripcionPago(const QString& formaPago) {
  const char16_t primero = formaPago.isEmpty() ? u'\0' : formaPago.front().unicode();
  switch (primero) {
    case u'1': return QStringLiteral("Entregar en las oficinas del emisor");
    case u'2': return QStringLiteral("Enviar por correo certificado");
    case u'3': return QStringLiteral("Transferir a cuenta corriente en banco local");
    case u'4': return QStringLiteral("Acreditar en cuenta del depositante/MARBO");
    default: return QString();
  }
}
