// SQLite functions of the dialect (see Funciones.h).
#include "server/Funciones.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <utility>

#include "server/IdentidadLogin.h"
#include "server/dialect/Errores.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/NumeroExacto.h"

namespace servidor {

namespace funciones_cpp {

std::mutex gRelojMutex;
std::function<FechaHora()> gReloj;

void Falle(sqlite3_context* c, long numero, int severidad, const std::string& texto) {
  const std::string m = "TSQL|" + std::to_string(numero) + "|" + std::to_string(severidad) + "|" + texto;
  sqlite3_result_error(c, m.c_str(), static_cast<int>(m.size()));
}

std::string_view Texto(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  return t ? std::string_view(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : std::string_view();
}

bool EsNulo(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// '' or blanks, which the server reads as 0 in an integer, float or money
bool Blanco(sqlite3_value* v) {
  return sqlite3_value_type(v) == SQLITE_TEXT && Texto(v).find_first_not_of(' ') == std::string_view::npos;
}

void ResultadoTexto(sqlite3_context* c, const std::string& s) {
  sqlite3_result_text(c, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// A value read as an exact decimal: an integer, a double as its shortest form, a text or the
// stored form of a decimal of more digits than a double holds.
std::optional<NumeroExacto> Exacto(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return NumeroExacto::DeEntero(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return NumeroExacto::DeDoble(sqlite3_value_double(v));
    case SQLITE_NULL: return std::nullopt;
    default: {
      const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
      return NumeroExacto::Lea(std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
  }
}

// Whether a decimal's value is read exactly rather than as its double: a blob, or a whole one
// beyond the 2^53 a double holds (kept as an integer).
bool MasQueUnDoble(sqlite3_value* v) {
  const int t = sqlite3_value_type(v);
  if (t != SQLITE_INTEGER) return t == SQLITE_BLOB;
  const long long e = sqlite3_value_int64(v);
  return e > (1LL << 53) || e < -(1LL << 53);
}

// An exact decimal in its one stored form (server/README.md): a value of at most 15 significant
// digits as the double its text reads as (so SQLite compares, sorts and indexes it as before; a
// numeric column keeps a whole one as an integer), a longer whole number of 64 bits as an
// integer, any other as its plain text in a blob.
void ResultadoExacto(sqlite3_context* c, const NumeroExacto& x) {
  const NumeroExacto n = x.Normalizado();
  const std::string t = n.Texto();
  if (n.Digitos() <= 15) return sqlite3_result_double(c, std::strtod(t.c_str(), nullptr));
  long long entero;
  if (n.ComoEntero(entero)) return sqlite3_result_int64(c, entero);
  sqlite3_result_blob(c, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// a value as a datetime; false (and the 241 error) when it is not one
bool Fecha(sqlite3_context* c, sqlite3_value* v, FechaHora& f, int estilo = 0) {
  const int t = sqlite3_value_type(v);
  if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) {
    const double d = sqlite3_value_double(v);
    // days since 1900-01-01 of 1753-01-01 and of 9999-12-31
    if (!(d >= -53690.0 && d < 2958464.0)) {
      Falle(c, 8115, 16, "Arithmetic overflow error converting expression to data type datetime.");
      return false;
    }
    const long dias = static_cast<long>(std::floor(d));
    FechaDeDias(dias, f.anio, f.mes, f.dia);
    long ms = std::lround((d - dias) * 86400000.0);
    f.hora = static_cast<int>(ms / 3600000);
    f.minuto = static_cast<int>(ms / 60000 % 60);
    f.segundo = static_cast<int>(ms / 1000 % 60);
    f.milis = static_cast<int>(ms % 1000);
    RedondeeDatetime(f);
    return true;
  }
  std::string_view s = Texto(v);
  if ((LeaFechaCanonica(s, f) && (s.size() == 23 || s.size() == 19 || s.size() == 10) && FechaValida(f)) ||
      LeaFechaTexto(s, f, estilo)) {
    RedondeeDatetime(f);
    if (FechaValida(f)) return true;
    // 9999-12-31 23:59:59.999 is a day past the last
    Falle(c, 242, 16, "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.");
    return false;
  }
  Falle(c, 241, 16, "Conversion failed when converting date and/or time from character string.");
  return false;
}

int CompareTsql(void*, int n1, const void* a, int n2, const void* b) {
  return CompareTexto(std::string_view(static_cast<const char*>(a), n1),
                      std::string_view(static_cast<const char*>(b), n2));
}

// a + b + c of texts in one call (a chain of nested calls would overflow SQLite's parser);
// null only when every part is
void Cat(sqlite3_context* c, int n, sqlite3_value** v) {
  std::string r;
  bool nulo = true;
  for (int i = 0; i < n; ++i) {
    if (EsNulo(v[i])) continue;
    nulo = false;
    r += Texto(v[i]);
  }
  if (nulo) return sqlite3_result_null(c);
  ResultadoTexto(c, r);
}

void Mas(sqlite3_context* c, int, sqlite3_value** v) {
  const int a = sqlite3_value_type(v[0]), b = sqlite3_value_type(v[1]);
  if (a == SQLITE_TEXT || b == SQLITE_TEXT) {
    Cat(c, 2, v);
    return;
  }
  if (a == SQLITE_NULL || b == SQLITE_NULL) {
    sqlite3_result_null(c);
    return;
  }
  if (a == SQLITE_INTEGER && b == SQLITE_INTEGER)
    sqlite3_result_int64(c, sqlite3_value_int64(v[0]) + sqlite3_value_int64(v[1]));
  else
    sqlite3_result_double(c, sqlite3_value_double(v[0]) + sqlite3_value_double(v[1]));
}

void Char(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  ResultadoTexto(c, RellenoChar(Texto(v[0]), sqlite3_value_int(v[1])));
}

void Varchar(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  ResultadoTexto(c, CorteVarchar(Texto(v[0]), sqlite3_value_int(v[1])));
}

void FmtFecha(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[0], f)) return;
  ResultadoTexto(c, FormateeFecha(f, sqlite3_value_int(v[1])));
}

void FmtNum(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  // a long decimal (a blob, or a whole one of 16 digits or more kept as an integer) as it is
  if (MasQueUnDoble(v[0]))
    if (auto x = Exacto(v[0])) return ResultadoTexto(c, x->Texto(sqlite3_value_int(v[1])));
  ResultadoTexto(c, TextoDecimal(sqlite3_value_double(v[0]), sqlite3_value_int(v[1])));
}

// tsql_fmtdinero(money, style): style 1 has thousands separators and two decimals, 2 and 126 four
// Money in style 1 (thousands separators, two decimals), 2 or 126 (four decimals).
std::string TextoDinero(const NumeroExacto& x, int estilo) {
  std::string s = x.Texto(estilo == 1 ? 2 : 4);
  if (estilo == 1) {
    const std::size_t inicio = s[0] == '-' ? 1 : 0;
    for (std::size_t p = s.find('.'); p > inicio + 3; p -= 3) s.insert(p - 3, ",");
  }
  return s;
}

void FmtDinero(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  const auto x = Exacto(v[0]);
  if (!x) return sqlite3_result_null(c);
  ResultadoTexto(c, TextoDinero(*x, sqlite3_value_int(v[1])));
}

void FmtFloat(sqlite3_context* c, int n, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  ResultadoTexto(c, TextoFlotanteEstilo(sqlite3_value_double(v[0]), n > 1 ? sqlite3_value_int(v[1]) : 0));
}

void Hex(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  if (sqlite3_value_type(v[0]) == SQLITE_BLOB) {
    const auto* p = static_cast<const unsigned char*>(sqlite3_value_blob(v[0]));
    std::string s;
    char b[3];
    for (int i = 0; i < sqlite3_value_bytes(v[0]); ++i) {
      std::snprintf(b, sizeof b, "%02X", p[i]);
      s += b;
    }
    return ResultadoTexto(c, s);
  }
  ResultadoTexto(c, HexTimestamp(sqlite3_value_int64(v[0])));
}

void TextoGenerico(sqlite3_context* c, int, sqlite3_value** v) {
  switch (sqlite3_value_type(v[0])) {
    case SQLITE_NULL: return sqlite3_result_null(c);
    case SQLITE_FLOAT: {
      std::string s;
      FormateeFlotante(sqlite3_value_double(v[0]), s);
      return ResultadoTexto(c, s);
    }
    default: ResultadoTexto(c, std::string(Texto(v[0])));
  }
}

void Int(sqlite3_context* c, int n, sqlite3_value** v) {
  const int t = sqlite3_value_type(v[0]);
  if (t == SQLITE_NULL) return sqlite3_result_null(c);
  if (t == SQLITE_INTEGER) return sqlite3_result_int64(c, sqlite3_value_int64(v[0]));
  // a number that is not 0 is a bit 1, 0.5 too
  if (t == SQLITE_FLOAT && n > 1 && Texto(v[1]) == "bit") return sqlite3_result_int64(c, sqlite3_value_double(v[0]) != 0);
  if (t == SQLITE_FLOAT) return sqlite3_result_int64(c, static_cast<long long>(std::trunc(sqlite3_value_double(v[0]))));
  if (t == SQLITE_BLOB) {
    // a long decimal's whole part, exactly
    long long e;
    const auto x = Exacto(v[0]);
    if (x && x->Truncado(0).ComoEntero(e)) return sqlite3_result_int64(c, e);
    return Falle(c, 8115, 16, "Arithmetic overflow error converting expression to data type bigint.");
  }
  double d;
  bool entero;
  long long ll;
  const std::string_view s = Texto(v[0]);
  if (Blanco(v[0])) return sqlite3_result_int64(c, 0);
  if (LeaNumero(s, d, entero, ll) && entero) return sqlite3_result_int64(c, ll);
  Falle(c, 245, 16, "Conversion failed when converting the varchar value '" + std::string(s) +
                        "' to data type " + (n > 1 ? std::string(Texto(v[1])) : "int") + ".");
}

// A text converted to numeric: no exponent (float text) nor separator; to money a currency sign
// before the digits and commas among them are allowed ('$1,234.50', '12,5' is 125).
std::optional<NumeroExacto> TextoADecimal(std::string_view s, bool dinero) {
  if (!dinero) return NumeroExacto::LeaTexto(s);
  std::string t;
  for (const char ch : s)
    if (ch != ',' && !(ch == '$' && t.find_first_of("0123456789.") == std::string::npos)) t += ch;
  return NumeroExacto::LeaTexto(t);
}

// tsql_dec(value, scale[, money]): '' is 0 as money, but no numeric
void Dec(sqlite3_context* c, int n, sqlite3_value** v) {
  const int t = sqlite3_value_type(v[0]);
  if (t == SQLITE_NULL) return sqlite3_result_null(c);
  if (t == SQLITE_INTEGER) return sqlite3_result_int64(c, sqlite3_value_int64(v[0]));
  if (n > 2 && Blanco(v[0])) return sqlite3_result_int64(c, 0);
  const auto x = t == SQLITE_TEXT ? TextoADecimal(Texto(v[0]), n > 2) : Exacto(v[0]);
  if (!x) {
    if (t == SQLITE_FLOAT) return sqlite3_result_value(c, v[0]);
    if (n > 2) return Falle(c, 235, 16, "Cannot convert a char value to money. The char value has incorrect syntax.");
    return Falle(c, 8114, 16, "Error converting data type varchar to numeric.");
  }
  ResultadoExacto(c, x->AEscala(sqlite3_value_int(v[1])));
}

// tsql_rdec(number, scale): a number rounded to a decimal's scale (a text as tsql_dec reads it)
void RDec(sqlite3_context* c, int, sqlite3_value** v) { Dec(c, 2, v); }

// tsql_fdec(float, scale): a float as a decimal of that scale, from its 17 significant digits
void FDec(sqlite3_context* c, int, sqlite3_value** v) {
  if (sqlite3_value_type(v[0]) != SQLITE_FLOAT) return Dec(c, 2, v);
  const auto x = NumeroExacto::DeFlotante(sqlite3_value_double(v[0]));
  if (!x) return sqlite3_result_value(c, v[0]);
  ResultadoExacto(c, x->AEscala(sqlite3_value_int(v[1])));
}

void Float(sqlite3_context* c, int, sqlite3_value** v) {
  const int t = sqlite3_value_type(v[0]);
  if (t == SQLITE_NULL) return sqlite3_result_null(c);
  double d;
  bool entero;
  long long ll;
  if (t != SQLITE_TEXT) return sqlite3_result_double(c, sqlite3_value_double(v[0]));
  if (Blanco(v[0])) return sqlite3_result_double(c, 0);
  if (!LeaNumero(Texto(v[0]), d, entero, ll))
    return Falle(c, 8114, 16, "Error converting data type varchar to float.");
  sqlite3_result_double(c, d);
}

// tsql_num(value[, 'numeric' | 'money']): a text compared with a number; '' is 0, but no numeric;
// beside a decimal, a decimal text keeps all its digits
void Num(sqlite3_context* c, int n, sqlite3_value** v) {
  const int t = sqlite3_value_type(v[0]);
  if (t != SQLITE_TEXT) return sqlite3_result_value(c, v[0]);
  if (Blanco(v[0])) {
    if (n > 1 && Texto(v[1]) == "numeric") return Falle(c, 8114, 16, "Error converting data type varchar to numeric.");
    return sqlite3_result_int64(c, 0);
  }
  double d;
  bool entero;
  long long ll;
  if (!LeaNumero(Texto(v[0]), d, entero, ll))
    return Falle(c, 245, 16, "Conversion failed when converting the varchar value '" +
                                 std::string(Texto(v[0])) + "' to data type int.");
  if (n > 1 && !entero)
    if (auto x = Exacto(v[0])) return ResultadoExacto(c, *x);  // beside a decimal: its exact value
  if (entero) sqlite3_result_int64(c, ll);
  else sqlite3_result_double(c, d);
}

// tsql_uno(value), an aggregate: the one value a subquery used as a value found, null when it
// found none; a second row ends the statement with 512.
struct Uno {
  long long filas;
  sqlite3_value* valor;
};

void UnoPaso(sqlite3_context* c, int, sqlite3_value** v) {
  auto* u = static_cast<Uno*>(sqlite3_aggregate_context(c, sizeof(Uno)));
  if (!u) return sqlite3_result_error_nomem(c);
  if (++u->filas > 1)
    return Falle(c, 512, 16,
                 "Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, "
                 "<= , >, >= or when the subquery is used as an expression.");
  u->valor = sqlite3_value_dup(v[0]);
}

void UnoFinal(sqlite3_context* c) {
  auto* u = static_cast<Uno*>(sqlite3_aggregate_context(c, 0));
  if (!u || !u->valor) return sqlite3_result_null(c);
  sqlite3_result_value(c, u->valor);
  sqlite3_value_free(u->valor);
}

// tsql_cabe(value, type class, precision, scale, source): the value stored in a column or
// variable of an integer or decimal type when it fits, else the server's overflow message
// (MensajeDesborde). A text that is no number passes on to its conversion's own message.
void Cabe(sqlite3_context* c, int, sqlite3_value** v) {
  const int t = sqlite3_value_type(v[0]);
  NumeroAsignado n;
  std::string_view origen = Texto(v[4]);
  if (t == SQLITE_INTEGER) {
    n.entero = true;
    n.valorEntero = sqlite3_value_int64(v[0]);
    if (origen.empty()) origen = "int";
  } else if (t == SQLITE_FLOAT) {
    n.valor = sqlite3_value_double(v[0]);
    if (origen.empty()) origen = "numeric";
  } else if (t == SQLITE_TEXT) {
    n.texto = Texto(v[0]);
    if (!LeaNumero(n.texto, n.valor, n.entero, n.valorEntero)) return sqlite3_result_value(c, v[0]);
    origen = "varchar";
  } else if (t == SQLITE_BLOB) {
    // a decimal of more digits than a double holds, read as its bytes (reading it as text would
    // make the value passed on a text, which a numeric column turns into a double)
    const auto* p = static_cast<const char*>(sqlite3_value_blob(v[0]));
    n.texto = std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v[0])));
    if (!LeaNumero(n.texto, n.valor, n.entero, n.valorEntero)) return sqlite3_result_value(c, v[0]);
    if (origen.empty()) origen = "numeric";
  } else {
    return sqlite3_result_value(c, v[0]);
  }
  const Tipo destino = Tipo::De(static_cast<Clase>(sqlite3_value_int(v[1])), 0, sqlite3_value_int(v[2]),
                                sqlite3_value_int(v[3]));
  if (auto m = MensajeDesborde(destino, n, origen)) return Falle(c, m->numero, m->severidad, m->texto);
  sqlite3_result_value(c, v[0]);
}

// tsql_sinredondeo(value, type class, precision, scale, scale of the value's type or -1): a
// client's number stored in a decimal column of that type, or the refusal (50000) when the column
// would round it; a text that is no number, or a number the column cannot hold (its overflow
// comes after), passes on to its conversion's own message. A decimal's value is what its type
// keeps (a product held as a double reads to its scale).
void SinRedondeo(sqlite3_context* c, int, sqlite3_value** v) {
  std::optional<NumeroExacto> x;
  switch (sqlite3_value_type(v[0])) {
    case SQLITE_FLOAT: x = NumeroExacto::DeDoble(sqlite3_value_double(v[0])); break;
    case SQLITE_TEXT: x = NumeroExacto::LeaTexto(Texto(v[0])); break;
    case SQLITE_BLOB: x = Exacto(v[0]); break;
    default: break;
  }
  const Tipo destino = Tipo::De(static_cast<Clase>(sqlite3_value_int(v[1])), 0, sqlite3_value_int(v[2]),
                                sqlite3_value_int(v[3]));
  if (x && sqlite3_value_int(v[4]) >= 0) x = x->AEscala(sqlite3_value_int(v[4]));
  if (x && DecimalCabe(destino, x->AEscala(EscalaDe(destino))))
    if (const std::string m = MensajeRedondeo(*x, EscalaDe(destino)); !m.empty()) return Falle(c, 50000, 16, m);
  sqlite3_result_value(c, v[0]);
}

// tsql_largo(value, n): a text stored in a char(n) or varchar(n) column, or 8152 when more than
// its trailing blanks would be cut; a number passes to its conversion.
void Largo(sqlite3_context* c, int, sqlite3_value** v) {
  if (sqlite3_value_type(v[0]) == SQLITE_TEXT && SeCortaria(Texto(v[0]), sqlite3_value_int(v[1]))) {
    const MensajeSql m = MensajeTruncado();
    return Falle(c, m.numero, m.severidad, m.texto);
  }
  sqlite3_result_value(c, v[0]);
}

// tsql_numtexto(value, n, source, destination, decimals): a number's text in a char(n) or
// varchar(n). An integer too long for it is '*', a numeric, money or float the server's overflow
// message. A procedure's argument (no source) is read as it was sent; a text passes as it is.
// tsql_numtexto(x, room, origin type, char or varchar, decimals[, money style])
void NumTexto(sqlite3_context* c, int n, sqlite3_value** v) {
  const int t = sqlite3_value_type(v[0]);
  const bool argumento = Texto(v[2]).empty();
  if (t == SQLITE_NULL || (argumento && t != SQLITE_INTEGER && t != SQLITE_FLOAT)) return TextoGenerico(c, 1, v);
  // an argument sent as a decimal shows as tsql_texto shows it
  const std::string origen = !argumento ? std::string(Texto(v[2])) : t == SQLITE_INTEGER ? "int" : "numeric";
  std::string s;
  if (origen == "int") s = std::to_string(sqlite3_value_int64(v[0]));
  else if (argumento) FormateeFlotante(sqlite3_value_double(v[0]), s);
  else if (origen == "float") s = TextoFlotanteEstilo(sqlite3_value_double(v[0]), n > 5 ? sqlite3_value_int(v[5]) : 0);
  else if (auto x = n > 5 ? Exacto(v[0]) : std::nullopt) s = TextoDinero(*x, sqlite3_value_int(v[5]));
  else if (auto x = MasQueUnDoble(v[0]) ? Exacto(v[0]) : std::nullopt) s = x->Texto(sqlite3_value_int(v[4]));
  else s = TextoDecimal(sqlite3_value_double(v[0]), sqlite3_value_int(v[4]));
  if (LargoUtf8(s) <= static_cast<std::size_t>(sqlite3_value_int(v[1]))) return ResultadoTexto(c, s);
  if (origen == "int") return ResultadoTexto(c, "*");
  const MensajeSql m = MensajeDesbordeDe(origen, Texto(v[3]), sqlite3_value_double(v[0]));
  Falle(c, m.numero, m.severidad, m.texto);
}

void FechaF(sqlite3_context* c, int n, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[0], f, n > 1 ? sqlite3_value_int(v[1]) : 0)) return;
  ResultadoTexto(c, FechaCanonica(f));
}

void FechaNum(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[0], f)) return;
  ResultadoTexto(c, FechaCanonica(f));
}

