#include "foundation/Windows1252.h"

namespace windows1252_cpp {

// The characters of bytes 0x80 to 0x9F; 0 where the page leaves the byte undefined.
constexpr char16_t kAltos[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kAltos[i] != 0 && kAltos[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace windows1252_cpp

QByteArray Windows1252::Codifique(const QString& texto) {
  QByteArray bytes;
  bytes.reserve(texto.size());
  for (char32_t c : texto.toUcs4()) bytes.append(windows1252_cpp::Byte(c));
  return bytes;
}
