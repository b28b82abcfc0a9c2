#include "platform/os/PerfilPrivado.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace perfil_privado_test_cpp {

class Perfil : public ::testing::Test {
 protected:
  QString Archivo(const QByteArray& contenido) {
    QFile f(dir_.path() + "/p.ini");
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return f.fileName();
  }
  QString Lea(const QString& archivo) {
    QFile f(archivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }
  QTemporaryDir dir_;
};

TEST_F(Perfil, SeccionesYClavesSinDistinguirMayusculas) {
  const QString a = Archivo(
      "; comentario\r\n[Sistemas]\r\n  Server =  SRV01  \r\nuser=\"ANA\"\r\n"
      "   sangrada=si\r\nsinigual\r\n[otra]\r\nserver=NO\r\n");
  EXPECT_EQ(plataforma::LeaPerfil(a, "SISTEMAS", "SERVER", "d"), "SRV01");
  EXPECT_EQ(plataforma::LeaPerfil(a, "sistemas", "user", "d"), "ANA");
  EXPECT_EQ(plataforma::LeaPerfil(a, "sistemas", "sangrada", "d"), "si");
  EXPECT_EQ(plataforma::LeaPerfil(a, "sistemas", "sinigual", "d "), "d");
  EXPECT_EQ(plataforma::LeaPerfil(a, "falta", "server", ""), "");
  EXPECT_EQ(plataforma::LeaPerfil(dir_.path() + "/no-existe.ini", "s", "k", "def"), "def");
  EXPECT_EQ(plataforma::ClavesDeSeccion(a, "SISTEMAS"),
            (QStringList{"Server", "user", "sangrada"}));
}

TEST_F(Perfil, ValoresLargosSeCortanEnElBuffer) {
  const QByteArray largo(20000, 'x');
  const QString a = Archivo("[s]\nk=" + largo + "\n");
  EXPECT_EQ(plataforma::LeaPerfil(a, "s", "k", "").size(), plataforma::kLargoMaximoPerfil);
}

TEST_F(Perfil, ArchivoLatin1) {
  const QString a = Archivo(QByteArray("[sistemas]\r\nCompa\xf1\xed" "a1=Dep\xf3" "sito\r\n"));
  EXPECT_EQ(plataforma::LeaPerfil(a, "sistemas", "Compañía1", ""), "Depósito");
}

TEST_F(Perfil, EscribirUnaClaveEnSuLugar) {
  const QString a = Archivo("[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\nk=3\r\n");
  EXPECT_TRUE(plataforma::EscribaPerfil(a, "A", "K", "9"));
  EXPECT_TRUE(plataforma::EscribaPerfil(a, "a", "nueva", "x"));
  EXPECT_TRUE(plataforma::EscribaPerfil(a, "c", "k", "4"));
  EXPECT_EQ(Lea(a), "[a]\r\nK=9\r\nj=2\r\nnueva=x\r\n\r\n[b]\r\nk=3\r\n[c]\r\nk=4\r\n");
  EXPECT_FALSE(plataforma::EscribaPerfil(dir_.path() + "/no/hay/carpeta.ini", "s", "k", "v"));
}

}  // namespace perfil_privado_test_cpp
