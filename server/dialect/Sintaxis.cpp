// Recursive-descent parser of the dialect (see Sintaxis.h).
#include "server/dialect/Sintaxis.h"

#include "server/dialect/Errores.h"
#include "server/dialect/Lexico.h"

namespace servidor::dialecto {

// Empty parts keep their dots, so the text reads back as the same name: base "b" with no owner and
// object "t" gives "b..t", and a server "s" with only an object gives "s...t". An owner without a
// base gives "owner.t".
std::string Nombre::Texto() const {
  std::string s;
  if (!servidor.empty()) s += servidor + ".";
  if (!base.empty() || !servidor.empty()) s += base + "." + duenio + ".";
  else if (!duenio.empty()) s += duenio + ".";
  return s + objeto;
}

namespace sintaxis_cpp {

// Parses one batch by recursive descent over the tokens cut in the constructor, with i_ as the
// single cursor that the methods share. Lote_ asks Sentencia_ for statements; Sentencia_ picks a
// branch by the first word and hands clauses to Consulta_, Fuentes and Expr_. Expressions go down
// one method per precedence level: O, Y, No, Predicado, Aditivo, Multiplicativo, Unario, Primario.
// The first error throws ErrorSql, and there is no recovery or backtracking, so a choice must be
// made by looking ahead with Ver before a token is consumed.
class Analizador {
 public:
  Analizador(std::string_view texto) : texto_(texto), t_(Tokenice(texto)) {}

  // Statements need no separator, and extra ";" are skipped, so a batch of nothing but ";" gives
  // an empty Lote. The argument of Sentencia_ is true just for the first statement, the one place
  // where a procedure may be named without exec.
  Lote Lote_() {
    Lote lote;
    while (true) {
      while (Ver().EsSimbolo(";")) ++i_;
      if (Ver().tipo == Ficha::Fin) break;
      lote.sentencias.push_back(Sentencia_(lote.sentencias.empty()));
    }
    return lote;
  }

 private:
  // Looking beyond the end gives the last token again, so Ver(1) and Ver(2) need no bounds check
  // by the caller. This relies on Tokenice leaving at least one token, with Fin as the last. The
  // reference stays good while the cursor moves because t_ does not change after construction;
  // many methods hold one across further parsing.
  const Token& Ver(std::size_t k = 0) const {
    const std::size_t j = i_ + k < t_.size() ? i_ + k : t_.size() - 1;
    return t_[j];
  }
  // The cursor never passes the last token. Code that does ++i_ directly has no such stop, so it
  // must first have matched a token that is not the end.
  const Token& Tome() {
    const Token& t = t_[i_];
    if (i_ + 1 < t_.size()) ++i_;
    return t;
  }
  [[noreturn]] void Error() { Error(Ver()); }
  // The line and position are those of `t`; at the end of the batch just the quoted text comes
  // from the token before the cursor, and it is empty when the batch has no tokens.
  [[noreturn]] void Error(const Token& t) {
    std::string cerca = t.texto;
    if (t.tipo == Ficha::Fin) {
      // the server names the last token at the end of the batch
      cerca = i_ > 0 ? t_[i_ - 1].texto : std::string();
    }
    throw ErrorSql(MensajeSintaxis(cerca, t.linea), t.pos);
  }
  // Consumes the word only when it matches. Callers that ignore the result are reading an optional
  // word, such as "into" or "outer", that leaves no trace in the tree.
  bool Palabra(std::string_view p) {
    if (Ver().EsPalabra(p)) {
      ++i_;
      return true;
    }
    return false;
  }
  void Exija(std::string_view p) {
    if (!Palabra(p)) Error();
  }
  bool Simbolo(std::string_view s) {
    if (Ver().EsSimbolo(s)) {
      ++i_;
      return true;
    }
    return false;
  }
  void ExijaSimbolo(std::string_view s) {
    if (!Simbolo(s)) Error();
  }
  // A delimited name is an identifier even when it spells a reserved word; a bare word is one just
  // when it is not reserved. Aliases without "as" depend on this: a reserved word after a table or
  // a select item starts the next clause instead of becoming an alias.
  bool EsIdentificador(const Token& t) const {
    return t.tipo == Ficha::NombreDelimitado || (t.tipo == Ficha::Palabra && !t.reservada);
  }
  std::string Identificador() {
    if (!EsIdentificador(Ver())) Error();
    return Tome().texto;
  }

  // Since statements may follow one another without ";", this list decides where one ends and the
  // next begins. A new kind of statement must be added here as well as in Sentencia_, or the check
  // at the end of Sentencia_ rejects it after another statement. Delimited names do not match:
  // [select] is a name.
  bool InicioSentencia(const Token& t) const {
    static const char* const k[] = {"select", "insert", "update", "delete", "exec", "execute",
                                    "use", "create", "drop", "print", "raiserror", "truncate",
                                    "kill", "return", "set", "begin", "commit", "rollback", "save",
                                    "declare", "if", "while", "go"};
    if (t.tipo != Ficha::Palabra) return false;
    for (const char* p : k)
      if (t.EsPalabra(p)) return true;
    return false;
  }

  // what may follow a statement without starting one: the end of the batch, ";", else, end
  bool FinDeSentencia() const {
    return Ver().tipo == Ficha::Fin || Ver().EsSimbolo(";") || InicioSentencia(Ver()) ||
           Ver().EsPalabra("else") || Ver().EsPalabra("end");
  }

  ExprP Nuevo(KExpr k, const Token& t) {
    auto e = std::make_unique<Expr>();
    e->k = k;
    e->pos = t.pos;
    e->linea = t.linea;
    return e;
  }

