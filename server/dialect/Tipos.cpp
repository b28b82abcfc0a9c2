// Server types and the text forms of their values (see Tipos.h).
#include "server/dialect/Tipos.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <charconv>
#include <cstring>

#include "server/dialect/NumeroExacto.h"

namespace servidor {

// Turns the server's types and values into text and back: it ranks and merges types, names them,
// and reads and prints dates, numbers, hexadecimal and character data. The type predicates at the
// top feed the ranking, and the ranking drives the common type of two operands. Date text goes
// through a scanner into a FechaHora, is checked for range, and may then be rounded or formatted;
// day counts from 1900-01-01 carry the calendar arithmetic. The functions share just constant
// tables, so calls need no order beyond a valid date before it is printed or rounded.
bool EsTexto(const Tipo& t) {
  return t.clase == Clase::Char || t.clase == Clase::Varchar || t.clase == Clase::Text;
}
// Bit counts as an integer here, so it takes part in numeric merging like the wider integer types.
bool EsEntero(const Tipo& t) {
  return t.clase == Clase::BigInt || t.clase == Clase::Int || t.clase == Clase::SmallInt ||
         t.clase == Clase::TinyInt || t.clase == Clase::Bit;
}
bool EsDinero(const Tipo& t) { return t.clase == Clase::Money || t.clase == Clase::SmallMoney; }
// Money counts as decimal because it has a fixed scale, which EscalaDe gives as 4.
bool EsDecimal(const Tipo& t) { return t.clase == Clase::Numeric || EsDinero(t); }
bool EsFlotante(const Tipo& t) { return t.clase == Clase::Float || t.clase == Clase::Real; }
bool EsNumero(const Tipo& t) { return EsEntero(t) || EsDecimal(t) || EsFlotante(t); }
bool EsFecha(const Tipo& t) {
  return t.clase == Clase::Datetime || t.clase == Clase::SmallDatetime;
}
int EscalaDe(const Tipo& t) {
  if (t.clase == Clase::Numeric) return t.escala;
  if (EsDinero(t)) return 4;
  return 0;
}
// Differs from EscalaDe for money alone: four decimals are held but two are shown, so 1.2345 is
// stored to the last digit yet displayed with two places.
int DecimalesVisibles(const Tipo& t) {
  if (t.clase == Clase::Numeric) return t.escala;
  if (EsDinero(t)) return 2;
  return 0;
}

// The rank decides which operand's type wins in TipoComun. The numbers matter by their order, and
// 0 is special: it marks Nulo and every class not listed, which then yields to any ranked type. A
// new class needs a rank here or it will lose to everything.
int Precedencia(const Tipo& t) {
  switch (t.clase) {
    case Clase::Datetime: return 18;
    case Clase::SmallDatetime: return 17;
    case Clase::Float: return 16;
    case Clase::Real: return 15;
    case Clase::Numeric: return 14;
    case Clase::Money: return 13;
    case Clase::SmallMoney: return 12;
    case Clase::BigInt: return 11;
    case Clase::Int: return 10;
    case Clase::SmallInt: return 9;
    case Clase::TinyInt: return 8;
    case Clase::Bit: return 7;
    case Clase::Text: return 6;
    case Clase::Timestamp: return 5;
    case Clase::Varchar: return 4;
    case Clase::Char: return 3;
    case Clase::Binary: return 2;
    default: return 0;
  }
}

// Gives an exact type the precision that holds its largest value: 255 needs 3 digits, 32767 needs
// 5, a 64-bit integer 19. Other types, Numeric included, come back unchanged, so TipoComun can
// pass either operand kind.
Tipo ComoDecimal(const Tipo& t) {
  switch (t.clase) {
    case Clase::Bit: return Tipo::De(Clase::Numeric, 0, 1, 0);
    case Clase::TinyInt: return Tipo::De(Clase::Numeric, 0, 3, 0);
    case Clase::SmallInt: return Tipo::De(Clase::Numeric, 0, 5, 0);
    case Clase::Int: return Tipo::De(Clase::Numeric, 0, 10, 0);
    case Clase::BigInt: return Tipo::De(Clase::Numeric, 0, 19, 0);
    case Clase::Money: return Tipo::De(Clase::Numeric, 0, 19, 4);
    case Clase::SmallMoney: return Tipo::De(Clase::Numeric, 0, 10, 4);
    default: return t;
  }
}

// Picks one type able to stand for both operands. Unranked types yield first, then two text types
// merge by length, then the higher rank wins, and Numeric against another exact type is widened.
Tipo TipoComun(const Tipo& a, const Tipo& b) {
  // The condition groups as (rank of b, or a is Nulo), then chooses b or a. Two unranked operands
  // therefore give b when a is Nulo, and a otherwise.
  if (Precedencia(a) == 0) return Precedencia(b) || a.clase == Clase::Nulo ? b : a;
  if (Precedencia(b) == 0) return a;
  if (EsTexto(a) && EsTexto(b)) {
    if (a.clase == Clase::Text || b.clase == Clase::Text) return Tipo::De(Clase::Text);
    // One varchar is enough to make the result varchar; char(5) with varchar(3) gives varchar(5).
    const Clase c = a.clase == Clase::Char && b.clase == Clase::Char ? Clase::Char : Clase::Varchar;
    return Tipo::De(c, std::max(a.largo, b.largo));
  }
  const Tipo& alto = Precedencia(a) >= Precedencia(b) ? a : b;
  // The addresses tell which operand was chosen, so bajo is the other one even when both have the
  // same class and rank.
  const Tipo& bajo = &alto == &a ? b : a;
  // Just Numeric needs widening, as its precision and scale belong to the value's type; against an
  // exact operand it might otherwise have too few integer digits. Any other winner is returned as
  // it is.
  if (alto.clase != Clase::Numeric || !(EsEntero(bajo) || EsDecimal(bajo))) return alto;
  const Tipo d = ComoDecimal(bajo);
  const int escala = std::max(alto.escala, d.escala);
  // Integer and fractional digits are maximised apart. numeric(5,2) with int, which is (10,0), has
  // max(3,10)=10 integer digits and scale 2, giving numeric(12,2).
  const int enteros = std::max(alto.precision - alto.escala, d.precision - d.escala);
  // The cap of 38 takes digits from the integer side, because the scale is kept whole:
  // numeric(38,0) with numeric(38,10) would need 48 digits and becomes numeric(38,10).
  return Tipo::De(Clase::Numeric, 0, std::min(38, enteros + escala), escala);
}

// The text is not a full inverse of TipoDeNombre: every Binary is named varbinary, and a class
// with no name of its own, such as Nulo, is reported as varchar(255).
std::string NombreTipo(const Tipo& t) {
  switch (t.clase) {
    case Clase::Char: return "char(" + std::to_string(t.largo) + ")";
    case Clase::Varchar: return "varchar(" + std::to_string(t.largo) + ")";
    case Clase::Text: return "text";
    case Clase::BigInt: return "bigint";
    case Clase::Int: return "int";
    case Clase::SmallInt: return "smallint";
    case Clase::TinyInt: return "tinyint";
    case Clase::Bit: return "bit";
    case Clase::Numeric:
      return "numeric(" + std::to_string(t.precision) + "," + std::to_string(t.escala) + ")";
    case Clase::Money: return "money";
    case Clase::SmallMoney: return "smallmoney";
    case Clase::Float: return "float";
    case Clase::Real: return "real";
    case Clase::Datetime: return "datetime";
    case Clase::SmallDatetime: return "smalldatetime";
    case Clase::Timestamp: return "timestamp";
    case Clase::Binary: return "varbinary(" + std::to_string(t.largo) + ")";
    default: return "varchar(255)";
  }
}

// Maps a declared name, in any letter case, to a type; a and b are the numbers in parentheses. A
// value of a that is not positive, or a negative b, means it was not given. National names such as
// nvarchar share the class of the plain ones. An unknown name gives nullopt.
std::optional<Tipo> TipoDeNombre(std::string_view nombre, int a, int b) {
  std::string n;
  for (char c : nombre) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto largo = [&](int defecto) { return a > 0 ? a : defecto; };
  if (n == "char" || n == "character" || n == "nchar") return Tipo::De(Clase::Char, largo(1));
  // sysname has a fixed length of 30 and ignores a; a bare varchar has length 1.
  if (n == "varchar" || n == "nvarchar" || n == "sysname")
    return Tipo::De(Clase::Varchar, n == "sysname" ? 30 : largo(1));
  if (n == "text" || n == "ntext") return Tipo::De(Clase::Text, 0);
  if (n == "int" || n == "integer") return Tipo::De(Clase::Int);
  if (n == "bigint") return Tipo::De(Clase::BigInt);
  if (n == "smallint") return Tipo::De(Clase::SmallInt);
  if (n == "tinyint") return Tipo::De(Clase::TinyInt);
  if (n == "bit") return Tipo::De(Clase::Bit);
  // Without arguments the type is numeric(18,0). b is tested with >= 0 because an explicit scale
  // of zero is legitimate, while a precision of zero is treated as absent.
  if (n == "numeric" || n == "decimal" || n == "dec")
    return Tipo::De(Clase::Numeric, 0, a > 0 ? a : 18, b >= 0 ? b : 0);
  if (n == "money") return Tipo::De(Clase::Money, 0, 19, 4);
  if (n == "smallmoney") return Tipo::De(Clase::SmallMoney, 0, 10, 4);
  if (n == "float" || n == "double") return Tipo::De(Clase::Float);
  if (n == "real") return Tipo::De(Clase::Real);
  if (n == "datetime") return Tipo::De(Clase::Datetime);
  if (n == "smalldatetime") return Tipo::De(Clase::SmallDatetime);
  if (n == "timestamp") return Tipo::De(Clase::Timestamp, 8);
  if (n == "binary" || n == "varbinary" || n == "image") return Tipo::De(Clase::Binary, largo(1));
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Dates

namespace tipos_cpp {
// English abbreviations used both to recognise month names on input and to print them, so a change
// here affects both directions.
const char* const kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool Bisiesto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }
// m must be 1 to 12, since it indexes the table directly; FechaValida tests the month first and
// relies on short-circuit evaluation.
int DiasDelMes(int a, int m) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Bisiesto(a) ? 29 : d[m - 1];
}
}  // namespace tipos_cpp