void SmallDt(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[0], f)) return;
  RedondeeSmalldatetime(f);
  ResultadoTexto(c, FechaCanonica(f));
}

// A datetime as an integer: its days since 1900-01-01, rounded to the nearest (noon goes up).
void DiasFecha(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[0], f)) return;
  const bool tarde = f.hora >= 12;
  sqlite3_result_int64(c, DiasDesde1900(f.anio, f.mes, f.dia) + (tarde ? 1 : 0));
}

void HexNum(sqlite3_context* c, int, sqlite3_value** v) {
  const int t = sqlite3_value_type(v[0]);
  if (t == SQLITE_NULL) return sqlite3_result_null(c);
  if (t == SQLITE_INTEGER) return sqlite3_result_int64(c, sqlite3_value_int64(v[0]));
  unsigned long long x;
  if (!LeaHexadecimal(Texto(v[0]), x))
    return Falle(c, 8114, 16, "Error converting data type varchar to timestamp.");
  sqlite3_result_int64(c, static_cast<long long>(x));
}

// getdate(): a statement's rows all read the time it first asked (InfoSesion::DeLaSentencia).
std::string AhoraDatetime() {
  FechaHora f = Ahora();
  RedondeeDatetime(f);
  return FechaCanonica(f);
}

// The session holding the connection (RanuraSesion), none for the server's own connections.
InfoSesion* InfoDe(sqlite3_context* c) {
  const auto* ranura = static_cast<const RanuraSesion*>(sqlite3_user_data(c));
  return ranura ? ranura->info : nullptr;
}