  // ------------------------------------------------------------------------------------------
  Nombre Nombre_() {
    // Parts are collected left to right and assigned from the right, because the object is the
    // part that must be there. "b..t" collects "b", "", "t": object t, empty owner, base b. A
    // fourth part is the server; a fifth is an error.
    std::vector<std::string> partes;
    if (!EsIdentificador(Ver())) Error();
    partes.push_back(Tome().texto);
    while (Ver().EsSimbolo(".")) {
      ++i_;
      if (Ver().EsSimbolo(".")) {
        partes.push_back("");
        continue;
      }
      if (!EsIdentificador(Ver())) Error();
      partes.push_back(Tome().texto);
    }
    if (partes.size() > 4) Error();
    Nombre n;
    n.objeto = partes.back();
    if (partes.size() >= 2) n.duenio = partes[partes.size() - 2];
    if (partes.size() >= 3) n.base = partes[partes.size() - 3];
    if (partes.size() == 4) n.servidor = partes[0];
    return n;
  }

  // The order of the branches matters: "set @x" and "set rowcount" come before the general "set",
  // and a "begin" block before "begin tran". A bare procedure name is tried last, so the statement
  // words win over it.
  Sentencia Sentencia_(bool primera) {
    Nivel nivel(profundidad_, Ver());  // if, while and begin ... end nest statements
    Sentencia s;
    const Token& t = Ver();
    s.pos = t.pos;
    s.linea = t.linea;
    if (t.EsPalabra("select") || (t.EsSimbolo("(") && Ver(1).EsPalabra("select"))) {
      s.k = KSentencia::Select;
      s.consulta = Consulta_();
    } else if (t.EsPalabra("insert")) {
      Insert_(s);
    } else if (t.EsPalabra("update")) {
      Update_(s);
    } else if (t.EsPalabra("delete")) {
      Delete_(s);
    } else if (t.EsPalabra("exec") || t.EsPalabra("execute")) {
      ++i_;
      Exec_(s);
    } else if (t.EsPalabra("use")) {
      ++i_;
      s.k = KSentencia::Use;
      s.objeto.objeto = Identificador();
    } else if (t.EsPalabra("create")) {
      ++i_;
      Create_(s);
    } else if (t.EsPalabra("drop")) {
      ++i_;
      s.k = KSentencia::Eliminar;
      if (!(Ver().EsPalabra("table") || Ver().EsPalabra("view") || Ver().EsPalabra("index") ||
            Ver().EsPalabra("procedure") || Ver().EsPalabra("proc")))
        Error();
      // The kind of object dropped is kept in lower case in nombreExtra, beside its name in
      // objeto.
      s.nombreExtra = Minusculas(Tome().texto);
      s.objeto = Nombre_();
    } else if (t.EsPalabra("print")) {
      ++i_;
      s.k = KSentencia::Imprima;
      s.valores.push_back(Expr_());
    } else if (t.EsPalabra("raiserror")) {
      ++i_;
      s.k = KSentencia::Raiserror;
      if (Simbolo("(")) {  // (number or text, severity, state [, arguments]) [with options]
        s.entreParentesis = true;
        s.valores.push_back(Expr_());
        for (int i = 0; i < 2; ++i) {
          ExijaSimbolo(",");
          s.valores.push_back(Expr_());
        }
        while (Simbolo(",")) s.valores.push_back(Expr_());
        ExijaSimbolo(")");
        if (Palabra("with")) do Identificador(); while (Simbolo(","));
      } else {
        s.valores.push_back(Expr_());  // raiserror 50001 'text'
        // In the form without parentheses the text is optional, and so is the comma before it.
        // entreParentesis tells this form from the other one.
        if (!FinDeSentencia()) {
          Simbolo(",");
          s.valores.push_back(Expr_());
        }
      }
    } else if (t.EsPalabra("truncate")) {
      ++i_;
      Exija("table");
      s.k = KSentencia::Truncar;
      s.objeto = Nombre_();
    } else if (t.EsPalabra("kill")) {
      ++i_;
      s.k = KSentencia::Mate;
      s.valores.push_back(Expr_());
    } else if (t.EsPalabra("return")) {
      ++i_;
      s.k = KSentencia::Retorne;
      if (!FinDeSentencia()) s.valores.push_back(Expr_());
    } else if (t.EsPalabra("set") && Ver(1).tipo == Ficha::Variable) {
      ++i_;
      // The variable's name is stored in lower case here and in declare, so @Total and @total give
      // the same text.
      s.k = KSentencia::Asigne;
      s.objeto.objeto = Minusculas(Tome().texto);
      ExijaSimbolo("=");
      s.valores.push_back(Expr_());
    } else if (t.EsPalabra("declare")) {
      ++i_;
      s.k = KSentencia::Declare;
      // variables and valores run in parallel: a variable without an initial value puts a null
      // pointer in valores to hold its place. "declare @a int, @b int = 2" gives the values {null,
      // 2}.
      do {
        if (Ver().tipo != Ficha::Variable) Error();
        const std::string nombre = Minusculas(Tome().texto);
        Palabra("as");
        s.variables.emplace_back(nombre, TipoSql_());
        if (Simbolo("=")) s.valores.push_back(Expr_());
        else s.valores.push_back(nullptr);
      } while (Simbolo(","));
    } else if (t.EsPalabra("if")) {
      ++i_;
      s.k = KSentencia::Si;
      // The condition goes in `where`; hijos[0] is the statement run when it holds and hijos[1],
      // if present, the else. With nested ifs the inner call reads first, so an else belongs to
      // the nearest if.
      s.where = Expr_();
      s.hijos.push_back(Sentencia_(false));
      if (Palabra("else")) s.hijos.push_back(Sentencia_(false));
    } else if (t.EsPalabra("while")) {
      ++i_;
      s.k = KSentencia::Mientras;
      s.where = Expr_();
      s.hijos.push_back(Sentencia_(false));
    } else if (t.EsPalabra("begin") && !Ver(1).EsPalabra("tran") && !Ver(1).EsPalabra("transaction")) {
      ++i_;
      s.k = KSentencia::Bloque;
      // Statements are read until the "end" of this block; inner blocks consume their own "end" in
      // the recursive call. Reaching the end of the batch first is an error.
      while (true) {
        while (Simbolo(";")) {
        }
        if (Ver().EsPalabra("end")) {
          if (s.hijos.empty()) Error();  // a block holds at least one statement
          ++i_;
          break;
        }
        if (Ver().tipo == Ficha::Fin) Error();
        s.hijos.push_back(Sentencia_(false));
      }
    } else if (t.EsPalabra("set") && Ver(1).EsPalabra("rowcount")) {
      i_ += 2;
      s.k = KSentencia::FilasMaximas;
      // Primario takes a number, a variable or an expression in parentheses and reads no operator
      // after it, so a signed number is refused here.
      s.valores.push_back(Primario());
    } else if (t.EsPalabra("set")) {
      ++i_;
      s.k = KSentencia::Nada;  // session options: only dateformat changes what follows
      // An option's name may be a reserved word as well as an identifier. Its value, if any, is
      // one token of any kind, so "set nocount on" keeps "nocount" in nombreExtra and "on" in
      // objeto whether or not "on" is reserved.
      if (!EsIdentificador(Ver()) && Ver().tipo != Ficha::Palabra) Error();
      s.nombreExtra = Minusculas(Tome().texto);
      if (!FinDeSentencia()) s.objeto.objeto = Minusculas(Tome().texto);
    } else if (t.EsPalabra("begin") || t.EsPalabra("commit") || t.EsPalabra("rollback") || t.EsPalabra("save")) {
      ++i_;
      s.k = t.EsPalabra("begin")    ? KSentencia::IniciarTran
            : t.EsPalabra("commit") ? KSentencia::ConfirmeTran
            : t.EsPalabra("save")   ? KSentencia::GuardeTran
                                    : KSentencia::DeshagaTran;
      // commit and rollback may stand alone, and commit also takes "work"; save needs "tran" and a
      // name. `t` still refers to the first word of the statement, so the refusal quotes that
      // word.
      const bool tran = Palabra("tran") || Palabra("transaction") || (s.k == KSentencia::ConfirmeTran && Palabra("work"));
      if (!tran && (s.k == KSentencia::IniciarTran || s.k == KSentencia::GuardeTran)) Error(t);
      // The transaction's name is optional except for save, so a word that starts a statement is
      // left for the next one instead of being taken as the name.
      if (tran && EsIdentificador(Ver()) && !InicioSentencia(Ver())) s.objeto.objeto = Minusculas(Tome().texto);
      if (s.k == KSentencia::GuardeTran && s.objeto.objeto.empty()) Error();
    } else if (primera && EsIdentificador(t)) {
      // No word is consumed before Exec_ because the current token is already the procedure's
      // name; sinExec records that exec was not written.
      s.sinExec = true;
      Exec_(s);
    } else {
      Error();
    }
    // fin is where the following token starts, so the span from pos to fin can include blanks
    // after the statement. The test below rejects leftovers that no clause consumed; "(" is let
    // through because it may open a parenthesised select as the next statement.
    s.fin = Ver().pos;
    if (Ver().tipo != Ficha::Fin && !Ver().EsSimbolo(";") && !InicioSentencia(Ver()) &&
        !Ver().EsSimbolo("(") && !Ver().EsPalabra("end") && !Ver().EsPalabra("else"))
      Error();
    return s;
  }