bool FechaValida(const FechaHora& f);
namespace tipos_cpp {
bool Valida(const FechaHora& f) { return FechaValida(f); }
}  // namespace tipos_cpp
// Accepts the datetime range, from 1753 to 9999, with a real calendar day and a time below 24:00.
// 29 February 2023 fails, 29 February 2024 passes, and second 60 is refused.
bool FechaValida(const FechaHora& f) {
  return f.anio >= 1753 && f.anio <= 9999 && f.mes >= 1 && f.mes <= 12 && f.dia >= 1 &&
         f.dia <= tipos_cpp::DiasDelMes(f.anio, f.mes) && f.hora >= 0 && f.hora < 24 && f.minuto >= 0 &&
         f.minuto < 60 && f.segundo >= 0 && f.segundo < 60 && f.milis >= 0 && f.milis < 1000;
}

// Returns 0 for 1900-01-01 and negative numbers for earlier days. The date is assumed valid;
// nothing is checked here.
long DiasDesde1900(int y, int m, int d) {
  // days from civil (Howard Hinnant), shifted to 1900-01-01
  y -= m <= 2;
  // Years are grouped into 400-year eras of 146097 days. The subtraction for negative years makes
  // the division round down, keeping yoe within 0 to 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // The year is counted from March, so the leap day falls at its end and the month lengths follow
  // one linear formula. 1 January gives (153*10+2)/5 = 306 days after 1 March.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 moves the origin to 1970-01-01 and -25567 is 1900-01-01 on that scale. For 1900-01-01
  // itself, 4*146097 + 109513 - 719468 + 25567 = 0.
  return era * 146097 + doe - 719468 - (-25567);
}

