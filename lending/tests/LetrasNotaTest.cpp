// The total of a note in words and its total lines, one table of amounts.
#include <gtest/gtest.h>

#include "foundation/NumeroDecimal.h"
#include "lending/LetrasNota.h"
#include "testing/ImpresionQt.h"

namespace letras_nota_test_cpp {

// The result is dereferenced without a check, so the text must be a readable number; thousands
// commas are accepted.
ModUtil::NumeroDecimal Monto(const char* texto) { return *ModUtil::LeaNumero(QString::fromLatin1(texto)); }

TEST(LetrasNota, CadaMontoDiceSusPalabras) {
  // The cases hold the irregular points: CIEN alone but CIENTO before more, MIL without UN, a
  // comma after MILLON or MILLONES, and groups of zeros left unsaid. Cents always appear with two
  // digits; 12.3450 rounds up to 35, and a negative amount starts with MENOS.
  const struct {
    const char *monto, *palabras;
  } casos[] = {
      {"1.00", "UNO CON 00 CTS"},
      {"100.00", "CIEN CON 00 CTS"},
      {"999.50", "NOVECIENTOS NOVENTA Y NUEVE CON 50 CTS"},
      {"1,000.00", "MIL CON 00 CTS"},
      {"1,234.56", "MIL DOSCIENTOS TREINTA Y CUATRO CON 56 CTS"},
      {"21,000.00", "VEINTIUNO MIL CON 00 CTS"},
      {"1,000,000.00", "UN MILLON, CON 00 CTS"},
      {"1,001,001.00", "UN MILLON, MIL UNO CON 00 CTS"},
      {"2,500,000.10", "DOS MILLONES, QUINIENTOS MIL CON 10 CTS"},
      {"1,500,000,000.00", "MIL QUINIENTOS MILLONES, CON 00 CTS"},
      {"5,000,000,000.00", "CINCO MIL MILLONES, CON 00 CTS"},
      {"101", "CIENTO UNO CON 00 CTS"},
      {"116", "CIENTO DIECISEIS CON 00 CTS"},
      {"121", "CIENTO VEINTIUNO CON 00 CTS"},
      {"115", "CIENTO QUINCE CON 00 CTS"},
      {"20", "VEINTE CON 00 CTS"},
      {"200,100.00", "DOSCIENTOS MIL CIEN CON 00 CTS"},
      {"1,000,001,000.00", "MIL MILLONES, MIL CON 00 CTS"},
      {"1,001,000,000.00", "MIL UNO MILLONES, CON 00 CTS"},
      {"999,999.75", "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON 75 CTS"},
      {"999,999,999.99",
       "NOVECIENTOS NOVENTA Y NUEVE MILLONES, NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON 99 CTS"},
      {"999,999,999,999.99",
       "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES, NOVECIENTOS NOVENTA Y NUEVE MIL "
       "NOVECIENTOS NOVENTA Y NUEVE CON 99 CTS"},
      // Rounded to cents as printed; below 1 and below 0.
      {"12.3450", "DOCE CON 35 CTS"},
      {"0", "CERO CON 00 CTS"},
      {"0.5", "CERO CON 50 CTS"},
      {"-1,234.5", "MENOS MIL DOSCIENTOS TREINTA Y CUATRO CON 50 CTS"},
  };
  for (const auto& k : casos) EXPECT_EQ(LetrasNota::monto_letras(Monto(k.monto)), k.palabras) << k.monto;
}

TEST(LetrasNota, DeDoceCifrasEnAdelanteNoCabe) {
  // The limit applies to the amount rounded to cents and without its sign: 999,999,999,999.995
  // becomes 1,000,000,000,000.00 and no longer fits, while the .994 checked below rounds down to
  // .99 and does.
  for (const char* monto : {"1,000,000,000,000.00", "999,999,999,999.995", "-1,000,000,000,000"}) {
    EXPECT_FALSE(LetrasNota::CabeEnLetras(Monto(monto))) << monto;
    EXPECT_TRUE(LetrasNota::monto_letras(Monto(monto)).isEmpty()) << monto;
  }
  EXPECT_TRUE(LetrasNota::CabeEnLetras(Monto("999,999,999,999.994")));
}

TEST(LetrasNota, ElTotalVaEnLineasDeOchentaColumnasALoSumo) {
  // The figure is fixed and does not follow the amount, since only the layout of the lines is
  // tested.
  const auto lineas = [](const char* monto) {
    return LetrasNota::LineasDelTotal(LetrasNota::monto_letras(Monto(monto)), QStringLiteral("1,234.56"));
  };
  const QStringList corta = lineas("1,234.56");
  // Label and words fill 69 columns, and the figure takes the last 11, which makes 80.
  ASSERT_EQ(corta.size(), 1);
  EXPECT_EQ(corta[0], QStringLiteral("TOTAL EN LETRAS : MIL DOSCIENTOS TREINTA Y CUATRO CON 56 CTS").leftJustified(69) +
                          QStringLiteral("   1,234.56"));
  const QStringList dos = lineas("999,999,999.99");  // 126 characters with the label
  ASSERT_EQ(dos.size(), 2);
  EXPECT_EQ(dos[0].size(), 80);
  // The first line takes 68 characters of text, the label's 18 included, and one blank. Here the
  // cut falls right after a blank, so two blanks show at the end.
  EXPECT_EQ(dos[0].left(69), QStringLiteral("TOTAL EN LETRAS : NOVECIENTOS NOVENTA Y NUEVE MILLONES, NOVECIENTOS  "));
  // Later lines are indented 14 and carry no figure, which leaves them 66 characters of text.
  EXPECT_EQ(dos[1], QString(14, ' ') + "NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON 99 CTS");
  const QStringList tres = lineas("999,999,999,999.99");
  ASSERT_EQ(tres.size(), 3);
  for (const QString& l : tres) EXPECT_LE(l.size(), 80);
  EXPECT_EQ(tres[1].size(), 80);
  // Joins the pieces without their indents and drops the label of 18 to get the words back whole.
  // The cut goes by characters and not by words: the first line ends in NOVENT and the second goes
  // on with A Y NUEVE.
  EXPECT_EQ((tres[0].left(68) + tres[1].mid(14) + tres[2].mid(14)).mid(18),
            LetrasNota::monto_letras(Monto("999,999,999,999.99")));
}

}  // namespace letras_nota_test_cpp
