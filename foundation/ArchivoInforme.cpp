/*
 * Collects a report's output in one pending buffer and hands it to a QSaveFile in blocks of 64
 * KiB. Lines from Escriba, raw bytes from EscribaBytes and writes through the Salida device all
 * append to that buffer, so they reach the file in call order. Confirme must come last: it flushes
 * the remainder and then commits. EscribaDocumento wraps such a run and turns its ErrorInforme
 * into a message.
 */
#include "foundation/ArchivoInforme.h"

#include <algorithm>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstdint>
#include <cstring>

#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Windows1252.h"
#include "platform/ui/Mensajes.h"

namespace archivo_informe_cpp {

constexpr qsizetype kBloque = 64 * 1024;

}  // namespace archivo_informe_cpp

ArchivoInforme::ArchivoInforme(const QString& ruta, Codificacion codificacion)
    : archivo_(ruta), codificacion_(codificacion) {
  if (!archivo_.open(QIODevice::WriteOnly)) throw CERUTINA::ErrorDeArchivo(archivo_);
  // Unbuffered, so the device keeps no bytes of its own that could land after lines written later
  // by Escriba.
  salida_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  // The size is tested after appending, so the buffer overshoots a block by the last line; the
  // extra 1024 bytes usually spare a reallocation.
  pendiente_.reserve(archivo_informe_cpp::kBloque + 1024);
}

ArchivoInforme::~ArchivoInforme() {
  if (archivo_.isOpen()) archivo_.cancelWriting();
}

// QIODevice callers expect -1 on failure, so the exception stops here instead of passing through
// Qt.
qint64 ArchivoInforme::Salida::writeData(const char* datos, qint64 largo) {
  try {
    archivo_.pendiente_.append(datos, static_cast<qsizetype>(largo));
    archivo_.DescargueSiLleno();
  } catch (const ErrorInforme&) {
    return -1;
  }
  return largo;
}

void ArchivoInforme::DescargueSiLleno() {
  if (pendiente_.size() >= archivo_informe_cpp::kBloque) Descargue();
}

void ArchivoInforme::Descargue() {
  if (pendiente_.isEmpty()) return;
  CERUTINA::EscribaArchivo(archivo_, pendiente_);
  // Unlike clear(), resize(0) keeps the reserved capacity for the next block.
  pendiente_.resize(0);
}

void ArchivoInforme::EscribaBytes(const QByteArray& bytes) {
  pendiente_ += bytes;
  DescargueSiLleno();
}

void ArchivoInforme::Escriba(QStringView linea, qsizetype sangria) {
  // Report lines are nearly all ASCII: their bytes are the characters, written into room kept
  // from line to line after the margin; any other character takes the line through the encoder.
  sangria = std::max<qsizetype>(sangria, 0);
  const qsizetype largo = linea.size(), desde = pendiente_.size();
  // Room for margin, one byte per character and CR LF: "ABC" after 3 blanks takes 8 bytes.
  pendiente_.resize(desde + sangria + largo + 2);
  std::memset(pendiente_.data() + desde, ' ', static_cast<std::size_t>(sangria));
  char* bytes = pendiente_.data() + desde + sangria;
  const char16_t* caracteres = linea.utf16();
  std::uint64_t altos = 0;
  qsizetype i = 0;
#ifdef __SSE2__
  const __m128i sinAltos = _mm_set1_epi16(static_cast<short>(0xFF80));
  __m128i altos8 = _mm_setzero_si128();
  for (; i + 8 <= largo; i += 8) {  // eight characters at a time, packed to their low bytes
    const __m128i ocho = _mm_loadu_si128(reinterpret_cast<const __m128i*>(caracteres + i));
    altos8 = _mm_or_si128(altos8, _mm_and_si128(ocho, sinAltos));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + i), _mm_packus_epi16(ocho, ocho));
  }
  // All sixteen mask bits are set only when no character had a bit above 0x7F.
  if (_mm_movemask_epi8(_mm_cmpeq_epi16(altos8, _mm_setzero_si128())) != 0xFFFF) altos = 0xFF80;
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 4 <= largo; i += 4) {  // four characters a word: their low bytes side by side
      std::uint64_t cuatro;
      std::memcpy(&cuatro, caracteres + i, sizeof cuatro);
      altos |= cuatro;
      // "ABCD" is loaded as 0x0044004300420041 and packed to 0x44434241, which little-endian
      // memory holds as the bytes A B C D.
      const auto juntos = static_cast<std::uint32_t>((cuatro & 0xFF) | (cuatro >> 8 & 0xFF00) | (cuatro >> 16 & 0xFF0000) |
                                                     (cuatro >> 24 & 0xFF000000));
      std::memcpy(bytes + i, &juntos, sizeof juntos);
    }
  }
  for (; i < largo; ++i) {
    altos |= caracteres[i];
    bytes[i] = static_cast<char>(caracteres[i]);
  }
  if (altos & 0xFF80FF80FF80FF80ULL) {
    // The margin stays; the narrowed bytes are dropped, since the encoded text may differ in
    // length.
    pendiente_.truncate(desde + sangria);
    pendiente_ += codificacion_ == Codificacion::Windows1252 ? Windows1252::Codifique(linea.toString()) : linea.toUtf8();
    pendiente_ += "\r\n";
  } else {
    bytes[largo] = '\r';
    bytes[largo + 1] = '\n';
  }
  DescargueSiLleno();
}

void ArchivoInforme::Confirme() {
  Descargue();
  CERUTINA::ConfirmeArchivo(archivo_);
}

bool EscribaDocumento(const QString& ruta, bool abra, const std::function<void()>& escriba) {
  try {
    // Only ErrorInforme becomes a message; other exceptions reach the caller. The file is opened
    // afterwards, so `escriba` must have confirmed it before returning.
    escriba();
  } catch (const ErrorInforme&) {
    plataforma::MsgBox(QStringLiteral("Imposible escribir el documento ") + ruta);
    return false;
  }
  if (abra) Funciones_Varias::AbraArchivo(ruta);
  return true;
}
