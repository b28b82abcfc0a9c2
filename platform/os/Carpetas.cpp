#include "platform/os/Carpetas.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace plataforma {
namespace carpetas_cpp {
QString Casa() { return QDir::homePath(); }
}  // namespace carpetas_cpp

QString VariableEntorno(const char* nombre) { return qEnvironmentVariable(nombre); }

QString CarpetaConfiguracion() {
  if (const QString v = VariableEntorno("VORTA_CONFIG_DIR"); !v.isEmpty()) return v;
  if (const QString v = VariableEntorno("XDG_CONFIG_HOME"); !v.isEmpty()) return v + "/vorta";
  if (!carpetas_cpp::Casa().isEmpty() && QFileInfo(carpetas_cpp::Casa()).isDir()) return carpetas_cpp::Casa() + "/.config/vorta";
  return QStringLiteral("/etc/vorta");
}

QString CarpetaTemporal() {
  if (const QString v = VariableEntorno("TEMP"); !v.isEmpty()) return v;
  if (const QString v = VariableEntorno("TMPDIR"); !v.isEmpty()) return v;
  return QStringLiteral("/tmp");
}

QString CarpetaDatos() {
  if (const QString v = VariableEntorno("VORTA_DATA_DIR"); !v.isEmpty()) return v;
  if (const QString v = VariableEntorno("XDG_DATA_HOME"); !v.isEmpty()) return v + "/vorta";
  return carpetas_cpp::Casa() + "/.local/share/vorta";
}

QString CarpetaDocumentos() {
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (carpeta.isEmpty()) carpeta = carpetas_cpp::Casa() + QStringLiteral("/Documents");
  return QDir().mkpath(carpeta) ? carpeta : carpetas_cpp::Casa();
}

QString RutaArchivoConfiguracion(const QString& archivo) {
  if (archivo.contains(QLatin1Char('/'))) return archivo;
  return CarpetaConfiguracion() + QLatin1Char('/') + archivo;
}

}  // namespace plataforma
