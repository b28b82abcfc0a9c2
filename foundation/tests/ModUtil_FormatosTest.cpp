/*
 * Checks how numbers are read from text, held as exact decimals and written through masks, and how
 * text is rounded, padded and aligned for boxes and labels. Most cases are tables of input and
 * expected output, run through one call. LeaNumero takes a whole text or gives nothing, while
 * LeaNumeroInicial takes the number at the start and falls back to 0; the mask functions accept
 * either a text or a number already read. One table of rules is run again between many other
 * masks, to show that the masks kept in memory do not disturb each other.
 */
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ModUtil_Formatos.h"
#include "foundation/tests/ImpresionDecimal.h"
#include "testing/ServiciosGuionados.h"

namespace mod_util_formatos_test_cpp {

using namespace ModUtil;

// Every number mask the screens use, with a value that has a half at its third decimal and a
// value below one.
TEST(FormateeConMascara, CadaMascaraDeLasPantallas) {
  struct Caso {
    const char* mascara;
    const char* millones;  // 1234567.125
    const char* medio;     // 0.5
  };
  // A 0 always prints a digit and a # only one that is needed: 0.5 gives "0.50" under "#0.00" but
  // ".50" under "###,###.00". One comma among the whole digits groups the number by threes
  // wherever it stands, so "####,###0" gives 1,234,567. After the point a final 0 forces every
  // place before it, as in "#,###.###0", which gives 1,234,567.1250. Halves round up here:
  // 1234567.125 becomes .13 with two places, and 0.5 becomes 1 with none.
  const Caso casos[] = {
      {"#", "1234567", "1"},
      {"##", "1234567", "1"},
      {"#####", "1234567", "1"},
      {"########", "1234567", "1"},
      {"############", "1234567", "1"},
      {"#############", "1234567", "1"},
      {"###################0.00", "1234567.13", "0.50"},
      {"#################0.00", "1234567.13", "0.50"},
      {"################0.00", "1234567.13", "0.50"},
      {"##############0.00", "1234567.13", "0.50"},
      {"#############0.00", "1234567.13", "0.50"},
      {"############0.00", "1234567.13", "0.50"},
      {"###########0", "1234567", "1"},
      {"###########0.00", "1234567.13", "0.50"},
      {"##########0.00", "1234567.13", "0.50"},
      {"#########.00", "1234567.13", ".50"},
      {"#########0", "1234567", "1"},
      {"#########0.00", "1234567.13", "0.50"},
      {"########0", "1234567", "1"},
      {"########0.00", "1234567.13", "0.50"},
      {"#######0", "1234567", "1"},
      {"#######0.00", "1234567.13", "0.50"},
      {"######0.000", "1234567.125", "0.500"},
      {"#####,###,##0.00", "1,234,567.13", "0.50"},
      {"#####,##0.00#", "1,234,567.125", "0.50"},
      {"#####0.00", "1234567.13", "0.50"},
      {"#####0.00000000", "1234567.12500000", "0.50000000"},
      {"####,###,##0.00", "1,234,567.13", "0.50"},
      {"####,###,##0.00######", "1,234,567.125", "0.50"},
      {"####,###,##0.0000", "1,234,567.1250", "0.5000"},
      {"####,###,##0.0000000000", "1,234,567.1250000000", "0.5000000000"},
      {"####,###0", "1,234,567", "1"},
      {"####,##0.#0", "1,234,567.13", "0.50"},
      {"####,##0.00", "1,234,567.13", "0.50"},
      {"####.0000", "1234567.1250", ".5000"},
      {"####0.00", "1234567.13", "0.50"},
      {"####0.0000", "1234567.1250", "0.5000"},
      {"###,###", "1,234,567", "1"},
      {"###,###,###,###,###,##0.00", "1,234,567.13", "0.50"},
      {"###,###,###,###,###,##0.0000", "1,234,567.1250", "0.5000"},
      {"###,###,###,###,##0", "1,234,567", "1"},
      {"###,###,###,###,##0.00", "1,234,567.13", "0.50"},
      {"###,###,###,###,#00.00", "1,234,567.13", "00.50"},
      {"###,###,###,###.##", "1,234,567.13", ".5"},
      {"###,###,###,###0", "1,234,567", "1"},
      {"###,###,###,##0", "1,234,567", "1"},
      {"###,###,###,##0.00", "1,234,567.13", "0.50"},
      {"###,###,###,##0.00#", "1,234,567.125", "0.50"},
      {"###,###,###,##0.0000", "1,234,567.1250", "0.5000"},
      {"###,###,###.##", "1,234,567.13", ".5"},
      {"###,###,###.#0", "1,234,567.13", ".50"},
      {"###,###,###.00", "1,234,567.13", ".50"},
      {"###,###,##0", "1,234,567", "1"},
      {"###,###,##0.00", "1,234,567.13", "0.50"},
      {"###,###,##0.00###", "1,234,567.125", "0.50"},
      {"###,###.00", "1,234,567.13", ".50"},
      {"###,###.0000", "1,234,567.1250", ".5000"},
      {"###,##0", "1,234,567", "1"},
      {"###,##0.###########0", "1,234,567.125000000000", "0.500000000000"},
      {"###,##0.00", "1,234,567.13", "0.50"},
      {"###,##0.0000", "1,234,567.1250", "0.5000"},
      {"###,##0.00000000", "1,234,567.12500000", "0.50000000"},
      {"###.##0", "1234567.125", ".500"},
      {"###0", "1234567", "1"},
      {"###0.00", "1234567.13", "0.50"},
      {"###0.000", "1234567.125", "0.500"},
      {"##,####,###,##0.00", "1,234,567.13", "0.50"},
      {"##,###,###,###", "1,234,567", "1"},
      {"##,###,###,###,##0.00", "1,234,567.13", "0.50"},
      {"##,###,###,##0", "1,234,567", "1"},
      {"##,###,###,##0.00", "1,234,567.13", "0.50"},
      {"##,###,##0.00", "1,234,567.13", "0.50"},
      {"##,###,##0.00######", "1,234,567.125", "0.50"},
      {"##,##0", "1,234,567", "1"},
      {"##,##0.00", "1,234,567.13", "0.50"},
      {"##0", "1234567", "1"},
      {"##0.##0", "1234567.125", "0.500"},
      {"##0.0#", "1234567.13", "0.5"},
      {"##0.00", "1234567.13", "0.50"},
      {"##0.00#", "1234567.125", "0.50"},
      {"##0.000", "1234567.125", "0.500"},
      {"##0.0000", "1234567.1250", "0.5000"},
      {"##0.00000", "1234567.12500", "0.50000"},
      {"##00", "1234567", "01"},
      {"#,###,###", "1,234,567", "1"},
      {"#,###,###,###", "1,234,567", "1"},
      {"#,###,###,###,###,##0.00", "1,234,567.13", "0.50"},
      {"#,###,###,###,##0.00", "1,234,567.13", "0.50"},
      {"#,###,###,###.###", "1,234,567.125", ".5"},
      {"#,###,###,###.00", "1,234,567.13", ".50"},
      {"#,###,###,##0", "1,234,567", "1"},
      {"#,###,###,##0.00", "1,234,567.13", "0.50"},
      {"#,###,###.#####0", "1,234,567.125000", ".500000"},
      {"#,###,###.####0", "1,234,567.12500", ".50000"},
      {"#,###,##0", "1,234,567", "1"},
      {"#,###,##0.00", "1,234,567.13", "0.50"},
      {"#,###.###0", "1,234,567.1250", ".5000"},
      {"#,##0", "1,234,567", "1"},
      {"#,##0.#######0", "1,234,567.12500000", "0.50000000"},
      {"#,##0.##00", "1,234,567.1250", "0.5000"},
      {"#,##0.00", "1,234,567.13", "0.50"},
      {"#,##0.0000", "1,234,567.1250", "0.5000"},
      {"#,##0.00000000", "1,234,567.12500000", "0.50000000"},
      {"#0", "1234567", "1"},
      {"#0.0#", "1234567.13", "0.5"},
      {"#0.00", "1234567.13", "0.50"},
      {"#0.00#", "1234567.125", "0.50"},
      {"#0.0000", "1234567.1250", "0.5000"},
      {"#000", "1234567", "001"},
      {"#000.00", "1234567.13", "000.50"},
      {"#0000.00", "1234567.13", "0000.50"},
      {".00", "1234567.13", ".50"},
      {"0", "1234567", "1"},
      {"0.0", "1234567.1", "0.5"},
      {"0.00", "1234567.13", "0.50"},
      {"00", "1234567", "01"},
      {"000", "1234567", "001"},
      {"0000", "1234567", "0001"},
      {"000000", "1234567", "000001"},
      {"0000000", "1234567", "0000001"},
      {"00000000", "01234567", "00000001"},
      {"0000000000", "0001234567", "0000000001"},
      {"00000000000", "00001234567", "00000000001"},
      {"000000000000", "000001234567", "000000000001"},
      {"000000000000.00", "000001234567.13", "000000000000.50"},
      {"000000000000000", "000000001234567", "000000000000001"},
      {"000000000000000.00", "000000001234567.13", "000000000000000.50"},
      {"0000000000000000.00", "0000000001234567.13", "0000000000000000.50"},
      {"000000000000000000.00", "000000000001234567.13", "000000000000000000.50"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FormateeConMascara(QStringLiteral("1234567.125"), c.mascara), c.millones) << c.mascara;
    EXPECT_EQ(FormateeConMascara(QStringLiteral("0.5"), c.mascara), c.medio) << c.mascara;
  }
}

struct CasoRegla {
  const char* valor;
  const char* mascara;
  const char* esperado;
};

// Sections split by semicolons serve positive, negative and zero values; the negative one brings
// its own parentheses, so -5 gives (5.00) with no minus sign. A percent sign multiplies by 100:
// 0.1234 gives 12.34%. A comma after the last whole digit divides by 1000, so 12345 gives 12. The
// point stays even when no decimals follow it, as in "5.", and -0.001 keeps its sign after
// rounding to zero. A text that is no number comes back unchanged.
const CasoRegla kReglas[] = {
    {"1234567.89", "##,####,###,##0.00", "1,234,567.89"},
    {"5", "###,###,###.##", "5."},
    {"0.5", "#########.00", ".50"},
    {"0.5", "#########0.00", "0.50"},
    {"123456", "##0", "123456"},                  // wider than the mask: overflows
    {"123456789012345678.995", "###,###,###,###,###,##0.00", "123,456,789,012,345,679.00"},
    {"999999999999999999.99", "#,##0.00", "999,999,999,999,999,999.99"},
    {"-1234.5", "#,##0.00", "-1,234.50"},
    {"-5", "#,##0.00;(#,##0.00)", "(5.00)"},
    {"5", "#,##0.00;(#,##0.00)", "5.00"},
    {"0", "#,##0.00;(#,##0.00);\"cero\"", "cero"},
    {"0.1234", "##0.00%", "12.34%"},
    {"0", "#", ""},
    {"0", "###,###", ""},
    {"0", "#,##0.00", "0.00"},
    {"2.5", "0", "3"},
    {"-2.5", "0", "-3"},
    {"0.125", "0.00", "0.13"},
    {"9.995", "0.00", "10.00"},
    {"-0.001", "0.00", "-0.00"},
    {" 1,234.5 ", "0.00", "1234.50"},
    {"1.5E+3", "0", "1500"},
    {"12345", "#,##0,", "12"},
    {"abc", "0.00", "abc"},
    {"", "0.00", ""},
};

void CompruebeReglas() {
  // Two tests share this loop. EXPECT lets it go on after a failure, so one run reports every
  // broken rule.
  for (const CasoRegla& c : kReglas)
    EXPECT_EQ(FormateeConMascara(QString::fromUtf8(c.valor), c.mascara), c.esperado)
        << c.valor << " con " << c.mascara;
}

// The custody reports' masks on the server's texts: zero under a mask of "#" only prints nothing,
// a half at the last place rounds away from zero, a value wider than its mask keeps every digit,
// and a text that is no number is shown as it is.
TEST(FormateeConMascara, LosValoresDeLosInformesDeCustodia) {
  // 123456789012345678.25 has twenty digits, more than a double can hold, so a pass through
  // floating point would change the last ones.
  const struct {
    const char *valor, *mascara, *esperado;
  } casos[] = {
      {"0", "############", ""},
      {"0.00", "###,###,###,##0.00", "0.00"},
      {"-1234.5", "###,###,###,##0.00", "-1,234.50"},
      {"0.005", "#####,###,##0.00", "0.01"},
      {"-0.005", "#####,###,##0.00", "-0.01"},
      {"123456789012345678.25", "#####,###,##0.00", "123,456,789,012,345,678.25"},
      {"1000.0000", "###,###,###,###,##0.00", "1,000.00"},
      {"25000000.00", "##############0.00", "25000000.00"},
      {"1.5E3", "##############0.00", "1500.00"},
      {"", "###,###,###,##0.00", ""},
      {"N/D", "###,###,###,##0.00", "N/D"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ModUtil::FormateeConMascara(QString::fromLatin1(c.valor), QString::fromLatin1(c.mascara)), c.esperado)
        << c.valor << " " << c.mascara;
}

TEST(FormateeConMascara, ReglasDelFormato) { CompruebeReglas(); }

// Masks are read once and kept: many different masks, more than are kept, neither mix up
// nor change what any mask writes, before or after.
TEST(FormateeConMascara, LaMismaSalidaTrasMuchasMascarasDistintas) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    CompruebeReglas();
    for (int n = 0; n < 1000; ++n) {
      // The remainder gives 1 to 20 signs of # and the quotient 1 to 50 decimals, so the 1000
      // masks are all different. For n = 45 the mask is "######0.000" and the output -1234.500:
      // the value's own decimal plus two zeros.
      const int decimales = n / 20 + 1;
      const QString mascara = QString(n % 20 + 1, QLatin1Char('#')) + QStringLiteral("0.") +
                              QString(decimales, QLatin1Char('0'));
      ASSERT_EQ(FormateeConMascara(QStringLiteral("-1234.5"), mascara),
                QStringLiteral("-1234.5") + QString(decimales - 1, QLatin1Char('0')))
          << mascara.toStdString();
    }
  }
}

