// The emitter: resolves the names of a parsed statement against the catalog (current database,
// db..object, aliases, unqualified columns by uniqueness, correlated subqueries), infers each
// expression's server type, and writes the SQLite SQL that runs it, with the server's
// semantics made explicit: + as concatenation or addition by type, char padding, decimal
// rounding to scale, datetime text conversion, comparisons that ignore trailing blanks, the old
// outer joins *= / =*, the old group-by extension, update/delete with a join.
//
// The SQL it writes calls the engine's SQLite functions (tsql_*, Funciones.h) and the collation
// TSQL. Parameters: each @variable becomes ?N, N from `parametros` (1-based).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/dialect/Arbol.h"
#include "server/dialect/Catalogo.h"
#include "server/dialect/Errores.h"
#include "server/dialect/Permisos.h"

namespace servidor::dialecto {

struct ColumnaSalida {
  std::string nombre;
  Tipo tipo;
  bool incierta = false;  // carries a variable of unknown type: may hold another type at run time
};

struct ArgCompilado {
  std::string nombre;   // "@x" or empty
  bool nulo = false;
  bool porDefecto = false;
  bool salida = false;
  std::string texto;    // literal text as written (strings without quotes)
  Literal clase = Literal::Cadena;
  std::string variable; // when the argument is a variable
  // an output argument into a declared variable: SELECT of ?1 (what the procedure left in it)
  // in the variable's type, as set @x = ... gives it
  std::string sqlSalida;
  Tipo tipoSalida;
};

struct SentenciaCompilada {
  KSentencia k = KSentencia::Nada;
  int linea = 1;
  std::string sql;                     // the statement for SQLite (may be empty)
  std::vector<std::string> sqlAntes;   // select into: the new table, made before `sql` runs
  std::vector<std::string> sqlDespues; // catalog upkeep after a DDL statement
  std::string sqlLimitado;             // delete under set rowcount: ends with "LIMIT ", the count and ")" follow
  std::vector<ColumnaSalida> columnas; // select output
  std::vector<std::string> variablesDestino;  // select @x = ...
  std::vector<std::string> parametros; // @names bound as ?1, ?2...
  std::string base;                    // target database (lower case) of DML / DDL / exec / use
  std::string objeto;                  // target table / procedure / database name
  std::string servidorEnlazado;        // exec SERVER.db..proc
  bool baseExplicita = false;
  std::vector<ArgCompilado> args;
  bool escribe = false;
  bool leeProcesos = false;            // reads master..sysprocesses
  // A statement that reads master's tables and writes nothing of master: the same reading a copy
  // of them (kEsquemaCopiaMaestro), and the tables to copy before it runs.
  std::string sqlCopiaMaestro;
  std::vector<std::string> maestras;
  bool ddl = false;
  int salto = -1;                      // jumps: the statement to go to
  std::vector<std::string> declaradas; // declare: every variable it declares
  std::string formatoFecha;            // set dateformat: the order it sets (mdy, dmy...)
  std::string sqlIdentidad;            // insert into a table with an identity column: reads the last row's
};

// The schema of a connection where a statement finds the copy of master's tables it reads.
inline constexpr const char* kEsquemaCopiaMaestro = "tsql_maestro";

struct Opciones {
  std::string baseActual = "master";
  // declared types of the batch's variables, the caller's (not copied: a batch of many
  // declares compiles in time linear in its size)
  const std::map<std::string, Tipo>* tiposVariables = nullptr;
  bool administrador = false;  // may read and change the logins' password hashes
  // what a statement the client sends may write (the session's, read once); null: anything
  const Escritor* escritor = nullptr;
  // may make, change and drop the databases' objects and end connections (Permisos.h); every
  // login makes its temporary tables
  bool creaObjetos = false;
  std::string formatoFecha = "mdy";  // set dateformat: the order of a date's numbers
  // a client's own statement: a number a decimal column would round is refused, never stored
  // as another amount than the one sent (a procedure's statements round as the server does)
  bool sinRedondeo = false;
};

class Emisor {
 public:
  Emisor(Catalogo& catalogo, Opciones opciones);

