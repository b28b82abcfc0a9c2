// The emitter: syntax tree -> SQLite SQL with the server's semantics (see Emisor.h).
#include "server/dialect/Emisor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "server/dialect/Lexico.h"
#include "server/dialect/NumeroExacto.h"
#include "server/dialect/Sintaxis.h"

namespace servidor::dialecto {

// Turns one parsed statement at a time into SQLite SQL, together with what is needed to run it:
// the parameters in order, the output columns and any statements to run before or after. Compile
// chooses by the kind of statement; queries pass through CompileConsulta and Select, which open a
// scope, build the FROM with EnlaceDe and ArmeFrom and translate expressions with E. An expression
// travels as SQL text with its server type and flags such as literal or columna, and Convierta,
// Unifique and Asignado read those to settle a check while compiling or to leave it to a tsql_
// function. The scopes, parameters and grouping state are fields shared by the whole recursion, so
// a method that changes one for a nested query puts it back. Rights are checked while compiling,
// and those that depend on a row become conditions in the SQL.
std::string Q(std::string_view n) {
  std::string r = "\"";
  for (char c : n) {
    // A quote inside a name is doubled so that it cannot end the identifier early: a"b comes out
    // as "a""b".
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

std::string LiteralSql(std::string_view t) {
  std::string r = "'";
  for (char c : t) {
    // Doubling the apostrophe keeps the text inside one SQL literal: it's becomes 'it''s'. Text
    // from the batch that goes into SQL as a value has to pass through here.
    if (c == '\'') r += '\'';
    r += c;
  }
  return r + "'";
}

int TablaInfo::Busque(std::string_view c) const {
  // The position returned is used by callers as an index into columnas, so the search runs in
  // declared order and stops at the first match. A caller must test for -1 before it indexes.
  for (std::size_t i = 0; i < columnas.size(); ++i)
    if (IgualesSinCaso(columnas[i].nombre, c)) return static_cast<int>(i);
  return -1;
}

namespace emisor_cpp {

// The state is left as MensajeSql sets it by default. An error that needs another severity or a
// given state builds its MensajeSql directly, as the permission errors do.
MensajeSql Error16(long n, const std::string& texto, int linea) {
  MensajeSql m;
  m.numero = n;
  m.severidad = 16;
  m.texto = texto;
  m.linea = linea;
  return m;
}

// Funcion hands these names to Agregado before it looks at anything else. A name added here needs
// its own branch there, because Agregado's last part treats whatever it has not matched as avg.
bool EsAgregado(const std::string& f) {
  return f == "count" || f == "sum" || f == "avg" || f == "min" || f == "max";
}

// Splits a condition into its AND-ed parts.
void Conjunciones(const Expr* e, std::vector<const Expr*>& v) {
  // Both sides of an and are opened, so nested ones come out as one list in the order written,
  // while an or stays whole: a = 1 and (b = 2 or c = 3) gives two parts. ArmeFrom places the parts
  // one by one.
  if (e->k == KExpr::Binario && e->texto == "and") {
    Conjunciones(e->args[0].get(), v);
    Conjunciones(e->args[1].get(), v);
  } else {
    v.push_back(e);
  }
}

struct Pila {
  std::vector<void*>& v;
  explicit Pila(std::vector<void*>& vv, void* x) : v(vv) { v.push_back(x); }
  ~Pila() { v.pop_back(); }
};

}  // namespace emisor_cpp

Emisor::Emisor(Catalogo& catalogo, Opciones opciones) : cat_(catalogo), op_(std::move(opciones)) {
  // Lower case is needed here because the name is later compared byte for byte with
  // TablaInfo::base and with words such as "master" and "tempdb".
  op_.baseActual = Minusculas(op_.baseActual);
}

std::string Emisor::Base(const Nombre& n) const {
  // This comes before the look at n.base, so a # name goes to tempdb even when a database was
  // written in front of it.
  if (!n.objeto.empty() && n.objeto[0] == '#') return "tempdb";  // the connection's own tables
  return n.base.empty() ? op_.baseActual : Minusculas(n.base);
}

std::string Emisor::Esquema(const std::string& base) { return Q(cat_.Esquema(base)); }

// A table of master the statement reads, as "schema"."table": its copy on the second compilation.
std::string Emisor::TablaMaestra(const std::string& tabla) {
  // The name is noted whichever schema is then written, and an empty set is what tells
  // AgregueCopiaMaestro that no second compilation is needed.
  maestras_.insert(tabla);
  return (copiaMaestro_ ? Q(kEsquemaCopiaMaestro) : Esquema("master")) + "." + Q(tabla);
}

// A statement that reads master and writes nothing of it is compiled once more reading the copy
// of master's tables, which the session fills from outside its transaction before it runs it
// (read inside it, master would stay held to the transaction's end, and other programs' logins,
// which write their row among the processes, would wait for it).
template <typename Compilar>
void Emisor::AgregueCopiaMaestro(SentenciaCompilada& sc, Compilar&& compilar) const {
  const bool escribeMaestro = sc.ddl || sc.k == KSentencia::CrearBase || (sc.escribe && sc.base == "master");
  // The first test also ends the recursion: the second emitter has copiaMaestro_ set, so when its
  // own Compile arrives here it returns at once.
  if (copiaMaestro_ || maestras_.empty() || escribeMaestro) return;
  Emisor otro(cat_, op_);
  otro.copiaMaestro_ = true;
  const SentenciaCompilada copia = compilar(otro);
  // Either text must run with the one parameter list of sc, so a copy whose parameters came out
  // different cannot take its place. Equal texts mean there is nothing to choose between.
  if (copia.parametros != sc.parametros || copia.sql == sc.sql) return;
  sc.sqlCopiaMaestro = copia.sql;
  sc.maestras.assign(maestras_.begin(), maestras_.end());
}

const TablaInfo& Emisor::TablaExigida(const Nombre& n, int linea) {
  const std::string base = Base(n);
  // The catalogue is asked for the table once the database is known to exist, and an unknown
  // database and an unknown table end in the same invalid object message. The reference returned
  // belongs to the catalogue, not to this emitter.
  const TablaInfo* t = cat_.ExisteBase(base) ? cat_.Tabla(base, n.objeto) : nullptr;
  if (!t) throw ErrorSql(MensajeObjetoInvalido(n.Texto(), linea));
  // The flag leaves with the compiled statement as leeProcesos, set at the end of Compile and
  // CompileCondicion.
  if (base == "master" && IgualesSinCaso(n.objeto, "sysprocesses")) leeProcesos_ = true;
  return *t;
}

// The rights of a login other than the administrator (Permisos.h); null when it may do anything.
const ReglaObjeto* Emisor::Regla(const TablaInfo& t) const {
  return op_.administrador ? nullptr : ReglaDe(t.base, t.nombre);
}

namespace emisor_cpp {
ErrorSql PermisoNegado(const TablaInfo& t, const std::string& sentencia, int linea) {
  return ErrorSql(MensajeSql{229, 14, 5, TextoPermisoNegado(sentencia, t.nombre, t.base), "", "", linea});
}
}  // namespace emisor_cpp

// An object of a database other than tempdb made, dropped or emptied: the administrator's (Permisos.h).
void Emisor::ExijaCreacion(const std::string& base, const char* sentencia, int linea) const {
  if (op_.creaObjetos || base == "tempdb") return;
  throw ErrorSql(MensajeSql{262, 14, 1, TextoCreacionNegada(sentencia, base), "", "", linea});
}
// The same test as the overload above, for an object that already has a name: it answers 229 with
// that name, where the other answers 262 for the database.
void Emisor::ExijaCreacion(const std::string& base, const std::string& objeto, const char* sentencia, int linea) const {
  if (op_.creaObjetos || base == "tempdb") return;
  throw ErrorSql(MensajeSql{229, 14, 1, TextoPermisoNegado(sentencia, objeto, base), "", "", linea});
}

void Emisor::ExijaEscritura(const TablaInfo& t, const char* sentencia, int linea) const {
  // A login that is not placed is refused before its rights on the table are looked at, so it gets
  // the message that names the real obstacle. Its writes to tempdb pass this test.
  if (op_.escritor && op_.escritor->clase == Escritor::SinUbicar && t.base != "tempdb")
    throw ErrorSql(MensajeSql{50000, 16, 1, TextoSinUbicar(op_.escritor->login, t.nombre), "", "", linea});
  if (op_.escritor && !EscribePorSentencia(*op_.escritor, t.base, t.nombre, sentencia))
    throw emisor_cpp::PermisoNegado(t, sentencia, linea);
  // The rules of guarded tables come on top of the writer's rights tested above; a table without a
  // rule, or the administrator, has nothing more to pass.
  const ReglaObjeto* r = Regla(t);
  if (!r) return;
  const std::string s = sentencia;
  // DROP and TRUNCATE TABLE match none of the three, so they are refused on a table that has a
  // rule. For UPDATE this asks just whether some column may change; Update then checks each column
  // it sets.
  const bool permitida = (s == "INSERT" && r->inserta) || (s == "DELETE" && r->borra) ||
                         (s == "UPDATE" && !r->cambiables.empty());
  if (!permitida) throw emisor_cpp::PermisoNegado(t, s, linea);
}

namespace emisor_cpp {
std::string SqlDeColumna(const std::string& alias, const char* columna) { return alias + "." + Q(columna); }
}  // namespace emisor_cpp

// A column as the login may read it: a secret one only on the session's own rows (tsql_propio).
std::string Emisor::SqlColumna(const Enlace& en, const std::string& nombre, bool& columna) const {
  const std::string sql = en.sqlAlias + "." + Q(nombre);
  const ReglaObjeto* r = en.info ? Regla(*en.info) : nullptr;
  // The out value tells the caller that the SQL is a bare column, which brings its own collation
  // and may serve in a page key. The CASE and the NULL below are not, so a secret column comes
  // back with false.
  columna = !r || !IgualesSinCaso(nombre, r->secreta);
  if (columna) return sql;
  // Without an owner column no row can be tied to the session, so the secret reads as NULL on
  // every row.
  if (!r->duenio) return "NULL";
  return "(CASE WHEN tsql_propio(" + emisor_cpp::SqlDeColumna(en.sqlAlias, r->duenio) + ") THEN " + sql + " END)";
}

// The condition of an update or delete of a guarded table: a row the statement touches that is
// not the session's own (tsql_propio) refuses the statement (229); the others are never looked at.
std::string Emisor::FilasPropias(const TablaInfo& t, const std::string& alias, const std::string& where,
                                 const char* sentencia) const {
  const ReglaObjeto* r = Regla(t);
  if (!r || !r->duenio) return where;
  // Here the call carries the text of the refusal as a second argument, which SqlColumna leaves
  // out: there a foreign row just hides its value, here it has to stop the statement. IS NOT NULL
  // turns the result into a condition.
  const std::string propia = "tsql_propio(" + emisor_cpp::SqlDeColumna(alias, r->duenio) + ", " +
                             LiteralSql(TextoPermisoNegado(sentencia, t.nombre, t.base)) + ") IS NOT NULL";
  // A CASE and not an AND, because SQLite may evaluate the terms of an AND in any order. If the
  // owner were tested on a row that where leaves out, an update of one's own row could be refused
  // because of somebody else's.
  return where.empty() ? propia : "(CASE WHEN " + where + " THEN " + propia + " ELSE 0 END)";
}

// The condition of an update that sets the expiry of the secret (ReglaObjeto::vence): a row it
// touches refuses the statement (229) unless the secret changes and the expiry is a day no later
// than the server's date plus kDiasVencimiento.
std::string Emisor::VencimientoPropio(const TablaInfo& t, const std::string& alias, const std::string& where,
                                      const std::string& vence, const std::string& secreta) const {
  const ReglaObjeto* r = Regla(t);
  // Both halves must hold: the first ten characters of the new expiry compared as date text, and
  // the new secret compared with the stored one by IS NOT, which also works when either is null. A
  // null expiry makes the comparison NULL, and ifnull turns that into 0, a refusal.
  const std::string valido = "ifnull(substr(" + vence + ", 1, 10) <= date(tsql_getdate(), '+" +
                             std::to_string(kDiasVencimiento) + " days') AND (" + secreta + ") IS NOT " +
                             emisor_cpp::SqlDeColumna(alias, r->secreta) + ", 0)";
  // The refusing call stands in the ELSE, so it is evaluated just for a row whose new values fail
  // the test.
  const std::string propia = "(CASE WHEN " + valido + " THEN 1 ELSE tsql_propio(NULL, " +
                             LiteralSql(TextoPermisoNegado("UPDATE", t.nombre, t.base)) + ") IS NOT NULL END)";
  return where.empty() ? propia : "(CASE WHEN " + where + " THEN " + propia + " ELSE 0 END)";
}

// ---------------------------------------------------------------------------------------------
// Names

Emisor::Enlace Emisor::EnlaceDe(const Fuente& f, int linea) {
  Enlace en;
  if (f.derivada) {
    // The inner query is compiled first, and its output columns take the place of catalogue
    // columns. info stays null for a derived table, and that is how BusqueEn and Select tell the
    // two kinds apart.
    Salida s = CompileConsulta(*f.derivada);
    en.derivadas = s.columnas;
    en.sqlFuente = "(" + s.sql + ")";
    en.alias = f.alias;
    en.tieneAlias = true;
  } else {
    const TablaInfo& t = TablaExigida(f.tabla, linea);
    en.info = &t;
    // A view is put in the SQL as a subselect of its own text, so no view has to exist in SQLite.
    // A table goes through FuenteDeTabla, which may narrow the rows it shows.
    en.sqlFuente = t.vista ? "(" + t.sqlVista + ")" : FuenteDeTabla(t);
    en.tablaMin = Minusculas(t.nombre);
    en.baseMin = t.base;
    // With no alias the object's name serves as one, so every source gets an AS in the SQL.
    // tieneAlias remembers which case it was, because a table given an alias no longer answers to
    // its own name as a one-part qualifier.
    en.alias = f.alias.empty() ? f.tabla.objeto : f.alias;
    en.tieneAlias = !f.alias.empty();
  }
  en.aliasMin = Minusculas(en.alias);
  en.sqlAlias = Q(en.alias);
  return en;
}

// A table as the statement reads it: a work table only with the login's own rows and the
// unstamped ones (Permisos.h), unless the administrator reads it.
std::string Emisor::FuenteDeTabla(const TablaInfo& t) {
  const std::string tabla = t.base == "master" ? TablaMaestra(t.nombre) : Esquema(t.base) + "." + Q(t.nombre);
  const std::string sello = op_.administrador ? std::string() : SelloDeTrabajo(t.base, t.nombre);
  if (sello.empty()) return tabla;
  // rowid is selected by name because * does not include it, and Update writes deletes that read
  // alias.rowid from this source. The stamp is compared trimmed and in upper case, and a row with
  // no stamp stays visible.
  return "(SELECT rowid AS rowid, * FROM " + tabla + " WHERE " + Q(sello) + " IS NULL OR upper(rtrim(" + Q(sello) +
         ")) = tsql_sesion('sello'))";
}

// Looks for the column among the sources of one scope. An unqualified name is tried on every
// source and the hits are counted, so that Columna can report an ambiguity, while the first hit
// gives the SQL and the type. A qualified name stops at its source, and a column missing there is
// an error at once, with no search in outer scopes.
bool Emisor::BusqueEn(Ambito& a, int nivel, const Expr& e, Trad& t, int& encontrados) {
  const auto& cal = e.calificador;
  bool hallado = false;
  const std::string tabla = cal.empty() ? std::string() : Minusculas(cal.back());
  for (std::size_t i = 0; i < a.enlaces.size(); ++i) {
    Enlace& en = a.enlaces[i];
    if (!cal.empty()) {
      bool coincide;
      if (cal.size() == 1) {
        // In t.col, t may be the alias, or the table's own name when the source was given no
        // alias.
        coincide = en.aliasMin == tabla || (!en.tieneAlias && en.tablaMin == tabla);
      } else {
        // The parts are read from the end, {db, owner, table}, so the database is the third from
        // last: in db..t.col it is db. If it is absent or empty the current database is meant, and
        // the owner is not compared.
        const std::string base = cal.size() >= 3 && !cal[cal.size() - 3].empty()
                                     ? Minusculas(cal[cal.size() - 3])
                                     : op_.baseActual;
        coincide = (en.tablaMin == tabla && (en.baseMin == base || en.info == nullptr)) ||
                   en.aliasMin == tabla;
      }
      if (!coincide) continue;
    }
    Tipo tipo;
    std::string nombre;
    if (en.info) {
      const int c = en.info->Busque(e.texto);
      if (c < 0) {
        if (!cal.empty()) throw ErrorSql(MensajeColumnaInvalida(e.texto, e.linea));
        continue;
      }
      tipo = en.info->columnas[c].tipo;
      nombre = en.info->columnas[c].nombre;
      // PiezasLlave reads this, since its row-value bound needs columns that cannot be null. A
      // column of a derived table does not set it and so is not used as part of a page key.
      t.noNulo = !en.info->columnas[c].nulo;
    } else {
      int c = -1;
      for (std::size_t k = 0; k < en.derivadas.size(); ++k)
        if (IgualesSinCaso(en.derivadas[k].nombre, e.texto)) c = static_cast<int>(k);
      if (c < 0) {
        if (!cal.empty()) throw ErrorSql(MensajeColumnaInvalida(e.texto, e.linea));
        continue;
      }
      tipo = en.derivadas[c].tipo;
      nombre = en.derivadas[c].nombre;
      // The doubt about a derived column passes to the expression that uses it. Select and
      // ValorAsignado compare this counter before and after an expression to learn whether it
      // carries a value of unknown type.
      if (en.derivadas[c].incierta) ++inciertas_;
    }
    ++encontrados;
    if (!hallado) {
      t.sql = SqlColumna(en, nombre, t.columna);
      t.tipo = tipo;
      hallado = true;
      // ArmeFrom reads these pairs to learn which tables a condition touches. The level goes with
      // the index because a subquery inside the condition records its own tables too, and those
      // have to be told from the outer ones.
      if (usados_) usados_->emplace_back(nivel, static_cast<int>(i));
    }
    if (!cal.empty()) break;  // a qualified name binds to the first matching source
  }
  return hallado;
}

Emisor::Trad Emisor::Columna(const Expr& e) {
  // Scopes are searched from the innermost outwards, so a subquery's own column hides one of the
  // same name outside. Ambiguity is judged inside a single scope: a name found once inside and
  // again outside is not ambiguous.
  for (int nivel = static_cast<int>(ambitos_.size()) - 1; nivel >= 0; --nivel) {
    Trad t;
    int n = 0;
    if (BusqueEn(*ambitos_[nivel], nivel, e, t, n)) {
      if (n > 1) throw ErrorSql(MensajeColumnaAmbigua(e.texto, e.linea));
      // Select collects here the columns used outside an aggregate, to find those that are not
      // grouped. A column of an outer scope is left out: while the inner query runs for one outer
      // row it is a constant.
      if (columnasSueltas_ && dentroAgregado_ == 0 &&
          nivel == static_cast<int>(ambitos_.size()) - 1)
        columnasSueltas_->push_back(t.sql);
      return t;
    }
  }
  // A qualifier that matched no source in any scope gives the multi-part message 4104; a bare name
  // that nobody has gives the invalid column one.
  if (!e.calificador.empty()) {
    std::string nombre;
    for (const auto& p : e.calificador) nombre += p + ".";
    throw ErrorSql(emisor_cpp::Error16(4104, "The multi-part identifier \"" + nombre + e.texto +
                                     "\" could not be bound.", e.linea));
  }
  throw ErrorSql(MensajeColumnaInvalida(e.texto, e.linea));
}

// ---------------------------------------------------------------------------------------------
// Expressions

// Exact decimals (server/README.md, "Values"): the SQL of a decimal in its one stored form, of a
// long one as the float it becomes, the digits of a number written (leading zeros aside), and
// whether a decimal type holds values of more digits than a double (whose blob form SQLite
// neither orders nor compares with a number: such a comparison or sort goes through tsql_dcmp
// and tsql_dclave).
namespace emisor_cpp {
std::string SqlExacto(const NumeroExacto& x) {
  const NumeroExacto n = x.Normalizado();
  const std::string t = n.Texto();
  long long entero;
  // Up to 15 digits survive a double, and a whole number that fits 64 bits is kept as an integer,
  // so both are written as plain numbers. The rest becomes a blob literal with the bytes of its
  // text, two hex digits a character: the digit 1 is 31.
  if (n.Digitos() <= 15 || n.ComoEntero(entero)) return t;
  static const char* const kHex = "0123456789ABCDEF";
  std::string h = "X'";
  for (unsigned char c : t) {
    h += kHex[c >> 4];
    h += kHex[c & 15];
  }
  return h + "'";
}

std::string SqlFlotante(const std::string& numero) {
  double v;
  bool entero;
  long long ll;
  LeaNumero(numero, v, entero, ll);
  char b[40];
  // Without a precision to_chars gives the shortest text that reads back as the same double. The
  // scientific form always has an exponent, so SQLite takes even a whole value as a REAL and not
  // as an integer.
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific);
  return std::string(b, r.ptr);
}

int Cifras(const std::string& numero) {
  // The count starts at the first character that is neither sign nor zero. 007 counts 1; 0.05
  // counts 2, because the point ends the skipping and the zero after it is a decimal; 0 counts
  // none, so code that needs a precision raises the result to 1.
  const auto inicio = numero.find_first_not_of("-+0");
  if (inicio == std::string::npos) return 0;
  return static_cast<int>(std::count_if(numero.begin() + static_cast<std::ptrdiff_t>(inicio), numero.end(),
                                        [](char c) { return c >= '0' && c <= '9'; }));
}

bool DecimalLargo(const Tipo& t) {
  // A type of scale 0 is long just beyond 18 digits, because whole numbers up to there fit a
  // 64-bit integer. So numeric(18,0) is not long, while numeric(18,2) and numeric(19,0) are.
  if (!EsDecimal(t) || t.clase == Clase::SmallMoney) return false;
  if (t.clase == Clase::Money) return true;
  return t.precision > 15 && (t.escala > 0 || t.precision > 18);
}
}  // namespace emisor_cpp

Emisor::Trad Emisor::Literal_(const Expr& e) {
  Trad t;
  t.literal = true;
  t.clase = e.literal;
  // The text is kept beside the SQL so that Convierta can work out a conversion of the literal
  // while compiling, and the range checks can look at the actual value and not just its type.
  t.valor = e.texto;
  if (e.literal == Literal::Entero || e.literal == Literal::Decimal) {
    // a number of more digits than numeric(38) holds is refused before the batch runs
    if (emisor_cpp::Cifras(e.texto) > 38)
      throw ErrorSql(MensajeSql{1007, 15, 1, "The number '" + e.texto +
                                "' is out of the range for numeric representation (maximum precision 38).", "", "",
                                e.linea});
  }
  switch (e.literal) {
    case Literal::Cadena:
      t.sql = LiteralSql(e.texto);
      // The length is counted in characters, not bytes, and is at least 1, so '' is a varchar(1).
      t.tipo = Tipo::De(Clase::Varchar, std::max<int>(1, static_cast<int>(LargoUtf8(e.texto))));
      break;
    case Literal::Entero: {
      double v;
      bool entero;
      long long ll;
      LeaNumero(e.texto, v, entero, ll);
      // beyond int, a numeric of its digits (2147483649 is numeric(10,0)), as on the server;
      // beyond bigint kept whole in the stored form of a long decimal
      t.sql = entero ? std::to_string(ll) : emisor_cpp::SqlExacto(*NumeroExacto::Lea(e.texto));
      t.tipo = entero && ll >= -2147483648LL && ll <= 2147483647LL
                   ? Tipo::De(Clase::Int)
                   : Tipo::De(Clase::Numeric, 0, std::max(1, emisor_cpp::Cifras(e.texto)), 0);
      t.valor = entero ? t.sql : e.texto;
      // The mark outlives a minus sign, which clears literal but not this, so Digitos still counts
      // -3 as one digit in decimal arithmetic.
      t.constante = true;
      break;
    }
    case Literal::Decimal: {
      const auto punto = e.texto.find('.');
      // The scale is what follows the point and the precision counts the digits written, zeros
      // included: 10.00 is numeric(4,2) and .5 is numeric(1,1). Aritmetica derives the type of a
      // result from these.
      const int s = static_cast<int>(e.texto.size() - punto - 1);
      int p = 0;
      for (char c : e.texto)
        if (c >= '0' && c <= '9') ++p;
      t.sql = e.texto;
      // SQLite gets a digit on both sides of the point: .5 becomes 0.5, -.5 becomes -0.5 and, with
      // the next step, 5. becomes 5.0. A number of more than 15 digits is then rewritten in its
      // stored form.
      if (t.sql[0] == '.' || (t.sql[0] == '-' && t.sql[1] == '.'))
        t.sql.insert(t.sql[0] == '-' ? 1 : 0, "0");
      if (t.sql.back() == '.') t.sql += "0";
      if (const auto x = p > 15 ? NumeroExacto::Lea(e.texto) : std::nullopt) t.sql = emisor_cpp::SqlExacto(*x);
      t.tipo = Tipo::De(Clase::Numeric, 0, std::max(p, 1), s);
      break;
    }
    case Literal::Flotante:
      t.sql = e.texto;
      t.tipo = Tipo::De(Clase::Float);
      break;
    case Literal::Hex: {
      unsigned long long v = 0;
      if (!LeaHexadecimal(e.texto, v)) throw ErrorSql(MensajeSintaxis(e.texto, e.linea));
      // The eight bytes travel as SQLite's signed 64-bit integer, so a value whose top bit is set
      // is written as a negative number.
      t.sql = std::to_string(static_cast<long long>(v));
      t.tipo = Tipo::De(Clase::Timestamp, 8);
      break;
    }
    case Literal::Nulo:
      t.sql = "NULL";
      t.tipo = Tipo::De(Clase::Nulo);
      break;
  }
  return t;
}

// An integer expression checked against the range of its type `clase` (8115 "converting
// expression"), and the SQL of a chain of + and - without that check around it, so that one more
// term joins the chain (flat for SQLite) and the check is made once, on its result.
namespace emisor_cpp {
const std::string kRevisionExpresion = ", 0, 0, 'expression')";
std::string ConRevision(const std::string& sql, Clase clase) {
  // The tail is one constant so that SinRevision can recognise and take off this wrapper by its
  // text alone. The two must change together, or chains of + and - stop being joined flat.
  return "tsql_cabe(" + sql + ", " + std::to_string(static_cast<int>(clase)) + kRevisionExpresion;
}
std::string SinRevision(const std::string& sql) {
  const std::string inicio = "tsql_cabe(";
  if (sql.rfind(inicio, 0) != 0 || sql.size() < inicio.size() + kRevisionExpresion.size() ||
      sql.compare(sql.size() - kRevisionExpresion.size(), kRevisionExpresion.size(), kRevisionExpresion) != 0)
    return sql;
  // The search runs backwards from just before the tail and lands on the comma in front of the
  // class number. From tsql_cabe((a + b), N, 0, 0, 'expression') it leaves (a + b), even if a or b
  // has commas of its own.
  const std::size_t clase = sql.rfind(", ", sql.size() - kRevisionExpresion.size() - 1);
  return sql.substr(inicio.size(), clase - inicio.size());
}

// The server's operator names in its message 8117 (an operand of type bit).
std::string NombreOperador(const std::string& op) {
  if (op == "+") return "add";
  if (op == "-") return "subtract";
  if (op == "*") return "multiply";
  if (op == "/") return "divide";
  if (op == "%") return "modulo";
  return op;
}

// 8117: bit takes no arithmetic (bit with bit, its sign, its sum or average; beside another
// number it is converted to that number's type).
void RehuseBit(const std::string& operador, long linea) {
  throw ErrorSql(Error16(8117, "Operand data type bit is invalid for " + operador + " operator.",
                         static_cast<int>(linea)));
}
}  // namespace emisor_cpp

Emisor::Trad Emisor::E(const Expr& e) {
  // Kept for errors thrown where no expression is at hand, such as the one in Subconsulta or the
  // bit check of Aritmetica.
  linea_ = e.linea;
  switch (e.k) {
    case KExpr::Literal:
      return Literal_(e);
    case KExpr::Columna:
      return Columna(e);
    case KExpr::Variable:
    case KExpr::Global: {
      const std::string nombre = Minusculas(e.texto);
      // A variable used twice gets the same number, so it is bound once: @a + @b + @a becomes ?1,
      // ?2 and ?1. parametros_ keeps the names in the order of their numbers, which start at 1 in
      // SQLite.
      std::size_t i = 0;
      while (i < parametros_.size() && parametros_[i] != nombre) ++i;
      if (i == parametros_.size()) parametros_.push_back(nombre);
      Trad t;
      t.sql = "?" + std::to_string(i + 1);
      if (const Tipo* tipo = TipoVariable(nombre)) {
        t.tipo = *tipo;
      } else if (e.k == KExpr::Variable) {
        // A variable with no known type leaves the type as it was and raises the counter, so that
        // whatever stores the expression converts the value from what it turns out to hold at run
        // time.
        ++inciertas_;
      } else {
        t.tipo = (nombre == "@@servername" || nombre == "@@version")
                     ? Tipo::De(Clase::Varchar, 255)
                     : Tipo::De(Clase::Int);
      }
      return t;
    }
    case KExpr::Unario: {
      if (e.texto == "not") {
        Trad t;
        t.sql = "(NOT " + Condicion(*e.args[0]) + ")";
        t.tipo = Tipo::De(Clase::Booleano);
        return t;
      }
      Trad a = E(*e.args[0]);
      if (a.tipo.clase == Clase::Bit && e.texto == "-") emisor_cpp::RehuseBit("minus", e.linea);
      if (EsTexto(a.tipo)) a = Convierta(a, Tipo::De(Clase::Float));
      // A long decimal may be a blob, which SQLite's own minus would not compute exactly, so the
      // sign is a subtraction from 0 that keeps the scale, the class and the precision of the
      // operand.
      if (e.texto == "-" && emisor_cpp::DecimalLargo(a.tipo))
        a.sql = "tsql_darit('-', 0, " + a.sql + ", " + std::to_string(EscalaDe(a.tipo)) + ", " +
                std::to_string(static_cast<int>(a.tipo.clase)) + ", " + std::to_string(a.tipo.precision) + ")";
      else if (e.texto == "-" && (a.tipo.clase == Clase::Int || a.tipo.clase == Clase::BigInt))
        a.sql = emisor_cpp::ConRevision("(- " + a.sql + ")", a.tipo.clase);  // the lowest has no opposite
      else
        a.sql = "(" + e.texto + " " + a.sql + ")";  // "- -1" must not become the comment "--1"
      // The text is now wrapped, so it is no longer a literal, a bare column or an open chain.
      // With cadena or suma left on, Mas or Aritmetica would try to extend a text that has another
      // shape.
      a.literal = false;
      a.columna = false;
      a.cadena = a.suma = false;
      if (a.tipo.clase == Clase::Bit || a.tipo.clase == Clase::TinyInt) a.tipo = Tipo::De(Clase::Int);
      return a;
    }
    case KExpr::Binario:
      return Binario(e);
    case KExpr::Funcion:
      return Funcion(e);
    case KExpr::Convertir: {
      Trad x = E(*e.args[0]);
      int estilo = -1;
      if (e.args.size() > 1) {
        Trad s = E(*e.args[1]);
        // The style decides which SQL Convierta writes, so it has to be known now: an integer
        // literal passes, a variable or an expression is a syntax error.
        if (!s.literal || s.clase != Literal::Entero)
          throw ErrorSql(MensajeSintaxis(",", e.linea));
        // The value is bounded before it is narrowed to int, so a very long number stays an
        // unknown style and cannot wrap round to a valid one.
        estilo = static_cast<int>(std::min(100000L, std::strtol(s.valor.c_str(), nullptr, 10)));
      }
      Trad r = Convierta(x, e.tipoDestino, estilo);
      // An explicit convert does not count as the bare column even where it left the SQL
      // unchanged, so Cotejada gives a text result the collation in writing.
      r.columna = false;
      return r;
    }
    case KExpr::Caso: {
      Trad r;
      std::string sql = "(CASE";
      std::size_t i = 0;
      Trad operando;
      if (e.tieneOperando) {
        // each when is compared with it as = compares: trailing blanks aside
        operando = E(*e.args[0]);
        sql += " " + Cotejada(operando);
        i = 1;
      }
      // The else, when there is one, is the last argument. Leaving it out here lets the loop below
      // walk whole when/then pairs, starting after the operand if the case has one.
      const std::size_t fin = e.args.size() - (e.tieneElse ? 1 : 0);
      std::vector<std::string> cuandos;
      std::vector<Trad> resultados;  // then ..., else
      for (; i + 1 < fin + 1 && i < fin; i += 2) {
        if (e.tieneOperando) {
          Trad w = E(*e.args[i]);
          // A copy, because Unifique may change both sides: what one when does to the operand must
          // not be seen by the next.
          Trad o = operando;
          Unifique(o, w);
          cuandos.push_back(w.sql);
        } else {
          cuandos.push_back(Condicion(*e.args[i]));
        }
        resultados.push_back(E(*e.args[i + 1]));
      }
      if (e.tieneElse) resultados.push_back(E(*e.args.back()));
      std::vector<Tipo> tipos;
      for (const Trad& x : resultados) tipos.push_back(x.tipo);
      // The results of all branches share one type, found before any of them is written, and each
      // is then brought to it by AlTipo. The else is the one result with no matching entry in
      // cuandos.
      r.tipo = TipoDeResultados(tipos);
      for (std::size_t k = 0; k < resultados.size(); ++k)
        sql += (k < cuandos.size() ? " WHEN " + cuandos[k] + " THEN " : std::string(" ELSE ")) +
               AlTipo(std::move(resultados[k]), r.tipo).sql;
      r.sql = sql + " END)";
      return r;
    }
    case KExpr::Subconsulta: return ValorDeSubconsulta(*e.sub);
    case KExpr::Existe: {
      // The null pointer tells Subconsulta not to ask for a single column, so exists (select *
      // ...) is accepted.
      Trad t = Subconsulta(*e.sub, nullptr);
      t.sql = "(EXISTS " + t.sql + ")";
      t.tipo = Tipo::De(Clase::Booleano);
      return t;
    }
    case KExpr::EnSub: {
      Trad a = E(*e.args[0]);
      Tipo tipo;
      // Passing &tipo makes Subconsulta insist on one column and report its type. If that is a
      // date and the left side is not, the left side is converted to it, so that both are the same
      // canonical text.
      Trad s = Subconsulta(*e.sub, &tipo);
      a.sql = Cotejada(a);
      if (EsFecha(tipo) && !EsFecha(a.tipo)) a = Convierta(a, tipo);
      Trad t;
      t.sql = "(" + a.sql + (e.negado ? " NOT IN " : " IN ") + s.sql + ")";
      t.tipo = Tipo::De(Clase::Booleano);
      return t;
    }
    case KExpr::EnLista: {
      Trad a = E(*e.args[0]);
      std::string lista;
      for (std::size_t i = 1; i < e.args.size(); ++i) {
        Trad b = E(*e.args[i]);
        // Each item is unified with a fresh copy of the left side, so a conversion that one item
        // brings about does not carry over to the next.
        Trad aa = a;
        Unifique(aa, b);
        if (i > 1) lista += ", ";
        lista += b.sql;
      }
      a.sql = Cotejada(a);
      Trad t;
      t.sql = "(" + a.sql + (e.negado ? " NOT IN (" : " IN (") + lista + "))";
      t.tipo = Tipo::De(Clase::Booleano);
      return t;
    }
    case KExpr::Entre: {
      Trad a = E(*e.args[0]);
      Trad b = E(*e.args[1]);
      Trad c = E(*e.args[2]);
      // The two bounds may differ in type, so the value is unified with each of them separately,
      // and the exact comparison below uses the version that goes with each bound.
      Trad a2 = a;
      Unifique(a, b);
      Unifique(a2, c);
      if (EsTexto(b.tipo)) a.sql = Cotejada(a);
      Trad t;
      if (emisor_cpp::DecimalLargo(a.tipo) || emisor_cpp::DecimalLargo(b.tipo) || emisor_cpp::DecimalLargo(c.tipo))
        t.sql = std::string("(") + (e.negado ? "NOT " : "") + "(tsql_dcmp(" + a.sql + ", " + b.sql + ") >= 0 AND tsql_dcmp(" +
                a2.sql + ", " + c.sql + ") <= 0))";
      else
        t.sql = "(" + a.sql + (e.negado ? " NOT BETWEEN " : " BETWEEN ") + b.sql + " AND " + c.sql + ")";
      t.tipo = Tipo::De(Clase::Booleano);
      return t;
    }
    case KExpr::Como: {
      Trad a = ComoTexto(E(*e.args[0]));
      Trad p = ComoTexto(E(*e.args[1]));
      std::string sql = "tsql_like(" + a.sql + ", " + p.sql;
      if (e.args.size() > 2) sql += ", " + ComoTexto(E(*e.args[2])).sql;
      sql += ")";
      Trad t;
      t.sql = e.negado ? "(NOT " + sql + ")" : sql;
      t.tipo = Tipo::De(Clase::Booleano);
      return t;
    }
    case KExpr::EsNulo: {
      Trad a = E(*e.args[0]);
      Trad t;
      t.sql = "(" + a.sql + (e.negado ? " IS NOT NULL)" : " IS NULL)");
      t.tipo = Tipo::De(Clase::Booleano);
      return t;
    }
  }
  throw ErrorSql(MensajeSintaxis("?", e.linea));
}

std::string Emisor::Condicion(const Expr& e) {
  Trad t = E(e);
  // SQL of the server's dialect keeps conditions and values apart, where SQLite takes a number as
  // a condition. where 1 is refused here with 4145; the opposite case, a condition in a select
  // list, is refused in Select.
  if (t.tipo.clase != Clase::Booleano) {
    throw ErrorSql(MensajeSql{4145, 15, 1,
                              "An expression of non-boolean type specified in a context where a "
                              "condition is expected.", "", "", e.linea});
  }
  return t.sql;
}

Emisor::Trad Emisor::Subconsulta(const Consulta& c, Tipo* tipo) {
  // a subquery has its own grouping state
  auto sueltas = columnasSueltas_;
  const bool ventana = modoVentana_;
  const std::string particion = particion_;
  const bool agregado = hayAgregado_;
  const int dentro = dentroAgregado_;
  // usados_ is not put aside with the others: a reference from inside the subquery to an outer
  // table must still reach ArmeFrom's collector, or the condition would look as if it did not
  // touch that table.
  columnasSueltas_ = nullptr;
  modoVentana_ = false;
  particion_.clear();
  dentroAgregado_ = 0;
  Salida s = CompileConsulta(c);
  columnasSueltas_ = sueltas;
  modoVentana_ = ventana;
  particion_ = particion;
  // Restored so that an aggregate inside the subquery does not make the enclosing select look like
  // an aggregate query.
  hayAgregado_ = agregado;
  dentroAgregado_ = dentro;
  if (tipo) {
    if (s.columnas.size() != 1)
      throw ErrorSql(MensajeSql{116, 16, 1,
                                "Only one expression can be specified in the select list when "
                                "the subquery is not introduced with EXISTS.", "", "", linea_});
    *tipo = s.columnas[0].tipo;
  }
  Trad t;
  t.sql = "(" + s.sql + ")";
  return t;
}

// SQLite answers a scalar subquery's first row; the server refuses a second. A select that
// cannot give two (an aggregate without groups, no table, top 1) is left as it is, as the check
// reads every row the subquery finds.
Emisor::Trad Emisor::ValorDeSubconsulta(const Consulta& c) {
  Tipo tipo;
  // Makes Select name the column _c1 whatever alias the query gives it, so that the wrapper below
  // can refer to it.
  aliasPosicional_ = true;
  Trad t = Subconsulta(c, &tipo);
  aliasPosicional_ = false;
  t.tipo = tipo;
  // unaFila_ has just been set by the select inside. For a union or a parenthesised query it
  // speaks of one part and not of the whole, so those are wrapped in the run-time check whatever
  // it says.
  if (c.partes.size() > 1 || c.partes[0].parentesis || !unaFila_)
    t.sql = "(SELECT tsql_uno(\"_c1\") FROM " + t.sql + ")";
  return t;
}

Tipo Emisor::TipoDeResultados(const std::vector<Tipo>& tipos) {
  // The fold starts from the type of null, so an empty list, or one with nothing but nulls,
  // answers Nulo.
  Tipo t = Tipo::De(Clase::Nulo);
  for (const Tipo& x : tipos) t = TipoComun(t, x);
  return t;
}

Emisor::Trad Emisor::AlTipo(Trad x, const Tipo& tipo) {
  const Clase c = x.tipo.clase;
  // A null fits any type, and a value of unknown type is left to show at run time what it is. The
  // exception is a date target, where the text has to become canonical for comparisons and sorting
  // to work.
  if (c == Clase::Nulo || x.tipo == tipo || (c == Clase::Desconocido && !EsFecha(tipo))) return x;
  if (EsTexto(x.tipo) && EsTexto(tipo) && tipo.clase != Clase::Char) return x;  // no padding, no cut
  return Convierta(std::move(x), tipo);
}

namespace emisor_cpp {
// A text literal of blanks only, or empty.
template <class T>
bool Blanco(const T& x) {
  return x.literal && x.clase == Literal::Cadena && x.valor.find_first_not_of(' ') == std::string::npos;
}
}  // namespace emisor_cpp

// Brings two operands to types that compare, trying each direction once: a may convert b, then b,
// converted or not, may convert a. A date draws the other side to itself, a number draws a text.
// If either side has the type of null, both stay as they are.
void Emisor::Unifique(Trad& a, Trad& b) {
  auto paso = [&](Trad& x, Trad& y) {
    if (x.tipo.clase == Clase::Nulo || y.tipo.clase == Clase::Nulo) return;
    // A literal is settled while compiling: '20261216' beside a datetime becomes the canonical
    // text of that day, so the comparison in SQLite is one of text with text in the same form.
    if (EsFecha(x.tipo) && !EsFecha(y.tipo)) {
      y = Convierta(y, x.tipo);
    } else if (EsNumero(x.tipo) && ((y.literal && y.clase == Literal::Cadena) || (EsTexto(y.tipo) && !y.literal))) {
      // a text (a quoted number or a column) beside a decimal takes the decimal's type, as
      // precedence says (every digit kept); '' is 0 but for a numeric, which refuses it
      const Tipo entero = Tipo::De(x.tipo.clase == Clase::BigInt ? Clase::BigInt : Clase::Int);
      y = Convierta(y, EsDecimal(x.tipo) ? x.tipo : EsEntero(x.tipo) ? entero : Tipo::De(Clase::Float));
    } else if (x.tipo.clase == Clase::Timestamp && (EsTexto(y.tipo) || y.tipo.clase == Clase::Desconocido)) {
      y = Convierta(y, x.tipo);
    } else if (EsNumero(x.tipo) && y.tipo.clase == Clase::Desconocido) {
      // an argument of unknown type holding a text converts to the number's type
      y.sql = "tsql_num(" + y.sql +
              (x.tipo.clase == Clase::Numeric ? ", 'numeric')" : EsDinero(x.tipo) ? ", 'money')" : ")");
      // Typed as a number now, so the pass in the other direction finds two numbers and changes
      // nothing more.
      y.tipo = Tipo::De(Clase::Float);
      y.columna = false;
      y.cadena = y.suma = false;
    }
  };
  paso(a, b);
  paso(b, a);
}

Emisor::Trad Emisor::Comparacion(const std::string& op0, Trad a, Trad b) {
  std::string op = op0;
  if (op == "!=") op = "<>";
  if (op == "!<") op = ">=";
  if (op == "!>") op = "<=";
  // ArmeFrom takes the old outer joins out of the top level of a where before they get here.
  // Anywhere else, for instance under an or, they compare as a plain equality.
  if (op == "*=" || op == "=*") op = "=";
  Trad t;
  t.tipo = Tipo::De(Clase::Booleano);
  const bool nulA = a.literal && a.clase == Literal::Nulo;
  const bool nulB = b.literal && b.clase == Literal::Nulo;
  if (nulA || nulB) {
    // the server's old rule: = null is "is null"
    const Trad& x = nulA ? b : a;
    if (op == "=") t.sql = "(" + x.sql + " IS NULL)";
    else if (op == "<>") t.sql = "(" + x.sql + " IS NOT NULL)";
    else t.sql = "(NULL)";
    // Any other comparison with a null literal is unknown: written as NULL it selects no row, not
    // even under a not.
    return t;
  }
  Unifique(a, b);
  if (emisor_cpp::DecimalLargo(a.tipo) || emisor_cpp::DecimalLargo(b.tipo)) {
    // a long decimal's blob form: exact, but SQLite orders it after every number
    const auto exacto = [](const Trad& x) { return EsDecimal(x.tipo) || EsEntero(x.tipo); };
    // Equal exact values have one stored form, so = and <> between decimals and integers can stay
    // plain SQL, which an index can serve. An order comparison, or a float or text on either side,
    // goes through tsql_dcmp, whose result is compared with 0.
    if (!((op == "=" || op == "<>") && exacto(a) && exacto(b))) {
      t.sql = "(tsql_dcmp(" + a.sql + ", " + b.sql + ") " + op + " 0)";
      return t;
    }
  }
  // a column on the right brings its own collation
  if (!b.columna) a.sql = Cotejada(a);
  t.sql = "(" + a.sql + " " + op + " " + b.sql + ")";
  return t;
}

Emisor::Trad Emisor::Binario(const Expr& e) {
  const std::string& op = e.texto;
  if (op == "and" || op == "or") {
    // a chain a or b or c is one flat list: SQLite's parser refuses about 100 nested parentheses
    std::vector<const Expr*> derechos;
    const Expr* x = &e;
    // Walks down the left side while the operator stays the same and collects the right sides,
    // which the loop below writes in reverse to restore the order: a or b or c becomes (A OR B OR
    // C). A different operator underneath ends the walk and gets its own parentheses from
    // Condicion.
    while (x->k == KExpr::Binario && x->texto == op) {
      derechos.push_back(x->args[1].get());
      x = x->args[0].get();
    }
    Trad t;
    t.sql = "(" + Condicion(*x);
    for (auto it = derechos.rbegin(); it != derechos.rend(); ++it)
      t.sql += (op == "and" ? " AND " : " OR ") + Condicion(**it);
    t.sql += ")";
    t.tipo = Tipo::De(Clase::Booleano);
    return t;
  }
  const auto comparacion = [](const std::string& o) {
    return o == "=" || o == "<>" || o == "!=" || o == "<" || o == ">" || o == "<=" || o == ">=" ||
           o == "!<" || o == "!>" || o == "*=" || o == "=*";
  };
  if (comparacion(op)) {
    Trad a = E(*e.args[0]);
    Trad b = E(*e.args[1]);
    // A page is read forwards from its last key, so just > and >= with the key on the left are
    // looked at. An empty list means the left side is not such a key.
    const std::vector<PiezaLlave> piezas = op == ">" || op == ">=" ? PiezasLlave(*e.args[0]) : std::vector<PiezaLlave>{};
    const std::string cota = piezas.empty() ? std::string() : CotaLlave(piezas, b);
    // The operands are moved here, so CotaLlave, which reads b, has to come first. The bound is an
    // extra condition joined by AND and never replaces the comparison.
    Trad t = Comparacion(op, std::move(a), std::move(b));
    if (!cota.empty()) t.sql = "(" + t.sql + " AND " + cota + ")";
    return t;
  }
  // a chain a + b - c * d: its left side one step at a time, not one call deeper per operator
  std::vector<const Expr*> cadena;
  const Expr* x = &e;
  // For a + b - c * d the tree is (a + b) - (c * d): the walk collects - and then +, and stops at
  // a. The loop below applies + b first and then - (c * d), whose product is translated by its own
  // call of E.
  while (x->k == KExpr::Binario && x->texto != "and" && x->texto != "or" && !comparacion(x->texto)) {
    cadena.push_back(x);
    x = x->args[0].get();
  }
  Trad a = E(*x);
  for (auto it = cadena.rbegin(); it != cadena.rend(); ++it) a = Opere((*it)->texto, std::move(a), E(*(*it)->args[1]));
  return a;
}

// Page keys. The history selects page on a key written as a concatenation of fixed-width
// columns (`d.num_ope + convert(char(8), d.fec_ope, 112) + d.num_tit ...`), compared with the
// last key of a page and sorted by. As text SQLite can serve neither from an index, so each page
// would read and sort the whole table. Over not-null char columns (stored blank-padded) and days
// the text's order is the order of the columns one after the other: the sort becomes the column
// list (a datetime by its day) and the comparison gains a row-value bound that every row after
// the key meets, both served by an index whose columns come in that order. The text comparison
// stays, so the rows are exactly the text's.
std::vector<Emisor::PiezaLlave> Emisor::PiezasLlave(const Expr& e) {
  std::vector<const Expr*> partes;
  const Expr* x = &e;
  while (x->k == KExpr::Binario && x->texto == "+") {
    partes.push_back(x->args[1].get());
    x = x->args[0].get();
  }
  partes.push_back(x);
  // An empty answer means the expression is not a page key, and the callers then treat it as any
  // other text. A single column is left out too, as it already sorts and compares by itself.
  if (partes.size() < 2) return {};
  std::vector<PiezaLlave> piezas;
  for (auto it = partes.rbegin(); it != partes.rend(); ++it) {
    const Expr& p = **it;
    const bool fecha = p.k == KExpr::Convertir && p.tipoDestino.clase == Clase::Char && p.tipoDestino.largo == 8 &&
                       p.args.size() == 2 && p.args[1]->k == KExpr::Literal && p.args[1]->texto == "112";
    const Expr& columna = fecha ? *p.args[0] : p;
    if (columna.k != KExpr::Columna) return {};
    const Trad t = E(columna);
    // A secret column rewritten as a CASE, or one that may be null, rules the key out. In a
    // row-value comparison a null can make the result unknown, and the bound would then drop rows
    // that the text comparison keeps.
    if (!t.columna || !t.noNulo) return {};
    if (fecha ? !EsFecha(t.tipo) : (t.tipo.clase != Clase::Char || t.tipo.largo <= 0)) return {};
    // The length kept is that of the piece inside the concatenated text, 8 for a day or the
    // declared length for a char column; CotaLlave cuts the literal by these lengths.
    piezas.push_back({t.sql, fecha ? 8 : t.tipo.largo, fecha});
  }
  return piezas;
}

std::string Emisor::CotaLlave(const std::vector<PiezaLlave>& piezas, const Trad& literal) {
  if (!literal.literal || literal.clase != Literal::Cadena) return {};
  std::size_t largo = 0;
  for (const PiezaLlave& p : piezas) largo += static_cast<std::size_t>(p.largo);
  // The literal must be exactly as long as the pieces together, or it could not be cut at the
  // right places. For a char(6) column and a day that is 14: 'A0001220240315' gives 'A00012' and
  // '20240315'.
  if (literal.valor.size() != largo) return {};
  std::string columnas, valores;
  std::size_t desde = 0;
  for (const PiezaLlave& p : piezas) {
    std::string parte = literal.valor.substr(desde, static_cast<std::size_t>(p.largo));
    desde += static_cast<std::size_t>(p.largo);
    if (p.fecha) {
      FechaHora f;
      if (parte.find_first_not_of("0123456789") != std::string::npos) return {};
      // The piece has eight characters and was just found to be all digits, so stoi cannot throw.
      // FechaValida then turns away a text such as 20240231, and the statement goes without the
      // bound.
      f.anio = std::stoi(parte.substr(0, 4)), f.mes = std::stoi(parte.substr(4, 2)), f.dia = std::stoi(parte.substr(6, 2));
      if (!FechaValida(f)) return {};
      // The text carries a day without a time, so the bound is the start of that day, and a row
      // from later in the same day still meets it.
      parte = FechaCanonica(f);
    }
    columnas += (columnas.empty() ? "" : ", ") + p.sql;
    valores += (valores.empty() ? "" : ", ") + LiteralSql(parte);
  }
  // >= even for >: the row of the bound itself is left to the text comparison.
  return "((" + columnas + ") >= (" + valores + "))";
}

Emisor::Trad Emisor::Opere(const std::string& op, Trad a, Trad b) {
  if (op == "+") return Mas(std::move(a), std::move(b));
  if (op == "&" || op == "|" || op == "^") {
    Trad t;
    // SQLite has no operator for exclusive or. The bits set in either, less those set in both,
    // give it: for 6 and 3 that is 7 - 2 = 5.
    if (op == "^") t.sql = "((" + a.sql + " | " + b.sql + ") - (" + a.sql + " & " + b.sql + "))";
    else t.sql = "(" + a.sql + " " + op + " " + b.sql + ")";
    t.tipo = Tipo::De(Clase::Int);
    return t;
  }
  return Aritmetica(op, std::move(a), std::move(b));
}

Emisor::Trad Emisor::Mas(Trad a, Trad b) {
  const Clase ca = a.tipo.clase, cb = b.tipo.clase;
  Trad t;
  if (ca == Clase::Nulo && cb == Clase::Nulo) {
    t.sql = "NULL";
    t.tipo = Tipo::De(Clase::Nulo);
    return t;
  }
  const bool textoA = EsTexto(a.tipo) || ca == Clase::Nulo;
  const bool textoB = EsTexto(b.tipo) || cb == Clase::Nulo;
  if ((textoA && textoB) || (ca == Clase::Desconocido && textoB) ||
      (cb == Clase::Desconocido && textoA)) {
    // A further term goes into the call already open, so a + b + c is tsql_cat(a, b, c) and a long
    // concatenation does not nest one call per operator.
    t.sql = a.cadena && a.sql.rfind("tsql_cat(", 0) == 0 ? a.sql.substr(0, a.sql.size() - 1) + ", " + b.sql + ")"
                     : "tsql_cat(" + a.sql + ", " + b.sql + ")";
    t.cadena = true;
    // The lengths add up to at most 8000. Two char operands keep their padding and give a char, so
    // char(5) + char(3) is char(8); any other mix is a varchar, or text if one side is text.
    const int largo = std::min(8000, a.tipo.largo + b.tipo.largo);
    if (ca == Clase::Char && cb == Clase::Char) t.tipo = Tipo::De(Clase::Char, largo);
    else if (ca == Clase::Text || cb == Clase::Text) t.tipo = Tipo::De(Clase::Text);
    else t.tipo = Tipo::De(Clase::Varchar, std::max(1, largo));
    return t;
  }
  if (ca == Clase::Desconocido && cb == Clase::Desconocido) {
    // With both types unknown, whether + adds or joins depends on the values, so the choice is
    // left to run time and the result stays without a type.
    t.sql = "tsql_mas(" + a.sql + ", " + b.sql + ")";
    return t;
  }
  if (EsFecha(a.tipo) && (EsNumero(b.tipo) || cb == Clase::Desconocido)) {
    // A date plus a number adds that many days and keeps the type of the date. The case below is
    // the same with the operands the other way round.
    t.sql = "tsql_dateadd('dd', " + b.sql + ", " + a.sql + ")";
    t.tipo = a.tipo;
    return t;
  }
  if (EsFecha(b.tipo) && (EsNumero(a.tipo) || ca == Clase::Desconocido)) {
    t.sql = "tsql_dateadd('dd', " + a.sql + ", " + b.sql + ")";
    t.tipo = b.tipo;
    return t;
  }
  return Aritmetica("+", std::move(a), std::move(b));
}

// An integer constant brings the precision of its digits to decimal arithmetic (10.00 / 3 is
// numeric(4,2) / numeric(1,0)), any other exact number that of its type.
int Emisor::Digitos(const Trad& x) {
  if (x.constante) return std::max(1, emisor_cpp::Cifras(x.valor));
  return EsEntero(x.tipo) || EsDecimal(x.tipo) ? ComoDecimal(x.tipo).precision : 10;
}

Emisor::Trad Emisor::Aritmetica(const std::string& op, Trad a, Trad b) {
  if (a.tipo.clase == Clase::Bit && b.tipo.clase == Clase::Bit)
    emisor_cpp::RehuseBit(emisor_cpp::NombreOperador(op), linea_);
  // A text beside a number takes the number's type. With two texts the first becomes a float here,
  // and the next line then finds a number on the left and converts the second to float as well.
  if (EsTexto(a.tipo)) a = Convierta(a, EsNumero(b.tipo) ? b.tipo : Tipo::De(Clase::Float));
  if (EsTexto(b.tipo)) b = Convierta(b, EsNumero(a.tipo) ? a.tipo : Tipo::De(Clase::Float));
  Trad t;
  const Clase ca = a.tipo.clase, cb = b.tipo.clase;
  if (EsFecha(a.tipo) && op == "-" && EsNumero(b.tipo)) {
    t.sql = "tsql_dateadd('dd', -(" + b.sql + "), " + a.sql + ")";
    t.tipo = a.tipo;
    return t;
  }
  const bool desconocido = ca == Clase::Desconocido || cb == Clase::Desconocido ||
                           ca == Clase::Nulo || cb == Clase::Nulo;
  const bool flotante = ca == Clase::Float || ca == Clase::Real || cb == Clase::Float || cb == Clase::Real;
  const bool decimal = EsDecimal(a.tipo) || EsDecimal(b.tipo);
  // True when the divisor is a literal with some digit other than 0: 0.5 qualifies, 0.00 does not.
  // Such a divisor cannot be zero, so integer division and remainder can use SQLite's own
  // operators and the rest go through a function.
  const bool divisorLiteral = b.literal && b.valor != "0" && b.valor.find_first_not_of("0.-") != std::string::npos;
  std::string nucleo;
  if (op == "/") {
    if (flotante || decimal || desconocido) nucleo = "tsql_div(" + a.sql + ", " + b.sql + ")";
    else if (divisorLiteral) nucleo = "(" + a.sql + " / " + b.sql + ")";
    else nucleo = "tsql_idiv(" + a.sql + ", " + b.sql + ")";
  } else if (op == "%") {
    nucleo = divisorLiteral || flotante || decimal || desconocido ? "(" + a.sql + " % " + b.sql + ")"
                                                                   : "tsql_imod(" + a.sql + ", " + b.sql + ")";
  } else if (const std::string cadena = emisor_cpp::SinRevision(a.sql);
             a.suma && cadena[0] == '(' && (op == "+" || op == "-")) {
    // Adds the term inside the closing parenthesis. For a + b + c the left side arrives as
    // tsql_cabe((a + b), ...), SinRevision leaves (a + b), this makes (a + b + c), and the check
    // is put back round the whole further down.
    nucleo = cadena.substr(0, cadena.size() - 1) + " " + op + " " + b.sql + ")";  // flat chain
  } else {
    nucleo = "(" + a.sql + " " + op + " " + b.sql + ")";
  }
  const bool suma = op == "+" || op == "-";
  if (desconocido && decimal && op != "%" && ca != Clase::Nulo && cb != Clase::Nulo) {
    // a decimal beside a procedure's argument: exact, at the scale the values need
    t.tipo = EsDecimal(a.tipo) ? a.tipo : b.tipo;
    // The -1 in place of a scale stands for one that cannot be derived here, as one operand's type
    // is unknown; the precision goes out as 38.
    t.sql = "tsql_darit('" + op + "', " + a.sql + ", " + b.sql + ", -1, " + std::to_string(static_cast<int>(Clase::Numeric)) +
            ", 38)";
    return t;
  }
  if (desconocido) {
    t.sql = nucleo;
    // The result takes the type of the operand that has one. If that is the type of null, the
    // result counts as unknown, so that later steps convert it by its value.
    t.tipo = ca == Clase::Desconocido || ca == Clase::Nulo ? b.tipo : a.tipo;
    if (t.tipo.clase == Clase::Nulo) t.tipo = Tipo::De(Clase::Desconocido);
    return t;
  }
  if (flotante) {
    t.sql = nucleo;
    // Real comes out when no operand is a float. Float arithmetic has no range check here, so the
    // chain can be joined flat without one.
    t.tipo = Tipo::De(ca == Clase::Float || cb == Clase::Float ? Clase::Float : Clase::Real);
    t.suma = suma;
    return t;
  }
  if (!decimal) {
    t.sql = nucleo;
    t.tipo = Tipo::De(Clase::Int);
    t.suma = suma;
    const Tipo comun = TipoComun(a.tipo, b.tipo);
    if (EsEntero(comun)) {
      // the type of the operand of higher precedence, which the result must fit; a chain of int or
      // bigint is checked once, on its result
      t.tipo = comun;
      t.sql = emisor_cpp::ConRevision(nucleo, comun.clase);
      // A sum of tinyint or smallint is not marked as a chain, so each of its steps keeps its own
      // range check.
      t.suma = suma && (comun.clase == Clase::Int || comun.clase == Clase::BigInt);
    }
    return t;
  }
  // decimal result: the server's precision and scale rules, exact to the scale
  const int s1 = EscalaDe(a.tipo), s2 = EscalaDe(b.tipo);
  // From here on one operand at least is a decimal. s1 and s2 are the digits after the point and
  // p1 and p2 the digits in all, so p1 - s1 is the integer part on which the rules below are
  // built.
  const int p1 = Digitos(a), p2 = Digitos(b);
  int p, s;
  if (op == "*") {
    // numeric(10,2) * numeric(5,3) has scale 2 + 3 = 5 and precision 10 + 5 + 1 = 16.
    s = s1 + s2;
    p = p1 + p2 + 1;
  } else if (op == "/") {
    // At least six decimals are kept. 10.00 / 3 is numeric(4,2) by numeric(1,0): scale max(6, 2 +
    // 1 + 1) = 6 and precision 4 - 2 + 0 + 6 = 8.
    s = std::max(6, s1 + p2 + 1);
    p = p1 - s1 + s2 + s;
  } else if (op == "%") {
    // The integer part of a remainder is no longer than the shorter of the two integer parts,
    // hence the min.
    s = std::max(s1, s2);
    p = std::min(p1 - s1, p2 - s2) + s;
  } else {
    // The longer integer part and the longer scale, with one more digit for the carry:
    // numeric(10,2) + numeric(8,4) has scale 4 and precision 8 + 4 + 1 = 13.
    s = std::max(s1, s2);
    p = std::max(p1 - s1, p2 - s2) + s + 1;
  }
  // Past 38 digits the scale gives way. numeric(38,10) * numeric(20,10) would be numeric(59,20);
  // 21 digits too many would take the scale below zero, so it stops at 6 and the result is
  // numeric(38,6).
  if (p > 38) {
    // a sum keeps its integer part whole; a product or quotient keeps at least 6 decimals
    if (op == "+" || op == "-") s = std::max(0, 38 - std::max(p1 - s1, p2 - s2));
    else s = std::max(std::min(s, 6), s - (p - 38));
    p = 38;
  }
  // Money with money or with an integer stays money, at four decimals, and the precision worked
  // out above is not used. Beside a numeric the result is a numeric.
  const bool dinero = (EsDinero(a.tipo) || EsEntero(a.tipo)) && (EsDinero(b.tipo) || EsEntero(b.tipo));
  if (dinero) {
    // smallmoney only beside smallmoney or an integer, as precedence says
    const bool pequenio = ca != Clase::Money && cb != Clase::Money;
    t.tipo = pequenio ? Tipo::De(Clase::SmallMoney, 0, 10, 4) : Tipo::De(Clase::Money, 0, 19, 4);
    s = 4;
  } else {
    t.tipo = Tipo::De(Clase::Numeric, 0, p, s);
  }
  // The last three arguments give the scale to round to and the class and precision of the result,
  // so the function can work exactly and knows which type it answers in.
  t.sql = "tsql_darit('" + op + "', " + a.sql + ", " + b.sql + ", " + std::to_string(s) + ", " +
            std::to_string(static_cast<int>(t.tipo.clase)) + ", " + std::to_string(t.tipo.precision) + ")";
  return t;
}

// Text form of any value, without padding or cutting.
Emisor::Trad Emisor::ComoTexto(Trad x) {
  if (EsTexto(x.tipo) || x.tipo.clase == Clase::Nulo) return x;
  return Convierta(x, Tipo::De(Clase::Varchar, 0));  // largo 0: no cut
}

// A value of unknown type (a procedure's argument) may be a text when it runs: it takes the
// collation too, which a number ignores.
std::string Emisor::Cotejada(const Trad& x) {
  // A table's text columns are declared COLLATE TSQL by CrearTabla, so a bare column needs
  // nothing. A computed text would fall back to SQLite's binary comparison without the explicit
  // clause.
  if (x.columna || !(EsTexto(x.tipo) || x.tipo.clase == Clase::Desconocido)) return x.sql;
  return x.sql + " COLLATE TSQL";
}

// The name the overflow messages give the type a value comes from; empty when only the value
// tells (a procedure's argument).
namespace emisor_cpp {
std::string OrigenDe(const Tipo& t) {
  if (EsEntero(t)) return "int";
  if (EsDinero(t)) return "money";
  if (t.clase == Clase::Numeric) return "numeric";
  if (t.clase == Clase::Float || t.clase == Clase::Real) return "float";
  if (EsTexto(t)) return "varchar";
  return "";
}
}  // namespace emisor_cpp

// A number (or a procedure's argument) as the text of a char or varchar `d` that holds `cabida`:
// an integer too long is '*', another number the server's overflow message (tsql_numtexto).
namespace emisor_cpp {
std::string TextoDeNumero(const std::string& sql, const Tipo& t, const Tipo& d, int cabida, int estiloDinero = -1) {
  const int decimales = EsDecimal(t) ? DecimalesVisibles(t) : 0;
  return "tsql_numtexto(" + sql + ", " + std::to_string(cabida) + ", " + LiteralSql(OrigenDe(t)) + ", " +
         LiteralSql(d.clase == Clase::Char ? "char" : "varchar") + ", " + std::to_string(decimales) +
         (estiloDinero < 0 ? "" : ", " + std::to_string(estiloDinero)) + ")";
}
}  // namespace emisor_cpp

// Whether every value of type `o` fits a column of type `d` (an integer or decimal type).
namespace emisor_cpp {
bool SiempreCabe(const Tipo& o, const Tipo& d) {
  // The numbers matter just for their order: an integer type fits another of the same or a higher
  // rank.
  const auto rango = [](Clase c) {
    switch (c) {
      case Clase::Bit: return 1;
      case Clase::TinyInt: return 2;
      case Clase::SmallInt: return 3;
      case Clase::Int: return 4;
      case Clase::BigInt: return 5;
      default: return 6;
    }
  };
  if (EsEntero(d)) return EsEntero(o) && rango(o.clase) <= rango(d.clase);
  if (o.clase == d.clase && EsDinero(d)) return true;
  // integer digits and scale of the source, integer digits the destination always holds
  int enteros = 0, escala = 0;
  switch (o.clase) {
    case Clase::Bit: enteros = 1; break;
    case Clase::TinyInt: enteros = 3; break;
    case Clase::SmallInt: enteros = 5; break;
    case Clase::Int: enteros = 10; break;
    case Clase::BigInt: enteros = 19; break;
    case Clase::Numeric: enteros = o.precision - o.escala, escala = o.escala; break;
    case Clase::Money: enteros = 15, escala = 4; break;
    case Clase::SmallMoney: enteros = 6, escala = 4; break;
    default: return false;
  }
  // Digits before the point that the target holds in full. numeric(12,4) into numeric(10,2) has 8
  // on each side, but its scale is the longer one: 99999999.9999 rounds up to nine integer digits,
  // so the value has to be checked when it runs.
  const int cabida = d.clase == Clase::Money ? 14 : d.clase == Clase::SmallMoney ? 5 : d.precision - d.escala;
  // a rounding to fewer decimals may carry into one more integer digit
  return enteros < cabida || (enteros == cabida && escala <= EscalaDe(d));
}
}  // namespace emisor_cpp

// Whether a value assigned to a column or variable of type `d` needs the run-time range check.
namespace emisor_cpp {
bool PuedeDesbordar(const Tipo& tipo, bool literal, const std::string& valor, const Tipo& d) {
  // A bit target is left out, as a bit takes any number. For a value that is not a literal the
  // answer comes from the types alone.
  if (!(EsDecimal(d) || (EsEntero(d) && d.clase != Clase::Bit))) return false;
  if (!literal) return !SiempreCabe(tipo, d);
  NumeroAsignado n;
  // A literal that cannot be read as a number is not an overflow: the conversion itself deals with
  // it and gives its own error.
  if (tipo.clase == Clase::Nulo || !LeaNumero(valor, n.valor, n.entero, n.valorEntero)) return false;
  // Rounded first, because rounding can push a value over the edge: 99.999 fits numeric(4,2) as
  // written, yet it becomes 100.00, which does not.
  if (!n.entero && EsDecimal(d)) n.valor = RedondeeDecimal(n.valor, EscalaDe(d));
  n.texto = valor;
  return MensajeDesborde(d, n, OrigenDe(tipo)).has_value();
}
}  // namespace emisor_cpp

// A number converted to a numeric, decimal, money or smallmoney `d` (convert, cast, isnull,
// coalesce, case, a store) fails with 8115 when its integer digits, once rounded to d's scale,
// are more than d holds; the range is checked after the rounding (tsql_cabe).
Emisor::Trad Emisor::ConRango(Trad r, const Trad& x, const Tipo& d, bool asignacion) {
  // a store checks whatever it gets; a conversion, numbers (a text or a procedure's argument
  // meeting a decimal in a case is the server's own conversion to the decimal's type)
  const bool numero = asignacion || EsNumero(x.tipo) || x.literal;
  if (x.tipo.clase == Clase::Nulo || x.clase == Literal::Hex || !numero || !emisor_cpp::PuedeDesbordar(x.tipo, x.literal, x.valor, d))
    return r;
  r.sql = "tsql_cabe(" + r.sql + ", " + std::to_string(static_cast<int>(d.clase)) + ", " + std::to_string(d.precision) +
          ", " + std::to_string(d.escala) + ", " + LiteralSql(emisor_cpp::OrigenDe(x.tipo)) + ")";
  // The SQL is a function call from here on, so nobody may take it for a constant or a bare
  // column.
  r.literal = r.columna = false;
  return r;
}

// Whether a conversion to `d` checks the value against the range of an integer type: every one
// does (convert, cast, isnull, case, a store), as on the server. Bit has no range: any number
// but 0 is 1.
namespace emisor_cpp {
bool RevisaRangoEntero(const Tipo& d) { return EsEntero(d) && d.clase != Clase::Bit; }
}  // namespace emisor_cpp

Emisor::Trad Emisor::Convierta(Trad x, const Tipo& d, int estilo, bool asignacion, bool revisado) {
  // a decimal checks its range after the rounding to its scale (ConRango)
  if (!revisado && !EsDecimal(d) && (asignacion || emisor_cpp::RevisaRangoEntero(d)) && x.tipo.clase != Clase::Nulo &&
      x.clase != Literal::Hex && emisor_cpp::PuedeDesbordar(x.tipo, x.literal, x.valor, d)) {
    // an integer checks the value before its conversion (a huge one would not survive it), a
    // decimal after its rounding to the scale
    const std::string cabe = ", " + std::to_string(static_cast<int>(d.clase)) + ", " + std::to_string(d.precision) +
                             ", " + std::to_string(d.escala) + ", " + LiteralSql(emisor_cpp::OrigenDe(x.tipo)) + ")";
    if (EsEntero(d)) {
      // The value is wrapped in the check first and then converted by a second call, where
      // revisado keeps this branch from being taken again. The literal mark is cleared, so that
      // call cannot fold the value and lose the check.
      x.sql = "tsql_cabe(" + x.sql + cabe;
      x.literal = x.columna = x.cadena = x.suma = false;
      return Convierta(std::move(x), d, estilo, false, true);
    }
    Trad r = Convierta(std::move(x), d, estilo);
    r.sql = "tsql_cabe(" + r.sql + cabe;
    r.literal = r.columna = false;
    return r;
  }
  Trad r;
  r.tipo = d;
  const Clase o = x.tipo.clase;
  // A null keeps the target type but stays a literal null, so a comparison with it is still
  // recognised as one with null.
  if (o == Clase::Nulo) {
    r.sql = "NULL";
    r.literal = true;
    r.clase = Literal::Nulo;
    return r;
  }
  if (EsTexto(d)) {
    std::string texto;  // SQL of the text before padding
    bool esLiteral = false;
    std::string valor;
    FechaHora f;
    if (x.literal && EsFecha(x.tipo) && LeaFechaCanonica(x.valor, f)) {
      // a date converted from a literal: the style applies to it
      esLiteral = true;
      // The conversion is done while compiling. convert(char(8), convert(datetime, '20240315'),
      // 112) gets here with the inner date already a canonical literal and becomes the plain text
      // 20240315.
      valor = FormateeFecha(f, estilo < 0 ? 0 : estilo);
    } else if (x.literal && ((x.clase == Literal::Cadena && EsTexto(x.tipo)) ||
                             (x.clase == Literal::Entero && EsEntero(x.tipo)))) {
      // A text or integer literal is handled here as its characters. A decimal or float literal
      // takes the function branches below, since its digits depend on the type.
      esLiteral = true;
      valor = x.valor;
      // an integer too long for the text is '*', as on the server
      if (x.clase == Literal::Entero && d.largo > 0 && LargoUtf8(valor) > static_cast<std::size_t>(d.largo)) valor = "*";
    } else if (EsTexto(x.tipo)) {
      texto = x.sql;
    } else if (EsFecha(x.tipo)) {
      texto = "tsql_fmtfecha(" + x.sql + ", " + std::to_string(estilo < 0 ? 0 : estilo) + ")";
    } else if (EsDinero(x.tipo) && (estilo == 1 || estilo == 2 || estilo == 126)) {
      texto = "tsql_fmtdinero(" + x.sql + ", " + std::to_string(estilo) + ")";
    } else if (EsDecimal(x.tipo)) {
      texto = "tsql_fmtnum(" + x.sql + ", " + std::to_string(DecimalesVisibles(x.tipo)) + ")";
    } else if (EsEntero(x.tipo)) {
      texto = "CAST(" + x.sql + " AS TEXT)";
    } else if (o == Clase::Float || o == Clase::Real) {
      texto = "tsql_fmtfloat(" + x.sql + ", " + std::to_string(estilo < 0 ? 0 : estilo) + ")";
    } else if (o == Clase::Timestamp || o == Clase::Binary) {
      texto = "tsql_hex(" + x.sql + ")";
    } else {
      texto = "tsql_texto(" + x.sql + ")";
    }
    const int n = d.largo;
    // A char with no length holds 30. A varchar with no length has no limit, and cabida then stays
    // at 0 or below, which leaves out the call that checks for fit.
    const int cabida = d.clase == Clase::Char && n <= 0 ? 30 : n;
    const bool conEstilo = texto.rfind("tsql_fmtdinero(", 0) == 0 ||
                           ((o == Clase::Float || o == Clase::Real) && (estilo == 1 || estilo == 2));
    // With a limited target this replaces the text chosen above by tsql_numtexto, which knows the
    // room there is. The forms above therefore serve numbers going to a text without limit, the
    // one ComoTexto asks for.
    if (!esLiteral && cabida > 0 && (EsNumero(x.tipo) || o == Clase::Desconocido))
      texto = emisor_cpp::TextoDeNumero(x.sql, x.tipo, d, cabida, conEstilo ? estilo : -1);
    if (esLiteral) {
      std::string v = valor;
      // The literal is padded or cut now, and its stored value is the result, so a later
      // conversion starts from what the column would hold. A varchar without length then takes the
      // length of the text.
      if (d.clase == Clase::Char) v = RellenoChar(v, n > 0 ? n : 30);
      else if (n > 0) v = CorteVarchar(v, n);
      r.sql = LiteralSql(v);
      r.literal = true;
      r.clase = Literal::Cadena;
      r.valor = v;
      if (r.tipo.largo == 0) r.tipo.largo = std::max<int>(1, static_cast<int>(LargoUtf8(v)));
      return r;
    }
    if (d.clase == Clase::Char) {
      const int largo = n > 0 ? n : 30;
      r.tipo.largo = largo;
      // A char of the same length is already padded, so the call that pads and cuts is left out.
      if (o == Clase::Char && x.tipo.largo == largo) r.sql = texto;
      else r.sql = "tsql_char(" + texto + ", " + std::to_string(largo) + ")";
    } else if (d.clase == Clase::Varchar && n > 0 && !(EsTexto(x.tipo) && x.tipo.largo > 0 && x.tipo.largo <= n)) {
      // Cuts to n. A text whose known length is no more than n skips this branch and keeps its
      // SQL, so a column stays a bare column.
      r.sql = "tsql_varchar(" + texto + ", " + std::to_string(n) + ")";
    } else {
      r.sql = texto;
      if (r.tipo.largo == 0) r.tipo.largo = EsTexto(x.tipo) ? x.tipo.largo : 30;
    }
    // The value still counts as a column just when no function was put round it; a wrapped one
    // needs the collation in writing.
    r.columna = x.columna && r.sql == x.sql;
    return r;
  }
  if (EsEntero(d) && EsFecha(x.tipo)) {
    // a date is its count of days, rounded to the nearest
    r.tipo = d;
    r.sql = "tsql_diasfecha(" + x.sql + ")";
    return r;
  }
  if (EsEntero(d)) {
    r.tipo = d;
    if (x.literal && (x.clase == Literal::Cadena || x.clase == Literal::Entero || x.clase == Literal::Decimal)) {
      double v;
      bool entero;
      long long ll;
      const bool cero = emisor_cpp::Blanco(x);  // '' is 0, as on the server
      if (cero) ll = 0, entero = true;
      // A quoted number must be whole to be settled here: '12' becomes 12, while '12.5' goes on to
      // tsql_int, which decides when the statement runs. An unquoted 12.5 is accepted and loses
      // its decimals.
      if (cero || (LeaNumero(x.valor, v, entero, ll) && (entero || x.clase != Literal::Cadena))) {
        if (!entero && LeaEntero64(x.valor, ll)) entero = true;  // a bigint beyond a double's digits
        // a decimal's whole part exactly: money rounds, numeric truncates
        const auto exacto = entero || cero || d.clase == Clase::Bit ? std::nullopt : NumeroExacto::Lea(x.valor);
        long long parte;
        // Done on the exact digits and not through the double, which would spoil a number of more
        // than 15 digits. 12.7 as a numeric gives 12 and as money gives 13.
        if (exacto && (EsDinero(x.tipo) ? exacto->AEscala(0) : exacto->Truncado(0)).ComoEntero(parte))
          ll = parte, entero = true;
        r.sql = std::to_string(entero ? ll : static_cast<long long>(std::trunc(v)));
        // Any number but zero is 1, so 0.5 and -3 are both 1. This replaces the text set by the
        // line before, which would have cut 0.5 to 0.
        if (d.clase == Clase::Bit) r.sql = (entero ? ll : v) != 0 ? "1" : "0";
        r.literal = true;
        r.clase = Literal::Entero;
        r.valor = r.sql;
        return r;
      }
      // The name of the target type goes along so that the failure at run time can name it.
      r.sql = "tsql_int(" + x.sql + ", " + LiteralSql(NombreTipo(d)) + ")";
      return r;
    }
    if (EsEntero(x.tipo) || (EsNumero(x.tipo) && d.clase == Clase::Bit)) r.sql = x.sql;  // 0.5 is a bit 1
    else if (EsDinero(x.tipo)) r.sql = "CAST(tsql_rdec(" + x.sql + ", 0) AS INTEGER)";  // money rounds
    else if (emisor_cpp::DecimalLargo(x.tipo)) r.sql = "tsql_int(" + x.sql + ")";  // a blob, truncated exactly
    else if (EsNumero(x.tipo)) r.sql = "CAST(" + x.sql + " AS INTEGER)";
    else r.sql = "tsql_int(" + x.sql + ", " + LiteralSql(NombreTipo(d)) + ")";
    // Comes after the choice of SQL above and turns any of those values into 0 or 1; a null stays
    // null.
    if (d.clase == Clase::Bit) r.sql = "(" + r.sql + " <> 0)";
    r.columna = x.columna && r.sql == x.sql;
    return r;
  }
  if (EsDecimal(d)) {
    const int s = EscalaDe(d);
    if (x.literal && x.clase != Literal::Hex) {
      double v;
      bool entero;
      long long ll;
      const bool cero = EsDinero(d) && emisor_cpp::Blanco(x);  // '' is 0 money, but no numeric
      if (cero) ll = 0, entero = true;
      // a quoted float text ('1e5') is no numeric: its conversion fails when it runs
      const bool numero = x.clase != Literal::Cadena || NumeroExacto::LeaTexto(x.valor);
      if (cero || (numero && LeaNumero(x.valor, v, entero, ll))) {
        // a float has the double's digits, a decimal every digit written
        const auto exacto = entero ? std::nullopt : EsFlotante(x.tipo) ? NumeroExacto::DeFlotante(v) : NumeroExacto::Lea(x.valor);
        // A whole number stays an integer in the SQL, while the rest is rounded to the scale on
        // its exact digits and written in the stored form. valor, set below, keeps the digits at
        // full scale for later conversions.
        r.sql = entero ? std::to_string(ll) : exacto ? emisor_cpp::SqlExacto(exacto->AEscala(s)) : TextoDecimal(v, s);
        r.literal = true;
        r.clase = entero ? Literal::Entero : Literal::Decimal;
        r.valor = exacto ? exacto->Texto(s) : r.sql;
        return ConRango(std::move(r), x, d, asignacion);
      }
      r.sql = "tsql_dec(" + x.sql + ", " + std::to_string(s) + (EsDinero(d) ? ", 1)" : ")");
      return r;
    }
    // An integer, or a decimal whose scale is no longer than the target's, loses nothing, so its
    // SQL stays as it is and a column remains a column. The others go through a function that
    // rounds.
    if (EsEntero(x.tipo)) r.sql = x.sql;
    else if (EsDecimal(x.tipo) && EscalaDe(x.tipo) <= s) r.sql = x.sql;
    else if (EsFlotante(x.tipo)) r.sql = "tsql_fdec(" + x.sql + ", " + std::to_string(s) + ")";
    else if (EsNumero(x.tipo)) r.sql = "tsql_rdec(" + x.sql + ", " + std::to_string(s) + ")";
    else r.sql = "tsql_dec(" + x.sql + ", " + std::to_string(s) + (EsDinero(d) ? ", 1)" : ")");
    r.columna = x.columna && r.sql == x.sql;
    return ConRango(std::move(r), x, d, asignacion);
  }
  if (d.clase == Clase::Float || d.clase == Clase::Real) {
    if (x.literal && x.clase != Literal::Cadena && x.clase != Literal::Hex) {
      // a decimal of more digits than a double keeps is written as the double it becomes
      r.sql = x.sql.rfind("X'", 0) == 0 ? emisor_cpp::SqlFlotante(x.valor) : x.sql;
      r.literal = true;
      r.clase = Literal::Flotante;
      r.valor = x.valor;
      return r;
    }
    // This works for a long decimal too: SQLite reads a blob cast to REAL as text first, and the
    // blob holds the number's characters.
    if (EsNumero(x.tipo)) r.sql = "CAST(" + x.sql + " AS REAL)";
    else r.sql = "tsql_float(" + x.sql + ")";
    return r;
  }
  if (EsFecha(d)) {
    if (EsFecha(x.tipo)) {
      r.sql = x.sql;
      r.columna = x.columna;
      // Smalldatetime is coarser than datetime, so this one direction needs rounding. The opposite
      // keeps the stored text unchanged.
      if (d.clase == Clase::SmallDatetime && o == Clase::Datetime) r.sql = "tsql_smalldt(" + x.sql + ")";
      return r;
    }
    // With no style the session's date order decides how a text such as 03/04/2024 is read, both
    // for a literal here and in the tsql_fecha call below.
    if (estilo <= 0) estilo = EstiloDeFormatoFecha(op_.formatoFecha);
    if (x.literal && x.clase == Literal::Cadena) {
      FechaHora f;
      const bool leida = LeaFechaTexto(x.valor, f, estilo);
      if (leida && d.clase == Clase::SmallDatetime) RedondeeSmalldatetime(f);
      else if (leida) RedondeeDatetime(f);
      // a date rounded past the last one fails when it runs
      if (leida && FechaValida(f)) {
        // A readable literal becomes its canonical text now, so a comparison with a date column
        // has a constant that an index can use. One that cannot be read goes on to the call below
        // and fails when it runs, not while the batch compiles.
        r.valor = FechaCanonica(f);
        r.sql = LiteralSql(r.valor);
        r.literal = true;
        r.clase = Literal::Cadena;
        return r;
      }
    }
    if (EsNumero(x.tipo)) {
      r.sql = "tsql_fechanum(" + x.sql + ")";
    } else {
      r.sql = "tsql_fecha(" + x.sql + ", " + std::to_string(estilo < 0 ? 0 : estilo) + ")";
    }
    if (d.clase == Clase::SmallDatetime) r.sql = "tsql_smalldt(" + r.sql + ")";
    return r;
  }
  if (d.clase == Clase::Timestamp || d.clase == Clase::Binary) {
    if (x.literal && x.clase == Literal::Cadena) {
      unsigned long long v;
      if (LeaHexadecimal(x.valor, v)) {
        // From here on the value is an integer, like the hexadecimal literals of Literal_, so the
        // two compare as numbers.
        r.sql = std::to_string(static_cast<long long>(v));
        r.literal = true;
        r.clase = Literal::Hex;
        r.valor = r.sql;
        return r;
      }
    }
    if (o == Clase::Timestamp || o == Clase::Binary || EsEntero(x.tipo)) r.sql = x.sql;
    else r.sql = "tsql_hexnum(" + x.sql + ")";
    return r;
  }
  // A target of any other class leaves the SQL alone and just gives it the new type.
  r.sql = x.sql;
  return r;
}

Emisor::Trad Emisor::Agregado(const Expr& e) {
  const std::string& f = e.texto;
  Trad t;
  hayAgregado_ = true;
  // On Select's second pass each aggregate becomes a window function over its group, so the rows
  // are kept. With no group by the partition is empty and the window is the whole result.
  std::string sobre = modoVentana_ ? " OVER (" + particion_ + ")" : "";
  if (f == "count") {
    t.tipo = Tipo::De(Clase::Int);
    if (e.estrella || e.args.empty()) {
      t.sql = "count(*)" + sobre;
      return t;
    }
    // Columns inside an aggregate are not loose. This is a counter and not a flag, so leaving an
    // inner aggregate does not end the outer one, and it is lowered again right after the
    // argument.
    ++dentroAgregado_;
    Trad a = E(*e.args[0]);
    --dentroAgregado_;
    // Just the distinct form compares values, so the collation is added there: texts that differ
    // in trailing blanks count as one.
    t.sql = std::string("count(") + (e.distinto ? "DISTINCT " + Cotejada(a) : a.sql) + ")" + sobre;
    return t;
  }
  if (e.args.size() != 1)
    throw ErrorSql(MensajeSql{174, 15, 1, "The " + f + " function requires 1 argument(s).", "",
                              "", e.linea});
  ++dentroAgregado_;
  Trad a = E(*e.args[0]);
  --dentroAgregado_;
  const std::string distinto = e.distinto ? "DISTINCT " : "";
  if (f == "min" || f == "max") {
    // a long decimal's blob form: by its exact value (SQLite would put it after every number)
    if (emisor_cpp::DecimalLargo(a.tipo)) t.sql = "tsql_d" + f + (sobre.empty() ? "(" : "v(") + a.sql + ")" + sobre;
    else t.sql = f + "(" + distinto + Cotejada(a) + ")" + sobre;
    t.tipo = a.tipo;
    return t;
  }
  if (a.tipo.clase == Clase::Bit) emisor_cpp::RehuseBit(f, e.linea);
  // A text is added up as a float. The bit check stands before this and serves sum and avg alike,
  // since count, min and max have returned by now.
  if (EsTexto(a.tipo)) a = Convierta(a, Tipo::De(Clase::Float));
  if (f == "sum") {
    if (EsDecimal(a.tipo)) {
      const int s = EscalaDe(a.tipo);
      // An exact sum at the argument's scale. Distinct has a function of its own, tsql_sumd,
      // instead of the DISTINCT keyword, and the result is numeric(38, s), or the money type of
      // the argument.
      t.sql = (distinto.empty() ? "tsql_sum(" : "tsql_sumd(") + a.sql + ", " + std::to_string(s) + ", " +
              std::to_string(static_cast<int>(a.tipo.clase)) + ")" + sobre;
      t.tipo = EsDinero(a.tipo) ? a.tipo : Tipo::De(Clase::Numeric, 0, 38, s);
    } else {
      t.sql = "sum(" + distinto + a.sql + ")" + sobre;
      t.tipo = EsEntero(a.tipo) ? Tipo::De(a.tipo.clase == Clase::BigInt ? Clase::BigInt : Clase::Int) : a.tipo;
      // an integer sum answers in int (bigint), which it must fit
      if (EsEntero(a.tipo)) t.sql = emisor_cpp::ConRevision(t.sql, t.tipo.clase);
    }
    return t;
  }
  // avg
  if (EsEntero(a.tipo)) {
    // the server adds in int (bigint), which the sum must fit, and divides as integers
    t.tipo = Tipo::De(a.tipo.clase == Clase::BigInt ? Clase::BigInt : Clase::Int);
    // Two integers are divided as SQLite divides them, dropping the rest: a sum of 7 over 2 rows
    // gives 3. DISTINCT goes into both the sum and the count, or they would speak of different
    // sets of values.
    t.sql = "(" + emisor_cpp::ConRevision("sum(" + distinto + a.sql + ")" + sobre, t.tipo.clase) + " / count(" +
            distinto + a.sql + ")" + sobre + ")";
  } else if (EsDecimal(a.tipo)) {
    // An average of numerics has at least six decimals, as a quotient has, and one of money keeps
    // four.
    const int s = EsDinero(a.tipo) ? 4 : std::max(6, EscalaDe(a.tipo));
    t.sql = (distinto.empty() ? "tsql_avg(" : "tsql_avgd(") + a.sql + ", " + std::to_string(EscalaDe(a.tipo)) + ", " +
            std::to_string(s) + ", " + std::to_string(static_cast<int>(a.tipo.clase)) + ")" + sobre;
    t.tipo = EsDinero(a.tipo) ? a.tipo : Tipo::De(Clase::Numeric, 0, 38, s);
  } else {
    t.sql = "avg(" + distinto + a.sql + ")" + sobre;
    t.tipo = Tipo::De(Clase::Float);
  }
  return t;
}

Emisor::Trad Emisor::Funcion(const Expr& e) {
  const std::string& f = e.texto;
  if (emisor_cpp::EsAgregado(f)) return Agregado(e);
  // Every branch that indexes e.args directly calls this first, as the argument count is not known
  // otherwise. The message gives the lower limit even where a range is allowed.
  auto exija = [&](std::size_t minimo, std::size_t maximo) {
    if (e.args.size() < minimo || e.args.size() > maximo)
      throw ErrorSql(MensajeSql{174, 15, 1,
                                "The " + f + " function requires " + std::to_string(minimo) +
                                    " argument(s).", "", "", e.linea});
  };
  auto arg = [&](std::size_t i) { return E(*e.args[i]); };
  Trad t;
  // For functions whose arguments pass straight through. With texto set just the first argument is
  // turned into text; the others, such as a repeat count, keep their type.
  auto simple = [&](const std::string& nombre, Tipo tipo, bool texto) {
    std::string sql = nombre + "(";
    for (std::size_t i = 0; i < e.args.size(); ++i) {
      Trad a = arg(i);
      if (texto && i == 0) a = ComoTexto(a);
      sql += (i ? ", " : "") + a.sql;
    }
    t.sql = sql + ")";
    t.tipo = tipo;
    return t;
  };
  if (f == "isnull" || f == "coalesce") {
    exija(2, f == "isnull" ? 2 : 64);
    std::vector<Trad> args;
    std::vector<Tipo> tipos;
    for (std::size_t i = 0; i < e.args.size(); ++i) {
      args.push_back(arg(i));
      tipos.push_back(args.back().tipo);
    }
    // isnull takes its first argument's type (a null or unknown one: the other's), coalesce the
    // highest of them all
    const bool primeroSinTipo = tipos[0].clase == Clase::Nulo || tipos[0].clase == Clase::Desconocido;
    // For isnull(cod, 'abcdef') with cod char(3) the type is char(3), so the second value is cut
    // to three characters in the loop below. coalesce would take the common type of the two
    // instead.
    const Tipo tipo = f == "coalesce" ? TipoDeResultados(tipos) : primeroSinTipo ? tipos[1] : tipos[0];
    std::string sql = "coalesce(";
    for (std::size_t i = 0; i < args.size(); ++i) {
      Trad x = std::move(args[i]);
      if (f == "coalesce") x = AlTipo(std::move(x), tipo);
      else if (i == 1 && !primeroSinTipo) x = Convierta(std::move(x), tipo);
      sql += (i ? ", " : "") + x.sql;
    }
    t.sql = sql + ")";
    t.tipo = tipo;
    return t;
  }
  if (f == "nullif") {
    exija(2, 2);
    Trad a = arg(0), b = arg(1);
    // Unified first, so that a date and its text compare in the same form. The result has the type
    // of the first argument, since that is the value returned when the two differ.
    Unifique(a, b);
    t.sql = "nullif(" + Cotejada(a) + ", " + b.sql + ")";
    t.tipo = a.tipo;
    return t;
  }
  if (f == "getdate" || f == "current_timestamp") {
    exija(0, 0);
    t.sql = "tsql_getdate()";
    t.tipo = Tipo::De(Clase::Datetime);
    return t;
  }
  const Tipo fecha = Tipo::De(Clase::Datetime);
  if (f == "datediff") {
    exija(3, 3);
    Trad p = arg(0);
    // The part name goes out as it was translated, and both values are brought to datetime, so a
    // text literal is read by the session's date order before the function sees it.
    t.sql = "tsql_datediff(" + p.sql + ", " + Convierta(arg(1), fecha).sql + ", " +
            Convierta(arg(2), fecha).sql + ")";
    t.tipo = Tipo::De(Clase::Int);
    return t;
  }
  if (f == "dateadd") {
    exija(3, 3);
    Trad p = arg(0);
    Trad n = arg(1);
    t.sql = "tsql_dateadd(" + p.sql + ", " + n.sql + ", " + Convierta(arg(2), fecha).sql + ")";
    t.tipo = fecha;
    return t;
  }
  if (f == "datepart" || f == "datename") {
    exija(2, 2);
    Trad p = arg(0);
    t.sql = "tsql_" + f + "(" + p.sql + ", " + Convierta(arg(1), fecha).sql + ")";
    t.tipo = f == "datepart" ? Tipo::De(Clase::Int) : Tipo::De(Clase::Varchar, 30);
    return t;
  }
  if (f == "year" || f == "month" || f == "day") {
    exija(1, 1);
    const char* p = f == "year" ? "'yy'" : (f == "month" ? "'mm'" : "'dd'");
    t.sql = std::string("tsql_datepart(") + p + ", " + Convierta(arg(0), fecha).sql + ")";
    t.tipo = Tipo::De(Clase::Int);
    return t;
  }
  if (f == "substring") {
    exija(3, 3);
    Trad s = ComoTexto(arg(0));
    t.sql = "tsql_substring(" + s.sql + ", " + arg(1).sql + ", " + arg(2).sql + ")";
    // The result cannot be longer than the source, so its length serves as the type's. 255 stands
    // in when the source has no known length.
    t.tipo = Tipo::De(Clase::Varchar, s.tipo.largo > 0 ? s.tipo.largo : 255);
    return t;
  }
  if (f == "left" || f == "right") {
    exija(2, 2);
    Trad s = ComoTexto(arg(0));
    t.sql = "tsql_" + f + "(" + s.sql + ", " + arg(1).sql + ")";
    t.tipo = Tipo::De(Clase::Varchar, s.tipo.largo > 0 ? s.tipo.largo : 255);
    return t;
  }
  if (f == "charindex") {
    exija(2, 3);
    std::string sql = "tsql_charindex(" + ComoTexto(arg(0)).sql + ", " + ComoTexto(arg(1)).sql;
    if (e.args.size() == 3) sql += ", " + arg(2).sql;
    t.sql = sql + ")";
    t.tipo = Tipo::De(Clase::Int);
    return t;
  }
  if (f == "ltrim" || f == "rtrim") {
    exija(1, 1);
    Trad s = ComoTexto(arg(0));
    // The blank is named as the character to strip, so just blanks go. The two function names are
    // also SQLite's own and can be used as they are.
    t.sql = f + "(" + s.sql + ", ' ')";
    t.tipo = Tipo::De(Clase::Varchar, s.tipo.largo > 0 ? s.tipo.largo : 255);
    return t;
  }
  if (f == "upper" || f == "lower") {
    exija(1, 1);
    Trad s = ComoTexto(arg(0));
    t.sql = "tsql_" + f + "(" + s.sql + ")";
    t.tipo = EsTexto(s.tipo) ? s.tipo : Tipo::De(Clase::Varchar, 255);
    if (t.tipo.clase == Clase::Char) t.tipo.clase = Clase::Char;
    return t;
  }
  if (f == "len" || f == "char_length" || f == "datalength") {
    exija(1, 1);
    Trad s = ComoTexto(arg(0));
    // datalength too counts one byte a character, as the 8152 rule counts
    if (f == "len") t.sql = "length(rtrim(" + s.sql + ", ' '))";
    else t.sql = "length(" + s.sql + ")";
    // len ignores trailing blanks, so for 'ab  ' it gives 2 where the other two give 4. A char
    // column is stored padded, which makes the difference visible on every short code.
    t.tipo = Tipo::De(Clase::Int);
    return t;
  }
  if (f == "round") {
    exija(2, 3);
    Trad x = arg(0);
    if (EsTexto(x.tipo)) x = Convierta(x, Tipo::De(Clase::Float));
    // a third argument other than 0 truncates
    t.sql = "tsql_round(" + x.sql + ", " + arg(1).sql + (e.args.size() > 2 ? ", " + arg(2).sql : std::string()) + ")";
    // The type is the argument's, so rounding a numeric(8,3) to one decimal still shows three.
    t.tipo = x.tipo;
    return t;
  }
  if (f == "abs" || f == "ceiling" || f == "floor" || f == "sign") {
    exija(1, 1);
    Trad x = arg(0);
    if (EsTexto(x.tipo)) x = Convierta(x, Tipo::De(Clase::Float));
    const bool largo = f == "abs" && emisor_cpp::DecimalLargo(x.tipo);  // exact, not through a double
    // The range check on abs matters for int and bigint, whose lowest value has a positive
    // counterpart one beyond the range.
    const bool entero = x.tipo.clase == Clase::Int || x.tipo.clase == Clase::BigInt;
    if (f == "abs" && entero) {
      t.sql = emisor_cpp::ConRevision("tsql_dabs(" + x.sql + ")", x.tipo.clase);  // the lowest has none
    } else if ((f == "floor" || f == "ceiling") && EsDecimal(x.tipo)) {
      // exact, to a whole number of the argument's precision (money stays money)
      t.sql = "tsql_" + f + "(" + x.sql + ", 1)";
    } else {
      t.sql = (f == "abs" ? std::string(largo ? "tsql_dabs(" : "abs(") : "tsql_" + f + "(") + x.sql + ")";
    }
    t.tipo = x.tipo;
    // The precision stays and just the scale goes to 0: floor of a numeric(8,3) is a numeric(8,0).
    if ((f == "floor" || f == "ceiling") && x.tipo.clase == Clase::Numeric) t.tipo.escala = 0;
    if (f == "sign" && !EsNumero(x.tipo)) t.tipo = Tipo::De(Clase::Int);
    if (x.tipo.clase == Clase::Bit || x.tipo.clase == Clase::TinyInt || x.tipo.clase == Clase::SmallInt)
      t.tipo = f == "sign" ? Tipo::De(Clase::Int) : x.tipo;
    return t;
  }
  if (f == "power") {
    // in the first argument's type: a decimal keeps its scale within 38 digits, an integer is whole
    exija(2, 2);
    Trad x = arg(0);
    if (EsTexto(x.tipo)) x = Convierta(x, Tipo::De(Clase::Float));
    Trad r;
    r.sql = "tsql_power(" + x.sql + ", " + arg(1).sql + ")";
    r.tipo = Tipo::De(Clase::Float);
    if (x.tipo.clase == Clase::Numeric) return Convierta(r, Tipo::De(Clase::Numeric, 0, 38, x.tipo.escala));
    // The power is computed as a float and then brought back to the first argument's type, with
    // that conversion's range check: power(2, 0.5) is 1 and not 1.414.
    if (EsDinero(x.tipo) || x.tipo.clase == Clase::Int || x.tipo.clase == Clase::BigInt) return Convierta(r, x.tipo);
    if (EsEntero(x.tipo)) return Convierta(r, Tipo::De(Clase::Int));
    return r;
  }
  if (f == "sqrt" || f == "exp" || f == "log" || f == "log10") {
    return simple("tsql_" + f, Tipo::De(Clase::Float), false);
  }
  if (f == "replicate") {
    exija(2, 2);
    return simple("tsql_replicate", Tipo::De(Clase::Varchar, 255), true);
  }
  if (f == "space") {
    exija(1, 1);
    // space(n) is the repetition of one blank, so it shares its function with replicate.
    t.sql = "tsql_replicate(' ', " + arg(0).sql + ")";
    t.tipo = Tipo::De(Clase::Varchar, 255);
    return t;
  }
  if (f == "replace") {
    exija(3, 3);
    t.sql = "replace(" + ComoTexto(arg(0)).sql + ", " + ComoTexto(arg(1)).sql + ", " +
            ComoTexto(arg(2)).sql + ")";
    t.tipo = Tipo::De(Clase::Varchar, 255);
    return t;
  }
  if (f == "reverse") {
    exija(1, 1);
    return simple("tsql_reverse", Tipo::De(Clase::Varchar, 255), true);
  }
  if (f == "str") {
    exija(1, 3);
    Trad x = arg(0);
    std::string sql = "tsql_str(" + x.sql;
    // The arguments left out are written in: a length of 10 and no decimals.
    sql += ", " + (e.args.size() > 1 ? arg(1).sql : std::string("10"));
    sql += ", " + (e.args.size() > 2 ? arg(2).sql : std::string("0"));
    t.sql = sql + ")";
    t.tipo = Tipo::De(Clase::Varchar, 30);
    return t;
  }
  if (f == "ascii") {
    exija(1, 1);
    return simple("unicode", Tipo::De(Clase::Int), true);
  }
  if (f == "char") {
    exija(1, 1);
    return simple("char", Tipo::De(Clase::Char, 1), false);
  }
  if (f == "suser_name" || f == "user_name" || f == "db_name" || f == "host_name" ||
      f == "app_name" || f == "suser_id" || f == "user") {
    if (f == "suser_name" && !e.args.empty()) {
      Trad x = arg(0);
      // TablaMaestra and not a fixed name, so that this read of master is noted and the second
      // compilation can point it at the copy.
      t.sql = "(SELECT \"name\" FROM " + TablaMaestra("syslogins") + " WHERE \"suid\" = " + x.sql + ")";
      t.tipo = Tipo::De(Clase::Varchar, 30);
      return t;
    }
    if (f == "db_name" && !e.args.empty()) {
      t.sql = "(SELECT \"name\" FROM " + TablaMaestra("sysdatabases") + " WHERE \"dbid\" = " + arg(0).sql + ")";
      t.tipo = Tipo::De(Clase::Varchar, 30);
      return t;
    }
    if (f == "user_name" || f == "user") {
      t.sql = "'dbo'";
      t.tipo = Tipo::De(Clase::Varchar, 30);
      return t;
    }
    const char* clave = f == "suser_name" ? "login" : f == "db_name" ? "db" : f == "host_name" ? "host"
                        : f == "app_name" ? "app" : "suid";
    // With no argument the answer belongs to the session and not to any table, so it is asked for
    // by key when the statement runs.
    t.sql = std::string("tsql_sesion('") + clave + "')";
    t.tipo = f == "suser_id" ? Tipo::De(Clase::Int) : Tipo::De(Clase::Varchar, 30);
    return t;
  }
  if (f == "object_id") {
    exija(1, 1);
    t.sql = "tsql_object_id(" + ComoTexto(arg(0)).sql + ")";
    t.tipo = Tipo::De(Clase::Int);
    return t;
  }
  if (f == "newid" || f == "rand") {
    t.sql = f == "rand" ? "(abs(random()) / 9223372036854775807.0)" : "lower(hex(randomblob(16)))";
    t.tipo = f == "rand" ? Tipo::De(Clase::Float) : Tipo::De(Clase::Varchar, 36);
    return t;
  }
  throw ErrorSql(MensajeFuncionDesconocida(f, e.linea));
}

// ---------------------------------------------------------------------------------------------
// Queries

std::string Emisor::ArmeFrom(const std::vector<std::pair<int, const Fuente*>>& fuentes,
                             const Expr* where, std::vector<std::string>& conds) {
  // Writes the FROM list and leaves in conds what remains for the WHERE. The old joins *= and =*
  // become LEFT JOINs: their conditions are taken out of where first, then the ordinary sources
  // are written in order, and then the inner tables, each after those it depends on. The indexes
  // in fuentes point into the current scope, which the caller must have filled already.
  Ambito& amb = *ambitos_.back();
  const int nivel = static_cast<int>(ambitos_.size()) - 1;
  std::map<int, std::vector<std::string>> onExtra;
  std::map<int, std::set<int>> dependencias;
  std::set<int> interiores;
  std::set<int> propios;
  for (const auto& f : fuentes) propios.insert(f.first);
  std::vector<const Expr*> partes;
  if (where) emisor_cpp::Conjunciones(where, partes);
  std::vector<bool> hecha(partes.size(), false);
  auto refs = [&](const std::vector<std::pair<int, int>>& u) {
    std::set<int> r;
    for (const auto& p : u)
      if (p.first == nivel) r.insert(p.second);
    return r;
  };
  for (std::size_t i = 0; i < partes.size(); ++i) {
    const Expr* c = partes[i];
    if (c->k != KExpr::Binario || (c->texto != "*=" && c->texto != "=*")) continue;
    std::vector<std::pair<int, int>> ua, ub;
    auto* previo = usados_;
    // Each side is translated with its own collector so that the tables it mentions can be told
    // apart. The outer collector is put back afterwards and receives both lists, since an
    // enclosing condition touches those tables too.
    usados_ = &ua;
    Trad a = E(*c->args[0]);
    usados_ = &ub;
    Trad b = E(*c->args[1]);
    usados_ = previo;
    if (previo) {
      previo->insert(previo->end(), ua.begin(), ua.end());
      previo->insert(previo->end(), ub.begin(), ub.end());
    }
    std::set<int> ra = refs(ua), rb = refs(ub);
    // The star stands on the side whose rows are all kept: with a.id *= b.id, b is the inner table
    // and may come out as nulls.
    std::set<int>& interior = c->texto == "*=" ? rb : ra;
    std::set<int>& exterior = c->texto == "*=" ? ra : rb;
    const std::string sql = Comparacion("=", std::move(a), std::move(b)).sql;
    hecha[i] = true;
    // An outer join can be built if the inner side names one table, a source of this list, that
    // does not appear on the other side as well. Otherwise the condition becomes a plain equality
    // in the WHERE.
    if (interior.size() == 1 && propios.count(*interior.begin()) &&
        !exterior.count(*interior.begin())) {
      const int k = *interior.begin();
      interiores.insert(k);
      onExtra[k].push_back(sql);
      // The tables of the outer side have to be in the FROM before this one, because an ON can
      // refer to what stands to its left.
      dependencias[k].insert(exterior.begin(), exterior.end());
    } else {
      conds.push_back(sql);
    }
  }
  for (std::size_t i = 0; i < partes.size(); ++i) {
    if (hecha[i]) continue;
    std::vector<std::pair<int, int>> u;
    auto* previo = usados_;
    usados_ = &u;
    const std::string sql = Condicion(*partes[i]);
    usados_ = previo;
    if (previo) previo->insert(previo->end(), u.begin(), u.end());
    std::set<int> r = refs(u);
    // A condition on an inner table alone goes into its ON. For a.id *= b.id and b.tipo = 1, a
    // WHERE on b.tipo would throw out the rows of a that have no match, which the outer join is
    // there to keep.
    if (r.size() == 1 && interiores.count(*r.begin())) onExtra[*r.begin()].push_back(sql);
    else conds.push_back(sql);
  }
  // ANSI join conditions
  std::map<int, std::string> onAnsi;
  for (const auto& f : fuentes)
    if (f.second && f.second->on) onAnsi[f.first] = Condicion(*f.second->on);
  std::string sql;
  bool primero = true;
  auto fuenteSql = [&](int k) { return amb.enlaces[k].sqlFuente + " AS " + amb.enlaces[k].sqlAlias; };
  for (const auto& f : fuentes) {
    const int k = f.first;
    // Inner tables of the old joins are skipped here and written after the loop, whatever their
    // place in the list.
    if (interiores.count(k)) continue;
    const Union u = f.second ? f.second->union_ : Union::Coma;
    // The first source written carries no join word. A source without a Fuente, the target of a
    // delete, counts as one separated by a comma.
    if (primero) {
      sql += fuenteSql(k);
      primero = false;
      continue;
    }
    switch (u) {
      case Union::Coma: sql += ", " + fuenteSql(k); break;
      case Union::Cross: sql += " CROSS JOIN " + fuenteSql(k); break;
      case Union::Inner: sql += " JOIN " + fuenteSql(k) + " ON " + onAnsi[k]; break;
      case Union::Left: sql += " LEFT JOIN " + fuenteSql(k) + " ON " + onAnsi[k]; break;
      case Union::Right: sql += " RIGHT JOIN " + fuenteSql(k) + " ON " + onAnsi[k]; break;
      case Union::Full: sql += " FULL JOIN " + fuenteSql(k) + " ON " + onAnsi[k]; break;
    }
  }
  // inner tables of the old outer joins, each after the tables it depends on
  std::set<int> puestos;
  for (const auto& f : fuentes)
    if (!interiores.count(f.first)) puestos.insert(f.first);
  std::vector<int> pendientes(interiores.begin(), interiores.end());
  // keep FROM order among them
  std::vector<int> ordenFrom;
  for (const auto& f : fuentes)
    if (interiores.count(f.first)) ordenFrom.push_back(f.first);
  pendientes = ordenFrom;
  while (!pendientes.empty()) {
    bool avance = false;
    for (std::size_t i = 0; i < pendientes.size(); ++i) {
      const int k = pendientes[i];
      bool listo = true;
      // Just the tables of this list are waited for: a reference to an outer scope is available
      // anyway.
      for (int d : dependencias[k])
        if (propios.count(d) && !puestos.count(d)) listo = false;
      if (!listo) continue;
      std::string on;
      for (const auto& c : onExtra[k]) on += (on.empty() ? "" : " AND ") + c;
      // Nothing has been written yet, so there is no left side to join to. The table opens the
      // FROM and its conditions move to the WHERE.
      if (primero) {
        sql += fuenteSql(k);
        conds.push_back(on);
        primero = false;
      } else {
        sql += " LEFT JOIN " + fuenteSql(k) + " ON " + on;
      }
      puestos.insert(k);
      // After each table placed the search starts again from the front, so among those that are
      // ready the first in FROM order goes next.
      pendientes.erase(pendientes.begin() + static_cast<long>(i));
      avance = true;
      break;
    }
    if (!avance) {
      // a cycle: join the rest plainly
      for (int k : pendientes) {
        // None of the remaining tables can go first, as they depend on one another. They are
        // listed with commas and their conditions go to the WHERE, which ends the loop.
        sql += (primero ? "" : ", ") + fuenteSql(k);
        primero = false;
        for (const auto& c : onExtra[k]) conds.push_back(c);
      }
      break;
    }
  }
  return sql;
}

// Compiles one select in its own scope. The FROM comes first, because names can be resolved just
// after the sources are known; then emita translates the items, the having and the order by, and
// may run a second time in window mode; the text is put together last. The order by is null for a
// member of a union, which is sorted as a whole by CompileConsulta.
Emisor::Salida Emisor::Select(const SelectSimple& s, const std::vector<Orden>* orden) {
  const bool posicional = aliasPosicional_;
  // The request for names _c1, _c2 holds for this select alone. It is read and cleared before
  // anything else is compiled, so that derived tables and subqueries keep their own names.
  aliasPosicional_ = false;
  const bool into = intoPermitido_;
  intoPermitido_ = false;
  // Just SelectInto sets the permission, so an into within a subquery, a union or the select of an
  // insert is a syntax error.
  if (s.tieneInto && !into) throw ErrorSql(MensajeSintaxis("into", linea_));
  Ambito amb;
  ambitos_.push_back(&amb);
  // The scope is a local object held by pointer, so it has to leave the stack on every way out,
  // including an error thrown in the middle.
  struct Saca {
    std::vector<Ambito*>& v;
    ~Saca() { v.pop_back(); }
  } saca{ambitos_};
  std::vector<std::pair<int, const Fuente*>> fuentes;
  for (const auto& f : s.from) {
    // The position in the scope is the index that ArmeFrom and the column bookkeeping use for this
    // source from now on.
    amb.enlaces.push_back(EnlaceDe(f, linea_));
    fuentes.emplace_back(static_cast<int>(amb.enlaces.size()) - 1, &f);
  }
  std::vector<std::string> conds;
  std::string from;
  if (!s.from.empty()) {
    from = ArmeFrom(fuentes, s.where.get(), conds);
  } else if (s.where) {
    conds.push_back(Condicion(*s.where));
  }
  std::vector<std::string> grupos, gruposCotejados;
  for (const auto& g : s.groupBy) {
    const Trad t = E(*g);
    // Two forms of each grouping expression: the bare SQL, compared with the SQL of the items to
    // see what is grouped, and the collated one, which goes into GROUP BY so that texts differing
    // in trailing blanks fall together.
    grupos.push_back(t.sql);
    gruposCotejados.push_back(Cotejada(t));
  }

  // An expression that is itself a grouping expression keeps its columns grouped
  // (`convert(char(8), fec, 112)` grouped by the same expression is not an ungrouped `fec`).
  auto EAgrupada = [&](const Expr& x) {
    const std::size_t antes = columnasSueltas_ ? columnasSueltas_->size() : 0;
    Trad t = E(x);
    if (columnasSueltas_ && std::find(grupos.begin(), grupos.end(), t.sql) != grupos.end())
      columnasSueltas_->resize(antes);
    return t;
  };

  Salida salida;
  struct ItemTrad {
    std::string sql;
    std::string nombre;
  };
  std::vector<ItemTrad> items;
  std::string having;
  std::vector<std::string> claves;  // order by
  std::vector<std::string> sueltas;

  // Starts by emptying its results because it may run twice. The first run shows whether columns
  // are used that are not grouped; if so, the second writes the aggregates as window functions.
  auto emita = [&]() {
    items.clear();
    salida.columnas.clear();
    claves.clear();
    having.clear();
    for (const auto& it : s.items) {
      if (it.estrella) {
        bool alguno = false;
        for (std::size_t k = 0; k < amb.enlaces.size(); ++k) {
          const Enlace& en = amb.enlaces[k];
          if (!it.calificadorEstrella.empty() &&
              !(en.aliasMin == Minusculas(it.calificadorEstrella) ||
                (!en.tieneAlias && en.tablaMin == Minusculas(it.calificadorEstrella))))
            continue;
          alguno = true;
          auto agregue = [&](const std::string& nombre, const Tipo& tipo, bool incierta) {
            bool columna;
            ItemTrad i{SqlColumna(en, nombre, columna), nombre};
            // The columns of a star do not pass through Columna, so they are noted here: select *,
            // count(*) must be recognised as having ungrouped columns.
            if (columnasSueltas_) columnasSueltas_->push_back(i.sql);
            items.push_back(i);
            salida.columnas.push_back({nombre, tipo, incierta});
          };
          if (en.info) for (const auto& c : en.info->columnas) agregue(c.nombre, c.tipo, false);
          else for (const auto& c : en.derivadas) agregue(c.nombre, c.tipo, c.incierta);
        }
        if (!alguno) {
          if (it.calificadorEstrella.empty())
            throw ErrorSql(MensajeSql{263, 16, 1, "Must specify table to select from.", "", "", linea_});
          throw ErrorSql(emisor_cpp::Error16(4104, "The multi-part identifier \"" + it.calificadorEstrella +
                                           "\" could not be bound.", linea_));
        }
        continue;
      }
      // If the counter rises while the item is translated, the item carries a variable of unknown
      // type. The column is marked incierta, and an insert that reads it converts the value by
      // what it holds.
      const int inciertasAntes = inciertas_;
      Trad t = EAgrupada(*it.expr);
      if (t.tipo.clase == Clase::Booleano) throw ErrorSql(MensajeSintaxis("=", it.expr->linea));
      if (!it.variableDestino.empty()) {
        // select @x = ...: the value takes the variable's type as set @x = ... gives it: a
        // number within its range (a float's a double), a text cut to its length and a char
        // padded, a float into a text its text of style 0
        if (const Tipo* v = TipoVariable(Minusculas(it.variableDestino))) t = Convierta(std::move(t), *v, -1, true);
      }
      // An alias wins, then the column's name as the query writes it. Any other expression has an
      // empty name, which SelectInto later refuses.
      std::string nombre;
      if (it.tieneAlias) nombre = it.alias;
      else if (it.expr->k == KExpr::Columna) nombre = it.expr->texto;
      // distinct, a union and a select around this one tell its texts apart by its collation
      items.push_back({Cotejada(t), nombre});
      salida.columnas.push_back({nombre, t.tipo, inciertas_ != inciertasAntes});
    }
    if (s.having) having = Condicion(*s.having);
    if (orden) {
      for (const auto& o : *orden) {
        const Expr& x = *o.expr;
        std::string clave;
        if (x.k == KExpr::Literal && x.literal == Literal::Entero) {
          const long n = std::strtol(x.texto.c_str(), nullptr, 10);
          if (n < 1 || n > static_cast<long>(items.size()))
            throw ErrorSql(MensajeSql{108, 16, 1, "The ORDER BY position number " + x.texto +
                                      " is out of range of the number of items in the select list.",
                                      "", "", x.linea});
          // The # marks a place in the select list and not an expression. It is resolved when the
          // ORDER BY is written, because the two forms of the query refer to a place in different
          // ways.
          clave = "#" + std::to_string(n);
        } else if (x.k == KExpr::Columna && x.calificador.empty()) {
          for (std::size_t i = 0; i < s.items.size() && clave.empty(); ++i)
            if (s.items[i].tieneAlias && IgualesSinCaso(s.items[i].alias, x.texto))
              clave = "#" + std::to_string(i + 1);
        }
        if (clave.empty()) {
          const std::vector<PiezaLlave> piezas = PiezasLlave(x);
          // a datetime sorts by its day, as its text does
          for (const PiezaLlave& p : piezas)
            clave += (clave.empty() ? "" : ", ") + (p.fecha ? "substr(" + p.sql + ", 1, 10)" : p.sql) +
                     (o.descendente ? " DESC" : "");
          if (!piezas.empty()) {
            EAgrupada(x);
            claves.push_back(clave);
            continue;
          }
        }
        if (clave.empty()) {
          const Trad tx = EAgrupada(x);
          // A long decimal sorts by its key, since as a blob it would follow every number, and a
          // text sorts by the server's collation.
          clave = emisor_cpp::DecimalLargo(tx.tipo) ? "tsql_dclave(" + tx.sql + ")" : Cotejada(tx);
        }
        if (o.descendente) clave += " DESC";
        claves.push_back(clave);
      }
    }
  };

  auto* sueltasPrevias = columnasSueltas_;
  const bool agregadoPrevio = hayAgregado_;
  columnasSueltas_ = &sueltas;
  hayAgregado_ = false;
  emita();
  bool extension = false;
  // Columns outside the groups are allowed by the server, which then repeats the group's value on
  // every row. select dep, nom, count(*) from t group by dep gives one row per row of t with the
  // count of its dep; SQLite's GROUP BY would give one row per dep.
  if (hayAgregado_ || !grupos.empty()) {
    std::set<std::string> g(grupos.begin(), grupos.end());
    for (const auto& c : sueltas)
      if (!g.count(c)) extension = true;
  }
  if (extension) {
    modoVentana_ = true;
    particion_.clear();
    if (!grupos.empty()) {
      particion_ = "PARTITION BY ";
      // The partition uses the same collated expressions as GROUP BY would, so a window covers
      // exactly the rows of one group.
      for (std::size_t i = 0; i < grupos.size(); ++i) particion_ += (i ? ", " : "") + gruposCotejados[i];
    }
    emita();
    modoVentana_ = false;
    particion_.clear();
  }
  const bool topUno = s.top && s.top->k == KExpr::Literal && (s.top->texto == "1" || s.top->texto == "0");
  // Read by ValorDeSubconsulta to leave out its check for a second row. An aggregate without
  // groups gives one row, but not in window mode, where every source row comes back.
  unaFila_ = s.from.empty() || topUno || (hayAgregado_ && grupos.empty() && !extension);
  columnasSueltas_ = sueltasPrevias;
  hayAgregado_ = agregadoPrevio;

  std::string where;
  for (const auto& c : conds) where += (where.empty() ? "" : " AND ") + c;
  std::string sql;
  std::string limite;
  if (s.top) limite = " LIMIT " + E(*s.top).sql;
  auto nombreSql = [&](std::size_t i) {
    // Positional names win over aliases, so whoever reads this select from outside can count on
    // _c1, _c2 and so on whatever the query calls them.
    if (posicional) return Q("_c" + std::to_string(i + 1));
    return items[i].nombre.empty() ? std::string() : Q(items[i].nombre);
  };
  if (!extension) {
    sql = s.distinto ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t i = 0; i < items.size(); ++i) {
      sql += (i ? ", " : "") + items[i].sql;
      const std::string n = nombreSql(i);
      if (!n.empty()) sql += " AS " + n;
    }
    if (!from.empty()) sql += " FROM " + from;
    if (!where.empty()) sql += " WHERE " + where;
    if (!grupos.empty()) {
      sql += " GROUP BY ";
      for (std::size_t i = 0; i < grupos.size(); ++i) sql += (i ? ", " : "") + gruposCotejados[i];
    }
    if (!having.empty()) sql += " HAVING " + having;
    if (!claves.empty()) {
      sql += " ORDER BY ";
      for (std::size_t i = 0; i < claves.size(); ++i) {
        std::string c = claves[i];
        if (c[0] == '#') {
          // a long decimal column sorts by its key
          char* resto = nullptr;
          const std::size_t k = std::strtoul(c.c_str() + 1, &resto, 10) - 1;
          const bool largo = k < items.size() && k < salida.columnas.size() && emisor_cpp::DecimalLargo(salida.columnas[k].tipo);
          // For #2 DESC the number gives the second item and resto is the DESC that follows. An
          // ordinary column is sorted by its number, with the suffix kept as it is.
          c = largo ? "tsql_dclave(" + items[k].sql + ")" + resto : c.substr(1);
        }
        sql += (i ? ", " : "") + c;
      }
    }
    sql += limite;
  } else {
    std::string interior = "SELECT ";
    for (std::size_t i = 0; i < items.size(); ++i)
      interior += (i ? ", " : "") + items[i].sql + " AS \"_c" + std::to_string(i + 1) + "\"";
    // SQLite allows no window function in a WHERE, so the having becomes a column that the outer
    // select filters on. Without a having it is 1 and every row passes.
    interior += ", " + (having.empty() ? std::string("1") : having) + " AS \"_h\"";
    for (std::size_t i = 0; i < claves.size(); ++i) {
      if (claves[i][0] == '#') continue;
      std::string c = claves[i];
      const bool desc = c.size() > 5 && c.compare(c.size() - 5, 5, " DESC") == 0;
      if (desc) c.resize(c.size() - 5);
      // The DESC is taken off because it is no part of the expression; the outer select writes it
      // again when it sorts by this column.
      interior += ", " + c + " AS \"_o" + std::to_string(i + 1) + "\"";
    }
    if (!from.empty()) interior += " FROM " + from;
    if (!where.empty()) interior += " WHERE " + where;
    sql = s.distinto ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t i = 0; i < items.size(); ++i) {
      sql += (i ? ", " : "") + std::string("\"_c") + std::to_string(i + 1) + "\"";
      const std::string n = nombreSql(i);
      if (!n.empty()) sql += " AS " + n;
    }
    // No GROUP BY is written in this form, since the partitions do its work. Distinct, the order
    // and the limit go to the outer select, so that they act after the having.
    sql += " FROM (" + interior + ") WHERE \"_h\"";
    if (!claves.empty()) {
      sql += " ORDER BY ";
      for (std::size_t i = 0; i < claves.size(); ++i) {
        std::string c = claves[i];
        const bool desc = c.size() > 5 && c.compare(c.size() - 5, 5, " DESC") == 0;
        // From #2 DESC, seven characters long, one is taken after the #, which gives _c2. A key
        // that is an expression was selected inside as _o with its own position.
        if (c[0] == '#') c = "\"_c" + c.substr(1, desc ? c.size() - 6 : std::string::npos) + "\"";
        else c = "\"_o" + std::to_string(i + 1) + "\"";
        sql += (i ? ", " : "") + c + (desc ? " DESC" : "");
      }
    }
    sql += limite;
  }
  salida.sql = std::move(sql);
  return salida;
}