// The inverse of DiasDesde1900, with the same two shifts undone first; both must change together
// or dates stop surviving the round trip.
void FechaDeDias(long dias, int& anio, int& mes, int& dia) {
  long z = dias + (-25567) + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Removes the leap days accumulated within the era before dividing by 365, so the last day of a
  // leap year is not counted into the next year.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long y = yoe + era * 400;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so the calendar year is one more.
  anio = static_cast<int>(y + (mes <= 2));
}

namespace tipos_cpp {
// The same instant `segundos` later (a rounding that carries into the next minute or day).
void SumeSegundos(FechaHora& f, long long segundos) {
  long long t = static_cast<long long>(DiasDesde1900(f.anio, f.mes, f.dia)) * 86400LL + f.hora * 3600LL +
                f.minuto * 60LL + f.segundo + segundos;
  // Rounds the day count down also before 1900, where t is negative. One second before 1900-01-01
  // has t = -1, which gives day -1 and leaves 86399 seconds, 23:59:59. Plain division would give
  // day 0 and a negative time.
  const long long dias = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
  t -= dias * 86400;
  FechaDeDias(static_cast<long>(dias), f.anio, f.mes, f.dia);
  f.hora = static_cast<int>(t / 3600);
  f.minuto = static_cast<int>(t / 60 % 60);
  f.segundo = static_cast<int>(t % 60);
}
}  // namespace tipos_cpp

// Brings the milliseconds to the steps datetime can hold, in place.
void RedondeeDatetime(FechaHora& f) {
  // the last digit of the milliseconds: 0-1 to 0, 2-4 to 3, 5-8 to 7, 9 to the next 0
  static const int kFin[] = {0, 0, 3, 3, 3, 7, 7, 7, 7, 10};
  // The 10 in the table lets the last digit carry: 999 becomes 990 + 10 = 1000, stored as 0 with a
  // second added, so 23:59:59.999 becomes midnight of the next day. 995 becomes 997.
  const int m = f.milis - f.milis % 10 + kFin[f.milis % 10];
  f.milis = m % 1000;
  if (m == 1000) tipos_cpp::SumeSegundos(f, 1);
}

// Rounds to the whole minute, in place. The limit is 29.999 seconds: 12:00:29.998 goes to 12:00
// and 12:00:29.999 to 12:01.
void RedondeeSmalldatetime(FechaHora& f) {
  // Must be decided before the next line clears the seconds and milliseconds it depends on.
  const bool arriba = f.segundo * 1000 + f.milis >= 29999;
  f.segundo = f.milis = 0;
  if (arriba) tipos_cpp::SumeSegundos(f, 60);
}

// The fixed-width form that LeaFechaCanonica reads by position and that styles 21 and 121 return;
// changing a width breaks the reader.
std::string FechaCanonica(const FechaHora& f) {
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d.%03d", f.anio, f.mes, f.dia, f.hora,
                f.minuto, f.segundo, f.milis);
  return b;
}

namespace tipos_cpp {
int Dig(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// Reads exactly n digits from pos, without sign or blanks. On failure v may hold zero or a partial
// number, so callers must go by the result.
bool Numero(std::string_view s, std::size_t pos, std::size_t n, int& v) {
  if (pos + n > s.size()) return false;
  v = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    const int d = Dig(s[i]);
    if (d < 0) return false;
    v = v * 10 + d;
  }
  return true;
}
}  // namespace tipos_cpp