// getdate()'s text: a statement's rows all read the time it first asked (InfoSesion::DeLaSentencia);
// out of one, `suelta` holds it.
const std::string& AhoraDe(InfoSesion* info, std::string& suelta) {
  if (!info || info->sentencia.abiertas == 0) return suelta = AhoraDatetime();
  std::string& ahora = info->sentencia.ahora;
  if (ahora.empty()) ahora = AhoraDatetime();
  return ahora;
}

void GetDate(sqlite3_context* c, int, sqlite3_value**) {
  std::string suelta;
  ResultadoTexto(c, AhoraDe(InfoDe(c), suelta));
}

// date parts
enum Parte { kAnio, kTrimestre, kMes, kDiaAnio, kDia, kSemana, kDiaSemana, kHora, kMinuto, kSegundo, kMilis, kNinguna };

Parte ParteDe(std::string_view p) {
  const std::string s = dialecto::Minusculas(p);
  if (s == "year" || s == "yy" || s == "yyyy") return kAnio;
  if (s == "quarter" || s == "qq" || s == "q") return kTrimestre;
  if (s == "month" || s == "mm" || s == "m") return kMes;
  if (s == "dayofyear" || s == "dy" || s == "y") return kDiaAnio;
  if (s == "day" || s == "dd" || s == "d") return kDia;
  if (s == "week" || s == "wk" || s == "ww") return kSemana;
  if (s == "weekday" || s == "dw") return kDiaSemana;
  if (s == "hour" || s == "hh") return kHora;
  if (s == "minute" || s == "mi" || s == "n") return kMinuto;
  if (s == "second" || s == "ss" || s == "s") return kSegundo;
  if (s == "millisecond" || s == "ms") return kMilis;
  return kNinguna;
}

long long MilisDe(const FechaHora& f) {
  return static_cast<long long>(DiasDesde1900(f.anio, f.mes, f.dia)) * 86400000LL +
         f.hora * 3600000LL + f.minuto * 60000LL + f.segundo * 1000LL + f.milis;
}

// tsql_lejos(datetime, seconds): 1 unless the value is a date within that many seconds of
// getdate(): a row of the programs' log whose own time the server writes again.
void Lejos(sqlite3_context* c, int, sqlite3_value** v) {
  FechaHora f, ahora;
  const std::string_view s = Texto(v[0]);
  const bool fecha = sqlite3_value_type(v[0]) == SQLITE_TEXT &&
                     ((LeaFechaCanonica(s, f) && FechaValida(f)) || LeaFechaTexto(s, f));
  std::string suelta;
  if (!fecha || !LeaFechaCanonica(AhoraDe(InfoDe(c), suelta), ahora))
    return sqlite3_result_int(c, 1);
  sqlite3_result_int(c, std::llabs(MilisDe(f) - MilisDe(ahora)) > sqlite3_value_int64(v[1]) * 1000 ? 1 : 0);
}

FechaHora DeMilis(long long ms) {
  FechaHora f;
  long long dias = ms >= 0 ? ms / 86400000LL : -((-ms + 86399999LL) / 86400000LL);
  long long resto = ms - dias * 86400000LL;
  FechaDeDias(static_cast<long>(dias), f.anio, f.mes, f.dia);
  f.hora = static_cast<int>(resto / 3600000);
  f.minuto = static_cast<int>(resto / 60000 % 60);
  f.segundo = static_cast<int>(resto / 1000 % 60);
  f.milis = static_cast<int>(resto % 1000);
  return f;
}

void DateDiff(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[1]) || EsNulo(v[2])) return sqlite3_result_null(c);
  FechaHora a, b;
  if (!Fecha(c, v[1], a) || !Fecha(c, v[2], b)) return;
  const Parte p = ParteDe(Texto(v[0]));
  const long da = DiasDesde1900(a.anio, a.mes, a.dia), db = DiasDesde1900(b.anio, b.mes, b.dia);
  long long r = 0;
  switch (p) {
    case kAnio: r = b.anio - a.anio; break;
    case kTrimestre: r = (b.anio * 4 + (b.mes - 1) / 3) - (a.anio * 4 + (a.mes - 1) / 3); break;
    case kMes: r = (b.anio * 12 + b.mes) - (a.anio * 12 + a.mes); break;
    case kDia:
    case kDiaAnio:
    case kDiaSemana: r = db - da; break;
    case kSemana: {
      // weeks start on Sunday; 1900-01-01 was a Monday
      auto semana = [](long d) { return (d + 1 >= 0 ? (d + 1) / 7 : (d + 1 - 6) / 7); };
      r = semana(db) - semana(da);
      break;
    }
    case kHora: r = (db * 24LL + b.hora) - (da * 24LL + a.hora); break;
    case kMinuto: r = (db * 1440LL + b.hora * 60 + b.minuto) - (da * 1440LL + a.hora * 60 + a.minuto); break;
    case kSegundo: r = (MilisDe(b) / 1000) - (MilisDe(a) / 1000); break;
    case kMilis: r = MilisDe(b) - MilisDe(a); break;
    default: return Falle(c, 155, 15, "'" + std::string(Texto(v[0])) + "' is not a recognized datediff option.");
  }
  // the answer is an int
  if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min())
    return Falle(c, 535, 16,
                 "The datediff function resulted in an overflow. The number of dateparts separating two date/time "
                 "instances is too large. Try to use datediff with a less precise datepart.");
  sqlite3_result_int64(c, r);
}

// The span of datetime in milliseconds since 1900-01-01: 1753-01-01 to 9999-12-31 23:59:59.999.
constexpr long long kMilisMinimo = -53690LL * 86400000LL;
constexpr long long kMilisMaximo = 2958464LL * 86400000LL - 1;

