// The single-byte code page of the users' office programs, byte by byte.
#include <gtest/gtest.h>

#include "foundation/Windows1252.h"

namespace windows1252_test_cpp {

TEST(Windows1252, CadaCaracterDaSuByteYLoAjenoUnaInterrogacion) {
  const struct {
    QString texto;
    QByteArray bytes;
  } casos[] = {
      {QStringLiteral("ABC,12\r\n"), QByteArray("ABC,12\r\n")},
      {QStringLiteral("Préstamo Año ü"), QByteArray("Pr\xE9stamo A\xF1o \xFC")},
      {QStringLiteral("€ – “x” …"), QByteArray("\x80 \x96 \x93x\x94 \x85")},
      {QStringLiteral("Ÿœ™"), QByteArray("\x9F\x9C\x99")},
      // Outside the page: a Greek letter, a character beyond the 16-bit range.
      {QStringLiteral("α") + QString::fromUcs4(U"\U0001F600"), QByteArray("??")},
      {QString(), QByteArray()},
  };
  for (const auto& k : casos) EXPECT_EQ(Windows1252::Codifique(k.texto), k.bytes) << k.texto.toStdString();
}

}  // namespace windows1252_test_cpp
