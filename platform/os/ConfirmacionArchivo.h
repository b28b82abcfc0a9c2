// A file written through QSaveFile goes in place of the old one only when every byte reached the
// disk. Qt's commit() writes its last buffered bytes while closing and answers true even when
// that write fails (a full file system), so the old file would be replaced by a cut one; here
// the buffer is written and the device's error read first, and on any failure the new file is
// dropped and the old one stays as it was. Every writer of the programs writes its bytes and puts
// its file in place through these routines, so that a failure names the disk's own cause (a full
// disk as "No space left on device", never "Unknown error").
#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

class QSaveFile;

namespace plataforma {

// Why a file was not put in place: the device's error and its words, read before dropping the
// file (which would leave only "canceled" behind).
struct FallaArchivo {
  QFileDevice::FileError error = QFileDevice::NoError;
  QString descripcion;
  bool Hay() const { return error != QFileDevice::NoError; }
};

// Writes every byte, the rest again after a write the disk took in part; answers why it could
// not (the device keeps the error as well).
FallaArchivo Escriba(QFileDevice& archivo, QByteArrayView bytes);

// Puts the open file in place when whole; otherwise drops it and answers why.
FallaArchivo ConfirmeArchivo(QSaveFile& archivo);

}  // namespace plataforma
