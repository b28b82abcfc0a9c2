#include "foundation/ArchivoInforme.h"

#include "foundation/Windows1252.h"

ArchivoInforme::ArchivoInforme(const QString& ruta, Codificacion codificacion)
    : archivo_(ruta), codificacion_(codificacion) {
  if (!archivo_.open(QIODevice::WriteOnly)) throw CERUTINA::ErrorDeArchivo(archivo_);
}

ArchivoInforme::~ArchivoInforme() {
  if (archivo_.isOpen()) archivo_.cancelWriting();
}

void ArchivoInforme::EscribaBytes(const QByteArray& bytes) {
  if (archivo_.write(bytes) != bytes.size()) throw CERUTINA::ErrorDeArchivo(archivo_);
}

void ArchivoInforme::Escriba(const QString& linea) {
  EscribaBytes((codificacion_ == Codificacion::Windows1252 ? Windows1252::Codifique(linea) : linea.toUtf8()) + "\r\n");
}

void ArchivoInforme::Confirme() {
  if (!archivo_.commit()) throw CERUTINA::ErrorDeArchivo(archivo_);
}