// Joins the parts of a union. They are all compiled first, as the type of a column depends on
// every part; then each is brought to the common types and the order by is applied to the whole. A
// single select without parentheses goes straight to Select with its order.
Emisor::Salida Emisor::CompileConsulta(const Consulta& c) {
  if (c.partes.size() == 1 && !c.partes[0].parentesis) return Select(c.partes[0], &c.orden);
  // every part names its columns _c1, _c2...: a part below a column's type is read through a
  // select that converts it
  const bool posicional = aliasPosicional_;
  aliasPosicional_ = false;
  Salida total;
  std::vector<Salida> partes;
  std::vector<bool> envolver;
  for (std::size_t i = 0; i < c.partes.size(); ++i) {
    const SelectSimple& p = c.partes[i];
    aliasPosicional_ = true;
    // A parenthesised member is a whole query and comes back through this method. The flag is set
    // again for each part because Select clears it.
    partes.push_back(p.parentesis ? CompileConsulta(*p.parentesis) : Select(p, nullptr));
    aliasPosicional_ = false;
    // SQLite takes no top or order by in a part but in a subquery
    envolver.push_back(p.parentesis ? p.parentesis->partes.size() > 1 || !p.parentesis->orden.empty() ||
                                          p.parentesis->partes[0].top != nullptr
                                    : p.top != nullptr);
    const Salida& s = partes.back();
    // The first part gives the union its column names. The types start from it and widen with each
    // later part, and a column is uncertain if it is so in any part.
    if (i == 0) total.columnas = s.columnas;
    if (s.columnas.size() != total.columnas.size())
      throw ErrorSql(MensajeSql{205, 16, 1,
                                "All queries combined using a UNION, INTERSECT or EXCEPT operator "
                                "must have an equal number of expressions in their target lists.",
                                "", "", linea_});
    for (std::size_t k = 0; k < s.columnas.size(); ++k) {
      total.columnas[k].incierta |= s.columnas[k].incierta;
      if (i > 0) total.columnas[k].tipo = TipoComun(total.columnas[k].tipo, s.columnas[k].tipo);
    }
  }
  // positions of the order by, checked before the parts are joined
  std::vector<long> posiciones;
  bool ordenLargo = false;
  for (std::size_t i = 0; i < c.orden.size(); ++i) {
    const Expr& x = *c.orden[i].expr;
    long pos = 0;
    if (x.k == KExpr::Literal && x.literal == Literal::Entero) {
      pos = std::strtol(x.texto.c_str(), nullptr, 10);
    } else if (x.k == KExpr::Columna) {
      // A column in the order by is looked up by name among the output columns, qualifier or not,
      // and the first match gives its position. Anything that is neither a number nor such a
      // column ends in the error below.
      for (std::size_t k = 0; k < total.columnas.size() && !pos; ++k)
        if (IgualesSinCaso(total.columnas[k].nombre, x.texto)) pos = static_cast<long>(k + 1);
    }
    if (pos < 1 || pos > static_cast<long>(total.columnas.size()))
      throw ErrorSql(MensajeSql{104, 16, 1,
                                "ORDER BY items must appear in the select list if the statement "
                                "contains a UNION, INTERSECT or EXCEPT operator.", "", "", x.linea});
    posiciones.push_back(pos);
    ordenLargo |= emisor_cpp::DecimalLargo(total.columnas[pos - 1].tipo);
  }
  std::string sql;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) sql += c.todas[i - 1] ? " UNION ALL " : " UNION ";
    // The first part alone carries the real names, as SQLite takes a compound's column names from
    // it. They stay _c1, _c2 when the caller asked for positions or when the outer select below
    // needs them.
    sql += ParteDeUnion(partes[i], total.columnas, i == 0 && !posicional && !ordenLargo, envolver[i]);
  }
  if (ordenLargo) {
    // a compound select sorts only by its columns as SQLite compares them: a long decimal's blob
    // would follow every number, so the union is read through a select that sorts by its key
    std::string lista, orden;
    for (std::size_t k = 0; k < total.columnas.size(); ++k) {
      const std::string nombre = posicional ? "_c" + std::to_string(k + 1) : total.columnas[k].nombre;
      lista += (k ? ", " : "") + Q("_c" + std::to_string(k + 1)) + (nombre.empty() ? "" : " AS " + Q(nombre));
    }
    for (std::size_t i = 0; i < c.orden.size(); ++i) {
      const std::string col = Q("_c" + std::to_string(posiciones[i]));
      orden += (i ? ", " : "") +
               (emisor_cpp::DecimalLargo(total.columnas[posiciones[i] - 1].tipo) ? "tsql_dclave(" + col + ")" : col) +
               (c.orden[i].descendente ? " DESC" : "");
    }
    total.sql = "SELECT " + lista + " FROM (" + sql + ") ORDER BY " + orden;
    return total;
  }
  if (!c.orden.empty()) {
    sql += " ORDER BY ";
    for (std::size_t i = 0; i < c.orden.size(); ++i)
      sql += (i ? ", " : "") + std::to_string(posiciones[i]) + (c.orden[i].descendente ? " DESC" : "");
  }
  total.sql = std::move(sql);
  return total;
}

