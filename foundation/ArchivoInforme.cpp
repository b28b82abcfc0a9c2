#include "foundation/ArchivoInforme.h"

ArchivoInforme::ArchivoInforme(const QString& ruta) : archivo_(ruta) {
  if (!archivo_.open(QIODevice::WriteOnly)) throw CERUTINA::ErrorDeArchivo(archivo_);
}

ArchivoInforme::~ArchivoInforme() {
  if (archivo_.isOpen()) archivo_.cancelWriting();
}

void ArchivoInforme::EscribaBytes(const QByteArray& bytes) {
  if (archivo_.write(bytes) != bytes.size()) throw CERUTINA::ErrorDeArchivo(archivo_);
}

void ArchivoInforme::Escriba(const QString& linea) { EscribaBytes(linea.toUtf8() + "\r\n"); }

void ArchivoInforme::Confirme() {
  if (!archivo_.commit()) throw CERUTINA::ErrorDeArchivo(archivo_);
}
