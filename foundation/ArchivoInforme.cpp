#include "foundation/ArchivoInforme.h"

#include "foundation/Funciones_Varias_Archivos.h"
#include "platform/ui/Mensajes.h"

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

bool EscribaDocumento(const QString& ruta, bool abra, const std::function<void()>& escriba) {
  try {
    escriba();
  } catch (const ErrorInforme&) {
    plataforma::MsgBox(QStringLiteral("Imposible escribir el documento ") + ruta);
    return false;
  }
  if (abra) Funciones_Varias::AbraArchivo(ruta);
  return true;
}