// Brings one part to the types of the union. A column whose conversion leaves the SQL the same is
// passed as it is, and if none changes and no names are needed the part stays without a further
// select round it.
std::string Emisor::ParteDeUnion(const Salida& parte, const std::vector<ColumnaSalida>& columnas, bool nombrada,
                                 bool envolver) {
  std::string lista;
  bool cambia = nombrada;
  for (std::size_t k = 0; k < columnas.size(); ++k) {
    Trad x;
    x.sql = Q("_c" + std::to_string(k + 1));
    x.tipo = parte.columnas[k].tipo;
    const Trad convertida = AlTipo(x, columnas[k].tipo);
    const bool convierte = convertida.sql != x.sql;
    // the part's column keeps its collation; a conversion would lose it
    const std::string sql = convierte ? Cotejada(convertida) : x.sql;
    cambia |= convierte;
    const std::string nombre = nombrada ? columnas[k].nombre : "_c" + std::to_string(k + 1);
    lista += (k ? ", " : "") + sql + (nombre.empty() ? "" : " AS " + Q(nombre));
  }
  if (!cambia) return envolver ? "SELECT * FROM (" + parte.sql + ")" : parte.sql;
  return "SELECT " + lista + " FROM (" + parte.sql + ")";
}

// ---------------------------------------------------------------------------------------------
// Statements