// Reads by fixed position and does not check ranges, so month 13 gets through; FechaValida is the
// separate test for that. On false, f may be partly filled.
bool LeaFechaCanonica(std::string_view s, FechaHora& f) {
  if (s.size() < 10 || s[4] != '-' || s[7] != '-') return false;
  if (!tipos_cpp::Numero(s, 0, 4, f.anio) || !tipos_cpp::Numero(s, 5, 2, f.mes) || !tipos_cpp::Numero(s, 8, 2, f.dia)) return false;
  f.hora = f.minuto = f.segundo = f.milis = 0;
  // A text of 10 to 18 characters counts as a date at midnight, and milliseconds are read from 23
  // characters on. Anything after them is ignored.
  if (s.size() >= 19) {
    if (!tipos_cpp::Numero(s, 11, 2, f.hora) || !tipos_cpp::Numero(s, 14, 2, f.minuto) || !tipos_cpp::Numero(s, 17, 2, f.segundo))
      return false;
    if (s.size() >= 23 && !tipos_cpp::Numero(s, 20, 3, f.milis)) return false;
  }
  return true;
}

namespace tipos_cpp {
// A small scanner over the date text.
struct Lector {
  std::string_view s;
  std::size_t i = 0;
  void Blancos() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  // Skips blanks before testing, so it also moves the position; trailing blanks do not count as
  // leftover text.
  bool Fin() {
    Blancos();
    return i >= s.size();
  }
  // The digits at the position; a number of more than 9 digits is counted, not read (it is
  // refused by the caller and would not fit).
  int Entero(int& cifras) {
    int v = 0;
    cifras = 0;
    while (i < s.size() && tipos_cpp::Dig(s[i]) >= 0) {
      if (cifras < 9) v = v * 10 + tipos_cpp::Dig(s[i]);
      ++i;
      ++cifras;
    }
    return v;
  }
  // Consumes the character on a match and otherwise leaves the position alone, which lets callers
  // try optional separators.
  bool Es(char c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
};

// Compares three letters without regard to case and ignores the rest, so "January" and "JAN" both
// give 1. Returns 0 when no month matches.
int MesDeNombre(std::string_view s) {
  if (s.size() < 3) return 0;
  for (int m = 0; m < 12; ++m) {
    bool igual = true;
    for (int k = 0; k < 3; ++k)
      if (std::tolower(static_cast<unsigned char>(s[k])) !=
          std::tolower(static_cast<unsigned char>(tipos_cpp::kMeses[m][k])))
        igual = false;
    if (igual) return m + 1;
  }
  return 0;
}

// One or two digits choose a century around 50: 49 becomes 2049 and 50 becomes 1950. The digit
// count decides, not the value, so "0049" stays year 49 and is later refused as out of range.
int Anio2(int a, int cifras) {
  if (cifras <= 2) return a < 50 ? 2000 + a : 1900 + a;
  return a;
}

// Reads "hh:mm[:ss[(.|:)mmm]] [AM|PM]" at the reader's position.
bool LeaHora(Lector& l, FechaHora& f) {
  l.Blancos();
  int c = 0;
  // No time at all is valid and leaves the time fields as the caller set them.
  if (l.i >= l.s.size()) return true;
  f.hora = l.Entero(c);
  if (c == 0 || c > 2) return false;
  if (l.Es(':')) {
    f.minuto = l.Entero(c);
    if (c == 0 || c > 2) return false;
    if (l.Es(':')) {
      f.segundo = l.Entero(c);
      if (c == 0 || c > 2) return false;
      if (l.Es('.') || l.Es(':')) {
        // Kept so that the separator just before the digits can be looked at once they are
        // consumed; it decides how the fraction is scaled.
        const std::size_t inicio = l.i;
        int v = l.Entero(c);
        if (c == 0) return false;
        // fractions: ".5" is 500 ms with '.', 5 ms with ':' (the server's rule)
        if (l.s[inicio - 1] == '.') {
          // The division below must match the digits that are in v. With 12 digits v holds the
          // first nine, so six divisions leave three; counting 12 would divide three times too
          // many. The fraction is cut, not rounded: ".9996" is 999 ms.
          c = std::min(c, 9);  // digits past the ninth were not read
          while (c < 3) {
            v *= 10;
            ++c;
          }
          while (c > 3) {
            v /= 10;
            --c;
          }
        } else if (c > 3) {
          return false;
        }
        f.milis = v;
      }
    }
  } else {
    // "3PM"
  }
  l.Blancos();
  if (l.i + 1 < l.s.size() + 1 && l.i < l.s.size()) {
    const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(l.s[l.i])));
    if ((a == 'A' || a == 'P') && l.i + 1 < l.s.size() &&
        std::toupper(static_cast<unsigned char>(l.s[l.i + 1])) == 'M') {
      // With AM or PM the hour must be 1 to 12. 12AM becomes 0, 12PM stays 12 and 3PM becomes 15.
      if (f.hora < 1 || f.hora > 12) return false;
      if (a == 'P' && f.hora < 12) f.hora += 12;
      if (a == 'A' && f.hora == 12) f.hora = 0;
      l.i += 2;
    }
  }
  // Text left after the time makes the whole reading fail.
  return l.Fin();
}
}  // namespace tipos_cpp

// The result is meant for the estilo of LeaFechaTexto: 103 puts the day first, and 0 leaves the
// month first.
int EstiloDeFormatoFecha(std::string_view formato) { return formato == "dmy" ? 103 : 0; }