void DateAdd(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[1]) || EsNulo(v[2])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[2], f)) return;
  const Parte p = ParteDe(Texto(v[0]));
  long long porUnidad = 0;  // milliseconds of one unit; 0 for parts counted in months
  long long mesesPorUnidad = 0;
  switch (p) {
    case kAnio: mesesPorUnidad = 12; break;
    case kTrimestre: mesesPorUnidad = 3; break;
    case kMes: mesesPorUnidad = 1; break;
    case kDia:
    case kDiaAnio:
    case kDiaSemana: porUnidad = 86400000LL; break;
    case kSemana: porUnidad = 7 * 86400000LL; break;
    case kHora: porUnidad = 3600000LL; break;
    case kMinuto: porUnidad = 60000LL; break;
    case kSegundo: porUnidad = 1000LL; break;
    case kMilis: porUnidad = 1; break;
    default: return Falle(c, 155, 15, "'" + std::string(Texto(v[0])) + "' is not a recognized dateadd option.");
  }
  const auto desborde = [&] { Falle(c, 517, 16, "Adding a value to a 'datetime' column caused an overflow."); };
  // a count beyond the whole span in the smallest part reaches no datetime (and keeps the
  // products below within 64 bits)
  const double numero = std::trunc(sqlite3_value_double(v[1]));
  if (!(std::fabs(numero) <= static_cast<double>(kMilisMaximo - kMilisMinimo))) return desborde();
  const long long n = static_cast<long long>(numero);
  if (mesesPorUnidad > 0) {
    const long long total = f.anio * 12LL + (f.mes - 1) + n * mesesPorUnidad;
    if (total < 1753 * 12LL || total > 9999 * 12LL + 11) return desborde();
    f.anio = static_cast<int>(total / 12);
    f.mes = static_cast<int>(total % 12) + 1;
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int maximo = d[f.mes - 1];
    if (f.mes == 2 && ((f.anio % 4 == 0 && f.anio % 100 != 0) || f.anio % 400 == 0)) maximo = 29;
    if (f.dia > maximo) f.dia = maximo;
  } else {
    const long long inicio = MilisDe(f);
    if (n > (kMilisMaximo - inicio) / porUnidad || n < (kMilisMinimo - inicio) / porUnidad) return desborde();
    f = DeMilis(inicio + n * porUnidad);
  }
  RedondeeDatetime(f);
  ResultadoTexto(c, FechaCanonica(f));
}

void DatePart(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[1])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[1], f)) return;
  const long dias = DiasDesde1900(f.anio, f.mes, f.dia);
  long long r = 0;
  switch (ParteDe(Texto(v[0]))) {
    case kAnio: r = f.anio; break;
    case kTrimestre: r = (f.mes - 1) / 3 + 1; break;
    case kMes: r = f.mes; break;
    case kDiaAnio: r = dias - DiasDesde1900(f.anio, 1, 1) + 1; break;
    case kDia: r = f.dia; break;
    case kSemana: {
      const long inicio = DiasDesde1900(f.anio, 1, 1);
      const long dowInicio = ((inicio % 7) + 7 + 1) % 7;  // 0 = Sunday
      r = (dias - inicio + dowInicio) / 7 + 1;
      break;
    }
    case kDiaSemana: r = (((dias % 7) + 7 + 1) % 7) + 1; break;
    case kHora: r = f.hora; break;
    case kMinuto: r = f.minuto; break;
    case kSegundo: r = f.segundo; break;
    case kMilis: r = f.milis; break;
    default: return Falle(c, 155, 15, "'" + std::string(Texto(v[0])) + "' is not a recognized datepart option.");
  }
  sqlite3_result_int64(c, r);
}

void DateName(sqlite3_context* c, int n, sqlite3_value** v) {
  static const char* const meses[] = {"January", "February", "March", "April", "May", "June", "July",
                                      "August", "September", "October", "November", "December"};
  static const char* const dias[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  if (EsNulo(v[1])) return sqlite3_result_null(c);
  FechaHora f;
  if (!Fecha(c, v[1], f)) return;
  const Parte p = ParteDe(Texto(v[0]));
  if (p == kMes) return ResultadoTexto(c, meses[f.mes - 1]);
  if (p == kDiaSemana) {
    const long d = DiasDesde1900(f.anio, f.mes, f.dia);
    return ResultadoTexto(c, dias[((d % 7) + 7 + 1) % 7]);
  }
  DatePart(c, n, v);
}

void Right(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  const std::string_view s = Texto(v[0]);
  long n = sqlite3_value_int(v[1]);
  if (n < 0) return Falle(c, 536, 16, "Invalid length parameter passed to the right function.");
  const std::size_t largo = LargoUtf8(s);
  if (static_cast<std::size_t>(n) >= largo) return ResultadoTexto(c, std::string(s));
  std::size_t saltar = largo - n, i = 0, vistos = 0;
  while (i < s.size()) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (vistos == saltar) break;
      ++vistos;
    }
    ++i;
  }
  ResultadoTexto(c, std::string(s.substr(i)));
}

// The byte where character `n` (from 0) of a UTF-8 text begins; the text's size past its end.
std::size_t ByteDeCaracter(std::string_view s, std::size_t n) {
  std::size_t vistos = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && vistos++ == n) return i;
  return s.size();
}

// The characters of positions inicio .. inicio + largo - 1 that the text has: a start before the
// first character counts its positions before it, a start after the last answers ''.
void Substring(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1]) || EsNulo(v[2])) return sqlite3_result_null(c);
  const std::string_view s = Texto(v[0]);
  const long long inicio = sqlite3_value_int64(v[1]), largo = sqlite3_value_int64(v[2]);
  if (largo < 0) return Falle(c, 537, 16, "Invalid length parameter passed to the LEFT or SUBSTRING function.");
  // positions in 128 bits: any start and length without overflowing
  const __int128 caracteres = static_cast<__int128>(LargoUtf8(s));
  const __int128 ultimo = std::min<__int128>(caracteres, static_cast<__int128>(inicio) + largo - 1);
  const __int128 primero = std::max<__int128>(inicio, 1);
  if (primero > ultimo) return ResultadoTexto(c, std::string());
  const std::size_t desde = ByteDeCaracter(s, static_cast<std::size_t>(primero - 1));
  const std::size_t hasta = ByteDeCaracter(s, static_cast<std::size_t>(ultimo));
  ResultadoTexto(c, std::string(s.substr(desde, hasta - desde)));
}

void Left(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  const std::string_view s = Texto(v[0]);
  const long long n = sqlite3_value_int64(v[1]);
  if (n < 0) return Falle(c, 537, 16, "Invalid length parameter passed to the LEFT or SUBSTRING function.");
  ResultadoTexto(c, std::string(s.substr(0, ByteDeCaracter(s, static_cast<std::size_t>(n)))));
}

void CharIndex(sqlite3_context* c, int n, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  std::string_view a = Texto(v[0]);
  const std::string_view b = Texto(v[1]);
  // The real server drops the sought text's trailing blanks, so a padded char(5) code is found;
  // an all-blank text stays one blank, as in like.
  while (a.size() > 1 && a.back() == ' ') a.remove_suffix(1);
  long inicio = n > 2 ? sqlite3_value_int(v[2]) : 1;
  if (inicio < 1) inicio = 1;
  if (a.empty()) return sqlite3_result_int(c, 0);
  // positions in characters
  std::size_t byteInicio = 0, car = 1;
  while (byteInicio < b.size() && static_cast<long>(car) < inicio) {
    ++byteInicio;
    while (byteInicio < b.size() && (static_cast<unsigned char>(b[byteInicio]) & 0xC0) == 0x80) ++byteInicio;
    ++car;
  }
  const auto p = b.find(a, byteInicio);
  if (p == std::string_view::npos) return sqlite3_result_int(c, 0);
  sqlite3_result_int64(c, static_cast<long long>(LargoUtf8(b.substr(0, p)) + 1));
}