std::string Emisor::ValorAsignado(const ColumnaInfo& c, const Expr& e) {
  // The difference in the counter tells whether this expression carries a variable of unknown
  // type, which its own type does not show.
  const int antes = inciertas_;
  Trad t = E(e);
  return Asignado(std::move(t), c.tipo, inciertas_ != antes).sql;
}

// Whether a value of type `t` stored in a char or varchar column `d` needs the run-time check of
// its length: a text or a value of unknown type, but a literal that fits or a column never longer.
namespace emisor_cpp {
bool PuedeCortarse(const Tipo& t, bool literal, bool columna, const std::string& valor, const Tipo& d) {
  // A length of 0 or less means no limit, and types other than char and varchar are not checked. A
  // literal is measured here, so one that fits costs nothing at run time.
  if ((d.clase != Clase::Char && d.clase != Clase::Varchar) || d.largo <= 0) return false;
  if (literal) return EsTexto(t) && SeCortaria(valor, d.largo);
  if (t.clase == Clase::Desconocido) return true;
  return EsTexto(t) && !(columna && t.clase != Clase::Text && t.largo > 0 && t.largo <= d.largo);
}

// Whether a value stored in the decimal `d` may have more decimals than d keeps: a literal that
// has them, or any value of a type with more (a float, a text, a wider decimal); never an
// integer or a null.
bool PuedeRedondearse(const Tipo& tipo, bool literal, Literal clase, const std::string& valor, const Tipo& d) {
  if (!EsDecimal(d) || EsEntero(tipo) || tipo.clase == Clase::Nulo || clase == Literal::Hex) return false;
  if (literal) {
    const auto n = EsTexto(tipo) ? NumeroExacto::LeaTexto(valor) : NumeroExacto::Lea(valor);
    // A text that cannot be read exactly answers true, which leaves the verdict to the run-time
    // check instead of letting the value through unseen.
    return !n || !MensajeRedondeo(*n, EscalaDe(d)).empty();
  }
  return !EsDecimal(tipo) || EscalaDe(tipo) > EscalaDe(d);
}
}  // namespace emisor_cpp