TEST(FormateeConMascara, DesdeUnMontoExacto) {
  // As a double 2.675 lies just under the half and would round to 2.67; the exact decimal gives
  // 2.68.
  EXPECT_EQ(FormateeConMascara(*LeaNumero("2.675"), "0.00"), "2.68");
  EXPECT_EQ(FormateeConMascara(*LeaNumero("0.1") + *LeaNumero("0.2"), "0.0000000000"), "0.3000000000");
  // The product is 10 to the 20th, beyond a 64-bit integer, and has to print all its digits.
  EXPECT_EQ(FormateeConMascara(NumeroDecimal(100000) * NumeroDecimal(1000000000000000), "#,##0"),
            "100,000,000,000,000,000,000");
  EXPECT_EQ(FormateeConMascara(*LeaNumero("-0.001"), "0.00"), "-0.00");
}

TEST(NumeroDecimal, LecturaDelTextoEnteroYDelNumeroInicial) {
  EXPECT_EQ(LeaNumero("  -0012.500 ")->Texto(), "-12.5");
  EXPECT_EQ(LeaNumero("1,234,567")->Texto(), "1234567");
  // Commas are accepted only where they part groups of three, so this text gives no value at all,
  // not 1234.
  EXPECT_FALSE(LeaNumero("12,34").has_value());
  EXPECT_FALSE(LeaNumero("1.2.3").has_value());
  EXPECT_FALSE(LeaNumero("-").has_value());
  EXPECT_EQ(LeaNumero(".5")->Texto(), "0.5");
  // Blanks inside the number are skipped, and reading stops at the first character that cannot
  // belong to it, a comma included: "1,5" gives 1.
  EXPECT_EQ(LeaNumeroInicial("12 34abc").Texto(), "1234");
  EXPECT_EQ(LeaNumeroInicial("-3.5kg").Texto(), "-3.5");
  EXPECT_EQ(LeaNumeroInicial("1,5").Texto(), "1");
  EXPECT_EQ(LeaNumeroInicial("x12").Texto(), "0");
}