// upper/lower over ASCII and the Latin-1 letters (UTF-8 C3 80..C3 BF)
std::string Caso(std::string_view s, bool mayus) {
  std::string r(s);
  for (std::size_t i = 0; i < r.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(r[i]);
    if (ch < 0x80) {
      r[i] = static_cast<char>(mayus ? std::toupper(ch) : std::tolower(ch));
    } else if (ch == 0xC3 && i + 1 < r.size()) {
      unsigned char d = static_cast<unsigned char>(r[i + 1]);
      if (mayus && d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
      if (!mayus && d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return r;
}

void Upper(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  ResultadoTexto(c, Caso(Texto(v[0]), true));
}
void Lower(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  ResultadoTexto(c, Caso(Texto(v[0]), false));
}

// round(x, n): n is taken only as far as a double has decimal digits either way (beyond, the
// value stays or becomes 0), so that neither a huge nor the lowest int does harm.
// A third argument other than 0 truncates instead.
void Round(sqlite3_context* c, int argc, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  const int n = static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_value_int64(v[1]), -400, 400));
  const bool entero = sqlite3_value_type(v[0]) == SQLITE_INTEGER;
  if (argc > 2 && !EsNulo(v[2]) && sqlite3_value_int64(v[2]) != 0) {
    if (entero && n >= 0) return sqlite3_result_value(c, v[0]);
    const auto x = Exacto(v[0]);
    if (!x) return sqlite3_result_value(c, v[0]);
    // the digits below 10^-n dropped
    const int k = std::min(-n, 90);
    const NumeroExacto t = n >= 0 ? x->Truncado(std::min(n, x->Escala()))
                                  : x->EntreDiezALa(k).Truncado(0).Multiplique(*NumeroExacto::Lea("1e" + std::to_string(k)), 0);
    if (entero) {
      long long e;
      if (!t.ComoEntero(e)) return sqlite3_result_value(c, v[0]);
      return sqlite3_result_int64(c, e);
    }
    if (sqlite3_value_type(v[0]) == SQLITE_FLOAT) return sqlite3_result_double(c, t.Doble());
    return ResultadoExacto(c, t);
  }
  if (entero && n >= 0) return sqlite3_result_value(c, v[0]);
  if (sqlite3_value_type(v[0]) == SQLITE_BLOB && n >= 0)
    if (const auto x = Exacto(v[0])) return ResultadoExacto(c, x->AEscala(std::min(n, 38)));  // a long decimal
  const double x = sqlite3_value_double(v[0]);
  if (n >= 0) return sqlite3_result_double(c, n > 340 ? x : RedondeeDecimal(x, n));
  const double m = std::pow(10.0, -n);
  const double r = std::isfinite(m) ? std::round(x / m) * m : 0.0;
  if (!entero) return sqlite3_result_double(c, r);
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
    return Falle(c, 8115, 16, "Arithmetic overflow error converting expression to data type bigint.");
  sqlite3_result_int64(c, static_cast<long long>(r));
}

// tsql_ceiling(x[, exact]) and tsql_floor: a decimal's (a second argument) exactly.
void Ceiling(sqlite3_context* c, int argc, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  if (sqlite3_value_type(v[0]) == SQLITE_INTEGER) return sqlite3_result_value(c, v[0]);
  if (argc > 1)
    if (const auto x = Exacto(v[0])) return ResultadoExacto(c, x->Techo());
  sqlite3_result_double(c, std::ceil(sqlite3_value_double(v[0])));
}
void Floor(sqlite3_context* c, int argc, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  if (sqlite3_value_type(v[0]) == SQLITE_INTEGER) return sqlite3_result_value(c, v[0]);
  if (argc > 1)
    if (const auto x = Exacto(v[0])) return ResultadoExacto(c, x->Piso());
  sqlite3_result_double(c, std::floor(sqlite3_value_double(v[0])));
}
void Sign(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  const double x = sqlite3_value_double(v[0]);
  sqlite3_result_int(c, x > 0 ? 1 : (x < 0 ? -1 : 0));
}

template <double (*F)(double)>
void Mate(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  sqlite3_result_double(c, F(sqlite3_value_double(v[0])));
}
void Power(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  sqlite3_result_double(c, std::pow(sqlite3_value_double(v[0]), sqlite3_value_double(v[1])));
}
double Log(double x) { return std::log(x); }
double Log10(double x) { return std::log10(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Exp(double x) { return std::exp(x); }

void Replicate(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  const int n = sqlite3_value_int(v[1]);
  if (n < 0) return sqlite3_result_null(c);
  std::string r;
  const std::string_view s = Texto(v[0]);
  for (int i = 0; i < n && r.size() < 16000; ++i) r += s;
  ResultadoTexto(c, r);
}

void Reverse(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  std::string s(Texto(v[0]));
  std::string r;
  std::size_t i = s.size();
  while (i > 0) {
    std::size_t j = i - 1;
    while (j > 0 && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) --j;
    r += s.substr(j, i - j);
    i = j;
  }
  ResultadoTexto(c, r);
}

void Str(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0])) return sqlite3_result_null(c);
  // as replicate, no longer than 8,000; the server gives null for a length below 1
  const sqlite3_int64 pedido = sqlite3_value_int64(v[1]);
  if (pedido < 1) return sqlite3_result_null(c);
  const int largo = static_cast<int>(std::min<sqlite3_int64>(pedido, 8000));
  const int dec = static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_value_int64(v[2]), 0, 16));
  const auto exacto = MasQueUnDoble(v[0]) ? Exacto(v[0]) : std::nullopt;  // a long decimal
  std::string s = exacto ? exacto->Texto(dec) : TextoDecimal(sqlite3_value_double(v[0]), dec);
  if (static_cast<int>(s.size()) > largo) s = std::string(largo, '*');
  else s = std::string(largo - s.size(), ' ') + s;
  ResultadoTexto(c, s);
}

// like with %, _, [abc], [a-z], [^a]; the matched text ignores its trailing blanks but one.
// Backtracking only to the last %, so any pattern runs in O(text x pattern).
const char* SiguienteCaracter(const char* s, const char* se) {
  ++s;
  while (s < se && (static_cast<unsigned char>(*s) & 0xC0) == 0x80) ++s;
  return s;
}

// One element of the pattern (a character, _, [set], an escaped character) against the text.
bool UnoCoincide(const char*& s, const char* se, const char*& p, const char* pe, int esc) {
  if (s >= se || p >= pe) return false;
  const char pc = *p;
  if (esc >= 0 && pc == static_cast<char>(esc) && p + 1 < pe) {
    if (*s != p[1]) return false;
    ++s;
    p += 2;
    return true;
  }
  if (pc == '_') {
    s = SiguienteCaracter(s, se);
    ++p;
    return true;
  }
  if (pc == '[') {
    const char* cierre = p + 1;
    if (cierre < pe && *cierre == '^') ++cierre;
    if (cierre < pe && *cierre == ']') ++cierre;
    while (cierre < pe && *cierre != ']') ++cierre;
    if (cierre < pe) {
      const char* q = p + 1;
      bool negado = false;
      if (*q == '^') {
        negado = true;
        ++q;
      }
      bool dentro = false;
      const unsigned char ch = static_cast<unsigned char>(*s);
      while (q < cierre) {
        if (q + 2 < cierre && q[1] == '-') {
          if (ch >= static_cast<unsigned char>(q[0]) && ch <= static_cast<unsigned char>(q[2])) dentro = true;
          q += 3;
        } else {
          if (ch == static_cast<unsigned char>(*q)) dentro = true;
          ++q;
        }
      }
      if (dentro == negado) return false;
      s = SiguienteCaracter(s, se);
      p = cierre + 1;
      return true;
    }
  }
  if (*s != pc) return false;
  ++s;
  ++p;
  return true;
}

bool Como(const char* s, const char* se, const char* p, const char* pe, int esc) {
  const char* estrellaP = nullptr;
  const char* estrellaS = nullptr;
  while (s < se) {
    if (p < pe && *p == '%' && !(esc == '%')) {
      while (p < pe && *p == '%') ++p;
      estrellaP = p;
      estrellaS = s;
      continue;
    }
    const char* s2 = s;
    const char* p2 = p;
    if (UnoCoincide(s2, se, p2, pe, esc)) {
      s = s2;
      p = p2;
      continue;
    }
    if (!estrellaP) return false;
    estrellaS = SiguienteCaracter(estrellaS, se);
    s = estrellaS;
    p = estrellaP;
  }
  while (p < pe && *p == '%') ++p;
  return p == pe;
}

void Like(sqlite3_context* c, int n, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  std::string_view s = Texto(v[0]);
  std::string_view p = Texto(v[1]);
  // a blank value keeps one blank (the server's empty text): '% %' finds a blank code
  while (s.size() > 1 && s.back() == ' ') s.remove_suffix(1);
  int esc = -1;
  if (n > 2 && !EsNulo(v[2]) && sqlite3_value_bytes(v[2]) > 0) esc = Texto(v[2])[0];
  // the pattern's trailing blanks count: 'abc' like 'abc ' does not match
  const bool r = Como(s.data(), s.data() + s.size(), p.data(), p.data() + p.size(), esc);
  sqlite3_result_int(c, r ? 1 : 0);
}

void Div(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  const double b = sqlite3_value_double(v[1]);
  if (b == 0) return Falle(c, 8134, 16, "Divide by zero error encountered.");
  sqlite3_result_double(c, sqlite3_value_double(v[0]) / b);
}

void IDiv(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  const long long b = sqlite3_value_int64(v[1]);
  if (b == 0) return Falle(c, 8134, 16, "Divide by zero error encountered.");
  sqlite3_result_int64(c, sqlite3_value_int64(v[0]) / b);
}

// tsql_imod(a, b): an integer's remainder; by zero 8134.
void IMod(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  const long long b = sqlite3_value_int64(v[1]);
  if (b == 0) return Falle(c, 8134, 16, "Divide by zero error encountered.");
  sqlite3_result_int64(c, b == -1 ? 0 : sqlite3_value_int64(v[0]) % b);
}

// exact sum of decimals: the values scaled to integers of their scale
// (the aggregate context is only 8-byte aligned: the 128-bit total is copied in and out)
struct Suma {
  unsigned char totalBytes[16];
  int escala;
  long long cuenta;
  bool desborde;
  int escalaResultado;  // an average's
  int clase;            // of the values: money's range bounds the total
};