// A value stored in a column. One that carries a variable of unknown type (a stand-in
// procedure's argument, bound as the text or number its caller sent) may hold at run time
// another type than the expression around it shows: `isnull(@fecha, getdate())` shows a
// datetime and holds the text '20261216'. Such a value is converted when it runs from whatever
// it holds, as a batch converts the literal in its place, so the column keeps its declared type
// (a date, a number rounded to its scale, a padded code). Across kinds (a date stored in a
// text column) the shown type's conversion stays, as it formats the value.
Emisor::Trad Emisor::Asignado(Trad x, const Tipo& d, bool incierto) {
  const bool mismoGenero = (EsFecha(x.tipo) && EsFecha(d)) || (EsNumero(x.tipo) && EsNumero(d)) ||
                           (EsTexto(x.tipo) && EsTexto(d));
  if (incierto && !x.literal && mismoGenero) {
    x.tipo = Tipo::De(Clase::Desconocido);
    x.columna = x.cadena = x.suma = false;
  }
  // This has to come before Convierta, which rounds to the column's scale: afterwards the extra
  // decimals could no longer be seen. Insert and Update leave the flag off for tempdb.
  if (sinRedondeo_ && emisor_cpp::PuedeRedondearse(x.tipo, x.literal, x.clase, x.valor, d)) {
    // the client's number is kept as sent or refused, never rounded to another
    x.sql = "tsql_sinredondeo(" + x.sql + ", " + std::to_string(static_cast<int>(d.clase)) + ", " +
            std::to_string(d.precision) + ", " + std::to_string(d.escala) + ", " +
            std::to_string(EsDecimal(x.tipo) ? EscalaDe(x.tipo) : -1) + ")";
    x.literal = x.columna = x.cadena = x.suma = false;
  }
  // Also before the conversion, which would cut the text to the column's length without a word.
  // The type is kept, so Convierta below still pads a char.
  if (emisor_cpp::PuedeCortarse(x.tipo, x.literal, x.columna, x.valor, d)) {
    // the server refuses a text that does not fit, never cuts it
    x.sql = "tsql_largo(" + x.sql + ", " + std::to_string(d.largo) + ")";
    x.literal = x.columna = x.cadena = x.suma = false;
  }
  return Convierta(std::move(x), d, -1, true);
}

