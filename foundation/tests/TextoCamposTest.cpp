#include <gtest/gtest.h>

#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/TextoCampos.h"

TEST(TextoCampos, ValorEntero) {
  const std::pair<const char*, int> casos[] = {
      {"45", 45}, {" 0045 ", 45}, {"12ab", 12}, {"ab12", 0}, {"", 0}, {"-7", -7}, {"+3", 3}};
  for (auto [texto, valor] : casos) EXPECT_EQ(TextoCampos::ValorEntero(texto), valor) << texto;
}

TEST(TextoCampos, RelleneDeCodigos) {
  const auto Rellene = [](const char* t, int ancho, char c, bool derecha, bool cero) {
    return Funciones_Varias::Rellene(t, ancho, QString(QLatin1Char(c)), derecha, cero);
  };
  EXPECT_EQ(Rellene("123", 6, '0', false, false), "000123");
  EXPECT_EQ(Rellene(" 123 ", 6, '0', true, false), "123000");
  EXPECT_EQ(Rellene("0", 12, '0', false, true), QString(12, ' '));
  EXPECT_EQ(Rellene("abc", 4, '0', false, true), "    ");  // no number counts as zero
  EXPECT_EQ(Rellene("4711", 12, '0', false, true), "000000004711");
  EXPECT_EQ(Rellene("12345678", 6, '0', false, false), "123456");
  EXPECT_EQ(Rellene("0.00", 6, '0', false, true), "      ");
  EXPECT_EQ(Rellene("0.5", 6, '0', false, true), "0000.5");
  EXPECT_EQ(Rellene("99999999999999", 14, '0', false, true), "99999999999999");
}

TEST(TextoCampos, LiteralFechaSql) {
  const std::pair<const char*, const char*> validas[] = {
      {"01/02/2023", "'20230201'"}, {"1/2/2023", "'20230201'"}, {"01022023", "'20230201'"},
      {"29/02/2024", "'20240229'"}, {"5/6/29", "'20290605'"},   {"5/6/30", "'19300605'"}};
  for (auto [texto, literal] : validas)
    EXPECT_EQ(TextoCampos::LiteralFechaSql(texto).value_or("nada"), literal) << texto;
  for (const char* mala : {"31/02/2024", "29/02/2023", "00/01/2024", "  /  /    ", "", "1/2",
                           "__/__/____", "2023020"})
    EXPECT_FALSE(TextoCampos::LiteralFechaSql(mala)) << mala;
}
