// The text forms of values and the date texts the server accepts.
#include <gtest/gtest.h>

#include "server/Servidor.h"
#include "server/dialect/Tipos.h"

namespace tipos_test_cpp {

using namespace servidor;

FechaHora F(int a, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) { return FechaHora{a, m, d, h, mi, s, ms}; }

// A one-digit day or hour is padded with a blank to two places, hence the double spaces in "Mar  5
// 2024  2:07". The clock has twelve hours: 14 becomes 2 PM, 0 becomes 12 AM and 12 stays 12 PM.
// Style 9 keeps the four-digit year too.
TEST(Tipos, Estilo109RellenaConBlancos) {
  EXPECT_EQ(FormateeFecha(F(2024, 3, 5, 14, 7, 9, 123), 109), "Mar  5 2024  2:07:09:123PM");
  EXPECT_EQ(FormateeFecha(F(2024, 12, 25, 0, 0, 0, 0), 109), "Dec 25 2024 12:00:00:000AM");
  EXPECT_EQ(FormateeFecha(F(2024, 12, 25, 12, 30, 0, 5), 9), "Dec 25 2024 12:30:00:005PM");
}

// Adding 100 to styles 1, 3 and 12 widens the year from 23 to 2023, while 8 and 108 give the same
// time text.
TEST(Tipos, EstilosDeFecha) {
  const FechaHora f = F(2023, 1, 15, 8, 5, 3);
  EXPECT_EQ(FormateeFecha(f, 1), "01/15/23");
  EXPECT_EQ(FormateeFecha(f, 3), "15/01/23");
  EXPECT_EQ(FormateeFecha(f, 8), "08:05:03");
  EXPECT_EQ(FormateeFecha(f, 12), "230115");
  EXPECT_EQ(FormateeFecha(f, 101), "01/15/2023");
  EXPECT_EQ(FormateeFecha(f, 103), "15/01/2023");
  EXPECT_EQ(FormateeFecha(f, 105), "15-01-2023");
  EXPECT_EQ(FormateeFecha(f, 108), "08:05:03");
  EXPECT_EQ(FormateeFecha(f, 111), "2023/01/15");
  EXPECT_EQ(FormateeFecha(f, 112), "20230115");
}

TEST(Tipos, TextosDeFechaAceptados) {
  // One variable takes all the readings, so a text without a time must also reset the hour:
  // "03/15/2024" gives midnight although 23:59:59 was read just before.
  FechaHora f;
  ASSERT_TRUE(LeaFechaTexto("20240305", f));
  EXPECT_EQ(FechaCanonica(f), "2024-03-05 00:00:00.000");
  ASSERT_TRUE(LeaFechaTexto("20240305 23:59:59", f));
  EXPECT_EQ(FechaCanonica(f), "2024-03-05 23:59:59.000");
  ASSERT_TRUE(LeaFechaTexto("03/15/2024", f));
  EXPECT_EQ(FechaCanonica(f), "2024-03-15 00:00:00.000");
  // Without a style the month comes first; 103 puts the day first, so 15 is the day here.
  ASSERT_TRUE(LeaFechaTexto("15/03/2024", f, 103));
  EXPECT_EQ(FechaCanonica(f), "2024-03-15 00:00:00.000");
  ASSERT_TRUE(LeaFechaTexto("Mar  5 2024  2:07:09:123PM", f));
  EXPECT_EQ(FechaCanonica(f), "2024-03-05 14:07:09.123");
  ASSERT_TRUE(LeaFechaTexto("2024-03-05 10:30", f));
  EXPECT_EQ(FechaCanonica(f), "2024-03-05 10:30:00.000");
  // Digits of the right shape are not enough: month 13 is refused, and so is February 30, even in
  // a leap year.
  EXPECT_FALSE(LeaFechaTexto("20241305", f));
  EXPECT_FALSE(LeaFechaTexto("02/30/2024", f));
  EXPECT_FALSE(LeaFechaTexto("hola", f));
  // numbers too long for their field are refused, never read past the integer's range
  EXPECT_FALSE(LeaFechaTexto("20240305 9999999999:00", f));
  EXPECT_FALSE(LeaFechaTexto("1234567890:00", f));
  EXPECT_FALSE(LeaFechaTexto("20240305 10:30:00:99999999999", f));
  EXPECT_FALSE(LeaFechaTexto("99999999999/03/2024", f));
  // After a point, digits beyond the milliseconds are accepted and 123 remains, whereas the
  // overlong number after a colon above is refused.
  ASSERT_TRUE(LeaFechaTexto("20240305 10:30:00.123456789012", f));
  EXPECT_EQ(FechaCanonica(f), "2024-03-05 10:30:00.123");
}

TEST(Tipos, DecimalesRedondeanLejosDeCero) {
  EXPECT_EQ(TextoDecimal(12.5, 2), "12.50");
  EXPECT_EQ(TextoDecimal(-12.5, 2), "-12.50");
  EXPECT_EQ(TextoDecimal(0.05, 2), "0.05");
  // The double nearest to 1.005 lies slightly below it, so rounding its binary value would give
  // 1.00; 2.675 is a like case.
  EXPECT_EQ(TextoDecimal(1.005, 2), "1.01");
  EXPECT_EQ(TextoDecimal(-1.005, 2), "-1.01");
  EXPECT_EQ(TextoDecimal(2.675, 2), "2.68");
  EXPECT_EQ(TextoDecimal(0.1 + 0.2, 2), "0.30");
  EXPECT_EQ(TextoDecimal(7, 0), "7");
  // A negative that rounds to zero loses its sign.
  EXPECT_EQ(TextoDecimal(-0.001, 2), "0.00");
  EXPECT_EQ(TextoDecimal(123456789012.345, 3), "123456789012.345");
  EXPECT_EQ(TextoDecimal(1e20, 2), "100000000000000000000.00");
  // past ten decimals or 10^12: from the double's shortest digits (17 for an earlier build's
  // double, never its binary expansion), halves away from zero, beyond every decimal's digits whole
  EXPECT_EQ(TextoDecimal(1.4931846620549622e18, 9), "1493184662054962200.000000000");
  EXPECT_EQ(TextoDecimal(0.00000000005, 10), "0.0000000001");
  EXPECT_EQ(TextoDecimal(-0.00000000005, 10), "-0.0000000001");
  EXPECT_EQ(TextoDecimal(-1e-100, 12), "0.000000000000");
  EXPECT_EQ(TextoDecimal(-1e300, 1), "-1" + std::string(300, '0') + ".0");
}

// Fifteen significant digits are kept, so 1/3 ends after fifteen threes, and 1e20, too large for
// them, takes an exponent. The string is emptied before each further call so that no earlier text
// can mix in.
TEST(Tipos, FlotanteComoPorcentaje15g) {
  std::string s;
  FormateeFlotante(0.1, s);
  EXPECT_EQ(s, "0.1");
  s.clear();
  FormateeFlotante(1.0 / 3.0, s);
  EXPECT_EQ(s, "0.333333333333333");
  s.clear();
  FormateeFlotante(1e20, s);
  EXPECT_EQ(s, "1e+20");
}

TEST(Tipos, CharSeRellenaYSeCorta) {
  EXPECT_EQ(RellenoChar("ab", 4), "ab  ");
  EXPECT_EQ(RellenoChar("abcdef", 4), "abcd");
  // Length counts characters, not bytes: these two letters take four bytes in UTF-8 and still get
  // one blank to reach 3.
  EXPECT_EQ(RellenoChar("ñá", 3), "ñá ");
  EXPECT_EQ(CorteVarchar("ñáéí", 2), "ñá");
  // Trailing blanks do not count in a comparison, but case does, with capitals first.
  EXPECT_EQ(CompareTexto("abc  ", "abc"), 0);
  EXPECT_LT(CompareTexto("ABC", "abc"), 0);
}

TEST(Tipos, ArgumentosDeVersionDeFila) {
  EXPECT_EQ(Valor::DeTexto("0x0000000000001A2B").Timestamp(), 0x1A2B);
  EXPECT_EQ(Valor::DeTexto("0x0").Timestamp(), 0);
  EXPECT_EQ(Valor::DeTexto(" 0x00000000000000FF").Timestamp(), 255);
  // A text that is not hexadecimal gives no value rather than 0, which "0x0" yields legitimately.
  EXPECT_EQ(Valor::DeTexto("0xZZ").Timestamp(), std::nullopt);
  EXPECT_EQ(HexTimestamp(0x1A2B), "0000000000001A2B");
}

TEST(Tipos, ValoresDeArgumentos) {
  EXPECT_EQ(Valor::DeTexto("001").Entero(), 1);
  EXPECT_DOUBLE_EQ(Valor::DeTexto("000000000001000.00").Numero(), 1000.0);
  EXPECT_TRUE(Valor::Nulo().EsNulo());
  auto f = Valor::DeTexto("20240105").Fecha();
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->dia, 5);
}

}  // namespace tipos_test_cpp
