#include "shell/Programa.h"

#include <QFile>
#include <QGuiApplication>
#include <map>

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

// One icon a system, so that every window holds the same one. Never destroyed: the icon's
// drawing plugin may be gone by the time statics are.
QIcon Icono() {
  static auto* iconos = new std::map<QString, QIcon>;
  const QString sistema = Sistema().toLower();
  auto it = iconos->find(sistema);
  if (it == iconos->end()) {
    const QString ruta = QStringLiteral(":/iconos/") + sistema + QStringLiteral(".svg");
    it = iconos->emplace(sistema, QFile::exists(ruta) ? QIcon(ruta) : QIcon()).first;
  }
  return it->second;
}

void FijePrograma(const QString& sistema, const QString& version) {
  gCodigoSistema = sistema;
  ModUtil::FijeTituloAplicacionPrograma(sistema);
  plataforma::FijeTituloProgramaMensajes(sistema);
  programa_cpp::VersionActual() = version;
  QGuiApplication::setWindowIcon(Icono());
}

}  // namespace Programa