  void Exec_(Sentencia& s) {
    s.k = KSentencia::Exec;
    if (Ver().tipo == Ficha::Variable && Ver(1).EsSimbolo("=")) {
      i_ += 2;  // exec @status = proc
    }
    s.objeto = Nombre_();
    if (FinDeSentencia()) return;
    while (true) {
      ArgProc a;
      // A variable followed by "=" is a parameter's name; without the "=" it is the value itself.
      // Positional arguments keep an empty nombre, and their place in args is their position.
      if (Ver().tipo == Ficha::Variable && Ver(1).EsSimbolo("=")) {
        a.nombre = Tome().texto;
        ++i_;
      }
      a.valor = ValorArgumento(a);
      if (Palabra("output") || Palabra("out")) a.salida = true;
      s.args.push_back(std::move(a));
      if (!Simbolo(",")) break;
    }
  }

  // Returns null only for "default", marked by porDefecto; a written null is a literal node
  // instead. Other values are read by Aditivo, so comparisons and and/or need parentheses to be an
  // argument.
  ExprP ValorArgumento(ArgProc& a) {
    const Token& t = Ver();
    if (t.EsPalabra("default")) {
      ++i_;
      a.porDefecto = true;
      return nullptr;
    }
    if (t.EsPalabra("null")) {
      ++i_;
      auto e = Nuevo(KExpr::Literal, t);
      e->literal = Literal::Nulo;
      return e;
    }
    // The test for "(" keeps calls apart from text: "exec p today" passes the string 'today',
    // while a word followed by "(" goes on to Aditivo as a function call.
    if (t.tipo == Ficha::Palabra && !t.reservada && !Ver(1).EsSimbolo("(")) {
      // a bare word is a text argument
      ++i_;
      auto e = Nuevo(KExpr::Literal, t);
      e->literal = Literal::Cadena;
      e->texto = t.texto;
      return e;
    }
    return Aditivo();
  }

  void Insert_(Sentencia& s) {
    ++i_;
    s.k = KSentencia::Insert;
    Palabra("into");
    s.objeto = Nombre_();
    // A "(" opens the column list unless "select" follows it, in which case it belongs to the
    // query. With no list, columnas stays empty. The number of values in a row is not compared
    // with the columns here.
    if (Ver().EsSimbolo("(") && !Ver(1).EsPalabra("select")) {
      ++i_;
      s.columnas.push_back(Identificador());
      while (Simbolo(",")) s.columnas.push_back(Identificador());
      ExijaSimbolo(")");
    }
    if (Palabra("values")) {
      do {
        ExijaSimbolo("(");
        std::vector<ExprP> fila;
        fila.push_back(Expr_());
        while (Simbolo(",")) fila.push_back(Expr_());
        ExijaSimbolo(")");
        s.filas.push_back(std::move(fila));
      } while (Simbolo(","));
    } else if (Ver().EsPalabra("select") || Ver().EsSimbolo("(")) {
      s.consulta = Consulta_();
    } else {
      Error();
    }
  }

