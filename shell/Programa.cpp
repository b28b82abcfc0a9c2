#include "shell/Programa.h"

#include "foundation/Globales.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/ui/Mensajes.h"

namespace Programa {
namespace programa_cpp {
QString& VersionActual() {
  static QString version = QStringLiteral("3.31");
  return version;
}
}  // namespace programa_cpp

QString Sistema() { return gCodigoSistema; }
QString Version() { return programa_cpp::VersionActual(); }

void FijePrograma(const QString& sistema, const QString& version) {
  gCodigoSistema = sistema;
  ModUtil::FijeTituloAplicacionPrograma(sistema);
  plataforma::FijeTituloProgramaMensajes(sistema);
  programa_cpp::VersionActual() = version;
}

}  // namespace Programa