  SentenciaCompilada Compile(const Sentencia& s);
  // The condition of if / while: SELECT 1 when it holds, else 0.
  SentenciaCompilada CompileCondicion(const Expr& condicion);
  // A query alone (views, derived tables): SQL and its columns.
  struct Salida {
    std::string sql;
    std::vector<ColumnaSalida> columnas;
  };
  Salida CompileConsulta(const Consulta& c);

  const std::vector<std::string>& Parametros() const { return parametros_; }

 private:
  struct Trad {
    std::string sql;
    Tipo tipo;
    bool literal = false;      // a literal whose value is `valor`
    Literal clase = Literal::Nulo;
    std::string valor;
    bool columna = false;      // a plain column reference (it carries its collation)
    bool agregado = false;
    bool cadena = false;       // sql is one tsql_cat(...) call: a further + joins it
    bool suma = false;         // sql is "(x + y ...)" of plain numbers: a further + or - joins it
    bool noNulo = false;       // a column declared not null
    bool constante = false;    // an integer written as such (its digits are its precision)
  };
  // One piece of a page key: a not-null char column, or a datetime column as
  // convert(char(8), col, 112).
  struct PiezaLlave {
    std::string sql;
    int largo = 0;
    bool fecha = false;
  };
  struct Enlace {
    std::string alias;       // as written, or the table name
    std::string tablaMin, baseMin, aliasMin;
    bool tieneAlias = false;
    const TablaInfo* info = nullptr;
    std::vector<ColumnaSalida> derivadas;  // columns of a derived table
    std::string sqlFuente;   // "schema"."table" or (select ...)
    std::string sqlAlias;    // quoted alias used in the SQL
  };
  struct Ambito {
    std::vector<Enlace> enlaces;
  };

  // names
  std::string Base(const Nombre& n) const;
  std::string Esquema(const std::string& base);
  const TablaInfo& TablaExigida(const Nombre& n, int linea);
  void ExijaEscritura(const TablaInfo& t, const char* sentencia, int linea) const;
  void ExijaCreacion(const std::string& base, const char* sentencia, int linea) const;  // 262
  void ExijaCreacion(const std::string& base, const std::string& objeto, const char* sentencia, int linea) const;  // 229
  const ReglaObjeto* Regla(const TablaInfo& t) const;
  std::string SqlColumna(const Enlace& en, const std::string& nombre, bool& columna) const;
  std::string FilasPropias(const TablaInfo& t, const std::string& alias, const std::string& where,
                           const char* sentencia) const;
  std::string VencimientoPropio(const TablaInfo& t, const std::string& alias, const std::string& where,
                                const std::string& vence, const std::string& secreta) const;
  Enlace EnlaceDe(const Fuente& f, int linea);
  std::string FuenteDeTabla(const TablaInfo& t);
  Trad Columna(const Expr& e);
  bool BusqueEn(Ambito& a, int nivel, const Expr& e, Trad& t, int& encontrados);

  // expressions
  Trad E(const Expr& e);
  Trad Literal_(const Expr& e);
  Trad Binario(const Expr& e);
  Trad Opere(const std::string& op, Trad a, Trad b);
  Trad Comparacion(const std::string& op, Trad a, Trad b);
  // A concatenation of two or more key pieces, in order; empty when `e` is anything else.
  std::vector<PiezaLlave> PiezasLlave(const Expr& e);
  // For `llave > 'literal'` (or >=) over such pieces: the same bound as a row value the pieces'
  // index serves; empty when the literal does not split into the pieces.
  std::string CotaLlave(const std::vector<PiezaLlave>& piezas, const Trad& literal);
  Trad Mas(Trad a, Trad b);
  Trad Aritmetica(const std::string& op, Trad a, Trad b);
  static int Digitos(const Trad& x);
  Trad Funcion(const Expr& e);
  Trad Agregado(const Expr& e);
  // `revisado`: the value's range was already checked against `destino`.
  Trad Convierta(Trad x, const Tipo& destino, int estilo = -1, bool asignacion = false, bool revisado = false);
  static Trad ConRango(Trad r, const Trad& x, const Tipo& destino, bool asignacion);
  Trad ComoTexto(Trad x);
  // A text where texts are compared, grouped, sorted or told apart, under the server's rule
  // (collation TSQL: trailing blanks aside). A plain column carries it from its table; any other
  // text (a literal, a variable, a function's result) would meet SQLite's binary collation.
  static std::string Cotejada(const Trad& x);
  Trad Subconsulta(const Consulta& c, Tipo* tipo);
  // A subquery used as one value: several rows end the statement with 512.
  Trad ValorDeSubconsulta(const Consulta& c);
  std::string Condicion(const Expr& e);
  void Unifique(Trad& a, Trad& b);
  // The type the results of a case or coalesce, or a union's column, meet in (TipoComun); a value
  // of unknown type counts only when no other has one.
  static Tipo TipoDeResultados(const std::vector<Tipo>& tipos);
  // A result brought to that type (one of unknown type only to a date).
  Trad AlTipo(Trad x, const Tipo& tipo);