double Potencia10(int s) {
  static const double p[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  return s >= 0 && s <= 12 ? p[s] : std::pow(10.0, s);
}

// The value at the sum's scale: integers and short doubles directly, the rest through their
// exact decimal. False when it does not fit 128 bits.
bool CoeficienteSuma(sqlite3_value* v, int escala, __int128& c) {
  const int t = sqlite3_value_type(v);
  if (t == SQLITE_INTEGER && escala <= 18) {
    c = static_cast<__int128>(sqlite3_value_int64(v)) * static_cast<long long>(Potencia10(escala));
    return true;
  }
  if (t == SQLITE_FLOAT && escala <= 12) {
    const double x = sqlite3_value_double(v) * Potencia10(escala);
    if (std::fabs(x) < 1e15) {  // within a quarter of the integer a short double stands for
      c = static_cast<__int128>(std::llround(x));
      return true;
    }
  }
  const auto x = Exacto(v);
  return x && x->Coeficiente(escala, c);
}

void Acumule(Suma* s, int n, sqlite3_value** v, int signo) {
  if (s->cuenta == 0) {
    s->escala = std::clamp(sqlite3_value_int(v[1]), 0, 38);
    if (n > 3) s->escalaResultado = std::clamp(sqlite3_value_int(v[2]), 0, 38);
    s->clase = sqlite3_value_int(v[n - 1]);
  }
  if (EsNulo(v[0])) return;
  s->cuenta += signo;
  __int128 total, x;
  std::memcpy(&total, s->totalBytes, sizeof total);
  // beyond 128 bits is beyond 38 digits: flagged, never wrapped
  if (!CoeficienteSuma(v[0], s->escala, x) ||
      (signo > 0 ? __builtin_add_overflow(total, x, &total) : __builtin_sub_overflow(total, x, &total)))
    s->desborde = true;
  std::memcpy(s->totalBytes, &total, sizeof total);
}

void SumeA(sqlite3_context* c, int n, sqlite3_value** v, int signo) {
  if (auto* s = static_cast<Suma*>(sqlite3_aggregate_context(c, sizeof(Suma)))) Acumule(s, n, v, signo);
}

void SumaPaso(sqlite3_context* c, int n, sqlite3_value** v) { SumeA(c, n, v, 1); }
void SumaInversa(sqlite3_context* c, int n, sqlite3_value** v) { SumeA(c, n, v, -1); }

// The total as an exact decimal; false (and the 8115 error) when it went beyond 38 digits.
bool TotalSuma(sqlite3_context* c, const Suma& s, NumeroExacto& total) {
  __int128 t;
  std::memcpy(&t, s.totalBytes, sizeof t);
  total = NumeroExacto::DeCoeficiente(t, s.escala);
  const bool dinero = s.clase == static_cast<int>(Clase::Money) || s.clase == static_cast<int>(Clase::SmallMoney);
  if (s.desborde || (dinero ? !DecimalCabe(Tipo::De(Clase::Money), total) : total.Digitos() > 38)) {
    Falle(c, 8115, 16, std::string("Arithmetic overflow error converting expression to data type ") +
                           (dinero ? "money." : "numeric."));
    return false;
  }
  return true;
}

void ResultadoSuma(sqlite3_context* c, const Suma* s) {
  if (!s || s->cuenta == 0) return sqlite3_result_null(c);
  NumeroExacto total;
  if (TotalSuma(c, *s, total)) ResultadoExacto(c, total);
}

void SumaValor(sqlite3_context* c) { ResultadoSuma(c, static_cast<Suma*>(sqlite3_aggregate_context(c, 0))); }

// tsql_avg(value, scale, result scale, type class): the exact sum over the count, rounded to the
// result's scale
void ResultadoPromedio(sqlite3_context* c, const Suma* s) {
  if (!s || s->cuenta == 0) return sqlite3_result_null(c);
  NumeroExacto total;
  if (!TotalSuma(c, *s, total)) return;
  ResultadoExacto(c, *total.Divida(NumeroExacto::DeEntero(s->cuenta), s->escalaResultado));
}

void PromedioValor(sqlite3_context* c) { ResultadoPromedio(c, static_cast<Suma*>(sqlite3_aggregate_context(c, 0))); }
void PromedioFinal(sqlite3_context* c) { PromedioValor(c); }

// tsql_sumd and tsql_avgd (the arguments of tsql_sum and tsql_avg): each value once, as equal
// values of any form count once. SQLite's own distinct takes one argument and compares forms.
struct SumaDistinta {
  Suma suma;
  std::map<std::string, long long>* veces;  // of each value in the frame, by its key
};

template <int kSigno>
void SumaDistintaPaso(sqlite3_context* c, int n, sqlite3_value** v) {
  auto* d = static_cast<SumaDistinta*>(sqlite3_aggregate_context(c, sizeof(SumaDistinta)));
  if (!d) return;
  if (!EsNulo(v[0])) {
    const auto x = Exacto(v[0]);
    if (!d->veces) d->veces = new std::map<std::string, long long>();
    // a value counts when its first copy comes in and when its last goes out
    if (x && ((*d->veces)[x->Clave()] += kSigno) != (kSigno > 0 ? 1 : 0)) return;
  }
  Acumule(&d->suma, n, v, kSigno);
}

template <void (*kResultado)(sqlite3_context*, const Suma*)>
void SumaDistintaValor(sqlite3_context* c) {
  auto* d = static_cast<SumaDistinta*>(sqlite3_aggregate_context(c, 0));
  kResultado(c, d ? &d->suma : nullptr);
}

template <void (*kResultado)(sqlite3_context*, const Suma*)>
void SumaDistintaFinal(sqlite3_context* c) {
  SumaDistintaValor<kResultado>(c);
  if (auto* d = static_cast<SumaDistinta*>(sqlite3_aggregate_context(c, 0))) delete d->veces;
}

// tsql_dmin(x), tsql_dmax(x): the least and greatest decimal by exact value
struct Extremo {
  sqlite3_value* valor;
};

template <int kSigno>
void ExtremoPaso(sqlite3_context* c, int, sqlite3_value** v) {
  auto* e = static_cast<Extremo*>(sqlite3_aggregate_context(c, sizeof(Extremo)));
  if (!e || EsNulo(v[0])) return;
  if (e->valor) {
    const auto a = Exacto(v[0]), b = Exacto(e->valor);
    if (!a || !b || a->Compare(*b) * kSigno <= 0) return;
    sqlite3_value_free(e->valor);
  }
  e->valor = sqlite3_value_dup(v[0]);
}

void ExtremoFinal(sqlite3_context* c) {
  auto* e = static_cast<Extremo*>(sqlite3_aggregate_context(c, 0));
  if (!e || !e->valor) return sqlite3_result_null(c);
  sqlite3_result_value(c, e->valor);
  sqlite3_value_free(e->valor);
  e->valor = nullptr;
}

// tsql_dminv(x), tsql_dmaxv(x): the same beside each row of a partition; the frame's values are
// kept by exact value, so a row leaving the frame is taken out.
struct ExtremoVentana {
  std::multimap<std::string, sqlite3_value*>* valores;
};

void ExtremoVentanaPaso(sqlite3_context* c, int, sqlite3_value** v) {
  auto* e = static_cast<ExtremoVentana*>(sqlite3_aggregate_context(c, sizeof(ExtremoVentana)));
  const auto x = e && !EsNulo(v[0]) ? Exacto(v[0]) : std::nullopt;
  if (!x) return;
  if (!e->valores) e->valores = new std::multimap<std::string, sqlite3_value*>();
  e->valores->emplace(x->Clave(), sqlite3_value_dup(v[0]));
}

void ExtremoVentanaInversa(sqlite3_context* c, int, sqlite3_value** v) {
  auto* e = static_cast<ExtremoVentana*>(sqlite3_aggregate_context(c, sizeof(ExtremoVentana)));
  const auto x = e && e->valores && !EsNulo(v[0]) ? Exacto(v[0]) : std::nullopt;
  if (!x) return;
  const auto i = e->valores->find(x->Clave());
  if (i == e->valores->end()) return;
  sqlite3_value_free(i->second);
  e->valores->erase(i);
}

template <int kSigno>
void ExtremoVentanaValor(sqlite3_context* c) {
  auto* e = static_cast<ExtremoVentana*>(sqlite3_aggregate_context(c, 0));
  if (!e || !e->valores || e->valores->empty()) return sqlite3_result_null(c);
  sqlite3_result_value(c, kSigno < 0 ? e->valores->begin()->second : e->valores->rbegin()->second);
}

template <int kSigno>
void ExtremoVentanaFinal(sqlite3_context* c) {
  ExtremoVentanaValor<kSigno>(c);
  auto* e = static_cast<ExtremoVentana*>(sqlite3_aggregate_context(c, 0));
  if (!e || !e->valores) return;
  for (auto& [clave, valor] : *e->valores) sqlite3_value_free(valor);
  delete e->valores;
  e->valores = nullptr;
}

// tsql_darit(op, a, b, scale, type class, precision): + - * / % of decimals, exact and rounded to
// the result's scale (halves away from zero); beyond the result's type 8115, by zero 8134.
void DArit(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[1]) || EsNulo(v[2])) return sqlite3_result_null(c);
  // a procedure's argument sent as '' is 0 beside a number, as SQLite's own arithmetic had it
  const auto a = Blanco(v[1]) ? NumeroExacto() : Exacto(v[1]), b = Blanco(v[2]) ? NumeroExacto() : Exacto(v[2]);
  if (!a || !b) return Falle(c, 8114, 16, "Error converting data type varchar to numeric.");
  const char op = Texto(v[0]).empty() ? '+' : Texto(v[0])[0];
  int s = sqlite3_value_int(v[3]);
  if (s < 0) {
    // beside a procedure's argument, whose type is only known now: the scale its values need
    const int mayor = std::max(a->Escala(), b->Escala());
    s = op == '*' ? std::min(38, a->Escala() + b->Escala()) : op == '/' ? std::max(6, mayor) : mayor;
  }
  NumeroExacto r;
  switch (op) {
    case '-': r = a->Reste(*b, s); break;
    case '*': r = a->Multiplique(*b, s); break;
    case '/': {
      const auto q = a->Divida(*b, s);
      if (!q) return Falle(c, 8134, 16, "Divide by zero error encountered.");
      r = *q;
      break;
    }
    case '%': {
      const auto q = a->Resto(*b);
      if (!q) return Falle(c, 8134, 16, "Divide by zero error encountered.");
      r = q->AEscala(s);
      break;
    }
    default: r = a->Sume(*b, s);
  }
  const Tipo t = Tipo::De(static_cast<Clase>(sqlite3_value_int(v[4])), 0, std::max(s, sqlite3_value_int(v[5])), s);
  if (!DecimalCabe(t, r))
    return Falle(c, 8115, 16, std::string("Arithmetic overflow error converting expression to data type ") +
                                  (t.clase == Clase::Numeric ? "numeric" : NombreTipo(t)) + ".");
  ResultadoExacto(c, r);
}

