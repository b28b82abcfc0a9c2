// A file written through QSaveFile goes in place of the old one only when every byte reached the
// disk. Qt's commit() writes its last buffered bytes while closing and answers true even when
// that write fails (a full file system), so the old file would be replaced by a cut one; here
// the buffer is written and the device's error read first, and on any failure the new file is
// dropped and the old one stays as it was. Every writer of the programs puts its file in place
// through this routine.
#pragma once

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

// Puts the open file in place when whole; otherwise drops it and answers why.
FallaArchivo ConfirmeArchivo(QSaveFile& archivo);

}  // namespace plataforma