  void Update_(Sentencia& s) {
    ++i_;
    s.k = KSentencia::Update;
    s.objeto = Nombre_();
    if (EsIdentificador(Ver()) && !Ver().EsPalabra("set")) s.nombreExtra = Tome().texto;
    Exija("set");
    do {
      const Token& t = Ver();
      auto col = Nuevo(KExpr::Columna, t);
      Nombre n = Nombre_();
      col->texto = n.objeto;
      // Only the part just before the column is kept as its qualifier: both "t.c" and "b..t.c"
      // give the qualifier t and the column c.
      if (!n.duenio.empty()) col->calificador.push_back(n.duenio);
      ExijaSimbolo("=");
      s.asignaciones.emplace_back(std::move(col), Expr_());
    } while (Simbolo(","));
    if (Palabra("from")) Fuentes(s.from);
    if (Palabra("where")) s.where = Expr_();
  }

  void Delete_(Sentencia& s) {
    ++i_;
    s.k = KSentencia::Delete;
    // The first "from" is an optional word before the target; a second one opens the list of
    // joined sources. In "delete from t from t, u where ..." the target is t and s.from holds t
    // and u.
    Palabra("from");
    s.objeto = Nombre_();
    if (EsIdentificador(Ver()) && !InicioSentencia(Ver())) s.nombreExtra = Tome().texto;
    if (Palabra("from")) Fuentes(s.from);
    if (Palabra("where")) s.where = Expr_();
  }

  void Create_(Sentencia& s) {
    if (Palabra("table")) {
      s.k = KSentencia::CrearTabla;
      s.objeto = Nombre_();
      ExijaSimbolo("(");
      do {
        if (Ver().EsPalabra("primary") || Ver().EsPalabra("constraint") ||
            Ver().EsPalabra("unique")) {
          if (Palabra("constraint")) Identificador();
          if (Palabra("primary")) {
            Exija("key");
          } else {
            Exija("unique");
          }
          Palabra("clustered") || Palabra("nonclustered");
          ExijaSimbolo("(");
          s.columnas.push_back(Identificador());
          while (Simbolo(",")) s.columnas.push_back(Identificador());
          ExijaSimbolo(")");
          // In a do ... while, continue jumps to the condition, so the comma after the constraint
          // is still consumed and the next definition is read.
          continue;
        }
        s.defs.push_back(Columna_());
      } while (Simbolo(","));
      ExijaSimbolo(")");
      return;
    }
    if (Palabra("view")) {
      s.k = KSentencia::CrearVista;
      s.objeto = Nombre_();
      Exija("as");
      const std::size_t desde = Ver().pos;
      s.consulta = Consulta_();
      // The view keeps its query as written as well as the parsed tree: the text from the first
      // token after "as" up to the token that follows the query. Token positions must therefore be
      // offsets into texto_.
      s.texto = std::string(texto_.substr(desde, Ver().pos - desde));
      return;
    }
    if (Palabra("database")) {
      s.k = KSentencia::CrearBase;
      s.objeto.objeto = Identificador();
      return;
    }
    // unique and clustered can only introduce an index at this point, so they are read after the
    // table, view and database forms have been ruled out.
    s.unico = Palabra("unique");
    Palabra("clustered") || Palabra("nonclustered");
    if (Palabra("index")) {
      s.k = KSentencia::CrearIndice;
      s.nombreExtra = Identificador();
      Exija("on");
      s.objeto = Nombre_();
      ExijaSimbolo("(");
      do {
        s.columnas.push_back(Identificador());
        Palabra("asc") || Palabra("desc");
      } while (Simbolo(","));
      ExijaSimbolo(")");
      return;
    }
    Error();
  }

  // Lengths, precisions and scales share this limit. 8000 passes and 8001 does not; more than five
  // digits is refused whatever the value, so 008000 is an error too.
  int Tamano(const Token& t) {
    const long v = std::strtol(t.texto.c_str(), nullptr, 10);
    if (t.texto.size() > 5 || v > 8000) Error(t);
    return static_cast<int>(v);
  }

  // An integer written with an optional sign (identity's seed and increment).
  long long EnteroConSigno() {
    const bool negativo = Simbolo("-");
    if (Ver().tipo != Ficha::Entero) Error();
    long long n = 0;
    if (!LeaEntero64(Tome().texto, n)) Error();
    return negativo ? -n : n;
  }

  // enConversion: convert and cast give char and varchar without a length 30 characters
  Tipo TipoSql_(bool enConversion = false) {
    const Token& t = Ver();
    if (t.tipo != Ficha::Palabra && t.tipo != Ficha::NombreDelimitado) Error();
    std::string nombre = Tome().texto;
    // -1 stands for a number that was not written, which keeps "varchar" distinct from any
    // explicit length. The conversion default below depends on it.
    int a = -1, b = -1;
    if (Ver().EsSimbolo("(")) {
      ++i_;
      if (Ver().tipo != Ficha::Entero) Error();
      a = Tamano(Tome());
      if (Simbolo(",")) {
        if (Ver().tipo != Ficha::Entero) Error();
        b = Tamano(Tome());
      }
      ExijaSimbolo(")");
    }
    auto tipo = TipoDeNombre(nombre, a, b);
    if (!tipo) {
      throw ErrorSql(MensajeSql{2715, 16, 1, "Column, parameter, or variable #1: Cannot find "
                                "data type " + nombre + ".", "", "", t.linea}, t.pos);
    }
    // "convert(varchar, x)" leaves a at -1 and gets 30, while "convert(varchar(5), x)" keeps 5.
    // Binary gets the same default. Declared variables and columns keep the length that
    // TipoDeNombre gave.
    if (enConversion && a < 0 &&
        (tipo->clase == Clase::Char || tipo->clase == Clase::Varchar || tipo->clase == Clase::Binary))
      tipo->largo = 30;
    return *tipo;
  }