// Tells the layouts apart by the first characters: a letter, a number followed by ':', a run of 8
// or 6 digits, a separator, or a blank before a month name. Each branch fills the date, then
// LeaHora takes the rest and the range check decides. On false, f may be partly filled.
bool LeaFechaTexto(std::string_view s, FechaHora& f, int estilo) {
  f = FechaHora{};
  tipos_cpp::Lector l{s};
  l.Blancos();
  if (l.Fin()) {
    return true;  // empty text is 1900-01-01
  }
  const std::size_t inicio = l.i;
  // Month name first: "Jan  5 2023 3:04PM"
  if (std::isalpha(static_cast<unsigned char>(s[l.i]))) {
    // The first three letters settle the month; the loop after it skips the remaining letters of a
    // longer name.
    const int m = tipos_cpp::MesDeNombre(s.substr(l.i));
    if (m == 0) return false;
    while (l.i < s.size() && std::isalpha(static_cast<unsigned char>(s[l.i]))) ++l.i;
    l.Blancos();
    int c = 0;
    f.mes = m;
    f.dia = l.Entero(c);
    if (c == 0) return false;
    // The comma is optional, so "Jan 5, 2023" and "Jan 5 2023" read alike.
    l.Es(',');
    l.Blancos();
    {
      const int anio = l.Entero(c);
      f.anio = tipos_cpp::Anio2(anio, c);
    }
    if (c == 0) return false;
    if (!tipos_cpp::LeaHora(l, f)) return false;
    return tipos_cpp::Valida(f);
  }
  int c1 = 0;
  const int n1 = l.Entero(c1);
  if (c1 == 0) return false;
  if (l.i < s.size() && s[l.i] == ':') {
    // time alone
    l.i = inicio;
    // The position was put back to the start because the digits already read are the hour. The
    // date stays at the default of FechaHora.
    if (!tipos_cpp::LeaHora(l, f)) return false;
    return tipos_cpp::Valida(f);
  }
  // Eight digits are yyyymmdd whatever the style: 20230105 gives 2023, then 20230105/100%100 = 1,
  // then 5. A following T is consumed so that the time can start.
  if (c1 == 8 && (l.i >= s.size() || s[l.i] == ' ' || s[l.i] == 'T')) {
    f.anio = n1 / 10000;
    f.mes = n1 / 100 % 100;
    f.dia = n1 % 100;
    if (l.i < s.size() && s[l.i] == 'T') ++l.i;
  } else if (c1 == 6 && (l.i >= s.size() || s[l.i] == ' ')) {
    f.anio = tipos_cpp::Anio2(n1 / 10000, 2);
    f.mes = n1 / 100 % 100;
    f.dia = n1 % 100;
  } else if (l.i < s.size() && (s[l.i] == '/' || s[l.i] == '-' || s[l.i] == '.')) {
    const char sep = s[l.i++];
    int c2 = 0, c3 = 0;
    const int n2 = l.Entero(c2);
    // Both separators must be the same character, so "01/05-2023" is refused.
    if (c2 == 0 || !l.Es(sep)) return false;
    const int n3 = l.Entero(c3);
    if (c3 == 0) return false;
    // Four leading digits mean year, month, day, and the style is not consulted.
    if (c1 == 4) {
      f.anio = n1;
      f.mes = n2;
      f.dia = n3;
    } else {
      // These styles put the day first: "01/05/2023" is 1 May with 103 and 5 January with 0.
      const bool diaPrimero = estilo == 3 || estilo == 103 || estilo == 4 || estilo == 104 ||
                              estilo == 5 || estilo == 105 || estilo == 13 || estilo == 113;
      f.anio = tipos_cpp::Anio2(n3, c3);
      f.mes = diaPrimero ? n2 : n1;
      f.dia = diaPrimero ? n1 : n2;
    }
    if (l.i < s.size() && s[l.i] == 'T') ++l.i;
  } else if (l.i < s.size() && s[l.i] == ' ') {
    // "05 Jan 2023"
    l.Blancos();
    const int m = tipos_cpp::MesDeNombre(s.substr(l.i));
    if (m == 0) return false;
    while (l.i < s.size() && std::isalpha(static_cast<unsigned char>(s[l.i]))) ++l.i;
    l.Blancos();
    int c = 0;
    f.dia = n1;
    f.mes = m;
    {
      const int anio = l.Entero(c);
      f.anio = tipos_cpp::Anio2(anio, c);
    }
    if (c == 0) return false;
  } else {
    return false;
  }
  if (!tipos_cpp::LeaHora(l, f)) return false;
  return tipos_cpp::Valida(f);
}

