#include "foundation/ArchivoInforme.h"

#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Windows1252.h"
#include "platform/ui/Mensajes.h"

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
