// Every number format of the registry reports, through the frame's field helper on exact
// decimal text, and the holder-type legend.
#include <gtest/gtest.h>

#include "foundation/claTiposDePersona.h"
#include "foundation/tests/ConexionInstalada.h"
#include "registry/reports/FormaRegistro.h"

namespace formatos_registro_test_cpp {

// Goes through the form's own parser, so the figures reach the formatter as exact decimals, just
// as the server's text does.
ModUtil::NumeroDecimal N(const char* texto) { return FormaRegistro::Numero(QString::fromLatin1(texto)); }

// A mask ending in 0 prints zero as "0", while one ending in # leaves the field blank. In the
// two-part masks a negative figure is put in brackets and a positive one gets a trailing blank, so
// the digits line up: "(1,234)" and "1,234 ".
TEST(FormatosRegistro, CadaFormatoEnSuAncho) {
  // ancho is the width of the printed field and not of the mask: shorter text is padded on the
  // left.
  const struct {
    const char *valor, *mascara;
    int ancho;
    const char* esperado;
  } casos[] = {
      {"1234567", "##,###,###,##0", 14, "     1,234,567"},
      {"0", "##,###,###,##0", 14, "             0"},
      // A quantity wider than its field loses its last characters.
      {"123456789012345", "##,###,###,##0", 14, "123,456,789,01"},
      {"0", "##,###,###,###", 14, "              "},
      {"2500", "##,###,###,###", 14, "         2,500"},
      {"1500000", "###,###,###,###0", 9, "1,500,000"},
      {"12.3456789", "##0.0000", 7, "12.3457"},
      // 100% gives eight characters and the field keeps the first seven.
      {"100", "##0.0000", 7, "100.000"},
      {"52.94117", "##0.000", 7, " 52.941"},
      {"1000", "#,###,###.####0", 11, "1,000.00000"},
      {"12", "#,##0", 5, "   12"},
      {"1234", "#,###,###,##0", 13, "        1,234"},
      {"-1234", " #,###,###,##0 ;(#,###,###,##0)", 15, "        (1,234)"},
      {"1234", " #,###,###,##0 ;(#,###,###,##0)", 15, "         1,234 "},
      {"0", "#,###,###,###", 13, "             "},
      {"-50", " #,###,###,### ;(#,###,###,###)", 15, "           (50)"},
      {"0", " #,###,###,### ;(#,###,###,###)", 15, "               "},
      {"9876543", "###,###,###,##0", 15, "      9,876,543"},
      {"1250", "##,##0", 6, " 1,250"},
      {"7", "##", 2, " 7"},
  };
  // The value and the mask are added to the message, since the same line serves all the cases.
  for (const auto& c : casos)
    EXPECT_EQ(FormaRegistro::Cifra(N(c.valor), c.mascara, c.ancho), QString::fromLatin1(c.esperado))
        << c.valor << " " << c.mascara;
}

// The two helpers differ just in the side they pad. Text that is too long loses its right end in
// both, so "ABCDEFG" in five places is "ABCDE" even when aligned to the right.
TEST(FormatosRegistro, CamposDeAnchoFijoConservanSuIzquierda) {
  EXPECT_EQ(FormaRegistro::Der(QStringLiteral("ABC"), 5), QStringLiteral("  ABC"));
  EXPECT_EQ(FormaRegistro::Izq(QStringLiteral("ABC"), 5), QStringLiteral("ABC  "));
  EXPECT_EQ(FormaRegistro::Der(QStringLiteral("ABCDEFG"), 5), QStringLiteral("ABCDE"));
  EXPECT_EQ(FormaRegistro::Izq(QStringLiteral("ABCDEFG"), 5), QStringLiteral("ABCDE"));
  // Blank text counts as the default number and is not an error, which matters for columns the
  // server leaves empty.
  EXPECT_EQ(FormaRegistro::Numero(QStringLiteral("  ")), ModUtil::NumeroDecimal());
  // Zeros after the decimal point are not kept in the number's own text.
  EXPECT_EQ(FormaRegistro::Numero(QStringLiteral("1500.00")).Texto(), QStringLiteral("1500"));
}

TEST(FormatosRegistro, LeyendaDeTiposUsados) {
  // The connection must be in place with its answer queued before the types are built, because
  // they are read from it.
  ConexionInstalada conexion;
  conexion->EncoleFilas({"tipo", "descripcion", "formato", "tipo_persona", "nacionalidad", "usable", "largo_minimo", "largo_maximo"},
                        {{"010", "CEDULA DE IDENTIDAD NACIONAL", "0-0000-0000", "F", "L", "1", "9", "9"},
                         {"020", "CEDULA JURIDICA", "0-000-000000", "J", "L", "1", "10", "10"}});
  const claTiposDePersona tipos;
  const QString prefijo = QStringLiteral("-   TAC (Tipo de accionista): ");
  // The codes come as one text with a dot before each, and the legend keeps their order: 020 goes
  // before 010 here.
  EXPECT_EQ(FormaRegistro::Leyenda(prefijo, QStringLiteral(".020.010"), tipos),
            QStringLiteral("-   TAC (Tipo de accionista): [020] CEDULA JURIDICA; [010] CEDULA DE IDENTIDAD NACIONAL."));
  // A code missing from the types still gets an entry, with a text made from the code itself.
  EXPECT_EQ(FormaRegistro::Leyenda(prefijo, QStringLiteral(".099"), tipos),
            QStringLiteral("-   TAC (Tipo de accionista): [099] CÓDIGO 099 NO REGISTRADO."));
  // Without a collected code the prefix loses its colon and blank.
  EXPECT_EQ(FormaRegistro::Leyenda(prefijo, QString(), tipos), QStringLiteral("-   TAC (Tipo de accionista)."));
}

}  // namespace formatos_registro_test_cpp
