// Texts of the standard server messages (see Errores.h).
#include "server/dialect/Errores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "server/dialect/Lexico.h"

namespace servidor {

namespace errores_cpp {
MensajeSql M(long n, int sev, std::string texto, long linea = 1) {
  MensajeSql m;
  m.numero = n;
  m.severidad = sev;
  m.estado = 1;
  m.texto = std::move(texto);
  m.linea = linea;
  return m;
}
}  // namespace errores_cpp

namespace errores_cpp {
// One argument of raiserror's text: the next one, or "(null)" when none is left.
const std::optional<std::string>& Argumento(const std::vector<std::optional<std::string>>& args, std::size_t& i) {
  // Static because the function returns a reference: the "none left" value has to outlive the
  // call. The index moves only while arguments remain, so further conversions keep getting this
  // empty value.
  static const std::optional<std::string> kNinguno;
  return i < args.size() ? args[i++] : kNinguno;
}

// A width or precision written as digits or as * (taken from an argument), at most the 2,047
// characters a message holds.
std::string Medida(std::string_view f, std::size_t& p, const std::vector<std::optional<std::string>>& args,
                   std::size_t& i) {
  constexpr long kMaximo = 2047;
  if (p < f.size() && f[p] == '*') {
    ++p;
    const auto& a = Argumento(args, i);
    // The asterisk uses up one argument even when that argument is null, in which case no width or
    // precision is written. Text that is not a number counts as 0.
    return a ? std::to_string(std::clamp(std::atol(a->c_str()), -kMaximo, kMaximo)) : "";
  }
  const std::size_t desde = p;
  while (p < f.size() && f[p] >= '0' && f[p] <= '9') ++p;
  // No digits is not an error: the conversion simply has no width, or a bare "." as precision,
  // which printf reads as zero.
  if (p == desde) return "";
  // More than four digits go straight to the maximum without being parsed, so a very long run of
  // digits cannot overflow atol. A shorter one is parsed and capped: 2500 becomes 2047.
  return std::to_string(p - desde > 4 ? kMaximo : std::min(std::atol(std::string(f.substr(desde, p - desde)).c_str()), kMaximo));
}

// One conversion, from after its % to its type; false when it is not one (kept as written).
bool Conversion(std::string_view f, std::size_t& p, const std::vector<std::optional<std::string>>& args,
                std::size_t& i, std::string& out) {
  // Scans with a copy of the position. The caller's p moves only once a valid type letter is
  // found, so after a failure the text following the % is copied as ordinary characters.
  std::size_t q = p;
  std::string marcas;
  while (q < f.size() && std::string_view("-+0# ").find(f[q]) != std::string_view::npos) marcas += f[q++];
  const std::string ancho = Medida(f, q, args, i);
  std::string precision;
  if (q < f.size() && f[q] == '.') {
    ++q;
    precision = "." + Medida(f, q, args, i);
  }
  // One size letter is skipped and not kept, because numbers are read as long long and the format
  // gets its own "ll": "%ld" runs as "%lld".
  if (q < f.size() && (f[q] == 'h' || f[q] == 'l' || f[q] == 'I')) ++q;
  if (q >= f.size() || std::string_view("dioxXsu").find(f[q]) == std::string_view::npos) return false;
  const char tipo = f[q];
  p = q + 1;
  const auto& a = Argumento(args, i);
  // A missing or null argument is printed through %s whatever type was asked for, so "%d" without
  // a value gives "(null)" and no string ever reaches a numeric format.
  const bool texto = !a || tipo == 's';
  const std::string formato = "%" + marcas + ancho + precision + (texto ? std::string("s") : std::string("ll") + tipo);
  const auto escriba = [&](char* b, std::size_t n) {
    return texto ? std::snprintf(b, n, formato.c_str(), a ? a->c_str() : "(null)")
                 : std::snprintf(b, n, formato.c_str(), std::atoll(a->c_str()));
  };
  // First pass only measures: with a null buffer of size 0 snprintf returns the length needed. The
  // second pass writes into a buffer one byte larger for the terminator, which the resize then
  // drops.
  const int largo = escriba(nullptr, 0);
  // An empty result, such as %s with an empty string, still counts as a conversion done; returning
  // false would make the caller print the % and the type letter.
  if (largo <= 0) return true;
  std::string b(static_cast<std::size_t>(largo) + 1, '\0');
  escriba(b.data(), b.size());
  b.resize(static_cast<std::size_t>(largo));
  out += b;
  return true;
}
}  // namespace errores_cpp

// Expands the format from left to right, with one argument index shared by all conversions,
// including widths given as *. For example "%d of %s" with the single argument 3 gives "3 of
// (null)". Arguments left over are ignored.
std::string TextoRaiserror(std::string_view f, const std::vector<std::optional<std::string>>& args) {
  std::string out;
  std::size_t i = 0;
  for (std::size_t p = 0; p < f.size();) {
    if (f[p] != '%') {
      out += f[p++];
    } else if (p + 1 < f.size() && f[p + 1] == '%') {
      out += '%';
      p += 2;
    } else {
      // Steps over the % before trying the conversion, so the loop advances even when it fails;
      // the % is then written back as plain text.
      ++p;
      if (!errores_cpp::Conversion(f, p, args, i, out)) out += '%';
    }
  }
  return out;
}

// A reserved word gets 156 and is shown in lower case; anything else gets 102 and is shown as
// written.
MensajeSql MensajeSintaxis(const std::string& cerca, long linea) {
  if (dialecto::EsReservada(cerca))
    return errores_cpp::M(156, 15, "Incorrect syntax near the keyword '" + dialecto::Minusculas(cerca) + "'.",
             linea);
  return errores_cpp::M(102, 15, "Incorrect syntax near '" + cerca + "'.", linea);
}
MensajeSql MensajeObjetoInvalido(const std::string& n, long linea) {
  return errores_cpp::M(208, 16, "Invalid object name '" + n + "'.", linea);
}
MensajeSql MensajeColumnaInvalida(const std::string& n, long linea) {
  return errores_cpp::M(207, 16, "Invalid column name '" + n + "'.", linea);
}
MensajeSql MensajeColumnaAmbigua(const std::string& n, long linea) {
  return errores_cpp::M(209, 16, "Ambiguous column name '" + n + "'.", linea);
}
bool NumeroDeErrorValido(const std::string& numero) {
  char* fin = nullptr;
  const double n = std::strtod(numero.c_str(), &fin);
  // The first test rejects text where strtod read no number. The floor comparison rejects
  // fractions such as 13000.5, and a NaN fails the range comparisons. Every whole number in this
  // range is exact in a double, so comparing with 50000 is reliable.
  return fin != numero.c_str() && n >= 13000 && n <= 2147483647 && n != 50000 && n == std::floor(n);
}
MensajeSql MensajeNumeroErrorInvalido(const std::string& numero) {
  return errores_cpp::M(2732, 16, "Error number " + numero +
                                      " is invalid. The number must be from 13000 through 2147483647 and it cannot be 50000.");
}
MensajeSql MensajeErrorSinTexto(const std::string& numero, int severidad, int estado) {
  return errores_cpp::M(18054, 16, "Error " + numero + ", severity " + std::to_string(severidad) + ", state " +
                                       std::to_string(estado) +
                                       " was raised, but no message with that error number was found in sys.messages. "
                                       "If error is larger than 50000, make sure the user-defined message is added "
                                       "using sp_addmessage.");
}
MensajeSql MensajeProcedimientoNoExiste(const std::string& n) {
  return errores_cpp::M(2812, 16, "Could not find stored procedure '" + n + "'.");
}
MensajeSql MensajeBaseNoExiste(const std::string& n) {
  return errores_cpp::M(911, 16, "Could not locate entry in sysdatabases for database '" + n +
                        "'. No entry found with that name. Make sure that the name is entered "
                        "correctly.");
}
MensajeSql MensajeTruncado() { return errores_cpp::M(8152, 16, "String or binary data would be truncated."); }
MensajeSql MensajeTerminada() {
  MensajeSql m = errores_cpp::M(3621, 10, "The statement has been terminated.");
  // This message carries state 0, unlike the 1 that M sets.
  m.estado = 0;
  return m;
}
MensajeSql MensajeConversion(const std::string& valor, const std::string& tipo) {
  return errores_cpp::M(245, 16,
           "Conversion failed when converting the varchar value '" + valor + "' to data type " +
               tipo + ".");
}
MensajeSql MensajeConversionFecha() {
  return errores_cpp::M(241, 16, "Conversion failed when converting date and/or time from character string.");
}
MensajeSql MensajeFuncionDesconocida(const std::string& n, long linea) {
  return errores_cpp::M(195, 15, "'" + n + "' is not a recognized built-in function name.", linea);
}
MensajeSql MensajeVariableNoDeclarada(const std::string& n, long linea) {
  return errores_cpp::M(137, 15, "Must declare the scalar variable \"" + n + "\".", linea);
}

MensajeSql MensajeAnidamiento(long linea) {
  return errores_cpp::M(191, 15, "Some part of your SQL statement is nested too deeply. Rewrite the query or "
                    "break it up into smaller queries.", linea);
}

// Reads a whole text as a 64-bit integer, allowing blanks around it. `valor` has meaning only when
// this returns true: "12a" may already have stored 12 before being refused.
bool LeaEntero64(std::string_view s, long long& valor) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // from_chars does not accept a leading plus sign, so it is removed here; a lone "+" stays and
  // fails.
  if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), valor);
  // The end check refuses partial readings such as "1.5", and the error code refuses values beyond
  // 64 bits.
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