  DefColumna Columna_() {
    DefColumna d;
    d.nombre = Identificador();
    d.tipo = TipoSql_();
    if (d.tipo.clase == Clase::Timestamp) d.nulo = false;
    // Attributes may come in any order, and the loop stops at the first word that is none of them.
    // The last one to set nulo wins, so an explicit "null" overrides the start value of a
    // timestamp column; nuloExplicito tells a written choice from a default.
    while (true) {
      if (Palabra("null")) {
        d.nulo = true;
        d.nuloExplicito = true;
      } else if (Ver().EsPalabra("not") && Ver(1).EsPalabra("null")) {
        i_ += 2;
        d.nulo = false;
        d.nuloExplicito = true;
      } else if (Palabra("default")) {
        // Unario reads one operand with its sign, such as -1 or a function call, and leaves the
        // attributes after it alone. A default with operators needs parentheses.
        d.defecto = Unario();
      } else if (Palabra("identity")) {
        d.identidad = true;
        d.nulo = false;
        if (Simbolo("(")) {
          d.semilla = EnteroConSigno();
          ExijaSimbolo(",");
          d.incremento = EnteroConSigno();
          ExijaSimbolo(")");
        }
      } else if (Palabra("primary")) {
        Exija("key");
        Palabra("clustered") || Palabra("nonclustered");
        d.clavePrimaria = true;
        d.nulo = false;
      } else if (Palabra("constraint")) {
        // The name of a constraint is dropped; the constraint itself is read by the next turn of
        // the loop.
        Identificador();
      } else {
        break;
      }
    }
    return d;
  }

  // ------------------------------------------------------------------------------------------
  std::shared_ptr<Consulta> Consulta_() {
    Nivel n(profundidad_, Ver());
    auto c = std::make_shared<Consulta>();
    c->partes.push_back(ParteUnion());
    while (Palabra("union")) {
      // todas has one entry fewer than partes: todas[i] tells whether the union between partes[i]
      // and partes[i+1] keeps duplicates.
      c->todas.push_back(Palabra("all"));
      c->partes.push_back(ParteUnion());
    }
    // "order by" is read here and not in Select_, so after a union it applies to the whole result
    // and not to the last select.
    if (Ver().EsPalabra("order")) {
      ++i_;
      Exija("by");
      do {
        Orden o;
        o.expr = Expr_();
        if (Palabra("desc")) o.descendente = true;
        else Palabra("asc");
        c->orden.push_back(std::move(o));
      } while (Simbolo(","));
    }
    return c;
  }

  // A parenthesised part fills just `parentesis`, with a whole query that may have its own unions
  // and order; the other fields of the SelectSimple keep their initial values.
  SelectSimple ParteUnion() {
    if (Simbolo("(")) {
      SelectSimple s;
      s.parentesis = Consulta_();
      ExijaSimbolo(")");
      return s;
    }
    return Select_();
  }

  SelectSimple Select_() {
    SelectSimple s;
    Exija("select");
    if (Palabra("distinct")) s.distinto = true;
    else Palabra("all");
    if (Palabra("top")) {
      // Primario stops right after the number. A full expression would read the star of "top 10 *
      // from t" as a multiplication.
      s.top = Primario();
      Palabra("percent");
    }
    do {
      s.items.push_back(Item_());
    } while (Simbolo(","));
    if (Palabra("into")) {
      s.tieneInto = true;
      s.into = Nombre_();
    }
    if (Palabra("from")) Fuentes(s.from);
    if (Palabra("where")) s.where = Expr_();
    if (Ver().EsPalabra("group")) {
      ++i_;
      Exija("by");
      Palabra("all");
      do {
        s.groupBy.push_back(Expr_());
      } while (Simbolo(","));
    }
    if (Palabra("having")) s.having = Expr_();
    return s;
  }

  ItemSelect Item_() {
    ItemSelect it;
    const Token& t = Ver();
    if (t.EsSimbolo("*")) {
      ++i_;
      it.estrella = true;
      return it;
    }
    if (EsIdentificador(t) && Ver(1).EsSimbolo(".") && Ver(2).EsSimbolo("*")) {
      it.estrella = true;
      it.calificadorEstrella = t.texto;
      i_ += 3;
      return it;
    }
    if (t.tipo == Ficha::Variable && Ver(1).EsSimbolo("=")) {
      it.variableDestino = t.texto;
      i_ += 2;
      it.expr = Expr_();
      return it;
    }
    // This must come before the general expression. In a select item "total = a + b" names the
    // column total, and Predicado would otherwise read it as a comparison.
    if ((EsIdentificador(t) || t.tipo == Ficha::Cadena) && Ver(1).EsSimbolo("=")) {
      it.alias = t.texto;
      it.tieneAlias = true;
      i_ += 2;
      it.expr = Expr_();
      return it;
    }
    it.expr = Expr_();
    if (Palabra("as")) {
      const Token& a = Ver();
      if (!(EsIdentificador(a) || a.tipo == Ficha::Cadena)) Error();
      it.alias = Tome().texto;
      it.tieneAlias = true;
    } else if (EsIdentificador(Ver()) || Ver().tipo == Ficha::Cadena) {
      it.alias = Tome().texto;
      it.tieneAlias = true;
    }
    return it;
  }

  bool EsPista(const Token& t) const {
    return t.EsPalabra("holdlock") || t.EsPalabra("noholdlock") || t.EsPalabra("nolock") ||
           t.EsPalabra("shared") || t.EsPalabra("readpast") || t.EsPalabra("updlock");
  }

