#include "platform/os/ConfirmacionArchivo.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace confirmacion_archivo_cpp {

plataforma::FallaArchivo FallaDe(const QFileDevice& archivo) {
  return {archivo.error() == QFileDevice::NoError ? QFileDevice::WriteError : archivo.error(), archivo.errorString()};
}

// A file system that keeps written bytes in memory may refuse them only when asked to store
// them (a network or a nearly full disk); a device that cannot be synced is no failure.
plataforma::FallaArchivo FallaAlGuardar(QSaveFile& archivo) {
  const int descriptor = archivo.handle();
  if (descriptor < 0 || ::fsync(descriptor) == 0) return {};
  const int numero = errno;
  if (numero != ENOSPC && numero != EDQUOT && numero != EIO) return {};
  return {numero == EIO ? QFileDevice::WriteError : QFileDevice::ResourceError,
          QString::fromLocal8Bit(std::strerror(numero))};
}

}  // namespace confirmacion_archivo_cpp

namespace plataforma {

FallaArchivo ConfirmeArchivo(QSaveFile& archivo) {
  using namespace confirmacion_archivo_cpp;
  if (!archivo.isOpen()) return {QFileDevice::WriteError, QStringLiteral("el archivo no está abierto")};
  const FallaArchivo falla =
      !archivo.flush() || archivo.error() != QFileDevice::NoError ? FallaDe(archivo) : FallaAlGuardar(archivo);
  if (falla.Hay()) {
    archivo.cancelWriting();
    return falla;
  }
  return archivo.commit() ? FallaArchivo{} : FallaDe(archivo);
}

}  // namespace plataforma