// tsql_dcmp(a, b): -1, 0 or 1 as two decimals compare exactly (null beside a null).
void DCmp(sqlite3_context* c, int, sqlite3_value** v) {
  if (EsNulo(v[0]) || EsNulo(v[1])) return sqlite3_result_null(c);
  const auto a = Exacto(v[0]), b = Exacto(v[1]);
  if (a && b) return sqlite3_result_int(c, a->Compare(*b));
  const double x = sqlite3_value_double(v[0]), y = sqlite3_value_double(v[1]);
  sqlite3_result_int(c, x < y ? -1 : (x > y ? 1 : 0));
}

// tsql_dabs(x): a decimal's absolute value, exactly
void DAbs(sqlite3_context* c, int, sqlite3_value** v) {
  if (sqlite3_value_type(v[0]) == SQLITE_INTEGER) {
    // an integer stays one; the lowest bigint has no opposite
    const long long e = sqlite3_value_int64(v[0]);
    if (e == std::numeric_limits<long long>::min())
      return Falle(c, 8115, 16, "Arithmetic overflow error converting expression to data type bigint.");
    return sqlite3_result_int64(c, e < 0 ? -e : e);
  }
  const auto x = Exacto(v[0]);
  if (!x || !x->Negativo()) return sqlite3_result_value(c, v[0]);
  ResultadoExacto(c, x->Opuesto());
}

// tsql_dclave(x): a decimal's order-preserving key (an order by over values of any length).
void DClave(sqlite3_context* c, int, sqlite3_value** v) {
  const auto x = Exacto(v[0]);
  if (!x) return sqlite3_result_value(c, v[0]);
  const std::string k = x->Clave();
  sqlite3_result_blob(c, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
}

void SumaFinal(sqlite3_context* c) { SumaValor(c); }

void Ts(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int64(c, NuevoTimestamp()); }

// Who the login is (IdentidadLogin.h): a running statement keeps what it read
// (InfoSesion::DeLaSentencia); one that could not be read is asked again.
std::shared_ptr<const IdentidadLogin> QuienEs(InfoSesion& info) {
  auto& s = info.sentencia;
  if (s.identidad) return s.identidad;
  if (!info.identidad) return nullptr;
  auto quien = info.identidad();
  if (s.abiertas > 0) s.identidad = quien;
  return quien;
}

// As a stamp of the rules asks it on every write: whether its rows are stamped (every login but
// the administrator: one the server cannot place too, whose company is then null), and its company.
void Identidad(sqlite3_context* c, InfoSesion& info, bool empresa) {
  const auto quien = QuienEs(info);
  if (!quien) return sqlite3_result_error(c, "The login's company could not be read.", -1);
  const bool programas = quien->rol != Rol::Administrador;
  if (!empresa) return sqlite3_result_int(c, programas ? 1 : 0);
  if (!programas || quien->empresa.empty()) return sqlite3_result_null(c);
  ResultadoTexto(c, quien->empresa);
}

// Whether the login is the administrator (1), read as Identidad reads it; 0 for any other, null
// when it could not be read.
void Administrador(sqlite3_context* c, InfoSesion& info) {
  const auto quien = QuienEs(info);
  if (!quien) return sqlite3_result_null(c);
  sqlite3_result_int(c, quien->rol == Rol::Administrador ? 1 : 0);
}

// The login as the server stamps rows with it: upper(trim(login)) of SQLite's, in one call.
std::string Sello(std::string_view login) {
  const auto inicio = login.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return {};
  std::string r(login.substr(inicio, login.find_last_not_of(' ') + 1 - inicio));
  for (char& ch : r)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return r;
}

void Sesion(sqlite3_context* c, int, sqlite3_value** v) {
  auto* info = InfoDe(c);
  const std::string_view k = Texto(v[0]);
  if (!info) return k == "programas" ? sqlite3_result_int(c, 0) : sqlite3_result_null(c);
  if (k == "programas") return Identidad(c, *info, false);
  if (k == "administrador") return Administrador(c, *info);
  if (k == "empresa") return Identidad(c, *info, true);
  if (k == "login") return ResultadoTexto(c, info->login);
  if (k == "sello") return ResultadoTexto(c, Sello(info->login));
  if (k == "suid") return sqlite3_result_int64(c, info->suid);
  if (k == "db") return ResultadoTexto(c, info->base);
  if (k == "host") return ResultadoTexto(c, info->estacion);
  if (k == "app") return ResultadoTexto(c, info->aplicacion);
  sqlite3_result_null(c);
}

// Whether a row whose user is `v` is the session's own (Funciones.h, InfoSesion).
bool EsPropio(const InfoSesion* info, sqlite3_value* v) {
  if (!info || EsNulo(v)) return false;
  std::string duenio(Texto(v));
  while (!duenio.empty() && duenio.back() == ' ') duenio.pop_back();
  return dialecto::IgualesSinCaso(duenio, info->login) ||
         (info->ingresoDelPrograma && info->ingresoDelPrograma(duenio));
}

// tsql_propio(user of a row): 1 when the row is the session's own, else 0.
// tsql_propio(user of a row, refusal): the user when the row is the session's own, else the
// refusal as message 229.
void Propio(sqlite3_context* c, int n, sqlite3_value** v) {
  const bool propio = EsPropio(InfoDe(c), v[0]);
  if (n == 1) return sqlite3_result_int(c, propio ? 1 : 0);
  if (!propio) return Falle(c, 229, 14, std::string(Texto(v[1])));
  sqlite3_result_value(c, v[0]);
}

void Vivo(sqlite3_context* c, int, sqlite3_value** v) {
  const long long pid = sqlite3_value_int64(v[0]);
  const bool vivo = pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
  sqlite3_result_int(c, vivo ? 1 : 0);
}

void ObjectId(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_null(c); }

}  // namespace funciones_cpp

FechaHora Ahora() {
  {
    std::lock_guard<std::mutex> l(funciones_cpp::gRelojMutex);
    if (funciones_cpp::gReloj) return funciones_cpp::gReloj();
  }
  const auto ahora = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(ahora);
  std::tm tm{};
  localtime_r(&t, &tm);
  FechaHora f;
  f.anio = tm.tm_year + 1900;
  f.mes = tm.tm_mon + 1;
  f.dia = tm.tm_mday;
  f.hora = tm.tm_hour;
  f.minuto = tm.tm_min;
  f.segundo = tm.tm_sec;
  f.milis = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000);
  return f;
}

void FijeReloj(std::function<FechaHora()> reloj) {
  std::lock_guard<std::mutex> l(funciones_cpp::gRelojMutex);
  funciones_cpp::gReloj = std::move(reloj);
}

void FijeRelojDesde(const FechaHora& inicio) {
  const long long base = funciones_cpp::MilisDe(inicio);
  const auto arranque = std::chrono::steady_clock::now();
  FijeReloj([base, arranque] {
    const auto pasados = std::chrono::steady_clock::now() - arranque;
    return funciones_cpp::DeMilis(base + std::chrono::duration_cast<std::chrono::milliseconds>(pasados).count());
  });
}

namespace funciones_cpp {
std::atomic<int> gEsperaMaxima{0};
}  // namespace funciones_cpp

int EsperaConTope(int milisegundos) {
  const int tope = funciones_cpp::gEsperaMaxima.load();
  return tope > 0 && tope < milisegundos ? tope : milisegundos;
}

void FijeEsperaOcupada(sqlite3* db, int milisegundos) { sqlite3_busy_timeout(db, EsperaConTope(milisegundos)); }

void FijeEsperaMaxima(int milisegundos) { funciones_cpp::gEsperaMaxima = milisegundos; }

const char* Sincronia() {
  static const char* const valor = std::getenv("VORTA_PRUEBAS_SIN_SYNC") ? "OFF" : "NORMAL";
  return valor;
}

long long NuevoTimestamp() {
  static std::atomic<long long> ultimo{0};
  const long long ahora = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  long long previo = ultimo.load();
  long long nuevo;
  do {
    nuevo = ahora > previo ? ahora : previo + 1;
  } while (!ultimo.compare_exchange_weak(previo, nuevo));
  return nuevo;
}

namespace funciones_cpp {
constexpr int kFiltroBloom = 0x00080000;  // SQLITE_BloomFilter of sqliteInt.h: the optimization turned off

// The stored triggers of the rules' watches ask these; a connection that watches nothing (the
// server's own load, the administrator's scripts) records nothing (VigiasReglas).
void SinVigias(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, 0); }
}  // namespace funciones_cpp