  // Locking hints are read and discarded in three spellings: "nolock", "(nolock)" and "with
  // (nolock)". Fuente_ calls this before and after the alias because a hint may stand on either
  // side. The skipping loops also test for Fin, since Ver repeats the last token and they would
  // not end without it.
  void Pistas() {
    while (true) {
      if (EsPista(Ver())) {
        ++i_;
      } else if (Ver().EsPalabra("with") && Ver(1).EsSimbolo("(")) {
        i_ += 2;
        while (!Ver().EsSimbolo(")") && Ver().tipo != Ficha::Fin) ++i_;
        ExijaSimbolo(")");
      } else if (Ver().EsSimbolo("(") && EsPista(Ver(1))) {
        ++i_;
        while (!Ver().EsSimbolo(")") && Ver().tipo != Ficha::Fin) ++i_;
        ExijaSimbolo(")");
      } else {
        return;
      }
    }
  }

  Fuente Fuente_(Union u) {
    Fuente f;
    f.union_ = u;
    if (Simbolo("(")) {
      f.derivada = Consulta_();
      ExijaSimbolo(")");
    } else {
      f.tabla = Nombre_();
    }
    Pistas();
    if (Palabra("as")) {
      f.alias = Identificador();
    } else if (EsIdentificador(Ver()) && !EsPista(Ver()) && !Ver().EsPalabra("with")) {
      // Hints are excluded by name so that "from t holdlock" does not give the table the alias
      // holdlock.
      f.alias = Tome().texto;
    }
    Pistas();
    // A derived table must have an alias.
    if (f.derivada && f.alias.empty()) Error();
    return f;
  }

  // Builds a flat list in written order. Each entry's union_ says how it joins what stands to its
  // left, and `on` holds its condition. The first source is marked Coma like those after a comma.
  // Every join but cross must have its "on" directly after the source, before any further join.
  void Fuentes(std::vector<Fuente>& v) {
    v.push_back(Fuente_(Union::Coma));
    while (true) {
      if (Simbolo(",")) {
        v.push_back(Fuente_(Union::Coma));
        continue;
      }
      Union u;
      if (Palabra("join")) {
        u = Union::Inner;
      } else if (Ver().EsPalabra("inner") && Ver(1).EsPalabra("join")) {
        i_ += 2;
        u = Union::Inner;
      } else if (Ver().EsPalabra("left") || Ver().EsPalabra("right") || Ver().EsPalabra("full")) {
        u = Ver().EsPalabra("left") ? Union::Left
                                    : (Ver().EsPalabra("right") ? Union::Right : Union::Full);
        ++i_;
        Palabra("outer");
        Exija("join");
      } else if (Ver().EsPalabra("cross") && Ver(1).EsPalabra("join")) {
        i_ += 2;
        u = Union::Cross;
      } else {
        return;
      }
      Fuente f = Fuente_(u);
      if (u != Union::Cross) {
        Exija("on");
        f.on = Expr_();
      }
      v.push_back(std::move(f));
    }
  }

  // ------------------------------------------------------------------------------------------
  // Every nesting (statement, subquery, parenthesis, operand of a chain of operators) counts
  // one level; the limit keeps the parser, the emitter and the tree's destruction within a
  // 1 MB stack.
  static constexpr int kProfundidadMaxima = 150;
  [[noreturn]] static void DemasiadoProfundo(const Token& t) {
    throw ErrorSql(MensajeAnidamiento(t.linea), t.pos);
  }
  // Holds one level for as long as the object lives, also when an exception unwinds the stack.
  // When the constructor throws, the destructor does not run, so the count is put back by hand
  // first.
  struct Nivel {
    int& n;
    explicit Nivel(int& x, const Token& t) : n(x) {
      if (++n > kProfundidadMaxima) {
        --n;
        DemasiadoProfundo(t);
      }
    }
    ~Nivel() { --n; }
  };
  // A chain a op b op c builds a tree one level deeper per operator.
  struct Cadena {
    // The levels added by Otro stay counted until the whole chain has been read, because the
    // operands that follow join a tree that is already that deep. "a + b + c" holds two extra
    // levels while c is parsed.
    int& n;
    int extra = 0;
    explicit Cadena(int& x) : n(x) {}
    void Otro(const Token& t) {
      if (n + 1 > kProfundidadMaxima) DemasiadoProfundo(t);
      ++n;
      ++extra;
    }
    ~Cadena() { n -= extra; }
  };
  int profundidad_ = 0;

  // Entry point for a complete expression. One pair of parentheses holds three levels at once,
  // those of Expr_, No and Unario. A plain select starts with two, so 48 nested pairs around a
  // number reach 2 + 3 * 49 = 149 and a 49th pair is refused.
  ExprP Expr_() {
    Nivel n(profundidad_, Ver());
    return O();
  }

  ExprP Binario(const std::string& op, ExprP a, ExprP b, const Token& t) {
    auto e = Nuevo(KExpr::Binario, t);
    e->texto = op;
    e->args.push_back(std::move(a));
    e->args.push_back(std::move(b));
    return e;
  }

  ExprP O() {
    Cadena cadena(profundidad_);
    ExprP a = Y();
    while (Ver().EsPalabra("or")) {
      const Token& t = Tome();
      cadena.Otro(t);
      // The tree grows to the left: "a or b or c" becomes or(or(a, b), c). The operands are read
      // by Y, which makes "and" bind tighter.
      a = Binario("or", std::move(a), Y(), t);
    }
    return a;
  }
  ExprP Y() {
    Cadena cadena(profundidad_);
    ExprP a = No();
    while (Ver().EsPalabra("and")) {
      const Token& t = Tome();
      cadena.Otro(t);
      a = Binario("and", std::move(a), No(), t);
    }
    return a;
  }
  // Predicado is read beneath the "not", so "not a = b" negates the whole comparison. Repeated
  // nots recurse, and each takes a level.
  ExprP No() {
    Nivel n(profundidad_, Ver());
    if (Ver().EsPalabra("not")) {
      const Token& t = Tome();
      auto e = Nuevo(KExpr::Unario, t);
      e->texto = "not";
      e->args.push_back(No());
      return e;
    }
    return Predicado();
  }