namespace errores_cpp {

bool CabeEntero(const Tipo& t, const NumeroAsignado& n) {
  // The fraction is dropped before the range test, so 255.9 fits a tinyint while 256 does not.
  const double v = std::trunc(n.valor);
  // every 64-bit integer is a bigint (its text read exactly: as a double the largest rounds up to
  // 2^63); another number only below 2^63
  long long exacto;
  if (t.clase == Clase::BigInt)
    return n.entero || LeaEntero64(n.texto, exacto) || (v >= -9223372036854775808.0 && v < 9223372036854775808.0);
  // The int range is the default; the two smaller types replace it below.
  long long minimo = -2147483648LL, maximo = 2147483647LL;
  if (t.clase == Clase::TinyInt) minimo = 0, maximo = 255;
  if (t.clase == Clase::SmallInt) minimo = -32768, maximo = 32767;
  // A source that is already an integer is compared as one, without passing through the double.
  if (n.entero) return n.valorEntero >= minimo && n.valorEntero <= maximo;
  return v >= static_cast<double>(minimo) && v <= static_cast<double>(maximo);
}

bool CabeDecimal(const Tipo& t, const NumeroAsignado& n) {
  // Takes the most exact source available: the integer, then the text, and the double only when
  // there is neither, since a double cannot hold most decimal fractions exactly.
  std::optional<NumeroExacto> x = n.entero ? NumeroExacto::DeEntero(n.valorEntero)
                                  : !n.texto.empty() ? NumeroExacto::Lea(n.texto)
                                                     : NumeroExacto::DeDoble(n.valor);
  if (!x) return false;  // no finite number, or more digits than any decimal holds
  // The value is brought to the column's scale first, because the limit applies to the number at
  // that scale and not to the one received.
  return DecimalCabe(t, x->AEscala(EscalaDe(t)));
}

}  // namespace errores_cpp

