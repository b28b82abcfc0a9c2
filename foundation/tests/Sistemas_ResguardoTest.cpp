#include "foundation/Sistemas_Resguardo.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/Sistemas.h"

namespace sistemas_resguardo_test_cpp {

TEST(Resguardo, FormaFijaQueCabeEnLaColumna) {
  const QString h = Sistemas::ResguardeClave("clave1");
  const QStringList partes = h.split('$');
  ASSERT_EQ(partes.size(), 4);
  EXPECT_EQ(partes[0], "pbkdf2-sha256");
  EXPECT_EQ(partes[1], "600000");
  EXPECT_EQ(partes[2].size(), 32);
  EXPECT_EQ(partes[3].size(), 64);
  EXPECT_EQ(h.size(), 118);
  EXPECT_TRUE(Sistemas::EsResguardo(h));
}

TEST(Resguardo, CadaResguardoLlevaSuSal) {
  Sistemas::FijeIteracionesVigentes(1000);  // the work factor does not change what is checked here
  const QString a = Sistemas::ResguardeClave("CLAVE1");
  const QString b = Sistemas::ResguardeClave("CLAVE1");
  EXPECT_NE(a, b);
  EXPECT_TRUE(Sistemas::ClaveCorresponde("clave1", a));
  EXPECT_TRUE(Sistemas::ClaveCorresponde(" CLAVE1 ", b));
  EXPECT_FALSE(Sistemas::ClaveCorresponde("CLAVE2", a));
  EXPECT_FALSE(Sistemas::ClaveCorresponde("", a));
  Sistemas::FijeIteracionesVigentes(0);
}

TEST(Resguardo, ValoresDeReferencia) {
  // PBKDF2-HMAC-SHA256 as any other implementation computes it (a real server's administrators
  // can check a stored form with their own tools).
  EXPECT_EQ(Sistemas::ResguardeClave("passwd", "salt", 1),
            "pbkdf2-sha256$1$73616c74$7ca4b063fa2da5d7103e47f7ed819f41d98bef22f4b3297d1b8bf41cfcf05df8");
  EXPECT_EQ(Sistemas::ResguardeClave("clave1", QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"), 10000),
            "pbkdf2-sha256$10000$000102030405060708090a0b0c0d0e0f$"
            "336d5a852eeca6901a87091c7822185e983afc8f4e47ccf2a7b472cced433247");
}

TEST(Resguardo, FormaCodificadaAnteriorSeVerificaEnEsaForma) {
  const QString codificada = Sistemas::ClaveCodificada("PEDRO1");
  EXPECT_FALSE(Sistemas::EsResguardo(codificada));
  EXPECT_TRUE(Sistemas::ClaveCorresponde("pedro1", codificada + "   "));
  EXPECT_FALSE(Sistemas::ClaveCorresponde("PEDRO2", codificada));
  EXPECT_FALSE(Sistemas::ClaveCorresponde("", ""));
}

// A stored form is verified with the iteration count written in it; whatever is weaker than a new
// hash (the older coded form, fewer iterations) is to be renewed, the current form is not.
TEST(Resguardo, LoDebilSeRenuevaYSeSigueVerificando) {
  const QString diezMil = "pbkdf2-sha256$10000$000102030405060708090a0b0c0d0e0f$"
                          "336d5a852eeca6901a87091c7822185e983afc8f4e47ccf2a7b472cced433247";
  EXPECT_TRUE(Sistemas::ClaveCorresponde("CLAVE1", diezMil));
  Sistemas::FijeIteracionesVigentes(1000);
  const QString vigente = Sistemas::ResguardeClave("CLAVE1");
  EXPECT_TRUE(vigente.startsWith("pbkdf2-sha256$1000$"));
  const struct {
    QString almacenada;
    bool renovar;
  } casos[] = {
      {Sistemas::ClaveCodificada("CLAVE1"), true},
      {"", true},
      {Sistemas::ResguardeClave("CLAVE1", QByteArray(16, 'x'), 999), true},
      {vigente, false},
      {diezMil, false},
  };
  for (const auto& c : casos) EXPECT_EQ(Sistemas::DebeRenovarse(c.almacenada), c.renovar) << c.almacenada.toStdString();
  Sistemas::FijeIteracionesVigentes(0);  // back to the programs' own
  EXPECT_EQ(Sistemas::IteracionesVigentes(), 600000);
  EXPECT_TRUE(Sistemas::DebeRenovarse(diezMil));
  EXPECT_TRUE(Sistemas::DebeRenovarse(vigente));
  EXPECT_TRUE(Sistemas::ClaveCorresponde("clave1", vigente));
}

TEST(Resguardo, TextoMalFormadoNoCorresponde) {
  for (const char* malo : {"pbkdf2-sha256$", "pbkdf2-sha256$0$00$00", "pbkdf2-sha256$x$00$00",
                           "pbkdf2-sha256$1$00"})
    EXPECT_FALSE(Sistemas::ClaveCorresponde("A", malo)) << malo;
}

}  // namespace sistemas_resguardo_test_cpp