  // Reads at most one comparison or test on a value. In "a = b = c" the second "=" is left to the
  // caller, which has no use for it and reports it.
  ExprP Predicado() {
    const Token& t0 = Ver();
    if (t0.EsPalabra("exists")) {
      ++i_;
      auto e = Nuevo(KExpr::Existe, t0);
      ExijaSimbolo("(");
      e->sub = Consulta_();
      ExijaSimbolo(")");
      return e;
    }
    ExprP a = Aditivo();
    const Token& t = Ver();
    if (t.tipo == Ficha::Simbolo) {
      static const char* const ops[] = {"=", "<>", "!=", "<", ">", "<=", ">=", "!<", "!>", "*=", "=*"};
      for (const char* op : ops) {
        if (t.EsSimbolo(op)) {
          ++i_;
          return Binario(op, std::move(a), Aditivo(), t);
        }
      }
      return a;
    }
    bool negado = false;
    // "not" is consumed only when between, in or like follows; otherwise it stays for the caller.
    if (t.EsPalabra("not") &&
        (Ver(1).EsPalabra("between") || Ver(1).EsPalabra("in") || Ver(1).EsPalabra("like"))) {
      negado = true;
      ++i_;
    }
    const Token& p = Ver();
    if (p.EsPalabra("between")) {
      ++i_;
      auto e = Nuevo(KExpr::Entre, p);
      e->negado = negado;
      e->args.push_back(std::move(a));
      // The bounds are read by Aditivo because Expr_ would take the "and" between them as the
      // logical operator. args holds the value, the lower bound and the upper bound, in that
      // order.
      e->args.push_back(Aditivo());
      Exija("and");
      e->args.push_back(Aditivo());
      return e;
    }
    if (p.EsPalabra("in")) {
      ++i_;
      ExijaSimbolo("(");
      if (Ver().EsPalabra("select")) {
        auto e = Nuevo(KExpr::EnSub, p);
        e->negado = negado;
        e->args.push_back(std::move(a));
        e->sub = Consulta_();
        ExijaSimbolo(")");
        return e;
      }
      // args[0] is the value tested and the rest are the members of the list. Expr_ needs an
      // operand, so "in ()" is an error.
      auto e = Nuevo(KExpr::EnLista, p);
      e->negado = negado;
      e->args.push_back(std::move(a));
      e->args.push_back(Expr_());
      while (Simbolo(",")) e->args.push_back(Expr_());
      ExijaSimbolo(")");
      return e;
    }
    if (p.EsPalabra("like")) {
      ++i_;
      auto e = Nuevo(KExpr::Como, p);
      e->negado = negado;
      e->args.push_back(std::move(a));
      e->args.push_back(Aditivo());
      if (Palabra("escape")) e->args.push_back(Aditivo());
      return e;
    }
    if (p.EsPalabra("is")) {
      ++i_;
      auto e = Nuevo(KExpr::EsNulo, p);
      e->negado = Palabra("not");
      Exija("null");
      e->args.push_back(std::move(a));
      return e;
    }
    if (negado) Error();
    return a;
  }

  ExprP Aditivo() {
    Cadena cadena(profundidad_);
    ExprP a = Multiplicativo();
    while (true) {
      const Token& t = Ver();
      if (t.EsSimbolo("+") || t.EsSimbolo("-") || t.EsSimbolo("&") || t.EsSimbolo("|") ||
          t.EsSimbolo("^") || t.EsSimbolo("||")) {
        cadena.Otro(t);
        ++i_;
        // The bit operators share the level of + and -, left to right: "1 + 2 & 3" is (1 + 2) & 3.
        // "||" is stored as "+", so later code meets a single operator for joining text.
        a = Binario(t.texto == "||" ? "+" : t.texto, std::move(a), Multiplicativo(), t);
      } else {
        return a;
      }
    }
  }
  ExprP Multiplicativo() {
    Cadena cadena(profundidad_);
    ExprP a = Unario();
    while (true) {
      const Token& t = Ver();
      if (t.EsSimbolo("*") || t.EsSimbolo("/") || t.EsSimbolo("%")) {
        cadena.Otro(t);
        ++i_;
        a = Binario(t.texto, std::move(a), Unario(), t);
      } else {
        return a;
      }
    }
  }
  ExprP Unario() {
    const Token& t = Ver();
    Nivel n(profundidad_, t);
    if (t.EsSimbolo("-") || t.EsSimbolo("+") || t.EsSimbolo("~")) {
      ++i_;
      ExprP a = Unario();
      // A unary plus leaves no node in the tree.
      if (t.texto == "+") return a;
      // A minus before a number is folded into the literal: -5 is one node with the text "-5". The
      // test of the first character stops a second folding, so "- -5" becomes a minus node over
      // "-5" and never the text "--5", which would start a comment in SQL.
      if (t.texto == "-" && a->k == KExpr::Literal &&
          (a->literal == Literal::Entero || a->literal == Literal::Decimal ||
           a->literal == Literal::Flotante) && a->texto[0] != '-') {
        a->texto = "-" + a->texto;
        return a;
      }
      auto e = Nuevo(KExpr::Unario, t);
      e->texto = t.texto;
      e->args.push_back(std::move(a));
      return e;
    }
    return Primario();
  }

