#include <gtest/gtest.h>
#include <sybdb.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/db/ValoresFreeTDS.h"

namespace plataforma {
namespace prueba_valores_free_tds_cpp {

using Bytes = std::vector<unsigned char>;

template <typename T>
Bytes BytesDe(T valor) {
  Bytes bytes(sizeof valor);
  std::memcpy(bytes.data(), &valor, sizeof valor);
  return bytes;
}

// A DBNUMERIC as db-library leaves it: sign byte 1 for negatives, then the magnitude
// big-endian in the bytes its precision needs (`bytesMagnitud`, from db-library's table).
Bytes Numerico(int precision, int escala, bool negativo, std::uint64_t alto, std::uint64_t bajo,
               int bytesMagnitud) {
  DBNUMERIC numero{};
  numero.precision = static_cast<unsigned char>(precision);
  numero.scale = static_cast<unsigned char>(escala);
  numero.array[0] = negativo ? 1 : 0;
  for (int i = 0; i < bytesMagnitud; ++i) {
    const int desdeElFinal = bytesMagnitud - 1 - i;
    const std::uint64_t parte = desdeElFinal < 8 ? bajo : alto;
    numero.array[1 + i] = static_cast<unsigned char>(parte >> (8 * (desdeElFinal % 8)));
  }
  return BytesDe(numero);
}

Bytes Moneda(std::int64_t diezMilesimas) {
  DBMONEY dinero{};
  dinero.mnyhigh = static_cast<DBINT>(diezMilesimas >> 32);
  dinero.mnylow = static_cast<DBUINT>(diezMilesimas & 0xFFFFFFFF);
  return BytesDe(dinero);
}

Bytes FechaHora(DBINT dias, DBINT tresCentesimas) {
  return BytesDe(DBDATETIME{dias, tresCentesimas});
}

Bytes FechaCorta(int dias, int minutos) {
  return BytesDe(DBDATETIME4{static_cast<DBUSMALLINT>(dias), static_cast<DBUSMALLINT>(minutos)});
}

Bytes TextoCrudo(const std::string& texto) { return Bytes(texto.begin(), texto.end()); }

struct Caso {
  const char* nombre;
  int tipo;
  Bytes datos;
  std::string esperado;
};

constexpr DBINT kTicsHora = 3600 * 300;
constexpr DBINT k2000 = 36524;  // 1 Jan 2000, counted from 1 Jan 1900
constexpr DBINT k14Dic2026 = 46368;

void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.nombre; }

class TextoDelValor : public ::testing::TestWithParam<Caso> {};

std::string NombreDelCaso(const ::testing::TestParamInfo<Caso>& info) {
  std::string nombre = info.param.nombre;
  for (char& c : nombre)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return nombre;
}

TEST_P(TextoDelValor, EscribeLaFormaUnica) {
  const Caso& caso = GetParam();
  const auto texto = ValoresFreeTDS::TextoDelValor(caso.tipo, caso.datos.data(),
                                                   static_cast<int>(caso.datos.size()));
  ASSERT_TRUE(texto.has_value()) << caso.nombre;
  EXPECT_EQ(*texto, caso.esperado) << caso.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Numericos, TextoDelValor,
    ::testing::Values(
        Caso{"negativo con dos decimales", SYBNUMERIC, Numerico(10, 2, true, 0, 1250, 5), "-12.50"},
        Caso{"menor que uno", SYBNUMERIC, Numerico(5, 2, false, 0, 5, 3), "0.05"},
        Caso{"sin decimales", SYBNUMERIC, Numerico(9, 0, false, 0, 42, 4), "42"},
        Caso{"cero con escala", SYBDECIMAL, Numerico(18, 4, false, 0, 0, 8), "0.0000"},
        Caso{"solo decimales negativo", SYBDECIMAL, Numerico(3, 3, true, 0, 7, 2), "-0.007"},
        Caso{"cero con signo", SYBNUMERIC, Numerico(1, 0, true, 0, 0, 1), "0"},
        Caso{"mas de 64 bits", SYBNUMERIC, Numerico(38, 10, false, 1, 0, 16),
             "1844674407.3709551616"},
        Caso{"precision 19", SYBNUMERIC, Numerico(19, 2, true, 0, 9223372036854775807ULL, 8),
             "-92233720368547758.07"}),
    NombreDelCaso);

INSTANTIATE_TEST_SUITE_P(
    Monedas, TextoDelValor,
    ::testing::Values(Caso{"redondea arriba", SYBMONEY, Moneda(12345678), "1234.57"},
                      Caso{"redondea abajo negativo", SYBMONEY, Moneda(-12345), "-1.23"},
                      Caso{"mitad se aleja del cero", SYBMONEY, Moneda(150), "0.02"},
                      Caso{"mitad negativa se aleja del cero", SYBMONEY, Moneda(-150), "-0.02"},
                      Caso{"negativo que redondea a cero", SYBMONEY, Moneda(-40), "0.00"},
                      Caso{"usa la parte alta", SYBMONEY, Moneda(5000000000000LL), "500000000.00"},
                      Caso{"el menor posible", SYBMONEY, Moneda(INT64_MIN), "-922337203685477.58"},
                      Caso{"nula de 8 bytes", SYBMONEYN, Moneda(10000), "1.00"},
                      Caso{"smallmoney", SYBMONEY4, BytesDe(DBMONEY4{12345}), "1.23"},
                      Caso{"smallmoney mitad", SYBMONEY4, BytesDe(DBMONEY4{12350}), "1.24"},
                      Caso{"smallmoney mitad negativa", SYBMONEYN, BytesDe(DBMONEY4{-12350}),
                           "-1.24"}),
    NombreDelCaso);

INSTANTIATE_TEST_SUITE_P(
    Fechas, TextoDelValor,
    ::testing::Values(
        Caso{"medianoche del primer dia", SYBDATETIME, FechaHora(0, 0),
             "Jan  1 1900 12:00:00:000AM"},
        Caso{"mediodia", SYBDATETIME, FechaHora(0, 12 * kTicsHora), "Jan  1 1900 12:00:00:000PM"},
        Caso{"un tic son 3 ms", SYBDATETIME, FechaHora(k2000, 1), "Jan  1 2000 12:00:00:003AM"},
        Caso{"dos tics son 7 ms", SYBDATETIME, FechaHora(k2000, 2), "Jan  1 2000 12:00:00:007AM"},
        Caso{"ultimo instante del dia", SYBDATETIMN, FechaHora(k2000, 24 * kTicsHora - 1),
             "Jan  1 2000 11:59:59:997PM"},
        Caso{"bisiesto", SYBDATETIME, FechaHora(k2000 + 59, 13 * kTicsHora + 300),
             "Feb 29 2000  1:00:01:000PM"},
        Caso{"antes de 1900", SYBDATETIME, FechaHora(-53690, 0), "Jan  1 1753 12:00:00:000AM"},
        Caso{"hora de la manana", SYBDATETIME,
             FechaHora(k14Dic2026, (8 * 3600 + 23 * 60 + 24) * 300 + 150),
             "Dec 14 2026  8:23:24:500AM"},
        Caso{"smalldatetime de tarde", SYBDATETIME4, FechaCorta(k14Dic2026, 13 * 60 + 5),
             "Dec 14 2026  1:05:00:000PM"},
        Caso{"smalldatetime medianoche", SYBDATETIMN, FechaCorta(k2000 + 31, 0),
             "Feb  1 2000 12:00:00:000AM"},
        Caso{"smalldatetime mediodia", SYBDATETIME4, FechaCorta(k2000, 12 * 60),
             "Jan  1 2000 12:00:00:000PM"}),
    NombreDelCaso);

INSTANTIATE_TEST_SUITE_P(
    Otros, TextoDelValor,
    ::testing::Values(
        Caso{"bit uno", SYBBIT, Bytes{1}, "1"}, Caso{"bit cero", SYBBITN, Bytes{0}, "0"},
        Caso{"binario en mayusculas", SYBBINARY, Bytes{0x00, 0xAB, 0x1F}, "00AB1F"},
        Caso{"timestamp", SYBVARBINARY, Bytes{0, 0, 0, 0, 0, 0, 0x07, 0xD1}, "00000000000007D1"},
        Caso{"imagen vacia", SYBIMAGE, Bytes{}, ""},
        Caso{"char conserva el relleno", SYBCHAR, TextoCrudo("ab   "), "ab   "},
        Caso{"texto UTF-8", SYBTEXT, TextoCrudo("año"), "año"},
        Caso{"tinyint sin signo", SYBINT1, Bytes{255}, "255"},
        Caso{"smallint negativo", SYBINT2, BytesDe<std::int16_t>(-5), "-5"},
        Caso{"int menor", SYBINT4, BytesDe<std::int32_t>(INT32_MIN), "-2147483648"},
        Caso{"intn de 8 bytes", SYBINTN, BytesDe<std::int64_t>(9000000000LL), "9000000000"},
        Caso{"float simple", SYBFLT8, BytesDe(0.1), "0.1"},
        Caso{"float con 15 cifras", SYBFLT8, BytesDe(1.0 / 3), "0.333333333333333"},
        Caso{"float grande", SYBFLTN, BytesDe(1e20), "1e+20"},
        Caso{"float negativo", SYBFLT8, BytesDe(-2.5), "-2.5"},
        Caso{"real sin ruido binario", SYBREAL, BytesDe(0.1f), "0.1"},
        Caso{"real entero", SYBFLTN, BytesDe(100000.0f), "100000"},
        Caso{"real de siete cifras", SYBREAL, BytesDe(1234567.0f), "1234567"}),
    NombreDelCaso);

TEST(TextoDelValorNulo, EsVacioParaCualquierTipo) {
  for (int tipo : {SYBCHAR, SYBINT4, SYBNUMERIC, SYBMONEY, SYBDATETIME, SYBBIT, SYBBINARY}) {
    const auto texto = ValoresFreeTDS::TextoDelValor(tipo, nullptr, 0);
    ASSERT_TRUE(texto.has_value()) << tipo;
    EXPECT_EQ(*texto, "") << tipo;
  }
}

TEST(TextoDelValorDesconocido, NoDaTexto) {
  const Bytes guid(16, 0x11);
  EXPECT_FALSE(ValoresFreeTDS::TextoDelValor(36, guid.data(), 16).has_value());
  EXPECT_FALSE(ValoresFreeTDS::TextoDelValor(SYBMSDATE, guid.data(), 3).has_value());
}

TEST(TextoDelValorNumerico, RechazaUnaPrecisionImposible) {
  Bytes datos = Numerico(10, 2, false, 0, 1, 5);
  datos[1] = 11;  // scale above precision
  EXPECT_EQ(
      *ValoresFreeTDS::TextoDelValor(SYBNUMERIC, datos.data(), static_cast<int>(datos.size())), "");
}

}  // namespace prueba_valores_free_tds_cpp
}  // namespace plataforma
