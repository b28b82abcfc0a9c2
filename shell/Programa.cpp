#include "shell/Programa.h"

namespace Programa {
namespace {
QString& SistemaActual() {
  static QString sistema = QStringLiteral("VORTA");
  return sistema;
}
QString& VersionActual() {
  static QString version = QStringLiteral("3.31");
  return version;
}
}  // namespace

QString Sistema() { return SistemaActual(); }
QString Version() { return VersionActual(); }

void FijePrograma(const QString& sistema, const QString& version) {
  SistemaActual() = sistema;
  VersionActual() = version;
}

}  // namespace Programa