// Style 109 without printf: "Mon dd yyyy hh:mi:ss:mmmAM", day and hour padded with a blank.
namespace tipos_cpp {
// Appends exactly 26 characters, such as "Jan  5 2023  3:04:05:007PM". Each field is written at a
// fixed index, so the date must be valid: a larger number would produce characters other than
// digits.
void Fecha109(const FechaHora& f, std::string& out) {
  char b[26];
  const char* m = kMeses[(f.mes - 1) % 12];
  b[0] = m[0];
  b[1] = m[1];
  b[2] = m[2];
  b[3] = ' ';
  b[4] = f.dia >= 10 ? static_cast<char>('0' + f.dia / 10) : ' ';
  b[5] = static_cast<char>('0' + f.dia % 10);
  b[6] = ' ';
  b[7] = static_cast<char>('0' + f.anio / 1000 % 10);
  b[8] = static_cast<char>('0' + f.anio / 100 % 10);
  b[9] = static_cast<char>('0' + f.anio / 10 % 10);
  b[10] = static_cast<char>('0' + f.anio % 10);
  b[11] = ' ';
  // Hours 0 and 12 both show as 12 on the twelve-hour clock; AM or PM separates them.
  const int h = f.hora % 12 == 0 ? 12 : f.hora % 12;
  b[12] = h >= 10 ? '1' : ' ';
  b[13] = static_cast<char>('0' + h % 10);
  b[14] = ':';
  b[15] = static_cast<char>('0' + f.minuto / 10);
  b[16] = static_cast<char>('0' + f.minuto % 10);
  b[17] = ':';
  b[18] = static_cast<char>('0' + f.segundo / 10);
  b[19] = static_cast<char>('0' + f.segundo % 10);
  b[20] = ':';
  b[21] = static_cast<char>('0' + f.milis / 100);
  b[22] = static_cast<char>('0' + f.milis / 10 % 10);
  b[23] = static_cast<char>('0' + f.milis % 10);
  b[24] = f.hora < 12 ? 'A' : 'P';
  b[25] = 'M';
  out.append(b, 26);
}
}  // namespace tipos_cpp

void AgregueFecha109(const FechaHora& f, std::string& out) { tipos_cpp::Fecha109(f, out); }

// Formats a valid date by CONVERT style number. In most pairs the low number has a two-digit year
// and the one plus 100 a four-digit year. An unlisted style falls to the default form, such as
// "Jan  5 2023  3:04PM".
std::string FormateeFecha(const FechaHora& f, int estilo) {
  if (estilo == 9 || estilo == 109) {
    std::string s;
    tipos_cpp::Fecha109(f, s);
    return s;
  }
  char b[64];
  const int a2 = f.anio % 100;
  const int h12 = f.hora % 12 == 0 ? 12 : f.hora % 12;
  const char* ampm = f.hora < 12 ? "AM" : "PM";
  const char* mes = tipos_cpp::kMeses[(f.mes - 1) % 12];
  switch (estilo) {
    case 1: std::snprintf(b, sizeof b, "%02d/%02d/%02d", f.mes, f.dia, a2); break;
    case 101: std::snprintf(b, sizeof b, "%02d/%02d/%04d", f.mes, f.dia, f.anio); break;
    case 2: std::snprintf(b, sizeof b, "%02d.%02d.%02d", a2, f.mes, f.dia); break;
    case 102: std::snprintf(b, sizeof b, "%04d.%02d.%02d", f.anio, f.mes, f.dia); break;
    case 3: std::snprintf(b, sizeof b, "%02d/%02d/%02d", f.dia, f.mes, a2); break;
    case 103: std::snprintf(b, sizeof b, "%02d/%02d/%04d", f.dia, f.mes, f.anio); break;
    case 4: std::snprintf(b, sizeof b, "%02d.%02d.%02d", f.dia, f.mes, a2); break;
    case 104: std::snprintf(b, sizeof b, "%02d.%02d.%04d", f.dia, f.mes, f.anio); break;
    case 5: std::snprintf(b, sizeof b, "%02d-%02d-%02d", f.dia, f.mes, a2); break;
    case 105: std::snprintf(b, sizeof b, "%02d-%02d-%04d", f.dia, f.mes, f.anio); break;
    case 6: std::snprintf(b, sizeof b, "%02d %s %02d", f.dia, mes, a2); break;
    case 106: std::snprintf(b, sizeof b, "%02d %s %04d", f.dia, mes, f.anio); break;
    case 7: std::snprintf(b, sizeof b, "%s %02d, %02d", mes, f.dia, a2); break;
    case 107: std::snprintf(b, sizeof b, "%s %02d, %04d", mes, f.dia, f.anio); break;
    case 8:
    case 108: std::snprintf(b, sizeof b, "%02d:%02d:%02d", f.hora, f.minuto, f.segundo); break;
    case 9:
    case 109:
      std::snprintf(b, sizeof b, "%s %2d %04d %2d:%02d:%02d:%03d%s", mes, f.dia, f.anio, h12,
                    f.minuto, f.segundo, f.milis, ampm);
      break;
    case 10: std::snprintf(b, sizeof b, "%02d-%02d-%02d", f.mes, f.dia, a2); break;
    case 110: std::snprintf(b, sizeof b, "%02d-%02d-%04d", f.mes, f.dia, f.anio); break;
    case 11: std::snprintf(b, sizeof b, "%02d/%02d/%02d", a2, f.mes, f.dia); break;
    case 111: std::snprintf(b, sizeof b, "%04d/%02d/%02d", f.anio, f.mes, f.dia); break;
    case 12: std::snprintf(b, sizeof b, "%02d%02d%02d", a2, f.mes, f.dia); break;
    case 112: std::snprintf(b, sizeof b, "%04d%02d%02d", f.anio, f.mes, f.dia); break;
    case 13:
    case 113:
      std::snprintf(b, sizeof b, "%02d %s %04d %02d:%02d:%02d:%03d", f.dia, mes, f.anio, f.hora,
                    f.minuto, f.segundo, f.milis);
      break;
    case 14:
    case 114:
      std::snprintf(b, sizeof b, "%02d:%02d:%02d:%03d", f.hora, f.minuto, f.segundo, f.milis);
      break;
    case 20:
    case 120:
      std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", f.anio, f.mes, f.dia, f.hora,
                    f.minuto, f.segundo);
      break;
    case 21:
    case 121: return FechaCanonica(f);
    case 23: std::snprintf(b, sizeof b, "%04d-%02d-%02d", f.anio, f.mes, f.dia); break;
    case 126:
      std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", f.anio, f.mes, f.dia,
                    f.hora, f.minuto, f.segundo, f.milis);
      break;
    default:  // 0, 100
      std::snprintf(b, sizeof b, "%s %2d %04d %2d:%02d%s", mes, f.dia, f.anio, h12, f.minuto, ampm);
      break;
  }
  return b;
}

