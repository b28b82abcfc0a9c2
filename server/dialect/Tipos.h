// Server types of the dialect and the one text form of their values.
//
// Every column keeps the type it was declared with (char(n), numeric(p,s), money, datetime...)
// in the engine's own catalog; SQLite only stores the values. This file says how each type is
// stored in SQLite and how a stored value turns into the text the component gives
// (platform/db/Conexion.h): char(n) is stored blank-padded, numeric and money exactly at their
// scale (a double up to 15 digits, beyond an integer or a blob of their text: server/README.md),
// datetime as "YYYY-MM-DD hh:mm:ss.mmm" (sorts as text), timestamp as a 64-bit integer. Qt-free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace servidor {

enum class Clase : std::uint8_t {
  Desconocido,  // a value whose type the engine does not know (procedure variables)
  Nulo,         // the literal null
  Char, Varchar, Text,
  BigInt, Int, SmallInt, TinyInt, Bit,
  Numeric, Money, SmallMoney,
  Float, Real,
  Datetime, SmallDatetime,
  Timestamp, Binary,
  Booleano  // a condition
};

struct Tipo {
  Clase clase = Clase::Desconocido;
  int largo = 0;      // char/varchar/binary length
  int precision = 0;  // numeric
  int escala = 0;     // numeric; money has 4

  static Tipo De(Clase c, int largo = 0, int p = 0, int s = 0) { return Tipo{c, largo, p, s}; }
  bool operator==(const Tipo&) const = default;
};

bool EsTexto(const Tipo& t);
bool EsEntero(const Tipo& t);     // bigint, int, smallint, tinyint, bit
bool EsDecimal(const Tipo& t);    // numeric, decimal, money, smallmoney
bool EsFlotante(const Tipo& t);   // float, real
bool EsNumero(const Tipo& t);     // any of the above and float/real
bool EsFecha(const Tipo& t);
bool EsDinero(const Tipo& t);
// Scale a value of this type is exact to (numeric's s, money's 4, 0 for integers).
int EscalaDe(const Tipo& t);
// Decimals shown in the text form (money shows 2).
int DecimalesVisibles(const Tipo& t);

// The server's data type precedence: datetime over float, real, decimal, money, the integers, bit,
// text, the row version and the character types (0: no type, a null, a condition).
int Precedencia(const Tipo& t);
// An exact number as the decimal the server reads it as (int numeric(10,0), money numeric(19,4)).
Tipo ComoDecimal(const Tipo& t);
// The type two values meet in (case, coalesce, a union's column): the one of higher precedence; a
// decimal keeps the larger scale and the larger integer part, a text the larger length (char only
// beside char). A null or a value of unknown type takes the other's type.
Tipo TipoComun(const Tipo& a, const Tipo& b);

// Name of the type as the server writes it ("char(10)", "numeric(28,5)").
std::string NombreTipo(const Tipo& t);
// Parses a type name as written in DDL or convert ("varchar", "numeric(28,5)"); nullopt if unknown.
std::optional<Tipo> TipoDeNombre(std::string_view nombre, int a = -1, int b = -1);

// Date and time of a datetime value.
struct FechaHora {
  int anio = 1900, mes = 1, dia = 1, hora = 0, minuto = 0, segundo = 0, milis = 0;
};

// Canonical stored form "YYYY-MM-DD hh:mm:ss.mmm".
std::string FechaCanonica(const FechaHora& f);
bool LeaFechaCanonica(std::string_view s, FechaHora& f);
bool FechaValida(const FechaHora& f);
// datetime keeps three-hundredths of a second (milliseconds ending in 0, 3 or 7: .999 is the
// next second, .995 is .997); smalldatetime keeps the minute (29.999 seconds or more go up).
void RedondeeDatetime(FechaHora& f);
void RedondeeSmalldatetime(FechaHora& f);
// Text the server accepts where a datetime is expected: 'YYYYMMDD', 'YYYYMMDD hh:mm[:ss[.mmm]]',
// 'MM/DD/YYYY [time]', 'YYYY-MM-DD[ hh:mm:ss[.mmm]]', 'Mon dd yyyy hh:mi[:ss:mmm]AM', time alone.
// With a style (103, 105...) the day-first forms are read as that style says.
bool LeaFechaTexto(std::string_view s, FechaHora& f, int estilo = 0);
// The style LeaFechaTexto reads a date in under `set dateformat` (mdy, dmy...): 103 for dmy.
int EstiloDeFormatoFecha(std::string_view formato);
// A datetime in one of the server's convert styles (0/100, 1/101, 3/103, 8/108, 9/109, 12/112...).
std::string FormateeFecha(const FechaHora& f, int estilo);
void AgregueFecha109(const FechaHora& f, std::string& salida);
// Days since 1900-01-01 and back.
long DiasDesde1900(int anio, int mes, int dia);
void FechaDeDias(long dias, int& anio, int& mes, int& dia);

// Decimal text of a double with exactly `decimales` decimals, rounded half away from zero
// from its shortest faithful decimal form ("-12.50"; no point when decimales is 0).
void FormateeDecimal(double x, int decimales, std::string& salida);
std::string TextoDecimal(double x, int decimales);
// Rounds to `decimales` decimals half away from zero, as the decimal text would.
double RedondeeDecimal(double x, int decimales);
// Shortest text that reads back to the same double, at most 15 significant digits ("%.15g").
void FormateeFlotante(double x, std::string& salida);
// A float converted to text in style 0: six significant digits, an exponent of three digits when
// the number needs one ("1.23457e+006").
std::string TextoFlotanteEstilo0(double x);
// In convert's float styles: 1 is eight significant digits, 2 sixteen, both in scientific
// notation ("1.2345678e+003"); any other is style 0.
std::string TextoFlotanteEstilo(double x, int estilo);
// Reads a decimal number ("  -12.5 ", "1e3"); false if the text is not one.
bool LeaNumero(std::string_view s, double& valor, bool& esEntero, long long& entero);

// Pads with blanks or cuts to n characters (UTF-8 aware).
std::string RellenoChar(std::string_view s, int n);
std::string CorteVarchar(std::string_view s, int n);
std::size_t LargoUtf8(std::string_view s);
// Whether storing `s` in a char(n) or varchar(n) column would cut more than trailing blanks.
bool SeCortaria(std::string_view s, int n);

// "0x1A2B", "0x0", " 0x..." or bare hex digits -> 64-bit value; false if not hex.
bool LeaHexadecimal(std::string_view s, unsigned long long& valor);
std::string HexTimestamp(long long v);  // 16 upper-case hex digits

// Comparison of text ignoring trailing blanks, byte by byte (the server's binary sort order).
int CompareTexto(std::string_view a, std::string_view b);

}  // namespace servidor
