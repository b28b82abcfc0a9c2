#include "shell/Programa.h"

#include "foundation/Globales.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/ui/Mensajes.h"

namespace Programa {
namespace {
QString& VersionActual() {
  static QString version = QStringLiteral("3.31");
  return version;
}
}  // namespace

QString Sistema() { return gCodigoSistema; }
QString Version() { return VersionActual(); }

void FijePrograma(const QString& sistema, const QString& version) {
  gCodigoSistema = sistema;
  ModUtil::FijeTituloAplicacionPrograma(sistema);
  plataforma::FijeTituloProgramaMensajes(sistema);
  VersionActual() = version;
}

}  // namespace Programa