// Returns nothing when the number fits, or when the destination is neither a checked integer type
// nor a decimal. Otherwise `origen`, the source type's name, selects the message, since the same
// overflow is reported differently for varchar, float and int.
std::optional<MensajeSql> MensajeDesborde(const Tipo& destino, const NumeroAsignado& n,
                                          std::string_view origen) {
  const std::string tipo = destino.clase == Clase::Numeric ? "numeric" : NombreTipo(destino);
  // Bit is left out of the integer range check: CabeEntero has no range of its own for it and
  // would apply the one for int.
  if (EsEntero(destino) && destino.clase != Clase::Bit) {
    if (errores_cpp::CabeEntero(destino, n)) return std::nullopt;
    if (origen == "varchar" && destino.clase == Clase::BigInt)
      return errores_cpp::M(8114, 16, "Error converting data type varchar to bigint.");
    // An int destination has its own message, 248; the smaller types share 244, which names the
    // type. So '3000000000' into int gives 248, and '300' into tinyint gives 244.
    if (origen == "varchar")
      return destino.clase == Clase::Int
                 ? errores_cpp::M(248, 16, "The conversion of the varchar value '" + std::string(n.texto) + "' overflowed an int column.")
                 : errores_cpp::M(244, 16, "The conversion of the varchar value '" + std::string(n.texto) + "' overflowed a " + tipo +
                                  " column. Use a larger integer column.");
    if (origen == "float") return MensajeDesbordeDe(origen, tipo, n.valor);
    // Message 220 quotes the value and is kept for sources within the int range: 300 into tinyint
    // ends with "value = 300." An integer beyond that range falls through to the general 8115.
    if (origen == "int" && n.entero && n.valorEntero >= -2147483648LL && n.valorEntero <= 2147483647LL)
      return errores_cpp::M(220, 16, "Arithmetic overflow error for data type " + tipo + ", value = " +
                            std::to_string(n.valorEntero) + ".");
    return errores_cpp::M(8115, 16, "Arithmetic overflow error converting expression to data type " + tipo + ".");
  }
  if (!EsDecimal(destino) || errores_cpp::CabeDecimal(destino, n)) return std::nullopt;
  return errores_cpp::M(8115, 16, "Arithmetic overflow error converting " + std::string(origen) + " to data type " + tipo + ".");
}