// The plain form of a server column, read without the pattern, reads as the pattern reads it.
TEST(NumeroDecimal, LecturaDeLaFormaSimple) {
  // A null expected text means that the reading must fail.
  const std::pair<const char*, const char*> casos[] = {
      {"5.", "5"},   {"+7", "7"},      {"-0", "0"},      {"007.50", "7.5"}, {"-.5", "-0.5"},
      {"0.000", "0"}, {"-12", "-12"}, {"12a", nullptr}, {".", nullptr},    {"+", nullptr},
      {"--1", nullptr}, {"1-", nullptr}, {"1.2.", nullptr}};
  for (const auto& [texto, esperado] : casos) {
    const std::optional<NumeroDecimal> leido = LeaNumero(QString::fromLatin1(texto));
    // An empty result is compared as "nada", so a failed reading is reported as a mismatch instead
    // of being dereferenced.
    if (esperado) EXPECT_EQ(leido ? leido->Texto() : QStringLiteral("nada"), esperado) << texto;
    else EXPECT_FALSE(leido.has_value()) << texto;
  }
}

TEST(FormatosDeCaja, FormateeNumeroYAncho) {
  // Only the leading number counts, and it is rounded to the places asked for; a text without one
  // is written as 0.
  EXPECT_EQ(FormateeNumero("1234.567abc", 2), "1234.57");
  EXPECT_EQ(FormateeNumero("abc", 0), "0");
  EXPECT_EQ(FormateeNumero("0.5", 0), "1");
  QLineEdit caja("  7.1");
  FormateeCajaNumero(&caja, 3);
  EXPECT_EQ(caja.text(), "7.100");
  // Width first, then decimals. ".50" takes three of the six places and gets three blanks, with no
  // zero before the point. A bare zero still prints, and a number wider than its place is written
  // whole.
  EXPECT_EQ(FormateeAncho("0.5", 6, 2), "   .50");
  EXPECT_EQ(FormateeAncho("12.345", 8, 2), "   12.35");
  EXPECT_EQ(FormateeAncho("7", 1, 0), "7");
  EXPECT_EQ(FormateeAncho("0", 4, 0), "   0");
  EXPECT_EQ(FormateeAncho("123456", 3, 0), "123456");
}

