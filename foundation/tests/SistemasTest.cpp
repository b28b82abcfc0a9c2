#include "foundation/Sistemas.h"

#include <gtest/gtest.h>

namespace sistemas_test_cpp {

TEST(Sistemas, MinusculasDanLaMismaClaveDeServidor) {
  EXPECT_EQ(Sistemas::ClaveServidor("abc12"), Sistemas::ClaveServidor("ABC12"));
  EXPECT_EQ(Sistemas::ClaveServidor(" abc12 "), Sistemas::ClaveServidor("ABC12"));
}

TEST(Sistemas, Largos) {
  EXPECT_EQ(Sistemas::ClaveServidor("CLAVE").size(), 8);
  EXPECT_EQ(Sistemas::ClaveCodificada("CLAVE").size(), 5);
}

TEST(Sistemas, DigestoEnElRango) {
  for (const QString& p : {QString("A"), QString("ZZZZZZZ"), QString("0"), QString("``````")}) {
    QString d;
    Sistemas::CalculeDigestoClave(p, d);
    ASSERT_EQ(d.size(), 3);
    for (QChar c : d) {
      EXPECT_GE(c.unicode(), 48);
      EXPECT_LE(c.unicode(), 99);
    }
  }
}

TEST(Sistemas, FormaCodificadaEsLaClaveDeServidorSinDigestoInvertida) {
  const QString servidor = Sistemas::ClaveServidor("PRUEBA1");
  QString resto = servidor.mid(3);
  std::reverse(resto.begin(), resto.end());
  EXPECT_EQ(resto, Sistemas::ClaveCodificada("PRUEBA1"));
}

TEST(Sistemas, IdaYVueltaDeCadaCaracterDelAlfabeto) {
  for (QChar c : Sistemas::kAlfabetoPlano) {
    QString codificada, plano = QString(c) + QString(c).toLower();
    Sistemas::TransformeClave(codificada, plano);
    QString vuelta;
    Sistemas::TransformeClave(codificada, vuelta);
    EXPECT_EQ(vuelta, plano.toUpper());
  }
}

TEST(Sistemas, ClaveDeServidorViajaComoParametro) {
  for (QChar c : Sistemas::kAlfabetoPlano) {
    const QString s = Sistemas::ClaveServidor(QString(7, c));
    EXPECT_FALSE(s.contains(' '));
    EXPECT_FALSE(s.contains('-'));
    EXPECT_EQ(s, s.toUpper());
  }
}

TEST(Sistemas, FueraDelAlfabeto) {
  QString codificada, plano = "A!";
  Sistemas::TransformeClave(codificada, plano);
  EXPECT_EQ(codificada[1], Sistemas::kAlfabetoCodificado[0]);
}

}  // namespace sistemas_test_cpp
