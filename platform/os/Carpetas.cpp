#include "platform/os/Carpetas.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace plataforma {
namespace carpetas_cpp {
QString Casa() { return QDir::homePath(); }

// A variable of the XDG folders counts only when absolute.
QString Absoluta(const char* variable) {
  const QString v = VariableEntorno(variable);
  return v.startsWith(QLatin1Char('/')) ? v : QString();
}

// `carpeta` made when missing (itself 0700) and kept only when it is a real folder of the user's,
// never a link to somewhere else; another's or a shared one is refused, not taken over.
bool CarpetaPropia(const QString& carpeta) {
  const QByteArray ruta = QFile::encodeName(carpeta);
  QDir().mkpath(QFileInfo(carpeta).path());
  ::mkdir(ruta.constData(), 0700);
  struct stat st {};
  if (::lstat(ruta.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
  return (st.st_mode & 077) == 0 || ::chmod(ruta.constData(), 0700) == 0;
}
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

QString CarpetaEstado() {
  const QString estado = carpetas_cpp::Absoluta("XDG_STATE_HOME");
  const QString runtime = carpetas_cpp::Absoluta("XDG_RUNTIME_DIR");
  for (const QString& carpeta : {estado.isEmpty() ? carpetas_cpp::Casa() + QStringLiteral("/.local/state/vorta")
                                                  : estado + QStringLiteral("/vorta"),
                                 runtime.isEmpty() ? QString() : runtime + QStringLiteral("/vorta")})
    if (!carpeta.isEmpty() && carpetas_cpp::CarpetaPropia(carpeta)) return carpeta;
  return QString();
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