TEST(FormatosDeCaja, FmtNumAlineaALaDerechaSegunElControl) {
  QLineEdit conLargo;
  conLargo.setMaxLength(10);
  QString texto = "12.5";
  // The first argument is rewritten in place and also returned. The padding comes from the box's
  // maximum length, not from the width passed in.
  EXPECT_EQ(FmtNum(texto, 8, 2, &conLargo), "   12.50");  // 10 - 5 free, less 2
  EXPECT_EQ(texto, "   12.50");
  QString corto = "123456789";
  conLargo.setMaxLength(11);
  EXPECT_EQ(FmtNum(corto, 9, 0, &conLargo), "123456789");  // only 2 free: nothing added

  QLabel etiqueta;
  etiqueta.resize(200, 20);
  QString valor = "3";
  const QString escrito = FmtNum(valor, 5, 1, &etiqueta);
  EXPECT_TRUE(escrito.endsWith(" 3.0"));
  // A label is measured in pixels, so the number of blanks depends on the font. The test asks only
  // for more than six characters, which means at least four blanks before "3.0".
  EXPECT_GT(escrito.size(), 6);

  pruebas::MensajesGuionados mensajes;
  QPushButton boton;
  QString otro = "4";
  // Other controls get a message and the number without padding.
  EXPECT_EQ(FmtNum(otro, 3, 0, &boton), "4");
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Otro tipo que no es TextBox/Label llamó a FmtNum");
}