// ---------------------------------------------------------------------------------------------
// Numbers

void FormateeDecimal(double x, int decimales, std::string& out) {
  if (std::isnan(x) || std::isinf(x)) {
    out += "0";
    return;
  }
  if (decimales < 0) decimales = 0;
  // Fast path: a value already exact to the scale (what numeric and money columns hold). Below
  // 10^15 the product is within a quarter of the decimal's own digits, so an integer it meets is
  // theirs; beyond, the double's last places would be printed.
  static const double kPot[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimales <= 9 && std::fabs(x) < 1e12) {
    const double y = x * kPot[decimales];
    const double r = std::nearbyint(y);
    // Accepts the integer when the scaled value is within a millionth of it: 12.5 at two places is
    // 1250 and qualifies, 1.005 at two places is about 100.5 and goes on to the exact path for
    // rounding. The 1e15 limit also keeps the cast below in range.
    if (std::fabs(y) < 1e15 && std::fabs(y - r) < 1e-6) {
      long long v = static_cast<long long>(r);
      const bool neg = v < 0;
      if (neg) v = -v;
      char b[40];
      char* p = b + sizeof b;
      // Digits are written from the right and d counts them, so the point goes in after the last
      // decimal. The loop runs until one integer digit exists: 5 at two places gives 5, 0, point,
      // 0, which reads "0.05".
      int d = 0;
      do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
        if (++d == decimales) *--p = '.';
      } while (v > 0 || d <= decimales);
      if (*p == '.') *--p = '0';
      if (neg && !(r == 0)) *--p = '-';
      out.append(p, static_cast<std::size_t>(b + sizeof b - p));
      return;
    }
  }
  // any other: the decimal the double was written from (its shortest digits, at most 15 of them
  // for a decimal, 17 for an earlier build's double), rounded to the scale as every decimal is
  char b[40];
  // Shortest digits that read back as the same double, so 1.005 reaches the exact rounding as
  // 1.005 and not as the binary value slightly below or above it.
  const auto res = std::to_chars(b, b + sizeof b, x, std::chars_format::scientific);
  if (const auto exacto = NumeroExacto::Lea(std::string_view(b, static_cast<std::size_t>(res.ptr - b)))) {
    out += exacto->Texto(decimales);
    return;
  }
  // 10^60 and beyond, past the digits of every decimal type: those digits, whole
  const char* e = std::find(b, res.ptr, 'e');
  if (x < 0) out += '-';
  std::size_t cifras = 0;
  for (const char* p = b; p < e; ++p)
    if (*p >= '0' && *p <= '9') out += *p, ++cifras;
  // The exponent plus one is the number of integer digits. 1.5e+60 has 2 digits written and needs
  // 61, so 59 zeros follow.
  out.append(static_cast<std::size_t>(std::atoi(e + 1) + 1) - cifras, '0');
  if (decimales > 0) out.append(1, '.').append(static_cast<std::size_t>(decimales), '0');
}

std::string TextoDecimal(double x, int decimales) {
  std::string s;
  FormateeDecimal(x, decimales, s);
  return s;
}

// Rounds through the printed text, so the value agrees with what FormateeDecimal shows. Whole
// numbers return at once, since no scale of zero or more would alter them.
double RedondeeDecimal(double x, int decimales) {
  if (x == std::trunc(x)) return x;
  std::string s;
  FormateeDecimal(x, decimales, s);
  return std::strtod(s.c_str(), nullptr);
}

void FormateeFlotante(double x, std::string& out) {
  char b[40];
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
  auto res = std::to_chars(b, b + sizeof b, x, std::chars_format::general, 15);
  out.append(b, static_cast<std::size_t>(res.ptr - b));
}

std::string TextoFlotanteEstilo0(double x) { return TextoFlotanteEstilo(x, 0); }

// Style 1 gives 8 significant digits, style 2 gives 16, and any other at most 6.
std::string TextoFlotanteEstilo(double x, int estilo) {
  char b[40];
  if (estilo == 1) std::snprintf(b, sizeof b, "%.7e", x);
  else if (estilo == 2) std::snprintf(b, sizeof b, "%.15e", x);
  else std::snprintf(b, sizeof b, "%.6g", x);
  std::string s = b;
  const auto e = s.find('e');
  if (e != std::string::npos) {
    // Skips the 'e' and its sign, then pads the exponent to three digits: 2500000 in style 0 is
    // "2.5e+06" from printf and becomes "2.5e+006".
    std::string cifras = s.substr(e + 2);
    while (cifras.size() < 3) cifras.insert(0, "0");
    s = s.substr(0, e + 2) + cifras;
  }
  return s;
}

