#include "platform/db/ValoresFreeTDS.h"

#include <sybdb.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace plataforma::ValoresFreeTDS {
namespace valores_free_tds_cpp {

// Wire types of newer servers that dbcoltype may still hand over as they are.
constexpr int kXVarBinario = 165, kXBinario = 173;
constexpr int kXVarchar = 167, kXChar = 175, kXNVarchar = 231, kXNChar = 239, kXml = 241;

template <typename T>
T Lea(const unsigned char* datos) {
  T valor;
  std::memcpy(&valor, datos, sizeof valor);
  return valor;
}

std::string TextoEntero(const unsigned char* datos, int largo) {
  switch (largo) {
    case 1:
      return std::to_string(Lea<std::uint8_t>(datos));  // tinyint has no sign
    case 2:
      return std::to_string(Lea<std::int16_t>(datos));
    case 4:
      return std::to_string(Lea<std::int32_t>(datos));
    case 8:
      return std::to_string(Lea<std::int64_t>(datos));
    default:
      return {};
  }
}

// std::to_chars, not printf: the program's locale may write a decimal comma.
std::string TextoGeneral(double valor, int precision) {
  char texto[64];
  auto fin =
      std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, precision).ptr;
  return std::string(texto, fin);
}

// The fewest digits, from 6 on, that read back to the same real (a float written with
// 15 digits would show the noise of its binary form).
std::string TextoReal(float valor) {
  for (int precision = 6; precision < 9; ++precision) {
    std::string texto = TextoGeneral(valor, precision);
    float leido = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), leido);
    if (leido == valor) return texto;
  }
  return TextoGeneral(valor, 9);
}

std::string TextoFlotante(const unsigned char* datos, int largo) {
  if (largo == 4) return TextoReal(Lea<float>(datos));
  if (largo == 8) return TextoGeneral(Lea<double>(datos), 15);
  return {};
}

std::string TextoMonedaCruda(const unsigned char* datos, int largo) {
  if (largo == 4) return TextoMoneda(Lea<DBMONEY4>(datos).mny4);
  if (largo != 8) return {};
  const auto dinero = Lea<DBMONEY>(datos);
  const std::uint64_t alto = static_cast<std::uint32_t>(dinero.mnyhigh);
  return TextoMoneda(static_cast<std::int64_t>((alto << 32) | dinero.mnylow));
}

std::string TextoFechaCruda(const unsigned char* datos, int largo) {
  if (largo == 4) {
    const auto fecha = Lea<DBDATETIME4>(datos);
    return TextoFechaHora(fecha.days, std::int64_t{fecha.minutes} * 60 * 300);
  }
  if (largo != 8) return {};
  const auto fecha = Lea<DBDATETIME>(datos);
  return TextoFechaHora(fecha.dtdays, fecha.dttime);
}

// Bytes of magnitude of a numeric of this precision: the fewest that hold 10^p - 1.
int BytesDeMagnitud(int precision) {
  return static_cast<int>(std::ceil(precision * std::log2(10.0) / 8.0));
}

// Decimal digits of a big-endian unsigned number, by repeated division by ten.
std::string DigitosDecimales(std::vector<unsigned char> numero) {
  std::string digitos;
  bool quedan = true;
  while (quedan) {
    unsigned resto = 0;
    quedan = false;
    for (unsigned char& byte : numero) {
      const unsigned actual = resto * 256 + byte;
      byte = static_cast<unsigned char>(actual / 10);
      resto = actual % 10;
      quedan = quedan || byte != 0;
    }
    digitos.insert(digitos.begin(), static_cast<char>('0' + resto));
  }
  return digitos;
}

// db-library keeps numerics as precision, scale, a sign byte (1 negative) and the magnitude
// in big-endian order, whatever the server sent.
std::string TextoNumerico(const unsigned char* datos, int largo) {
  if (largo < 3) return {};
  const int precision = datos[0];
  const int escala = datos[1];
  if (precision < 1 || precision > 77 || escala > precision) return {};
  const int bytes = BytesDeMagnitud(precision);
  if (largo < 3 + bytes) return {};
  std::string digitos = DigitosDecimales({datos + 3, datos + 3 + bytes});
  const bool cero = digitos == "0";
  if (static_cast<int>(digitos.size()) <= escala)
    digitos.insert(0, escala + 1 - digitos.size(), '0');
  if (escala > 0) digitos.insert(digitos.size() - escala, 1, '.');
  return (datos[2] == 1 && !cero ? "-" : "") + digitos;
}

std::string TextoHexadecimal(const unsigned char* datos, int largo) {
  static constexpr char kCifras[] = "0123456789ABCDEF";
  std::string texto;
  texto.reserve(2 * largo);
  for (int i = 0; i < largo; ++i) {
    texto += kCifras[datos[i] >> 4];
    texto += kCifras[datos[i] & 0x0F];
  }
  return texto;
}