TEST(FormatosDeTexto, AlineeRedondeeMaximoMinimo) {
  // The third argument places the text: 2 puts two blanks before it and fills up to 7, a negative
  // one pushes it to the right edge, and 0 keeps it at the left. A text longer than the width is
  // cut to it.
  EXPECT_EQ(AlineeTexto("ab", 7, 2), "  ab   ");
  EXPECT_EQ(AlineeTexto("ab", 5, -1), "   ab");
  EXPECT_EQ(AlineeTexto("ab", 5, 0), "ab   ");
  EXPECT_EQ(AlineeTexto("abcdef", 3, 2), "abc");
  // Rounds down to a multiple of the second argument, not to the nearest: 47 / 15 has 3 as its
  // whole part, giving 45, and -1 goes down to -15. A step of 0 leaves the value as it is.
  EXPECT_EQ(Redondee(47, 15), 45);
  EXPECT_EQ(Redondee(-1, 15), -15);
  EXPECT_EQ(Redondee(-30, 15), -30);
  EXPECT_EQ(Redondee(47, 0), 47);
  EXPECT_EQ(Redondee(47, -15), 60);  // the whole part below -3.13 is -4
  EXPECT_EQ(Redondee(*LeaNumero("1234567890123456.78"), *LeaNumero("0.05")).Texto(), "1234567890123456.75");
  EXPECT_EQ(Maximo(1, 2), 2);
  EXPECT_EQ(Minimo(1, 2), 1);
}

}  // namespace mod_util_formatos_test_cpp
