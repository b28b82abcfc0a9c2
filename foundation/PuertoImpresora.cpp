#include "foundation/PuertoImpresora.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "foundation/ModUtil_Parametros.h"

QString gPuertoImpresora = QStringLiteral("LPT1");

namespace ModUtil {
namespace puerto_impresora_cpp {

bool EsDispositivo(const QString& destino) { return destino.startsWith(QLatin1String("/dev/")); }

}  // namespace puerto_impresora_cpp

QString DestinoPuertoImpresora(const QString& puerto) {
  return LeaSistemasIni(QStringLiteral("Puerto") + puerto.trimmed().toUpper());
}

QString FallaPuertoImpresora(const QString& puerto) {
  const QString destino = DestinoPuertoImpresora(puerto);
  if (destino.isEmpty() || (puerto_impresora_cpp::EsDispositivo(destino) && !QFileInfo::exists(destino)))
    return QStringLiteral("No se ha configurado el puerto de la impresora");
  return QString();
}

std::unique_ptr<QIODevice> AbraPuertoImpresora(const QString& puerto) {
  if (!FallaPuertoImpresora(puerto).isEmpty()) return nullptr;
  const QString destino = DestinoPuertoImpresora(puerto);
  if (destino.startsWith(QLatin1Char('/'))) {
    auto archivo = std::make_unique<QFile>(destino);
    QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Append;
    if (puerto_impresora_cpp::EsDispositivo(destino)) modo |= QIODevice::ExistingOnly;
    if (!archivo->open(modo)) return nullptr;
    return archivo;
  }
  // The queue name travels as one argument: it never reaches a shell.
  auto proceso = std::make_unique<QProcess>();
  proceso->start(QStringLiteral("lp"), {QStringLiteral("-d"), destino});
  if (!proceso->waitForStarted()) return nullptr;
  return proceso;
}

}  // namespace ModUtil
