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

void ArchivoInforme::Escriba(QStringView linea) {
  // Report lines are nearly all ASCII: their bytes are the characters, written into room kept
  // from line to line; any other character takes the line through the encoder.
  const qsizetype largo = linea.size();
  linea_.resize(largo + 2);
  char* bytes = linea_.data();
  char16_t altos = 0;
  for (qsizetype i = 0; i < largo; ++i) {
    const char16_t c = linea.utf16()[i];
    altos |= c;
    bytes[i] = static_cast<char>(c);
  }
  if (altos >= 0x80) {
    linea_ = codificacion_ == Codificacion::Windows1252 ? Windows1252::Codifique(linea.toString()) : linea.toUtf8();
    linea_ += "\r\n";
  } else {
    bytes[largo] = '\r';
    bytes[largo + 1] = '\n';
  }
  EscribaBytes(linea_);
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
