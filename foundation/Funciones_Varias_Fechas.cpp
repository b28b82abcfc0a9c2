#include "foundation/Funciones_Varias_Fechas.h"

namespace Funciones_Varias {

QString ConviertaFechaPantalla(const QString& fechaSql, bool conSeparador) {
  const QString separador = conSeparador ? QStringLiteral("/") : QString();
  return fechaSql.mid(6, 2) + separador + fechaSql.mid(4, 2) + separador + fechaSql.left(4);
}

}  // namespace Funciones_Varias