// Checks the whole text before converting, since strtod alone would accept a prefix, or words such
// as "inf". The outputs are written just on success. Empty or blank text is not a number.
bool LeaNumero(std::string_view s, double& valor, bool& esEntero, long long& entero) {
  std::size_t i = 0, f = s.size();
  while (i < f && (s[i] == ' ' || s[i] == '\t')) ++i;
  while (f > i && (s[f - 1] == ' ' || s[f - 1] == '\t')) --f;
  if (i == f) return false;
  std::string t(s.substr(i, f - i));
  std::size_t k = 0;
  if (t[k] == '+' || t[k] == '-') ++k;
  bool digitos = false, punto = false, exp = false;
  for (; k < t.size(); ++k) {
    const char c = t[k];
    if (c >= '0' && c <= '9') {
      digitos = true;
    } else if (c == '.' && !punto && !exp) {
      punto = true;
    } else if ((c == 'e' || c == 'E') && digitos && !exp) {
      exp = true;
      if (k + 1 < t.size() && (t[k + 1] == '+' || t[k + 1] == '-')) ++k;
      // At least one character must follow the exponent and its sign, so "1e" and "1e+" fail.
      if (k + 1 >= t.size()) return false;
    } else {
      return false;
    }
  }
  if (!digitos) return false;
  valor = std::strtod(t.c_str(), nullptr);
  // "5" is an integer but "5.0" and "5e0" are not. The limit of 9.2e18 stays under the 64-bit
  // maximum, so strtoll cannot overflow; longer numbers keep just the double.
  esEntero = !punto && !exp && std::fabs(valor) < 9.2e18;
  entero = esEntero ? std::strtoll(t.c_str(), nullptr, 10) : 0;
  return true;
}

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx; "ñ" is two
// bytes and counts once.
std::size_t LargoUtf8(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Tells whether storing s in n characters would lose more than trailing blanks: "ab   " fits in 2,
// "abc" does not. Text of blanks alone is not considered cut. n must not be negative.
bool SeCortaria(std::string_view s, int n) {
  const std::size_t fin = s.find_last_not_of(' ');
  return fin != std::string_view::npos && LargoUtf8(s.substr(0, fin + 1)) > static_cast<std::size_t>(n);
}

namespace tipos_cpp {
// Byte offset at which n characters end, so a cut does not split a character. In "ñandú", n = 1
// gives 2. Shorter text gives its full size.
std::size_t BytesDeCaracteres(std::string_view s, std::size_t n) {
  std::size_t i = 0, vistos = 0;
  while (i < s.size()) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (vistos == n) return i;
      ++vistos;
    }
    ++i;
  }
  return s.size();
}
}  // namespace tipos_cpp

// Cuts or pads to n characters, not bytes, so text with accents may take more than n bytes. n must
// not be negative.
std::string RellenoChar(std::string_view s, int n) {
  const std::size_t largo = LargoUtf8(s);
  if (largo == static_cast<std::size_t>(n)) return std::string(s);
  if (largo > static_cast<std::size_t>(n)) return std::string(s.substr(0, tipos_cpp::BytesDeCaracteres(s, n)));
  std::string r(s);
  r.append(static_cast<std::size_t>(n) - largo, ' ');
  return r;
}

std::string CorteVarchar(std::string_view s, int n) {
  // The byte count is at least the character count, so text of at most n bytes fits without being
  // scanned. Nothing is padded, and trailing blanks are kept.
  if (s.size() <= static_cast<std::size_t>(n)) return std::string(s);
  return std::string(s.substr(0, tipos_cpp::BytesDeCaracteres(s, n)));
}

// Reads up to 64 bits, with or without "0x" and surrounding blanks; "0x1F" gives 31. Empty text
// gives 0. On failure valor is left untouched.
bool LeaHexadecimal(std::string_view s, unsigned long long& valor) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::size_t f = s.size();
  while (f > i && s[f - 1] == ' ') --f;
  if (f - i >= 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) i += 2;
  if (i >= f) {
    valor = 0;
    return true;  // "0x" alone
  }
  if (f - i > 16) {
    // leading zeros beyond 16 digits are harmless
    while (f - i > 16 && s[i] == '0') ++i;
    // More than 16 digits after the leading zeros would overflow 64 bits.
    if (f - i > 16) return false;
  }
  unsigned long long v = 0;
  for (; i < f; ++i) {
    const char c = s[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  valor = v;
  return true;
}

// Sixteen uppercase digits without "0x". The unsigned cast prints a negative value by its bits, so
// -1 is sixteen F; LeaHexadecimal can read the result back as the same bits.
std::string HexTimestamp(long long v) {
  char b[20];
  std::snprintf(b, sizeof b, "%016llX", static_cast<unsigned long long>(v));
  return b;
}

// Ignores trailing blanks, so "ab" equals "ab  ", and compares the rest byte by byte, with letter
// case significant. Callers should use the sign of the result, not its size.
int CompareTexto(std::string_view a, std::string_view b) {
  std::size_t na = a.size(), nb = b.size();
  while (na > 0 && a[na - 1] == ' ') --na;
  while (nb > 0 && b[nb - 1] == ' ') --nb;
  const std::size_t n = na < nb ? na : nb;
  // With nothing to compare memcmp is not called, as an empty view may have a null pointer.
  const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (c != 0) return c;
  // When one text is a prefix of the other, the shorter sorts first.
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

}  // namespace servidor
