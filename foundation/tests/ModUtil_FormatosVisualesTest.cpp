#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/claCampo.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"

namespace mod_util_formatos_visuales_test_cpp {

TEST(FormatoVisual, NumerosYFechasComoSeMuestran) {
  struct Caso {
    const char* formato;
    const char* valor;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"#,##0.00", "1234567.5", "1,234,567.50"},
      {"#,##0.00", "  -0.005 ", "-0.01"},
      {"#,##0", "1234.5", "1,235"},
      {"###,###,###,##0.00", "123456789012345678.995", "123,456,789,012,345,679.00"},
      {"###,###,###,##0.00", "0", "0.00"},
      {"#,##0.0000", "7.12345", "7.1235"},
      {"#,##0.00", "", ""},
      {"#,##0.00", "n/a", "n/a"},
      {"dd/mm/yyyy", "20240312", "12/03/2024"},
      {"DD-MM-YYYY", "Mar 12 2024 12:00:00:000AM", "12-03-2024"},
      {"dd/MM/yyyy", "05/01/2023", "05/01/2023"},
      {"dd/mm/yyyy", "20241332", "20241332"},
      {"dd/mm/yyyy", "", ""},
  };
  for (const Caso& k : casos) {
    const plataforma::FormatoVisual f = ModUtil::Formato(QString::fromUtf8(k.formato));
    EXPECT_EQ(f.texto, QString::fromUtf8(k.formato));
    EXPECT_EQ(f.Muestre(QString::fromUtf8(k.valor)), QString::fromUtf8(k.mostrado))
        << k.formato << " " << k.valor;
  }
  EXPECT_TRUE(ModUtil::Formato(QString()).EsVacio());
}

TEST(FormatoVisual, ClavesOrdenanComoLosValores) {
  const QStringList numeros = {"x", "-100", "-2.51", "-2.5", "-0.5", "0", "0.05", "0.5", "1", "9.99",
                               "10", "100.25", "1,000"};
  QStringList revueltos = numeros;
  std::reverse(revueltos.begin(), revueltos.end());
  std::swap(revueltos[2], revueltos[7]);
  std::sort(revueltos.begin(), revueltos.end(), [](const QString& a, const QString& b) {
    return ModUtil::ClaveNumero(a) < ModUtil::ClaveNumero(b);
  });
  EXPECT_EQ(revueltos, numeros);

  const QStringList fechas = {"", "31/12/2023", "Jan  2 2024 12:00AM", "20240110", "01/02/2024"};
  QStringList otras = {fechas[3], fechas[0], fechas[4], fechas[1], fechas[2]};
  std::sort(otras.begin(), otras.end(), [](const QString& a, const QString& b) {
    return ModUtil::ClaveFecha(a) < ModUtil::ClaveFecha(b);
  });
  EXPECT_EQ(otras, fechas);
}

TEST(FormatoVisual, LaCuadriculaMuestraFormateadoYOrdenaPorValor) {
  plataforma::Cuadricula c;
  c.FijeColumnas(2);
  for (const char* v : {"1500.5", "-20", "300"}) c.AgregueFila({QString::fromLatin1(v), "20240312"});
  c.FijeFormatoColumna(0, ModUtil::Formato(QStringLiteral("#,##0.00")));
  c.FijeFormatoColumna(1, ModUtil::Formato(QStringLiteral("dd/mm/yyyy")));
  const auto& m = c.Modelo();
  EXPECT_EQ(m.data(m.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("1,500.50"));
  EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("12/03/2024"));
  c.Ordene(0, false);
  EXPECT_EQ(c.Texto(0, 0), QStringLiteral("1500.5"));
  EXPECT_EQ(c.Texto(1, 0), QStringLiteral("300"));
  EXPECT_EQ(c.Texto(2, 0), QStringLiteral("-20"));
}

// A masked box of an amount field: shown with its format, read and sent as the plain value.
TEST(FormatoVisual, CajaDeMontoSeLeeSinFormato) {
  plataforma::CajaMascara caja;
  caja.FijeFormato(ModUtil::Formato(QStringLiteral("###,###,###,##0.00")));
  caja.FijeTexto(QStringLiteral("1234567.5"));
  EXPECT_EQ(caja.text(), QStringLiteral("1,234,567.50"));
  claCampo campo;
  campo.Objeto = &caja;
  campo.FijeTipo(QStringLiteral("N"));
  EXPECT_EQ(Funciones_Varias::DevuelvaValorCampo(campo), QStringLiteral("1234567.5"));
  EXPECT_EQ(Funciones_Varias::ValorSqlCampo(campo), QStringLiteral("1234567.5"));
}