std::string Emisor::Defecto(const ColumnaInfo& c) {
  // The default is stored as dialect text, so it is parsed as the one item of a select and then
  // converted like any value written in the statement. .at throws if the text does not give that
  // shape.
  Lote l = Analice("select " + c.defecto);
  const Expr& e = *l.sentencias.at(0).consulta->partes.at(0).items.at(0).expr;
  return ValorAsignado(c, e);
}

// Splits the table's columns in two: those the statement fills, in cols, and those it leaves out
// that have a value of their own, in the extra lists. The extras follow the named columns in the
// column list, so every row must write its values in that same order.
SentenciaCompilada Emisor::Insert(const Sentencia& s) {
  SentenciaCompilada sc;
  sc.k = s.k;
  sc.escribe = true;
  const TablaInfo& t = TablaExigida(s.objeto, s.linea);
  ExijaEscritura(t, "INSERT", s.linea);
  sinRedondeo_ = op_.sinRedondeo && t.base != "tempdb";
  if (t.vista) throw ErrorSql(emisor_cpp::Error16(4406, "Update or insert of view or function '" + s.objeto.Texto() + "' failed because it contains a derived or constant field.", s.linea));
  sc.base = t.base;
  sc.objeto = t.nombre;
  for (const ColumnaInfo& c : t.columnas)
    if (c.identidad)
      sc.sqlIdentidad = "SELECT " + Q(c.nombre) + " FROM " + Esquema(t.base) + "." + Q(t.nombre) +
                        " WHERE rowid = last_insert_rowid()";
  std::vector<int> cols;
  if (s.columnas.empty()) {
    // An insert without a column list fills the columns in declared order but passes over
    // timestamp and identity, whose values are made by the server; the number of values expected
    // is counted without them.
    for (std::size_t i = 0; i < t.columnas.size(); ++i)
      if (t.columnas[i].tipo.clase != Clase::Timestamp && !t.columnas[i].identidad)
        cols.push_back(static_cast<int>(i));
  } else {
    for (const auto& n : s.columnas) {
      const int i = t.Busque(n);
      if (i < 0) throw ErrorSql(MensajeColumnaInvalida(n, s.linea));
      cols.push_back(i);
    }
  }
  std::vector<std::string> extraNombres, extraValores;
  int extraIdentidad = -1;  // which extra value is the identity's
  long long incrementoIdentidad = 1;
  std::vector<int> usadas = cols;
  for (std::size_t i = 0; i < t.columnas.size(); ++i) {
    const ColumnaInfo& c = t.columnas[i];
    if (std::find(cols.begin(), cols.end(), static_cast<int>(i)) != cols.end()) continue;
    if (c.tipo.clase == Clase::Timestamp) {
      extraNombres.push_back(Q(c.nombre));
      extraValores.push_back("tsql_ts()");
    } else if (c.identidad) {
      // the seed, then the increment past the furthest value
      extraNombres.push_back(Q(c.nombre));
      // The increment is added to the furthest value: the highest, or the lowest when it counts
      // down. On an empty table the aggregate is null and coalesce gives the seed.
      extraValores.push_back("(SELECT coalesce(" + std::string(c.incremento < 0 ? "min(" : "max(") + Q(c.nombre) +
                             ") + " + std::to_string(c.incremento) + ", " + std::to_string(c.semilla) + ") FROM " +
                             Esquema(t.base) + "." + Q(t.nombre) + ")");
      // An insert from a select evaluates that subquery once, so its rows need an offset. With a
      // furthest value of 10 and an increment of 1 the base is 11, and row_number() - 1 adds 0, 1,
      // 2 for 11, 12 and 13.
      extraIdentidad = static_cast<int>(extraValores.size()) - 1;
      incrementoIdentidad = c.incremento;
    } else if (!c.defecto.empty()) {
      extraNombres.push_back(Q(c.nombre));
      extraValores.push_back(Defecto(c));
    }
  }
  // A work row that names no stamp is written stamped as the rule stamps it (ReglaPropiedad.h).
  if (const std::string sello = op_.administrador ? std::string() : SelloDeTrabajo(t.base, t.nombre); !sello.empty())
    if (const int i = t.Busque(sello); i >= 0 && std::find(cols.begin(), cols.end(), i) == cols.end())
      extraNombres.push_back(Q(t.columnas[i].nombre)), extraValores.push_back(ValorDeSello());
  // A guarded table takes only rows of the login's own.
  const ReglaObjeto* regla = Regla(t);
  const int duenio = regla && regla->duenio ? t.Busque(regla->duenio) : -1;
  // The owner has to be named in the statement so that its value can be checked row by row. A rule
  // without an owner column leaves duenio at -1, which is never in cols, so such a table takes no
  // insert at all.
  if (regla && std::find(cols.begin(), cols.end(), duenio) == cols.end()) throw emisor_cpp::PermisoNegado(t, "INSERT", s.linea);
  auto propio = [&](int col, std::string valor) {
    // Just the owner's value is wrapped; the other columns pass through unchanged. The call
    // carries the refusal text for a row that is not the login's own.
    if (col != duenio) return valor;
    return "tsql_propio(" + valor + ", " + LiteralSql(TextoPermisoNegado("INSERT", t.nombre, t.base)) + ")";
  };
  std::string sql = "INSERT INTO " + Esquema(t.base) + "." + Q(t.nombre) + " (";
  bool primero = true;
  for (int i : cols) {
    sql += (primero ? "" : ", ") + Q(t.columnas[i].nombre);
    primero = false;
  }
  for (const auto& n : extraNombres) {
    sql += (primero ? "" : ", ") + n;
    primero = false;
  }
  sql += ") ";
  auto desajuste = [&]() {
    return ErrorSql(emisor_cpp::Error16(213, "Column name or number of supplied values does not match table definition.", s.linea));
  };
  if (!s.filas.empty()) {
    sql += "VALUES ";
    for (std::size_t f = 0; f < s.filas.size(); ++f) {
      const auto& fila = s.filas[f];
      // cols does not include the extras, so the values are counted against the columns the
      // statement itself is to fill.
      if (fila.size() != cols.size()) throw desajuste();
      sql += f ? ", (" : "(";
      for (std::size_t i = 0; i < fila.size(); ++i) {
        const ColumnaInfo& c = t.columnas[cols[i]];
        sql += (i ? ", " : "") +
               (c.tipo.clase == Clase::Timestamp ? std::string("tsql_ts()") : propio(cols[i], ValorAsignado(c, *fila[i])));
      }
      // A row that writes no value of its own starts with an extra, so the first one then goes
      // without a comma.
      for (std::size_t i = 0; i < extraValores.size(); ++i) sql += (fila.empty() && i == 0 ? "" : ", ") + extraValores[i];
      sql += ")";
    }
  } else {
    // The inner query is read as _s with columns _c1, _c2, so its own aliases, repeated or
    // missing, do not matter.
    aliasPosicional_ = true;
    Salida sub = CompileConsulta(*s.consulta);
    aliasPosicional_ = false;
    if (sub.columnas.size() != cols.size()) throw desajuste();
    sql += "SELECT ";
    for (std::size_t i = 0; i < cols.size(); ++i) {
      Trad x;
      x.sql = "\"_s\".\"_c" + std::to_string(i + 1) + "\"";
      x.tipo = sub.columnas[i].tipo;
      // The values are converted outside the query, each to the type of its column. An uncertain
      // column is converted from whatever the row holds, not from the type it shows.
      sql += (i ? ", " : "") + propio(cols[i], Asignado(x, t.columnas[cols[i]].tipo, sub.columnas[i].incierta).sql);
    }
    // the table's furthest identity is read once for the statement: each row one increment past the last
    for (std::size_t i = 0; i < extraValores.size(); ++i)
      sql += ", " + extraValores[i] +
             (static_cast<int>(i) == extraIdentidad
                  ? " + " + std::to_string(incrementoIdentidad) + " * (row_number() OVER () - 1)"
                  : "");
    sql += " FROM (" + sub.sql + ") AS \"_s\"";
  }
  sc.sql = std::move(sql);
  return sc;
}

