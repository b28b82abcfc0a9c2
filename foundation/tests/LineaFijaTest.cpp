#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "testing/ImpresionQt.h"

#include "foundation/LineaFija.h"
#include "foundation/ModUtil_Formatos.h"

namespace linea_fija_test_cpp {

// A line built in place writes what the formats and the alignment write one by one.
TEST(LineaFija, EscribeLoQueEscribenLosFormatosYLaAlineacion) {
  const struct {
    const char *valor, *mascara;
  } numeros[] = {
      {"1234567.125", "###,###,###,##0.00"}, {"-5", "#,##0.00;(#,##0.00)"}, {"0", "#"}, {"0.1234", "##0.00%"},
      {"12345", "#,##0,"},                   {"abc", "0.00"},               {"", "0.00"}, {"-0.001", "0.00"},
      {"123456789012345678.995", "###,###,###,###,###,##0.00"},           {" 1,234.5 ", "0.00"},
      {"-100", "##0.0000"}, {"100", "##0.0000"}, {"0", "##,###,###,##0"}, {"1234567890123", "##,###,###,###"},
      {"12345678901234567890123456789012345678901", "#,##0.0;(#,##0.0);\"cero\""}, {"0", "0.00;-0.00;\"cero\""},
      {"-0.25", "0.0;(0.0)"},
  };
  LineaFija linea;
  for (const auto& n : numeros)
    for (const int ancho : {0, 3, 12, 40})
      for (const int alineacion : {0, -1, 2}) {
        const QString valor = QString::fromLatin1(n.valor), mascara = QString::fromLatin1(n.mascara);
        linea.Vacie();
        linea.Agregue(QLatin1StringView("|"));
        linea.Agregue(ModUtil::MascaraNumerica(mascara), QStringView(valor), ancho, alineacion);
        linea.Agregue(ModUtil::MascaraNumerica(mascara), ModUtil::LeaNumero(valor).value_or(ModUtil::NumeroDecimal()), ancho,
                      alineacion);
        linea.Agregue(valor, ancho, alineacion);
        const QString numero = ModUtil::FormateeConMascara(ModUtil::LeaNumero(valor).value_or(ModUtil::NumeroDecimal()), mascara);
        EXPECT_EQ(linea.Texto(), QStringLiteral("|") + ModUtil::AlineeTexto(ModUtil::FormateeConMascara(valor, mascara), ancho, alineacion) +
                                     ModUtil::AlineeTexto(numero, ancho, alineacion) + ModUtil::AlineeTexto(valor, ancho, alineacion))
            << n.valor << " " << n.mascara << " " << ancho << " " << alineacion;
        // The compact form of the number writes what the number writes.
        LineaFija compacta;
        compacta.Agregue(ModUtil::MascaraNumerica(mascara),
                         ModUtil::DecimalCompacto(ModUtil::LeaNumero(valor).value_or(ModUtil::NumeroDecimal())), ancho, alineacion);
        EXPECT_EQ(compacta.Texto(), ModUtil::AlineeTexto(numero, ancho, alineacion))
            << n.valor << " " << n.mascara << " " << ancho << " " << alineacion;
      }
}

// A server column goes into the line as its text read first would: plain ASCII numbers straight
// from their digits (rounding carries, signs of zero, grouping), anything else as before.
TEST(LineaFija, UnaColumnaDelServidorEscribeLoQueEscribeSuTexto) {
  const char* valores[] = {
      "98.5000", "-0.001", "0.999", "9.995",  "-9.995", "99999.5", "+5",     "5.",      ".5",     "007.50", "-0",
      "-0.00",   "0",      "  12.345  ", "\t7.25\r\n", "1e5", "12,345", "",   "-",       ".",      "1.2.3",  "0.5",
      "-0.4",    "1234567890123.4449", "999999999999999999999999999999999999999999999.995",
      "12345678901234567890123456789012345678901234567890.5", "ABC-02", (" \xC3\x91" "AND\xC3\x9A  ")};
  const char* mascaras[] = {"###,###,###,##0", "##,##0.00", "##0.00", "#0.00",  "##0",       "#######0", "0",
                            "#",               ".00",       "0.",     "0.0###", "#,##0.00;(#,##0.00)", "0.00%",
                            "#,##0,",          "\"$\"0.00"};
  LineaFija linea, esperada;
  for (const char* valor : valores)
    for (const int ancho : {0, 3, 12, 40})
      for (const int alineacion : {0, -1, 2}) {
        for (const char* mascara : mascaras) {
          const ModUtil::MascaraNumerica m{QString::fromLatin1(mascara)};
          linea.Vacie();
          linea.AgregueColumna(m, valor, ancho, alineacion);
          esperada.Vacie();
          esperada.Agregue(m, esperada.Columna(valor), ancho, alineacion);
          EXPECT_EQ(linea.Texto(), esperada.Texto()) << valor << " " << mascara << " " << ancho << " " << alineacion;
        }
        linea.Vacie();
        linea.AgregueColumna(valor, ancho, alineacion);
        esperada.Vacie();
        esperada.Agregue(esperada.Columna(valor), ancho, alineacion);
        EXPECT_EQ(linea.Texto(), esperada.Texto()) << valor << " " << ancho << " " << alineacion;
      }
}

// A whole number goes into the line as its digits sent by the server would.
TEST(LineaFija, UnEnteroEscribeLoQueEscribenSusCifras) {
  const std::int64_t valores[] = {0, 5, -5, 999, 1000, -1234567, 100000000, std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()};
  const char* mascaras[] = {"###,###,###,##0", "##,##0.00", "#", "0", ".00", "#,##0.00;(#,##0.00)", "0.00%", "#,##0,"};
  LineaFija linea, esperada;
  for (const std::int64_t valor : valores)
    for (const char* mascara : mascaras)
      for (const int ancho : {0, 3, 12, 40})
        for (const int alineacion : {0, -1, 2}) {
          const ModUtil::MascaraNumerica m{QString::fromLatin1(mascara)};
          linea.Vacie();
          linea.AgregueEntero(m, valor, ancho, alineacion);
          esperada.Vacie();
          esperada.AgregueColumna(m, std::to_string(valor), ancho, alineacion);
          EXPECT_EQ(linea.Texto(), esperada.Texto()) << valor << " " << mascara << " " << ancho << " " << alineacion;
        }
}

// Server columns lose the blanks around them, in plain ASCII and in UTF-8 alike; a long line
// grows its buffer and a new line starts empty.
TEST(LineaFija, ColumnasDelServidorYLineasLargas) {
  LineaFija linea;
  EXPECT_EQ(linea.Columna("  ABC-02 \t"), QStringLiteral("ABC-02"));
  EXPECT_EQ(linea.Columna(" \xC3\x91" "AND\xC3\x9A  "), QStringLiteral("ÑANDÚ"));
  EXPECT_EQ(linea.Columna("   "), QString());
  EXPECT_EQ(linea.ColumnaEntera("  ABC-02 \t"), QStringLiteral("  ABC-02 \t"));
  EXPECT_EQ(linea.ColumnaEntera(" \xC3\x91" "AND "), QStringLiteral(" ÑAND "));
  const QString largo(1000, QLatin1Char('x'));
  linea.Agregue(largo);
  linea.Blancos(5);
  linea.Agregue(QStringLiteral("fin"), 6, -1);
  EXPECT_EQ(linea.Texto(), largo + QStringLiteral("        fin"));
  linea.Vacie();
  linea.Agregue(QStringLiteral("abcdef"), 4, 0);
  EXPECT_EQ(linea.Texto(), QStringLiteral("abcd"));
}

}  // namespace linea_fija_test_cpp