  ExprP Primario() {
    const Token& t = Ver();
    switch (t.tipo) {
      case Ficha::Cadena:
      case Ficha::Entero:
      case Ficha::Decimal:
      case Ficha::Flotante:
      case Ficha::Hex: {
        ++i_;
        auto e = Nuevo(KExpr::Literal, t);
        e->texto = t.texto;
        e->literal = t.tipo == Ficha::Cadena    ? Literal::Cadena
                     : t.tipo == Ficha::Entero  ? Literal::Entero
                     : t.tipo == Ficha::Decimal ? Literal::Decimal
                     : t.tipo == Ficha::Hex     ? Literal::Hex
                                                : Literal::Flotante;
        return e;
      }
      case Ficha::Variable: {
        ++i_;
        auto e = Nuevo(KExpr::Variable, t);
        e->texto = t.texto;
        return e;
      }
      case Ficha::Global: {
        ++i_;
        auto e = Nuevo(KExpr::Global, t);
        e->texto = Minusculas(t.texto);
        return e;
      }
      case Ficha::Simbolo: {
        if (!t.EsSimbolo("(")) Error();
        ++i_;
        // A select in parentheses is a subquery node. Other parentheses leave no node, as the
        // shape of the tree already holds the grouping.
        if (Ver().EsPalabra("select")) {
          auto e = Nuevo(KExpr::Subconsulta, t);
          e->sub = Consulta_();
          ExijaSimbolo(")");
          return e;
        }
        ExprP e = Expr_();
        ExijaSimbolo(")");
        return e;
      }
      case Ficha::Palabra:
      case Ficha::NombreDelimitado:
        break;
      default:
        Error();
    }
    if (t.EsPalabra("null")) {
      ++i_;
      auto e = Nuevo(KExpr::Literal, t);
      e->literal = Literal::Nulo;
      return e;
    }
    if (t.EsPalabra("case")) return Caso();
    if (t.tipo == Ficha::Palabra && Ver(1).EsSimbolo("(")) {
      if (t.EsPalabra("convert")) return Convertir();
      if (t.EsPalabra("cast")) return Cast();
      // left and right are reserved for joins but are also functions, so they are let through
      // here; another reserved word before "(" is an error.
      if (t.reservada && !t.EsPalabra("left") && !t.EsPalabra("right")) Error();
      i_ += 2;
      auto e = Nuevo(KExpr::Funcion, t);
      e->texto = Minusculas(t.texto);
      if (Simbolo(")")) return e;
      if (Ver().EsSimbolo("*")) {
        ++i_;
        e->estrella = true;
        ExijaSimbolo(")");
        return e;
      }
      if (Palabra("distinct")) e->distinto = true;
      else Palabra("all");
      // datediff(day, ...), dateadd(dd, ...): the date part is a bare word
      if ((e->texto == "datediff" || e->texto == "dateadd" || e->texto == "datepart" ||
           e->texto == "datename") && Ver().tipo == Ficha::Palabra && Ver(1).EsSimbolo(",")) {
        // The date part becomes a lower-case text literal in args[0]; as an ordinary expression it
        // would be a column reference. "datediff(DAY, a, b)" gives 'day', a, b.
        auto p = Nuevo(KExpr::Literal, Ver());
        p->literal = Literal::Cadena;
        p->texto = Minusculas(Tome().texto);
        e->args.push_back(std::move(p));
        ExijaSimbolo(",");
      }
      e->args.push_back(Expr_());
      while (Simbolo(",")) e->args.push_back(Expr_());
      ExijaSimbolo(")");
      return e;
    }
    if (!EsIdentificador(t)) Error();
    // column reference: a.b.c.d, parts may be empty
    auto e = Nuevo(KExpr::Columna, t);
    std::vector<std::string> partes;
    partes.push_back(Tome().texto);
    while (Ver().EsSimbolo(".")) {
      ++i_;
      if (Ver().EsSimbolo(".")) {
        partes.push_back("");
        continue;
      }
      if (!EsIdentificador(Ver())) Error();
      partes.push_back(Tome().texto);
    }
    if (partes.size() > 4) Error(t);
    // The last part is the column and must be copied before pop_back removes it. What remains is
    // the qualifier with its empty parts kept: "b..t.c" leaves "b", "", "t".
    e->texto = partes.back();
    partes.pop_back();
    e->calificador = std::move(partes);
    return e;
  }

  // args is flat: the operand if there is one, then a when and a then for each branch, then the
  // else. "case x when 1 then 'a' else 'b' end" gives x, 1, 'a', 'b'. Read it by tieneOperando and
  // tieneElse, since the positions shift with them.
  ExprP Caso() {
    const Token& t = Tome();
    auto e = Nuevo(KExpr::Caso, t);
    if (!Ver().EsPalabra("when")) {
      e->tieneOperando = true;
      e->args.push_back(Expr_());
    }
    if (!Ver().EsPalabra("when")) Error();
    while (Palabra("when")) {
      e->args.push_back(Expr_());
      Exija("then");
      e->args.push_back(Expr_());
    }
    if (Palabra("else")) {
      e->tieneElse = true;
      e->args.push_back(Expr_());
    }
    Exija("end");
    return e;
  }

  // Primario has already seen the "(", so it is skipped without a check. args holds the value and,
  // if a third argument was written, the style.
  ExprP Convertir() {
    const Token& t = Tome();
    ++i_;  // (
    auto e = Nuevo(KExpr::Convertir, t);
    e->tipoDestino = TipoSql_(true);
    ExijaSimbolo(",");
    e->args.push_back(Expr_());
    if (Simbolo(",")) e->args.push_back(Expr_());
    ExijaSimbolo(")");
    return e;
  }

  // Builds the same kind of node as Convertir, with the value and type in the opposite written
  // order and never a style.
  ExprP Cast() {
    const Token& t = Tome();
    ++i_;
    auto e = Nuevo(KExpr::Convertir, t);
    e->args.push_back(Expr_());
    Exija("as");
    e->tipoDestino = TipoSql_(true);
    ExijaSimbolo(")");
    return e;
  }

  // A view, not a copy: the caller's text must stay alive while the parser runs, since create view
  // cuts its text from it.
  std::string_view texto_;
  std::vector<Token> t_;
  std::size_t i_ = 0;
};

}  // namespace sintaxis_cpp

// A batch is accepted whole or not at all: an error in its last statement throws ErrorSql, and the
// statements already parsed are discarded with the Lote.
Lote Analice(std::string_view texto) {
  sintaxis_cpp::Analizador a(texto);
  return a.Lote_();
}

}  // namespace servidor::dialecto
