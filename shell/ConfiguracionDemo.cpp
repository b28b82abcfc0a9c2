#include "shell/ConfiguracionDemo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/os/Carpetas.h"

namespace ConfiguracionDemo {

void EscribaSiFalta() {
  const QString ruta = plataforma::RutaArchivoConfiguracion(QStringLiteral("sistemas.ini"));
  if (QFileInfo::exists(ruta)) return;
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return;
  archivo.write(QStringLiteral(
                    "[sistemas]\n"
                    "server=(local)\n"
                    "ServidorBolsa=BOLSA\n"
                    "ServidorDeposito=DEPOSITO\n"
                    "Compañía1=KTL Kastelia\n"
                    "Basedatos1=custodia\n"
                    "Compañía2=SENTO Sentoria\n"
                    "Basedatos2=marbo\n")
                    .toUtf8());
}

}  // namespace ConfiguracionDemo