  // statements
  Salida Select(const SelectSimple& s, const std::vector<Orden>* orden);
  // A part of a union (its columns named _c1, _c2...) read in the union's column types; the first
  // one names the columns as the union does; `envolver`: it is a subquery even when nothing changes.
  std::string ParteDeUnion(const Salida& parte, const std::vector<ColumnaSalida>& columnas, bool nombrada,
                           bool envolver);
  SentenciaCompilada Insert(const Sentencia& s);
  SentenciaCompilada Update(const Sentencia& s);
  SentenciaCompilada Delete(const Sentencia& s);
  SentenciaCompilada CrearTabla(const Sentencia& s);
  SentenciaCompilada SelectInto(const Sentencia& s);
  SentenciaCompilada Exec(const Sentencia& s);
  // SELECT number, text (null: the number's own, which the server does not keep), severity,
  // state, 1 when the number came from the statement (its range is checked when it runs).
  std::string Raiserror(const Sentencia& s);
  // FROM text for the bindings `indices` (already in the current scope, in FROM order), with
  // the old outer joins of `where` turned into LEFT JOINs; the rest of `where` goes to conds.
  std::string ArmeFrom(const std::vector<std::pair<int, const Fuente*>>& fuentes,
                       const Expr* where, std::vector<std::string>& conds);
  std::string ValorAsignado(const ColumnaInfo& c, const Expr& e);
  Trad Asignado(Trad x, const Tipo& d, bool incierto);
  std::string Defecto(const ColumnaInfo& c);

  const Tipo* TipoVariable(const std::string& nombre) const;
  std::string TablaMaestra(const std::string& tabla);
  template <typename Compilar>
  void AgregueCopiaMaestro(SentenciaCompilada& sc, Compilar&& compilar) const;

  Catalogo& cat_;
  Opciones op_;
  std::map<std::string, Tipo> declaradas_;  // declared by the statement being compiled
  // Variables of unknown type met so far (a procedure's arguments): an expression compiled
  // between two readings carries one when the count grew.
  int inciertas_ = 0;
  std::vector<Ambito*> ambitos_;
  std::vector<std::string> parametros_;
  std::vector<std::pair<int, int>>* usados_ = nullptr;  // (scope level, binding) referenced
  int dentroAgregado_ = 0;
  bool hayAgregado_ = false;
  std::vector<std::string>* columnasSueltas_ = nullptr;  // column SQL outside aggregates
  std::string particion_;   // set while emitting aggregates as windows
  bool modoVentana_ = false;
  bool leeProcesos_ = false;
  bool copiaMaestro_ = false;         // master's tables are read from their copy
  std::set<std::string> maestras_;    // master's tables the statement reads
  bool intoPermitido_ = false;  // the next select is the one of select ... into
  bool aliasPosicional_ = false;  // the next select names its columns _c1, _c2...
  bool unaFila_ = false;          // the last select compiled gives one row at most
  // the statement's client stores into a table of the books (not the connection's own #tables):
  // a number its decimal column would round is refused (Opciones::sinRedondeo)
  bool sinRedondeo_ = false;
  int linea_ = 1;
};

// Quotes a name for SQLite ("a""b") and a text literal ('it''s').
std::string Q(std::string_view nombre);
std::string LiteralSql(std::string_view texto);

}  // namespace servidor::dialecto