void RegistreFunciones(sqlite3* db, RanuraSesion* ranura) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 1, nullptr);
  sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, funciones_cpp::CompareTsql);
  // SQLite's Bloom filter before a join's probe hashes a text by its count of bytes, whatever
  // the collation: 'abc' against 'abc  ' would be filtered out before TSQL compares them
  sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, db, funciones_cpp::kFiltroBloom);
  const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  struct F {
    const char* nombre;
    int args;
    void (*f)(sqlite3_context*, int, sqlite3_value**);
    bool determinista;
  };
  static const F fs[] = {
      {"tsql_cat", -1, funciones_cpp::Cat, true},           {"tsql_mas", 2, funciones_cpp::Mas, true},
      {"tsql_char", 2, funciones_cpp::Char, true},         {"tsql_varchar", 2, funciones_cpp::Varchar, true},
      {"tsql_fmtfecha", 2, funciones_cpp::FmtFecha, true}, {"tsql_fmtnum", 2, funciones_cpp::FmtNum, true},
      {"tsql_fmtfloat", 1, funciones_cpp::FmtFloat, true}, {"tsql_fmtfloat", 2, funciones_cpp::FmtFloat, true},
      {"tsql_diasfecha", 1, funciones_cpp::DiasFecha, true}, {"tsql_left", 2, funciones_cpp::Left, true},
      {"tsql_fmtdinero", 2, funciones_cpp::FmtDinero, true}, {"tsql_hex", 1, funciones_cpp::Hex, true},
      {"tsql_texto", 1, funciones_cpp::TextoGenerico, true}, {"tsql_int", 2, funciones_cpp::Int, true},
      {"tsql_int", 1, funciones_cpp::Int, true},           {"tsql_dec", 2, funciones_cpp::Dec, true},
      {"tsql_dec", 3, funciones_cpp::Dec, true},           {"tsql_num", 2, funciones_cpp::Num, true},
      {"tsql_numtexto", 5, funciones_cpp::NumTexto, false}, {"tsql_numtexto", 6, funciones_cpp::NumTexto, false},
      {"tsql_rdec", 2, funciones_cpp::RDec, true},         {"tsql_float", 1, funciones_cpp::Float, true},
      {"tsql_fdec", 2, funciones_cpp::FDec, true},
      {"tsql_num", 1, funciones_cpp::Num, true},           {"tsql_fecha", 2, funciones_cpp::FechaF, true},
      {"tsql_fecha", 1, funciones_cpp::FechaF, true},      {"tsql_fechanum", 1, funciones_cpp::FechaNum, true},
      {"tsql_smalldt", 1, funciones_cpp::SmallDt, true},   {"tsql_hexnum", 1, funciones_cpp::HexNum, true},
      {"tsql_datediff", 3, funciones_cpp::DateDiff, true},
      {"tsql_dateadd", 3, funciones_cpp::DateAdd, true},   {"tsql_datepart", 2, funciones_cpp::DatePart, true},
      {"tsql_datename", 2, funciones_cpp::DateName, true}, {"tsql_right", 2, funciones_cpp::Right, true},
      {"tsql_substring", 3, funciones_cpp::Substring, true},
      {"tsql_charindex", 2, funciones_cpp::CharIndex, true}, {"tsql_charindex", 3, funciones_cpp::CharIndex, true},
      {"tsql_upper", 1, funciones_cpp::Upper, true},       {"tsql_lower", 1, funciones_cpp::Lower, true},
      {"tsql_round", 2, funciones_cpp::Round, true},       {"tsql_round", 3, funciones_cpp::Round, true},
      {"tsql_ceiling", 2, funciones_cpp::Ceiling, true},   {"tsql_floor", 2, funciones_cpp::Floor, true},
      {"tsql_imod", 2, funciones_cpp::IMod, true},       {"tsql_ceiling", 1, funciones_cpp::Ceiling, true},
      {"tsql_floor", 1, funciones_cpp::Floor, true},       {"tsql_sign", 1, funciones_cpp::Sign, true},
      {"tsql_power", 2, funciones_cpp::Power, true},       {"tsql_sqrt", 1, funciones_cpp::Mate<funciones_cpp::Sqrt>, true},
      {"tsql_exp", 1, funciones_cpp::Mate<funciones_cpp::Exp>, true},     {"tsql_log", 1, funciones_cpp::Mate<funciones_cpp::Log>, true},
      {"tsql_log10", 1, funciones_cpp::Mate<funciones_cpp::Log10>, true}, {"tsql_replicate", 2, funciones_cpp::Replicate, true},
      {"tsql_reverse", 1, funciones_cpp::Reverse, true},   {"tsql_str", 3, funciones_cpp::Str, true},
      {"tsql_like", 2, funciones_cpp::Like, true},         {"tsql_like", 3, funciones_cpp::Like, true},
      {"tsql_div", 2, funciones_cpp::Div, true},           {"tsql_idiv", 2, funciones_cpp::IDiv, true},
      {"tsql_ts", 0, funciones_cpp::Ts, false},            {"tsql_vivo", 1, funciones_cpp::Vivo, false},
      {"tsql_object_id", 1, funciones_cpp::ObjectId, false}, {"tsql_cabe", 5, funciones_cpp::Cabe, false},
      {"tsql_sinredondeo", 5, funciones_cpp::SinRedondeo, false},
      {"tsql_largo", 2, funciones_cpp::Largo, false},
      {"tsql_vigilando", 0, funciones_cpp::SinVigias, false}, {"tsql_vigie", -1, funciones_cpp::SinVigias, false},
      {"tsql_darit", 6, funciones_cpp::DArit, true},       {"tsql_dcmp", 2, funciones_cpp::DCmp, true},
      {"tsql_dclave", 1, funciones_cpp::DClave, true},     {"tsql_dabs", 1, funciones_cpp::DAbs, true},
  };
  for (const F& f : fs)
    sqlite3_create_function(db, f.nombre, f.args, f.determinista ? det : SQLITE_UTF8, nullptr, f.f,
                            nullptr, nullptr);
  sqlite3_create_function(db, "tsql_getdate", 0, SQLITE_UTF8, ranura, funciones_cpp::GetDate, nullptr, nullptr);
  sqlite3_create_function(db, "tsql_lejos", 2, SQLITE_UTF8, ranura, funciones_cpp::Lejos, nullptr, nullptr);
  sqlite3_create_function(db, "tsql_sesion", 1, SQLITE_UTF8, ranura, funciones_cpp::Sesion, nullptr, nullptr);
  sqlite3_create_function(db, "tsql_propio", 1, SQLITE_UTF8, ranura, funciones_cpp::Propio, nullptr, nullptr);
  sqlite3_create_function(db, "tsql_propio", 2, SQLITE_UTF8, ranura, funciones_cpp::Propio, nullptr, nullptr);
  sqlite3_create_window_function(db, "tsql_sum", 3, det, nullptr, funciones_cpp::SumaPaso, funciones_cpp::SumaFinal, funciones_cpp::SumaValor,
                                 funciones_cpp::SumaInversa, nullptr);
  sqlite3_create_function(db, "tsql_uno", 1, det, nullptr, nullptr, funciones_cpp::UnoPaso, funciones_cpp::UnoFinal);
  sqlite3_create_function(db, "tsql_dmin", 1, det, nullptr, nullptr, funciones_cpp::ExtremoPaso<-1>, funciones_cpp::ExtremoFinal);
  sqlite3_create_function(db, "tsql_dmax", 1, det, nullptr, nullptr, funciones_cpp::ExtremoPaso<1>, funciones_cpp::ExtremoFinal);
  sqlite3_create_window_function(db, "tsql_sumd", 3, det, nullptr, funciones_cpp::SumaDistintaPaso<1>,
                                 funciones_cpp::SumaDistintaFinal<funciones_cpp::ResultadoSuma>,
                                 funciones_cpp::SumaDistintaValor<funciones_cpp::ResultadoSuma>,
                                 funciones_cpp::SumaDistintaPaso<-1>, nullptr);
  sqlite3_create_window_function(db, "tsql_avgd", 4, det, nullptr, funciones_cpp::SumaDistintaPaso<1>,
                                 funciones_cpp::SumaDistintaFinal<funciones_cpp::ResultadoPromedio>,
                                 funciones_cpp::SumaDistintaValor<funciones_cpp::ResultadoPromedio>,
                                 funciones_cpp::SumaDistintaPaso<-1>, nullptr);
  sqlite3_create_window_function(db, "tsql_dminv", 1, det, nullptr, funciones_cpp::ExtremoVentanaPaso,
                                 funciones_cpp::ExtremoVentanaFinal<-1>, funciones_cpp::ExtremoVentanaValor<-1>,
                                 funciones_cpp::ExtremoVentanaInversa, nullptr);
  sqlite3_create_window_function(db, "tsql_dmaxv", 1, det, nullptr, funciones_cpp::ExtremoVentanaPaso,
                                 funciones_cpp::ExtremoVentanaFinal<1>, funciones_cpp::ExtremoVentanaValor<1>,
                                 funciones_cpp::ExtremoVentanaInversa, nullptr);
  sqlite3_create_window_function(db, "tsql_avg", 4, det, nullptr, funciones_cpp::SumaPaso, funciones_cpp::PromedioFinal,
                                 funciones_cpp::PromedioValor, funciones_cpp::SumaInversa, nullptr);
}

}  // namespace servidor