// A field row declared as an amount makes its plain box hold the largest amount whole and
// known as an amount box; a number that is no amount keeps its box as it was.
TEST(FormatoVisual, CampoDeMontoDaCajaAnchaParaElMontoMayor) {
  const QString mayor = QStringLiteral("-12,345,678,901,234.56");
  for (const bool monto : {true, false}) {
    SCOPED_TRACE(monto);
    QLineEdit caja;
    claCampo campo;
    campo.Defina({&caja, {}, QStringLiteral("facial"), QStringLiteral("N"),
                  claCampo::kPropio | (monto ? unsigned(claCampo::kMonto) : 0u), 0, QStringLiteral("Valor facial")},
                 QStringLiteral("detalle"));
    const int ancho = caja.fontMetrics().horizontalAdvance(mayor);
    EXPECT_EQ(caja.property("cajaMonto").toBool(), monto);
    EXPECT_EQ(caja.minimumWidth() > ancho, monto);
    EXPECT_EQ(campo.Tipo(), QStringLiteral("N"));
  }
}

// An amount box takes no more decimals than its format shows, typed or pasted, so the amount a
// screen adds up is the one the server keeps; a grid column of the same format refuses the same.
TEST(FormatoVisual, UnaCajaDeMontoNoTomaMasDecimalesQueSuFormato) {
  const struct {
    const char* formato;
    const char* tecleado;
    const char* queda;
  } casos[] = {
      {"#,##0.00", "53000.004", "53000.00"},
      {"#,##0.00", "15,000.005", "15,000.00"},
      {"#,##0.00", "0.0050", "0.000"},  // its zeros are no decimals the amount lacks
      {"#,##0.00", "-1.991", "-1.99"},
      {"###,###,###,##0.00", "100.00", "100.00"},
      {"#,##0.0000", "1.00005", "1.0000"},
      {"#,##0", "12.5", "12.5"},  // a count: the screen's own check answers
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.formato) + " " + k.tecleado);
    QLineEdit caja;
    ModUtil::FijeCajaMonto(&caja, QString::fromLatin1(k.formato));
    QTest::keyClicks(&caja, QString::fromLatin1(k.tecleado));
    EXPECT_EQ(caja.text().toStdString(), k.queda);
  }
  // a masked box of an amount format, as the instruction's face
  plataforma::CajaMascara facial;
  facial.FijeFormato(ModUtil::Formato(QStringLiteral("###,###,###,##0.00")));
  QTest::keyClicks(&facial, QStringLiteral("53000.004"));
  EXPECT_EQ(facial.Texto().toStdString(), "53000.00");
  QLineEdit pegada;
  ModUtil::FijeCajaMonto(&pegada);
  QApplication::clipboard()->setText(QStringLiteral("15000.005"));
  pegada.paste();
  EXPECT_EQ(pegada.text().toStdString(), "");
  QApplication::clipboard()->setText(QStringLiteral("15000.05"));
  pegada.paste();
  EXPECT_EQ(pegada.text().toStdString(), "15000.05");
  // the program's own text is its own
  pegada.setText(QStringLiteral("1.23456"));
  EXPECT_EQ(pegada.text().toStdString(), "1.23456");
  const plataforma::FormatoVisual f = ModUtil::Formato(QStringLiteral("#,##0.00"));
  EXPECT_EQ(f.decimales, 2);
  EXPECT_EQ(f.SobranDecimales(QStringLiteral(" 1.2500 ")).toStdString(), "");
  EXPECT_EQ(f.SobranDecimales(QStringLiteral("1.255")).toStdString(),
            "El monto 1.255 no es válido: tiene más de dos decimales.");
  EXPECT_EQ(ModUtil::Formato(QStringLiteral("0.00%")).decimales, -1);
  EXPECT_EQ(ModUtil::Formato(QStringLiteral("dd/mm/yyyy")).decimales, -1);
}

}  // namespace mod_util_formatos_visuales_test_cpp
