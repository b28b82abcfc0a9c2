#include "foundation/PuertoImpresora.h"

#include <QFile>
#include <QProcess>

#include "foundation/ModUtil_Parametros.h"

QString gPuertoImpresora = QStringLiteral("LPT1");

namespace ModUtil {
namespace puerto_impresora_cpp {

QString DispositivoUsual(const QString& puerto) {
  if (puerto == QLatin1String("LPT2")) return QStringLiteral("/dev/lp1");
  if (puerto == QLatin1String("COM1")) return QStringLiteral("/dev/ttyS0");
  if (puerto == QLatin1String("COM2")) return QStringLiteral("/dev/ttyS1");
  return QStringLiteral("/dev/lp0");
}

}  // namespace puerto_impresora_cpp

QString DestinoPuertoImpresora(const QString& puerto) {
  const QString configurado = LeaSistemasIni(QStringLiteral("Puerto") + puerto.trimmed().toUpper());
  return configurado.isEmpty() ? puerto_impresora_cpp::DispositivoUsual(puerto.trimmed().toUpper()) : configurado;
}

std::unique_ptr<QIODevice> AbraPuertoImpresora(const QString& puerto) {
  const QString destino = DestinoPuertoImpresora(puerto);
  if (destino.startsWith(QLatin1Char('/'))) {
    auto archivo = std::make_unique<QFile>(destino);
    if (!archivo->open(QIODevice::WriteOnly | QIODevice::Append)) return nullptr;
    return archivo;
  }
  // The queue name travels as one argument: it never reaches a shell.
  auto proceso = std::make_unique<QProcess>();
  proceso->start(QStringLiteral("lp"), {QStringLiteral("-d"), destino});
  if (!proceso->waitForStarted()) return nullptr;
  return proceso;
}

}  // namespace ModUtil