// Expects `x` already at the destination's scale, as CabeDecimal passes it; only the size is
// tested here.
bool DecimalCabe(const Tipo& destino, const NumeroExacto& x) {
  if (destino.clase == Clase::Money || destino.clase == Clase::SmallMoney) {
    // The limits are read from text, once, because a double cannot hold 922337203685477.5807
    // exactly. Both ends are inclusive, and the negative one reaches one ten-thousandth further.
    static const NumeroExacto kMoney = *NumeroExacto::Lea("922337203685477.5807");
    static const NumeroExacto kMoneyMinimo = *NumeroExacto::Lea("-922337203685477.5808");
    static const NumeroExacto kSmallMoney = *NumeroExacto::Lea("214748.3647");
    static const NumeroExacto kSmallMoneyMinimo = *NumeroExacto::Lea("-214748.3648");
    const bool money = destino.clase == Clase::Money;
    return x.Compare(money ? kMoney : kSmallMoney) <= 0 && x.Compare(money ? kMoneyMinimo : kSmallMoneyMinimo) >= 0;
  }
  // The scale's digits are reserved, so numeric(5,2) leaves three for the integer part: 999.99
  // fits and 1000.00 does not.
  return x.DigitosEnteros() <= destino.precision - destino.escala;
}

// An empty result means the amount keeps its value at that scale, so 12.50 passes at scale 1. With
// 12.345 at scale 2 the text says it has more than "dos decimales".
std::string MensajeRedondeo(const NumeroExacto& x, int escala) {
  if (x.AEscala(escala).Compare(x) == 0) return {};
  // Indexed by the scale itself; "cero" only holds the first position, since scale 0 gets its own
  // wording below. Scales outside 0 to 4 are written as digits.
  static const char* const kCuantos[] = {"cero", "un", "dos", "tres", "cuatro"};
  const std::string cuantos = escala >= 0 && escala <= 4 ? kCuantos[escala] : std::to_string(escala);
  const std::string monto = "El monto " + x.Normalizado().Texto() + " no es válido: ";
  if (escala == 0) return monto + "no lleva decimales.";
  return monto + "tiene más de " + cuantos + (escala == 1 ? " decimal." : " decimales.");
}

// Builds the message without testing any range: the caller has already found the overflow. `valor`
// is used only for a float source.
MensajeSql MensajeDesbordeDe(std::string_view origen, std::string_view destino, double valor) {
  if (origen == "float") {
    // Large enough for any double under %f: the largest has 309 integer digits, plus sign, point
    // and six decimals.
    char b[400];
    std::snprintf(b, sizeof b, "%f", valor);
    return errores_cpp::M(232, 16, "Arithmetic overflow error for type " + std::string(destino) + ", value = " + b + ".");
  }
  return errores_cpp::M(8115, 16, "Arithmetic overflow error converting " + std::string(origen) + " to data type " +
                                      std::string(destino) + ".");
}

}  // namespace servidor
