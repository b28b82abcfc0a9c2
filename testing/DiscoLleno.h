// A full file system for the tests of writers: a small tmpfs mounted for the object's life on a
// folder of its own. A test writes the files it expects to survive, calls Llene() to take the
// rest of the room, and then meets "No space left on device" as on a full disk. Mounting needs
// root (as the tests run here and in CI); elsewhere Montado() is false and the test skips
// itself with Motivo(). Header-only, as SinPermisos.h.
#pragma once

#include <sys/mount.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

namespace pruebas {

class DiscoLleno {
 public:
  DiscoLleno() {
    if (!carpeta_.isValid()) return;
    montado_ = ::mount("tmpfs", QFile::encodeName(carpeta_.path()).constData(), "tmpfs", 0, "size=256k") == 0;
    if (!montado_) motivo_ = QString::fromLocal8Bit(std::strerror(errno));
  }
  ~DiscoLleno() {
    if (montado_) ::umount2(QFile::encodeName(carpeta_.path()).constData(), MNT_DETACH);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

  bool Montado() const { return montado_; }
  QByteArray Motivo() const {
    return "no se pudo montar un sistema de archivos pequeño (" + motivo_.toUtf8() + "): se necesita ser root";
  }
  QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
  // Writes a file that must stay as it is.
  void Escriba(const QString& nombre, const QByteArray& contenido) const {
    QFile archivo(Ruta(nombre));
    if (archivo.open(QIODevice::WriteOnly)) archivo.write(contenido);
  }
  QByteArray Lea(const QString& nombre) const {
    QFile archivo(Ruta(nombre));
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(no existe)");
  }
  // Takes every byte left.
  void Llene() const {
    QFile relleno(Ruta(QStringLiteral(".relleno")));
    if (!relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray bloque(4096, 'x');
    while (relleno.write(bloque) > 0) {
    }
    while (relleno.write(bloque.left(1)) > 0) {
    }
  }

 private:
  QTemporaryDir carpeta_;
  bool montado_ = false;
  QString motivo_;
};

}  // namespace pruebas