// Serves update and delete, which find their target in the same way. The target may be an alias of
// the FROM, a table that also stands in the FROM, or a table named just once, and idxObjetivo ends
// up as its place in the scope. Both then add the conditions on the login's own rows to the where.
SentenciaCompilada Emisor::Update(const Sentencia& s) {
  SentenciaCompilada sc;
  sc.k = s.k;
  sc.escribe = true;
  Ambito amb;
  ambitos_.push_back(&amb);
  struct Saca {
    std::vector<Ambito*>& v;
    ~Saca() { v.pop_back(); }
  } saca{ambitos_};
  const bool esDelete = s.k == KSentencia::Delete;
  // The target binds to its copy in FROM (by alias or by name) when there is one.
  int objetivo = -1;
  std::vector<std::pair<int, const Fuente*>> fuentes;
  const std::string nombreObj = Minusculas(s.objeto.objeto);
  const TablaInfo* tabla = nullptr;
  bool objetivoEsAlias = false;
  // Just a bare name can be an alias: with a database or an owner in front it is a table. The
  // alias is looked for first, so in update t ... from ventas t the t is not searched in the
  // catalogue.
  if (s.objeto.base.empty() && s.objeto.duenio.empty()) {
    for (std::size_t i = 0; i < s.from.size(); ++i)
      if (Minusculas(s.from[i].alias) == nombreObj) {
        objetivo = static_cast<int>(i);
        objetivoEsAlias = true;
        break;
      }
  }
  if (!objetivoEsAlias) tabla = &TablaExigida(s.objeto, s.linea);
  for (std::size_t i = 0; i < s.from.size(); ++i) {
    Enlace en = EnlaceDe(s.from[i], s.linea);
    // The same TablaInfo object means the same table, so the first source that reads the target
    // table becomes the target, and no second, unrelated copy of it is added.
    if (objetivo < 0 && tabla && en.info == tabla) objetivo = static_cast<int>(i);
    amb.enlaces.push_back(std::move(en));
  }
  if (objetivoEsAlias) tabla = amb.enlaces[objetivo].info;
  // An alias that stands for a derived table has no TablaInfo, and a view cannot be written to
  // here; both give the invalid object message.
  if (!tabla || tabla->vista) throw ErrorSql(MensajeObjetoInvalido(s.objeto.Texto(), s.linea));
  ExijaEscritura(*tabla, esDelete ? "DELETE" : "UPDATE", s.linea);
  sinRedondeo_ = op_.sinRedondeo && tabla->base != "tempdb";
  sc.base = tabla->base;
  sc.objeto = tabla->nombre;
  int idxObjetivo = objetivo;
  if (objetivo < 0) {
    // The target is not in the FROM, so it joins the scope as one more source, after the others.
    // Columns of the where and of the set then resolve on it like on any table.
    Fuente f;
    f.tabla = s.objeto;
    f.alias = s.nombreExtra;
    amb.enlaces.push_back(EnlaceDe(f, s.linea));
    idxObjetivo = static_cast<int>(amb.enlaces.size()) - 1;
  }
  const std::string tablaSql = Esquema(tabla->base) + "." + Q(tabla->nombre);
  std::vector<std::string> conds;
  std::string from;
  if (esDelete) {
    std::vector<std::pair<int, const Fuente*>> todas;
    // There is no Fuente for the target, and ArmeFrom takes it as the first source, with no join
    // condition of its own.
    if (objetivo < 0) todas.emplace_back(idxObjetivo, nullptr);
    for (std::size_t i = 0; i < s.from.size(); ++i) todas.emplace_back(static_cast<int>(i), &s.from[i]);
    from = ArmeFrom(todas, s.where.get(), conds);
    std::string where;
    for (const auto& c : conds) where += (where.empty() ? "" : " AND ") + c;
    where = FilasPropias(*tabla, amb.enlaces[idxObjetivo].sqlAlias, where, "DELETE");
    // SQLite's DELETE has no FROM with other tables, so the rows are chosen by rowid in a
    // subselect. The text is left with its parenthesis open, since one use closes it at once and
    // the other adds a LIMIT first.
    const std::string filas = "DELETE FROM " + tablaSql + " WHERE rowid IN (SELECT " +
                              amb.enlaces[idxObjetivo].sqlAlias + ".rowid FROM " +
                              (s.from.empty() ? tablaSql + " AS " + amb.enlaces[idxObjetivo].sqlAlias : from) +
                              (where.empty() ? "" : " WHERE " + where);
    if (s.from.empty()) {
      // With one table the plain form does the same without the subselect.
      sc.sql = "DELETE FROM " + tablaSql + " AS " + amb.enlaces[idxObjetivo].sqlAlias;
      if (!where.empty()) sc.sql += " WHERE " + where;
    } else {
      sc.sql = filas + ")";
    }
    // Ends after the word LIMIT: whoever runs this text has to add the number of rows and the
    // closing parenthesis. It serves a delete held to a number of rows.
    sc.sqlLimitado = filas + " LIMIT ";
    return sc;
  }
  // SQLite names the target of an UPDATE in front of SET, so it is left out here; listed again in
  // the FROM, it would be a second, unconnected copy of the table.
  for (std::size_t i = 0; i < s.from.size(); ++i)
    if (static_cast<int>(i) != objetivo) fuentes.emplace_back(static_cast<int>(i), &s.from[i]);
  std::string sets;
  std::optional<std::string> vence, secreta;  // what the update sets them to
  for (const auto& [col, expr] : s.asignaciones) {
    const int c = tabla->Busque(col->texto);
    if (c < 0) throw ErrorSql(MensajeColumnaInvalida(col->texto, s.linea));
    const ColumnaInfo& ci = tabla->columnas[c];
    // Rights are checked column by column, before the value is translated and before a timestamp
    // is passed over, so naming a forbidden column is refused in every case.
    if (op_.escritor && !EscribePorSentencia(*op_.escritor, tabla->base, tabla->nombre, "UPDATE", ci.nombre))
      throw emisor_cpp::PermisoNegado(*tabla, "UPDATE", s.linea);
    if (const ReglaObjeto* r = Regla(*tabla);
        r && std::none_of(r->cambiables.begin(), r->cambiables.end(),
                          [&](const std::string& n) { return IgualesSinCaso(n, ci.nombre); }))
      throw emisor_cpp::PermisoNegado(*tabla, "UPDATE", s.linea);
    // A value given for a timestamp is ignored: the loop further down gives every such column a
    // new one on each update.
    if (ci.tipo.clase == Clase::Timestamp) continue;
    const std::string valor = ValorAsignado(ci, *expr);
    if (const ReglaObjeto* r = Regla(*tabla); r && r->vence && IgualesSinCaso(ci.nombre, r->vence)) vence = valor;
    if (const ReglaObjeto* r = Regla(*tabla); r && r->vence && IgualesSinCaso(ci.nombre, r->secreta)) secreta = valor;
    sets += (sets.empty() ? "" : ", ") + Q(ci.nombre) + " = " + valor;
  }
  // An expiry may not be moved without a change of the secret. With both set, VencimientoPropio
  // adds the condition on their values below.
  if (vence && !secreta) throw emisor_cpp::PermisoNegado(*tabla, "UPDATE", s.linea);
  for (const auto& ci : tabla->columnas)
    if (ci.tipo.clase == Clase::Timestamp) sets += (sets.empty() ? "" : ", ") + Q(ci.nombre) + " = tsql_ts()";
  // With no other source the where needs no splitting, as there is no table to join.
  if (!fuentes.empty()) from = ArmeFrom(fuentes, s.where.get(), conds);
  else if (s.where) conds.push_back(Condicion(*s.where));
  std::string where;
  for (const auto& c : conds) where += (where.empty() ? "" : " AND ") + c;
  where = FilasPropias(*tabla, amb.enlaces[idxObjetivo].sqlAlias, where, "UPDATE");
  if (vence) where = VencimientoPropio(*tabla, amb.enlaces[idxObjetivo].sqlAlias, where, *vence, *secreta);
  sc.sql = "UPDATE " + tablaSql + " AS " + amb.enlaces[idxObjetivo].sqlAlias + " SET " + sets;
  if (!from.empty()) sc.sql += " FROM " + from;
  if (!where.empty()) sc.sql += " WHERE " + where;
  return sc;
}

namespace emisor_cpp {
std::string Incremente() {
  // Every change of objects adds one to this number in main, whichever database it touched, so a
  // connection that compares it can tell that what it knows of the tables is out of date.
  return "UPDATE \"main\".\"_tsql_meta\" SET \"valor\" = \"valor\" + 1 WHERE \"clave\" = 'esquema'";
}
}  // namespace emisor_cpp

