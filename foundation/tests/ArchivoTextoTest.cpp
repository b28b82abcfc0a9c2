// Text files as users bring them: encodings, line ends, a missing last line end, NUL bytes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/ArchivoTexto.h"

namespace archivo_texto_test_cpp {

TEST(ArchivoTexto, LinesOfTheFilesUsersBring) {
  const struct {
    const char* caso;
    QByteArray bytes;
    QStringList lineas;
  } casos[] = {
      {"utf-8 with CR LF", QByteArray("1,ni\xc3\xb1o@a.example\r\n2,b@a.example\r\n"),
       {QStringLiteral("1,niño@a.example"), QStringLiteral("2,b@a.example")}},
      {"CR alone", QByteArray("ROJAS UGALDE JOSE\rALDEB\r\rfin"),
       {QStringLiteral("ROJAS UGALDE JOSE"), QStringLiteral("ALDEB"), QString(), QStringLiteral("fin")}},
      {"CR alone, then a CR LF", QByteArray("a\r\r\nb\r"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
      {"latin-1", QByteArray("1,ni\xf1o@a.example\n"), {QStringLiteral("1,niño@a.example")}},
      {"no last line end", QByteArray("a\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
      {"byte order mark", QByteArray("\xef\xbb\xbf" "a\r\n"), {QStringLiteral("a")}},
      {"empty line kept", QByteArray("a\n\nb\n"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
      {"empty file", QByteArray(), {}},
  };
  for (const auto& caso : casos) {
    const ArchivoTexto::Lectura r = ArchivoTexto::LineasDe(caso.bytes, QStringLiteral("x.csv"));
    EXPECT_TRUE(r.ok) << caso.caso;
    EXPECT_EQ(r.lineas, caso.lineas) << caso.caso;
  }
}

TEST(ArchivoTexto, NulBytesOrAMissingFileAreRefusedByName) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("binario.csv"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("1,a@b.example\n\0\0", 16));
  f.close();
  ArchivoTexto::Lectura r = ArchivoTexto::LeaLineas(ruta);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.lineas.isEmpty());
  EXPECT_EQ(r.error, QStringLiteral("El archivo ") + ruta + QStringLiteral(" no es un archivo de texto (contiene caracteres nulos)"));
  r = ArchivoTexto::LeaLineas(dir.filePath(QStringLiteral("no-existe.csv")));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, QStringLiteral("No se pudo leer el archivo ") + dir.filePath(QStringLiteral("no-existe.csv")));
}

}  // namespace archivo_texto_test_cpp