bool EsTexto(int tipo) {
  switch (tipo) {
    case SYBCHAR:
    case SYBVARCHAR:
    case SYBTEXT:
    case SYBNTEXT:
    case SYBNVARCHAR:
    case kXVarchar:
    case kXChar:
    case kXNVarchar:
    case kXNChar:
    case kXml:
      return true;
    default:
      return false;
  }
}

bool EsBinario(int tipo) {
  switch (tipo) {
    case SYBBINARY:
    case SYBVARBINARY:
    case SYBIMAGE:
    case kXVarBinario:
    case kXBinario:
      return true;
    default:
      return false;
  }
}

struct FechaCivil {
  int anio, mes, dia;
};

// Calendar date of a day counted from 1 Jan 1900, through days counted from 1 Mar of year 0
// in 400-year eras.
FechaCivil FechaDesde1900(std::int64_t dias) {
  const std::int64_t z = dias - 25567 + 719468;  // 1 Jan 1900 is 25567 days before 1970
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t diaEra = z - era * 146097;
  const std::int64_t anioEra = (diaEra - diaEra / 1460 + diaEra / 36524 - diaEra / 146096) / 365;
  const std::int64_t diaAnio = diaEra - (365 * anioEra + anioEra / 4 - anioEra / 100);
  const std::int64_t mesMarzo = (5 * diaAnio + 2) / 153;
  const int dia = static_cast<int>(diaAnio - (153 * mesMarzo + 2) / 5 + 1);
  const int mes = static_cast<int>(mesMarzo < 10 ? mesMarzo + 3 : mesMarzo - 9);
  return {static_cast<int>(anioEra + era * 400 + (mes <= 2 ? 1 : 0)), mes, dia};
}

}  // namespace valores_free_tds_cpp

std::string TextoMoneda(std::int64_t diezMilesimas) {
  const bool negativo = diezMilesimas < 0;
  // Unsigned negation keeps the smallest amount from overflowing.
  const std::uint64_t magnitud = negativo ? 0 - static_cast<std::uint64_t>(diezMilesimas)
                                          : static_cast<std::uint64_t>(diezMilesimas);
  const std::uint64_t centavos = (magnitud + 50) / 100;
  const std::string fraccion = std::to_string(centavos % 100);
  return std::string(negativo && centavos != 0 ? "-" : "") + std::to_string(centavos / 100) + "." +
         (fraccion.size() < 2 ? "0" : "") + fraccion;
}

std::string TextoFechaHora(std::int64_t dias, std::int64_t tresCentesimas) {
  static constexpr const char* kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const valores_free_tds_cpp::FechaCivil fecha = valores_free_tds_cpp::FechaDesde1900(dias);
  const std::int64_t segundos = tresCentesimas / 300;
  const std::int64_t milesimas = (tresCentesimas % 300 * 1000 + 150) / 300;
  const std::int64_t hora = segundos / 3600;
  const std::int64_t hora12 = hora % 12 == 0 ? 12 : hora % 12;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%s %2d %04d %2d:%02d:%02d:%03d%s", kMeses[fecha.mes - 1],
                fecha.dia, fecha.anio, static_cast<int>(hora12),
                static_cast<int>(segundos / 60 % 60), static_cast<int>(segundos % 60),
                static_cast<int>(milesimas), hora < 12 ? "AM" : "PM");
  return texto;
}

std::optional<std::string> TextoDelValor(int tipo, const unsigned char* datos, int largo) {
  if (datos == nullptr || largo < 0) return std::string();
  switch (tipo) {
    case SYBINT1:
    case SYBINT2:
    case SYBINT4:
    case SYBINT8:
    case SYBINTN:
      return valores_free_tds_cpp::TextoEntero(datos, largo);
    case SYBBIT:
    case SYBBITN:
      return std::string(largo > 0 && datos[0] != 0 ? "1" : "0");
    case SYBREAL:
    case SYBFLT8:
    case SYBFLTN:
      return valores_free_tds_cpp::TextoFlotante(datos, largo);
    case SYBMONEY:
    case SYBMONEY4:
    case SYBMONEYN:
      return valores_free_tds_cpp::TextoMonedaCruda(datos, largo);
    case SYBDATETIME:
    case SYBDATETIME4:
    case SYBDATETIMN:
      return valores_free_tds_cpp::TextoFechaCruda(datos, largo);
    case SYBNUMERIC:
    case SYBDECIMAL:
      return valores_free_tds_cpp::TextoNumerico(datos, largo);
    default:
      break;
  }
  if (valores_free_tds_cpp::EsTexto(tipo)) return std::string(reinterpret_cast<const char*>(datos), largo);
  if (valores_free_tds_cpp::EsBinario(tipo)) return valores_free_tds_cpp::TextoHexadecimal(datos, largo);
  return std::nullopt;
}

}  // namespace plataforma::ValoresFreeTDS