// Writes the SQLite table and, in sqlDespues, the rows that describe it in the server's terms.
// SQLite keeps just a storage class, so the declared type, length, scale, default and identity
// live in _tsql_columnas, and the statements have to run in the order they are listed.
SentenciaCompilada Emisor::CrearTabla(const Sentencia& s) {
  SentenciaCompilada sc;
  sc.k = s.k;
  sc.escribe = true;
  sc.ddl = true;
  const std::string base = Base(s.objeto);
  if (!cat_.ExisteBase(base)) throw ErrorSql(MensajeBaseNoExiste(base));
  ExijaCreacion(base, "CREATE TABLE", s.linea);
  if (cat_.Tabla(base, s.objeto.objeto))
    throw ErrorSql(MensajeSql{2714, 16, 1, "There is already an object named '" + s.objeto.objeto +
                                               "' in the database.", "", "", s.linea});
  sc.base = base;
  sc.objeto = s.objeto.objeto;
  const std::string esq = Esquema(base);
  // The key may be given for the table or on a column; both are gathered into one PRIMARY KEY
  // clause, the table's columns first.
  std::vector<std::string> clave = s.columnas;
  for (const auto& d : s.defs)
    if (d.clavePrimaria) clave.push_back(d.nombre);
  std::string sql = "CREATE TABLE " + esq + "." + Q(s.objeto.objeto) + " (";
  int orden = 0;
  for (const auto& d : s.defs) {
    std::string tipo;
    // The collation in the declaration is what Cotejada relies on when it leaves a bare column
    // without a COLLATE clause.
    if (EsTexto(d.tipo)) tipo = "TEXT COLLATE TSQL";
    else if (EsEntero(d.tipo) || d.tipo.clase == Clase::Timestamp) tipo = "INTEGER";
    else if (EsDecimal(d.tipo)) tipo = "NUMERIC";
    else if (d.tipo.clase == Clase::Float || d.tipo.clase == Clase::Real) tipo = "REAL";
    else if (d.tipo.clase == Clase::Binary) tipo = "BLOB";
    else tipo = "TEXT";
    bool nulo = d.nulo;
    // A column of the key is NOT NULL even if it was not declared so, since SQLite by itself lets
    // nulls into most primary keys. The catalogue row gets the same answer.
    for (const auto& k : clave)
      if (IgualesSinCaso(k, d.nombre)) nulo = false;
    sql += (orden ? ", " : "") + Q(d.nombre) + " " + tipo + (nulo ? "" : " NOT NULL");
    ++orden;
    std::string defecto;
    if (d.defecto) {
      // keep the default's text as the dialect writes it
      const Expr& x = *d.defecto;
      if (x.k == KExpr::Literal) {
        if (x.literal == Literal::Cadena) defecto = LiteralSql(x.texto);
        else if (x.literal == Literal::Nulo) defecto = "null";
        else defecto = x.texto;
      } else if (x.k == KExpr::Funcion) {
        // A function is stored by its name with empty parentheses, getdate() for one, and Defecto
        // parses that text again on each insert that leaves the column out.
        defecto = x.texto + "()";
      }
    }
    // An identity has no default, so the same field carries its seed and increment: identity(1, 1)
    // is stored as 1,1.
    if (d.identidad) defecto = std::to_string(d.semilla) + "," + std::to_string(d.incremento);
    sc.sqlDespues.push_back(
        "INSERT INTO " + esq + ".\"_tsql_columnas\" VALUES (" + LiteralSql(s.objeto.objeto) + ", " +
        std::to_string(orden) + ", " + LiteralSql(d.nombre) + ", " +
        LiteralSql(Minusculas(NombreTipo(Tipo::De(d.tipo.clase)).substr(0, NombreTipo(Tipo::De(d.tipo.clase)).find('(')))) +
        ", " + std::to_string(d.tipo.largo) + ", " + std::to_string(d.tipo.precision) + ", " +
        std::to_string(d.tipo.escala) + ", " + (nulo ? "1" : "0") + ", " + LiteralSql(defecto) +
        ", " + (d.identidad ? "1" : "0") + ")");
  }
  if (!clave.empty()) {
    sql += ", PRIMARY KEY (";
    for (std::size_t i = 0; i < clave.size(); ++i) sql += (i ? ", " : "") + Q(clave[i]);
    sql += ")";
  }
  sql += ")";
  sc.sql = sql;
  // The new id is one more than the highest in the table, or 1 when there is none, and the type
  // code U with its blank marks a user table.
  sc.sqlDespues.push_back("INSERT INTO " + esq + ".\"sysobjects\" (\"name\", \"id\", \"type\", \"uid\", \"crdate\") SELECT " +
                          LiteralSql(s.objeto.objeto) + ", coalesce(max(\"id\"), 0) + 1, 'U ', 1, tsql_getdate() FROM " +
                          esq + ".\"sysobjects\"");
  if (base != "tempdb") sc.sqlDespues.push_back(emisor_cpp::Incremente());  // tempdb is this connection's alone
  return sc;
}

// select ... into T: T made with the select's columns and types, then filled by it.
SentenciaCompilada Emisor::SelectInto(const Sentencia& s) {
  // Builds a create table statement by hand from the columns of the compiled select and gives it
  // to CrearTabla, so that both ways of making a table write the same catalogue rows.
  const SelectSimple& parte = s.consulta->partes[0];
  Sentencia crear;
  crear.k = KSentencia::CrearTabla;
  crear.linea = s.linea;
  crear.objeto = parte.into;
  const std::string base = Base(parte.into);
  if (!cat_.ExisteBase(base)) throw ErrorSql(MensajeBaseNoExiste(base));
  ExijaCreacion(base, "CREATE TABLE", s.linea);
  if (cat_.Tabla(base, parte.into.objeto))
    throw ErrorSql(MensajeSql{2714, 16, 1, "There is already an object named '" + parte.into.objeto +
                                               "' in the database.", "", "", s.linea});
  // Select reads and clears this on entry, so it covers the outer select and none of those inside
  // it. The query has to be compiled before the table, as the column types come from it.
  intoPermitido_ = true;
  Salida sal = CompileConsulta(*s.consulta);
  intoPermitido_ = false;
  for (const auto& c : sal.columnas) {
    if (c.nombre.empty())
      throw ErrorSql(MensajeSql{1038, 15, 1, "An object or column name is missing or empty. For SELECT INTO "
                                "statements, verify each column has a name.", "", "", s.linea});
    for (const auto& d : crear.defs)
      if (IgualesSinCaso(d.nombre, c.nombre))
        throw ErrorSql(MensajeSql{2705, 16, 1, "Column names in each table must be unique. Column name '" +
                                  c.nombre + "' in table '" + parte.into.objeto + "' is specified more than once.",
                                  "", "", s.linea});
    DefColumna d;
    d.nombre = c.nombre;
    d.tipo = c.tipo;
    // A text with no known length gets 255, so that the column has a limit to declare and to check
    // later stores against.
    if (EsTexto(d.tipo) && d.tipo.clase != Clase::Text && d.tipo.largo <= 0) d.tipo.largo = 255;
    // A null or a value of unknown type still needs a column type, and a varchar can hold whatever
    // text comes.
    if (d.tipo.clase == Clase::Desconocido || d.tipo.clase == Clase::Nulo) d.tipo = Tipo::De(Clase::Varchar, 255);
    if (d.tipo.clase == Clase::Booleano) d.tipo = Tipo::De(Clase::Int);
    d.nulo = true;
    crear.defs.push_back(std::move(d));
  }
  SentenciaCompilada tabla = CrearTabla(crear);
  SentenciaCompilada sc;
  // The statement goes out as an insert with the creation in front, in sqlAntes. It is marked as
  // ddl too, so it is not compiled a second time for the copy of master.
  sc.k = KSentencia::Insert;
  sc.escribe = sc.ddl = true;
  sc.base = tabla.base;
  sc.objeto = tabla.objeto;
  sc.sqlAntes.push_back(tabla.sql);
  sc.sqlAntes.insert(sc.sqlAntes.end(), tabla.sqlDespues.begin(), tabla.sqlDespues.end());
  // No column list is needed: the table was made from these same columns in this same order.
  sc.sql = "INSERT INTO " + Esquema(base) + "." + Q(parte.into.objeto) + " " + sal.sql;
  return sc;
}

// (number or text, severity, state) in parentheses; number [text] without them.
std::string Emisor::Raiserror(const Sentencia& s) {
  const Trad primero = E(*s.valores[0]);
  const bool numero = EsEntero(primero.tipo) || (primero.tipo.clase == Clase::Numeric && primero.tipo.escala == 0) ||
                      (primero.literal && primero.clase == Literal::Entero);
  // A null text becomes an empty one, so the message is still raised.
  const auto texto = [this](const Expr& e) { return "coalesce(" + ComoTexto(E(e)).sql + ", '')"; };
  if (s.entreParentesis) {
    const std::string resto = ", " + E(*s.valores[1]).sql + ", " + E(*s.valores[2]).sql;
    // the arguments the text's % conversions take, as texts after the five columns
    std::string argumentos;
    for (std::size_t i = 3; i < s.valores.size(); ++i) argumentos += ", " + ComoTexto(E(*s.valores[i])).sql;
    // The five columns are number, text, severity, state and a mark that is 1 when the error was
    // raised by number. With a number the text is NULL here; with a text the number is 50000.
    // Arguments follow as further columns.
    return numero ? "SELECT " + primero.sql + ", NULL" + resto + ", 1" + argumentos
                  : "SELECT 50000, " + texto(*s.valores[0]) + resto + ", 0" + argumentos;
  }
  // raiserror 20001 'x' gives 20001, 'x', 16, 1, 1: without parentheses the severity is 16 and the
  // state 1.
  if (numero) return "SELECT " + primero.sql + ", " + (s.valores.size() > 1 ? texto(*s.valores[1]) : "''") + ", 16, 1, 1";
  return "SELECT 50000, " + texto(*s.valores[0]) + ", " + (s.valores.size() > 1 ? E(*s.valores[1]).sql : "16") + ", 1, 0";
}

// Makes no SQL for the call itself, just the procedure's name and its arguments as data. An
// argument is a literal, whose text and class are kept, or a variable, kept by its lower-case name
// to be read when the call is made.
SentenciaCompilada Emisor::Exec(const Sentencia& s) {
  SentenciaCompilada sc;
  sc.k = s.k;
  sc.escribe = true;
  sc.objeto = s.objeto.objeto;
  sc.base = Minusculas(s.objeto.base);
  sc.baseExplicita = !s.objeto.base.empty();
  sc.servidorEnlazado = s.objeto.servidor;
  for (const auto& a : s.args) {
    ArgCompilado ac;
    ac.nombre = Minusculas(a.nombre);
    ac.salida = a.salida;
    ac.porDefecto = a.porDefecto;
    if (a.valor) {
      const Expr& v = *a.valor;
      if (v.k == KExpr::Literal) {
        ac.clase = v.literal;
        ac.nulo = v.literal == Literal::Nulo;
        ac.texto = v.texto;
      } else if (v.k == KExpr::Variable || v.k == KExpr::Global) {
        ac.variable = Minusculas(v.texto);
        if (const Tipo* tipo = a.salida ? TipoVariable(ac.variable) : nullptr) {
          Trad devuelto;
          // The value the procedure gives back is bound as the one parameter of a small select of
          // its own, which converts it to the declared type of the variable as a set would. This
          // ?1 has nothing to do with parametros_.
          devuelto.sql = "?1";
          ac.sqlSalida = "SELECT " + Convierta(devuelto, *tipo, -1, true).sql;
          ac.tipoSalida = *tipo;
        }
      } else {
        // An argument cannot be an expression, so exec p @a + 1 or a function call is a syntax
        // error.
        throw ErrorSql(MensajeSintaxis(v.texto.empty() ? "(" : v.texto, v.linea));
      }
    }
    sc.args.push_back(std::move(ac));
  }
  return sc;
}

// Compiles the condition of an if or a while. A condition that is unknown falls to the ELSE and
// gives 0, so a null counts as false and the jump is taken.
SentenciaCompilada Emisor::CompileCondicion(const Expr& condicion) {
  SentenciaCompilada sc;
  sc.k = KSentencia::SaltoSiFalso;
  sc.linea = condicion.linea;
  sc.sql = "SELECT CASE WHEN " + Condicion(condicion) + " THEN 1 ELSE 0 END";
  sc.parametros = parametros_;
  sc.leeProcesos = leeProcesos_;
  // The condition may read master as a statement does, so it too is compiled a second time for the
  // copy.
  AgregueCopiaMaestro(sc, [&condicion](Emisor& otro) { return otro.CompileCondicion(condicion); });
  return sc;
}

const Tipo* Emisor::TipoVariable(const std::string& nombre) const {
  // A type declared to this emitter goes before one handed in with the options. Null means the
  // type is not known, and the callers then leave the value as it is.
  if (auto it = declaradas_.find(nombre); it != declaradas_.end()) return &it->second;
  if (!op_.tiposVariables) return nullptr;
  auto it = op_.tiposVariables->find(nombre);
  return it != op_.tiposVariables->end() ? &it->second : nullptr;
}

// The entry point for one statement. Each branch fills sc or replaces it whole, so the fields
// common to all are set after the switch. An error thrown on the way leaves no partial result.
SentenciaCompilada Emisor::Compile(const Sentencia& s) {
  linea_ = s.linea;
  SentenciaCompilada sc;
  sc.k = s.k;
  sc.linea = s.linea;
  switch (s.k) {
    case KSentencia::Select: {
      if (s.consulta->partes.size() == 1 && s.consulta->partes[0].tieneInto) {
        sc = SelectInto(s);
        break;
      }
      Salida sal = CompileConsulta(*s.consulta);
      sc.sql = std::move(sal.sql);
      sc.columnas = std::move(sal.columnas);
      if (s.consulta->partes.size() == 1)
        for (const auto& it : s.consulta->partes[0].items)
          if (!it.variableDestino.empty()) sc.variablesDestino.push_back(Minusculas(it.variableDestino));
      break;
    }
    case KSentencia::Insert:
      sc = Insert(s);
      break;
    case KSentencia::Update:
    case KSentencia::Delete:
      sc = Update(s);
      break;
    case KSentencia::Exec:
      sc = Exec(s);
      break;
    case KSentencia::Use:
    case KSentencia::CrearBase:
      // A new database is an object of master for the purpose of rights. Use passes through the
      // same branch but writes nothing and needs no such right.
      if (s.k == KSentencia::CrearBase) ExijaCreacion("master", "CREATE DATABASE", s.linea);
      sc.objeto = Minusculas(s.objeto.objeto);
      sc.escribe = s.k == KSentencia::CrearBase;
      break;
    case KSentencia::CrearTabla:
      sc = CrearTabla(s);
      break;
    case KSentencia::CrearVista: {
      const std::string base = Base(s.objeto);
      if (!cat_.ExisteBase(base)) throw ErrorSql(MensajeBaseNoExiste(base));
      ExijaCreacion(base, "CREATE VIEW", s.linea);
      if (cat_.Tabla(base, s.objeto.objeto))
        throw ErrorSql(MensajeSql{2714, 16, 1, "There is already an object named '" +
                                                   s.objeto.objeto + "' in the database.", "", "", s.linea});
      // A separate emitter, so the view's names resolve in the database it is made in and not in
      // the current one, and its parameters and scopes do not mix with this statement's. The SQL
      // it makes is dropped.
      Emisor sub(cat_, Opciones{base, {}});
      sub.CompileConsulta(*s.consulta);  // validates names now
      const std::string esq = Esquema(base);
      sc.escribe = sc.ddl = true;
      sc.base = base;
      sc.objeto = s.objeto.objeto;
      // No SQLite view is created: the text is stored in the dialect and put in place of the
      // view's name when a query reads it, so sc.sql stays empty.
      sc.sqlDespues.push_back("INSERT INTO " + esq + ".\"_tsql_vistas\" VALUES (" +
                              LiteralSql(s.objeto.objeto) + ", " + LiteralSql(s.texto) + ")");
      sc.sqlDespues.push_back("INSERT INTO " + esq + ".\"sysobjects\" (\"name\", \"id\", \"type\", \"uid\", \"crdate\") SELECT " +
                              LiteralSql(s.objeto.objeto) + ", coalesce(max(\"id\"), 0) + 1, 'V ', 1, tsql_getdate() FROM " +
                              esq + ".\"sysobjects\"");
      sc.sqlDespues.push_back(emisor_cpp::Incremente());
      break;
    }
    case KSentencia::CrearIndice: {
      const TablaInfo& t = TablaExigida(s.objeto, s.linea);
      ExijaCreacion(t.base, t.nombre, "CREATE INDEX", s.linea);
      sc.escribe = sc.ddl = true;
      sc.base = t.base;
      // SQLite keeps index names unique in the whole schema, while on the server they belong to a
      // table, so the table's name goes in front. The schema is written on the index and not on
      // the table, as SQLite's grammar asks.
      std::string sql = std::string("CREATE ") + (s.unico ? "UNIQUE " : "") + "INDEX " +
                        Esquema(t.base) + "." + Q(t.nombre + "_" + s.nombreExtra) + " ON " +
                        Q(t.nombre) + " (";
      for (std::size_t i = 0; i < s.columnas.size(); ++i) {
        if (t.Busque(s.columnas[i]) < 0) throw ErrorSql(MensajeColumnaInvalida(s.columnas[i], s.linea));
        sql += (i ? ", " : "") + Q(s.columnas[i]);
      }
      sc.sql = sql + ")";
      break;
    }
    case KSentencia::Eliminar: {
      const std::string base = Base(s.objeto);
      sc.escribe = sc.ddl = true;
      sc.base = base;
      // For a procedure or an index just the right is checked and the base noted; no SQL comes out
      // of this branch.
      if (s.nombreExtra == "procedure" || s.nombreExtra == "proc" || s.nombreExtra == "index") {
        ExijaCreacion(base, s.objeto.objeto, "DROP", s.linea);
        break;
      }
      const TablaInfo& t = TablaExigida(s.objeto, s.linea);
      ExijaCreacion(t.base, t.nombre, "DROP", s.linea);
      ExijaEscritura(t, "DROP", s.linea);
      const std::string esq = Esquema(t.base);
      // A view has no table to drop, so removing its rows from the catalogue tables below is the
      // whole work. The deletes run for both kinds, and the one that does not apply finds nothing.
      if (!t.vista) sc.sql = "DROP TABLE " + esq + "." + Q(t.nombre);
      sc.sqlDespues.push_back("DELETE FROM " + esq + ".\"_tsql_columnas\" WHERE \"tabla\" = " + LiteralSql(t.nombre));
      sc.sqlDespues.push_back("DELETE FROM " + esq + ".\"_tsql_vistas\" WHERE \"nombre\" = " + LiteralSql(t.nombre));
      sc.sqlDespues.push_back("DELETE FROM " + esq + ".\"sysobjects\" WHERE \"name\" = " + LiteralSql(t.nombre));
      if (t.base != "tempdb") sc.sqlDespues.push_back(emisor_cpp::Incremente());
      break;
    }
    case KSentencia::Truncar: {
      const TablaInfo& t = TablaExigida(s.objeto, s.linea);
      ExijaCreacion(t.base, t.nombre, "TRUNCATE TABLE", s.linea);
      ExijaEscritura(t, "TRUNCATE TABLE", s.linea);
      sc.escribe = true;
      sc.base = t.base;
      // A delete without a where empties the table and leaves its definition and its catalogue
      // rows in place.
      sc.sql = "DELETE FROM " + Esquema(t.base) + "." + Q(t.nombre);
      break;
    }
    case KSentencia::Imprima:
      sc.sql = "SELECT " + ComoTexto(E(*s.valores[0])).sql;
      break;
    case KSentencia::Raiserror:
      sc.sql = Raiserror(s);
      break;
    case KSentencia::Mate:
      if (!op_.creaObjetos) throw ErrorSql(MensajeSql{6102, 14, 1, TextoKillNegado(), "", "", s.linea});
      // The statement itself just yields the number of the process to end; ending it is not
      // something SQL can do here.
      sc.sql = "SELECT " + E(*s.valores[0]).sql;
      sc.escribe = true;
      break;
    case KSentencia::FilasMaximas:
      sc.sql = "SELECT " + Convierta(E(*s.valores[0]), Tipo::De(Clase::Int)).sql;
      break;
    case KSentencia::Retorne:
      if (!s.valores.empty()) sc.sql = "SELECT " + E(*s.valores[0]).sql;
      break;
    case KSentencia::Declare: {
      std::string sql;
      for (std::size_t i = 0; i < s.variables.size(); ++i) {
        const auto& [nombre, tipo] = s.variables[i];
        sc.declaradas.push_back(nombre);
        // The type is recorded even when there is no initial value, so that later expressions
        // compiled by this emitter know it.
        declaradas_[nombre] = tipo;
        if (i < s.valores.size() && s.valores[i]) {
          // One select gives all the initial values, and columnas and variablesDestino grow with
          // it in step, so the first column belongs to the first name. Variables without a value
          // are in declaradas alone, and with no values at all the SQL stays empty.
          sql += (sql.empty() ? "SELECT " : ", ") + Convierta(E(*s.valores[i]), tipo, -1, true).sql;
          sc.variablesDestino.push_back(nombre);
          sc.columnas.push_back({"", tipo});
        }
      }
      sc.sql = sql;
      break;
    }
    case KSentencia::Asigne: {
      const std::string& nombre = s.objeto.objeto;
      Trad v = E(*s.valores[0]);
      Tipo tipo = v.tipo;
      // A variable of known type converts the value as a column would on a store; otherwise the
      // expression's own type is passed on with the value.
      if (const Tipo* declarado = TipoVariable(nombre)) {
        tipo = *declarado;
        v = Convierta(v, tipo, -1, true);
      }
      sc.sql = "SELECT " + v.sql;
      sc.variablesDestino.push_back(nombre);
      sc.columnas.push_back({"", tipo});
      break;
    }
    case KSentencia::Si:
    case KSentencia::Mientras:
    case KSentencia::Bloque:
    case KSentencia::SaltoSiFalso:
    case KSentencia::Salto:
      // Control of flow has no SQL of its own: conditions are compiled by CompileCondicion and the
      // statements inside a block one by one.
      break;
    case KSentencia::Nada:
      if (s.nombreExtra == "dateformat") sc.formatoFecha = s.objeto.objeto;
      break;
    case KSentencia::IniciarTran:
    case KSentencia::ConfirmeTran:
    case KSentencia::DeshagaTran:
    case KSentencia::GuardeTran:
      sc.objeto = s.objeto.objeto;  // the transaction or savepoint name
      break;
  }
  // Set after the switch because branches such as sc = Insert(s) replace the whole object.
  // parametros_ is complete just now, when everything has been translated.
  sc.linea = s.linea;
  sc.parametros = parametros_;
  sc.leeProcesos = leeProcesos_;
  // Last of all, because it compares the finished SQL and parameters with those of the second
  // compilation.
  AgregueCopiaMaestro(sc, [&s](Emisor& otro) { return otro.Compile(s); });
  return sc;
}

}  // namespace servidor::dialecto
