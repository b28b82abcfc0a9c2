#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QVariant>
#include <random>

#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/tests/ImpresionDecimal.h"

namespace numero_decimal_test_cpp {

using ModUtil::NumeroDecimal;
using ModUtil::Redondeo;

NumeroDecimal N(const char* texto) {
  const auto n = ModUtil::LeaNumero(QString::fromLatin1(texto));
  EXPECT_TRUE(n.has_value()) << texto;
  return n.value_or(NumeroDecimal{});
}

TEST(NumeroDecimal, SumaRestaYProducto) {
  struct {
    const char *a, *b, *suma, *resta, *producto;
  } casos[] = {
      {"999999999999999999.99", "0.01", "1000000000000000000", "999999999999999999.98",
       "9999999999999999.9999"},
      {"123456789012345678.25", "-123456789012345678.25", "0", "246913578024691356.5",
       "-15241578753238836589696694271452523.0625"},
      {"-0.1", "-0.2", "-0.3", "0.1", "0.02"},
      {"5", "-7.5", "-2.5", "12.5", "-37.5"},
      {"0.001", "1000", "1000.001", "-999.999", "1"},
      {"0", "-3", "-3", "3", "0"},
  };
  for (const auto& k : casos) {
    EXPECT_EQ((N(k.a) + N(k.b)).Texto(), k.suma) << k.a << " + " << k.b;
    EXPECT_EQ((N(k.a) - N(k.b)).Texto(), k.resta) << k.a << " - " << k.b;
    EXPECT_EQ((N(k.a) * N(k.b)).Texto(), k.producto) << k.a << " * " << k.b;
  }
}

TEST(NumeroDecimal, CocienteAnLugares) {
  struct {
    const char *a, *b;
    int lugares;
    const char *lejos, *alPar;
  } casos[] = {
      {"1", "3", 4, "0.3333", "0.3333"},
      {"2", "3", 2, "0.67", "0.67"},
      {"-2", "3", 2, "-0.67", "-0.67"},
      {"1", "8", 2, "0.13", "0.12"},     // exactly half: away from zero, or to the even 2
      {"3", "8", 2, "0.38", "0.38"},     // 0.375: the even digit is 8
      {"-1", "8", 2, "-0.13", "-0.12"},
      {"1", "200", 4, "0.005", "0.005"},
      {"999999999999999999.99", "-0.5", 0, "-2000000000000000000", "-2000000000000000000"},
      {"123456789012345678.90", "100", 2, "1234567890123456.79", "1234567890123456.79"},
      {"5", "2", 0, "3", "2"},
      {"7", "2", 0, "4", "4"},
  };
  for (const auto& k : casos) {
    EXPECT_EQ(N(k.a).Divida(N(k.b), k.lugares)->Texto(), k.lejos) << k.a << " / " << k.b;
    EXPECT_EQ(N(k.a).Divida(N(k.b), k.lugares, Redondeo::MitadAlPar)->Texto(), k.alPar)
        << k.a << " / " << k.b;
  }
  EXPECT_EQ(N("-7").Divida(2, 0, Redondeo::Trunque)->Texto(), "-3");
  EXPECT_FALSE(N("1").Divida(N("0.00"), 2).has_value());
}

TEST(NumeroDecimal, RedondeoDeMitadesEnAmbosSentidos) {
  struct {
    const char* valor;
    int lugares;
    const char *lejos, *alPar;
  } casos[] = {
      {"2.675", 2, "2.68", "2.68"},      {"2.665", 2, "2.67", "2.66"},
      {"-2.665", 2, "-2.67", "-2.66"},   {"2.6651", 2, "2.67", "2.67"},
      {"0.005", 2, "0.01", "0"},         {"-0.005", 2, "-0.01", "0"},
      {"9.995", 2, "10", "10"},          {"0.5", 0, "1", "0"},
      {"1.5", 0, "2", "2"},              {"2.5", 0, "3", "2"},
      {"999999999999999999.995", 2, "1000000000000000000", "1000000000000000000"},
      {"123456789012345678.125", 2, "123456789012345678.13", "123456789012345678.12"},
      {"12.3", 4, "12.3", "12.3"},
  };
  for (const auto& k : casos) {
    EXPECT_EQ(N(k.valor).Redondeado(k.lugares).Texto(), k.lejos) << k.valor;
    EXPECT_EQ(N(k.valor).Redondeado(k.lugares, Redondeo::MitadAlPar).Texto(), k.alPar) << k.valor;
  }
}

TEST(NumeroDecimal, Comparacion) {
  const char* ordenados[] = {"-1000000000000000000", "-2.5", "-2.49", "0", "0.001",
                             "999999999999999999.98", "999999999999999999.99"};
  for (std::size_t i = 0; i < std::size(ordenados); ++i)
    for (std::size_t j = 0; j < std::size(ordenados); ++j) {
      EXPECT_EQ(N(ordenados[i]) < N(ordenados[j]), i < j) << ordenados[i] << " " << ordenados[j];
      EXPECT_EQ(N(ordenados[i]) == N(ordenados[j]), i == j) << ordenados[i] << " " << ordenados[j];
    }
  EXPECT_EQ(N("-0.00"), NumeroDecimal(0));
  EXPECT_EQ(N("12.50"), N("12.5"));
  EXPECT_GT(N("0.01"), 0);
  EXPECT_EQ(NumeroDecimal(std::numeric_limits<std::int64_t>::min()).Texto(), "-9223372036854775808");
}

TEST(NumeroDecimal, LecturaDeCajaOCeldaYTextoParaSql) {
  struct {
    const char* texto;
    const char* sql;  // nullptr: no number
  } casos[] = {
      {"1,234,567.50", "1234567.5"},   {"  -1,000.00 ", "-1000"}, {"999,999,999,999,999,999.99", "999999999999999999.99"},
      {"+5", "5"},                      {"0012.300", "12.3"},       {".5", "0.5"},
      {"1e3", "1000"},                  {"1,23", nullptr},          {"12,3456", nullptr},
      {"1.2.3", nullptr},               {"", nullptr},              {"$5", nullptr},
      {"1e999999999", nullptr},         {"2.5e-3", "0.0025"},
  };
  for (const auto& k : casos) {
    const auto n = ModUtil::LeaNumero(QString::fromLatin1(k.texto));
    if (!k.sql) {
      EXPECT_FALSE(n.has_value()) << k.texto;
      continue;
    }
    ASSERT_TRUE(n.has_value()) << k.texto;
    EXPECT_EQ(n->Texto(), k.sql) << k.texto;
  }
  EXPECT_TRUE(ModUtil::LeaNumeroInicial("9e99999999 kg").EsCero());
  // The leading number, the plain form and any other, blanks inside skipped.
  const struct {
    const char* texto;
    const char* numero;
  } iniciales[] = {
      {"-12.50", "-12.5"}, {"-0.00", "0"},  {"+5", "5"},        {".5", "0.5"},     {"5.", "5"},
      {"007.250", "7.25"}, {"000", "0"},    {" 1 2.5x", "12.5"}, {"1e2", "100"},    {"2d1 kg", "20"},
      {"-1,5", "-1"},      {"12-3", "12"},  {"0.10abc", "0.1"},
  };
  for (const auto& k : iniciales)
    EXPECT_EQ(ModUtil::LeaNumeroInicial(QString::fromLatin1(k.texto)).Texto(), k.numero) << k.texto;
  for (const char* nada : {"", "-", ".", "abc", "$5"})
    EXPECT_TRUE(ModUtil::LeaNumeroInicial(QString::fromLatin1(nada)).EsCero()) << nada;
  EXPECT_EQ(N("1.25").Redondeado(-1).Texto(), "1");  // no places below the units
  // An amount handed over as a value reaches SQL exactly.
  const QVariant monto = QVariant::fromValue(N("123456789012345678.91"));
  EXPECT_EQ(Funciones_Varias::ConviertaValorSql(monto, true), "123456789012345678.91");
}

// Amounts up to 38 digits are worked in machine integers, longer ones digit by digit: the same
// amounts scaled past 38 digits give the same digits, scaled back, for every operation.
TEST(NumeroDecimal, LosMontosCortosYLosLargosDanLasMismasCifras) {
  std::mt19937_64 azar(20261214);
  const auto monto = [&azar] {
    const int enteros = static_cast<int>(azar() % 21), decimales = static_cast<int>(azar() % 9);
    QString texto = (azar() % 3 == 0) ? QStringLiteral("-") : QString();
    for (int i = 0; i < enteros; ++i) texto += QChar(u'0' + static_cast<char16_t>(azar() % 10));
    texto += QLatin1Char('.');
    for (int i = 0; i < decimales; ++i) texto += QChar(u'0' + static_cast<char16_t>(azar() % 10));
    return N(texto == QLatin1String(".") || texto == QLatin1String("-.") ? "0" : texto.toLatin1().constData());
  };
  constexpr int kCorrimiento = 30;  // any amount above times 10^30 is past 38 digits
  for (int vuelta = 0; vuelta < 400; ++vuelta) {
    const NumeroDecimal a = monto(), b = monto();
    const NumeroDecimal A = a.PorPotenciaDeDiez(kCorrimiento), B = b.PorPotenciaDeDiez(kCorrimiento);
    const std::string caso = (a.Texto() + QStringLiteral(" , ") + b.Texto()).toStdString();
    EXPECT_EQ((a + b).Texto(), (A + B).PorPotenciaDeDiez(-kCorrimiento).Texto()) << caso;
    EXPECT_EQ((a - b).Texto(), (A - B).PorPotenciaDeDiez(-kCorrimiento).Texto()) << caso;
    EXPECT_EQ((a * b).Texto(), (A * B).PorPotenciaDeDiez(-2 * kCorrimiento).Texto()) << caso;
    EXPECT_EQ(a <=> b, A <=> B) << caso;
    for (const Redondeo modo : {Redondeo::MitadLejosDeCero, Redondeo::MitadAlPar, Redondeo::Trunque}) {
      const auto corto = a.Divida(b, 4, modo), largo = A.Divida(B, 4, modo);
      ASSERT_EQ(corto.has_value(), largo.has_value()) << caso;
      if (corto) EXPECT_EQ(corto->Texto(), largo->Texto()) << caso;
    }
  }
}

// A running sum gives what adding the amounts one by one gives, short amounts, long ones
// and sums that outgrow a machine integer alike.
TEST(NumeroDecimal, LaSumaCorridaEsLaDeSumarUnoAUno) {
  std::mt19937_64 azar(15122026);
  for (int vuelta = 0; vuelta < 60; ++vuelta) {
    ModUtil::SumaDecimal corrida;
    NumeroDecimal unoAUno;
    for (int i = 0; i < 40; ++i) {
      QString texto = azar() % 2 ? QStringLiteral("-") : QString();
      const int enteros = static_cast<int>(azar() % (vuelta % 3 == 0 ? 45 : 19)) + 1;
      for (int d = 0; d < enteros; ++d) texto += QChar(u'1' + static_cast<char16_t>(azar() % 9));
      if (azar() % 2) texto += QStringLiteral(".") + QString::number(azar() % 100000);
      const NumeroDecimal monto = N(texto.toLatin1().constData());
      corrida += monto;
      unoAUno = unoAUno + monto;
      ASSERT_EQ(corrida.Total().Texto(), unoAUno.Texto()) << texto.toStdString();
    }
  }
  ModUtil::SumaDecimal cercaDelLimite;
  for (int i = 0; i < 30; ++i) cercaDelLimite += N("999999999999999999999999999999999999");
  EXPECT_EQ(cercaDelLimite.Total().Texto(), "29999999999999999999999999999999999970");
}

// The compact form reads the plain texts LeaNumero reads plainly, and only them.
TEST(DecimalCompacto, LeeLaFormaLlanaComoLeaNumero) {
  const char* llanos[] = {"0",       "-0",         "+12",   "007.500", "-.5", "5.", "-0.000", "123456789012345678901234567890.12345678",
                          "1234567890123456789012345678901234567890.5", "-99999999999999999999999999999999999999"};
  for (const char* texto : llanos) {
    const auto compacto = ModUtil::DecimalCompacto::Lea(texto);
    ASSERT_TRUE(compacto.has_value()) << texto;
    EXPECT_EQ(compacto->Numero(), N(texto)) << texto;
    EXPECT_EQ(compacto->EsCero(), N(texto).EsCero()) << texto;
    EXPECT_EQ(compacto->Negativo(), N(texto).negativo) << texto;
  }
  for (const char* texto : {"", "-", ".", "-.", " 1", "1 ", "1,000", "1e3", "1.2.3", "12a", "--1"})
    EXPECT_FALSE(ModUtil::DecimalCompacto::Lea(texto).has_value()) << texto;
}

// Short amounts and amounts past 38 digits, mixed: every operation of the compact form gives
// NumeroDecimal's result, and a running sum takes both forms alike.
TEST(DecimalCompacto, DaLoQueDaNumeroDecimal) {
  std::mt19937_64 azar(14122026);
  const auto monto = [&azar] {
    const int enteros = static_cast<int>(azar() % (azar() % 4 == 0 ? 44 : 16)), decimales = static_cast<int>(azar() % 9);
    std::string texto = azar() % 3 == 0 ? "-" : "";
    for (int i = 0; i < enteros; ++i) texto += static_cast<char>('0' + azar() % 10);
    texto += '.';
    for (int i = 0; i < decimales; ++i) texto += static_cast<char>('0' + azar() % 10);
    return texto == "." || texto == "-." ? std::string("0") : texto;
  };
  for (int vuelta = 0; vuelta < 400; ++vuelta) {
    const std::string x = monto(), y = monto();
    const NumeroDecimal a = N(x.c_str()), b = N(y.c_str());
    const ModUtil::DecimalCompacto ca = *ModUtil::DecimalCompacto::Lea(x), cb(b);
    const std::string caso = x + " , " + y;
    EXPECT_EQ(ca.Numero(), a) << caso;
    EXPECT_EQ((ca + cb).Numero(), a + b) << caso;
    EXPECT_EQ((ca - cb).Numero(), a - b) << caso;
    const int exponente = static_cast<int>(azar() % 81) - 40;
    EXPECT_EQ(ca.PorPotenciaDeDiez(exponente).Numero(), a.PorPotenciaDeDiez(exponente)) << caso << " " << exponente;
    for (const int decimales : {0, 4, 40})
      for (const Redondeo modo : {Redondeo::MitadLejosDeCero, Redondeo::MitadAlPar, Redondeo::Trunque}) {
        const auto compacto = ca.Divida(cb, decimales, modo);
        const auto numero = a.Divida(b, decimales, modo);
        ASSERT_EQ(compacto.has_value(), numero.has_value()) << caso;
        if (numero) EXPECT_EQ(compacto->Numero(), *numero) << caso << " " << decimales;
      }
    ModUtil::SumaDecimal compacta, numerica;
    compacta += ca;
    compacta += cb;
    compacta += ca.PorPotenciaDeDiez(exponente);
    numerica += a;
    numerica += b;
    numerica += a.PorPotenciaDeDiez(exponente);
    EXPECT_EQ(compacta.Total(), numerica.Total()) << caso;
  }
  EXPECT_FALSE(ModUtil::DecimalCompacto(N("5")).Divida(ModUtil::DecimalCompacto(N("-0.000")), 2).has_value());
}

}  // namespace numero_decimal_test_cpp
