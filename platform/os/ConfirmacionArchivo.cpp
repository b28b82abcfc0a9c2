#include "platform/os/ConfirmacionArchivo.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace confirmacion_archivo_cpp {

plataforma::FallaArchivo FallaDe(const QFileDevice& archivo) {
  return {archivo.error() == QFileDevice::NoError ? QFileDevice::WriteError : archivo.error(), archivo.errorString()};
}

// Qt names a write's cause only when the disk took none of its bytes: one taken in part fails
// without a cause ("Unknown error"). What is left in the buffer is offered again while the disk
// takes some of it, so that the last try is refused outright and names why.
bool Descargue(QFileDevice& archivo) {
  for (qint64 pendiente = archivo.bytesToWrite(); !archivo.flush();) {
    const qint64 resto = archivo.bytesToWrite();
    if (resto == 0 || resto >= pendiente) return false;
    pendiente = resto;
  }
  return true;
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

FallaArchivo Escriba(QFileDevice& archivo, QByteArrayView bytes) {
  using namespace confirmacion_archivo_cpp;
  while (!bytes.isEmpty()) {
    const qint64 escritos = archivo.write(bytes.data(), bytes.size());
    if (escritos <= 0) {
      Descargue(archivo);
      return FallaDe(archivo);
    }
    bytes = bytes.sliced(escritos);
  }
  return {};
}

FallaArchivo ConfirmeArchivo(QSaveFile& archivo) {
  using namespace confirmacion_archivo_cpp;
  if (!archivo.isOpen()) return {QFileDevice::WriteError, QStringLiteral("el archivo no está abierto")};
  const FallaArchivo falla =
      !Descargue(archivo) || archivo.error() != QFileDevice::NoError ? FallaDe(archivo) : FallaAlGuardar(archivo);
  if (falla.Hay()) {
    archivo.cancelWriting();
    return falla;
  }
  return archivo.commit() ? FallaArchivo{} : FallaDe(archivo);
}

}  // namespace plataforma
