// The syntax tree of a batch. The parser (Sintaxis.h) builds it; the emitter (Emisor.h) resolves
// names and types on it and writes SQLite SQL. Nodes keep the token position for messages.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/dialect/Tipos.h"

namespace servidor::dialecto {

// A dotted object name: server.database.owner.object, any part may be empty ("marbo..T").
struct Nombre {
  std::string servidor, base, duenio, objeto;
  std::string Texto() const;  // as written, for messages
};

struct Consulta;
struct Expr;
using ExprP = std::unique_ptr<Expr>;

enum class KExpr {
  Literal,      // texto + literal
  Columna,      // calificador (may be "", "t", "db..t") + texto (column)
  Variable,     // @x
  Global,       // @@rowcount
  Unario,       // op: "-", "+", "~", "not"
  Binario,      // op: + - * / % & | ^ = <> != < > <= >= !< !> *= =* and or
  Funcion,      // texto = name, args, distinto, estrella (count(*))
  Convertir,    // tipo destino, args[0] value, args[1] optional style
  Caso,         // args: [operand?] when, then, ..., [else]
  Subconsulta,  // scalar
  Existe,       // exists (sub)
  EnLista,      // args[0] in (args[1..])
  EnSub,        // args[0] in (sub)
  Entre,        // args[0] between args[1] and args[2]
  Como,         // args[0] like args[1] [escape args[2]]
  EsNulo,       // args[0] is null
};

enum class Literal { Cadena, Entero, Decimal, Flotante, Hex, Nulo };

struct Expr {
  KExpr k = KExpr::Literal;
  std::size_t pos = 0;
  int linea = 1;
  std::string texto;
  Literal literal = Literal::Nulo;
  std::vector<std::string> calificador;  // parts before the column: {db, owner, table} or {t}
  std::vector<ExprP> args;
  std::shared_ptr<Consulta> sub;
  bool negado = false;
  bool distinto = false;
  bool estrella = false;
  bool tieneOperando = false;  // case x when ...
  bool tieneElse = false;
  Tipo tipoDestino;            // convert
};

enum class Union { Coma, Inner, Left, Right, Full, Cross };

struct Fuente {
  Nombre tabla;                   // a table or view
  std::shared_ptr<Consulta> derivada;  // or a derived table
  std::string alias;
  Union union_ = Union::Coma;     // how it joins the sources before it
  ExprP on;
};

struct ItemSelect {
  ExprP expr;               // null for * / t.*
  std::string alias;
  bool tieneAlias = false;
  bool estrella = false;
  std::string calificadorEstrella;  // t in t.*
  std::string variableDestino;      // select @x = expr
};

struct SelectSimple {
  bool distinto = false;
  ExprP top;
  std::vector<ItemSelect> items;
  std::vector<Fuente> from;
  ExprP where;
  std::vector<ExprP> groupBy;
  ExprP having;
  Nombre into;
  bool tieneInto = false;
  std::shared_ptr<Consulta> parentesis;  // a parenthesised union member: (select ... union ...)
};

struct Orden {
  ExprP expr;
  bool descendente = false;
};

struct Consulta {
  std::vector<SelectSimple> partes;
  std::vector<bool> todas;  // union all before partes[i+1]
  std::vector<Orden> orden;
};

struct ArgProc {
  std::string nombre;  // "@x" or "" when positional
  ExprP valor;         // literal, variable, bare word (as Cadena) or null
  bool salida = false;
  bool porDefecto = false;  // the word default
};

struct DefColumna {
  std::string nombre;
  Tipo tipo;
  bool nulo = true;       // null allowed
  bool nuloExplicito = false;
  ExprP defecto;
  bool identidad = false;
  long long semilla = 1, incremento = 1;  // identity (seed, increment)
  bool clavePrimaria = false;
};

enum class KSentencia {
  Select, Insert, Update, Delete, Exec, Use, CrearTabla, CrearVista, CrearIndice, Eliminar,
  Imprima, Raiserror, Truncar, Mate, Retorne, CrearBase, Nada,
  // transactions: begin tran [name], commit [tran], rollback [tran [name]], save tran name
  IniciarTran, ConfirmeTran, DeshagaTran, GuardeTran,
  FilasMaximas,  // set rowcount n
  // control of flow: declare @x type [= v], set @x = v, if ... [else ...], begin ... end, while
  Declare, Asigne, Si, Bloque, Mientras,
  // the flattened program: jumps
  SaltoSiFalso, Salto
};

struct Sentencia {
  KSentencia k = KSentencia::Nada;
  std::size_t pos = 0, fin = 0;  // span in the batch text
  int linea = 1;
  std::shared_ptr<Consulta> consulta;   // select, insert ... select, create view
  Nombre objeto;                        // target table, procedure, database, view, index table
  std::string nombreExtra;              // index name, drop kind
  std::vector<std::string> columnas;    // insert columns, index columns, primary key
  std::vector<std::vector<ExprP>> filas;  // insert values
  std::vector<std::pair<ExprP, ExprP>> asignaciones;  // update set col = expr
  std::vector<Fuente> from;             // update / delete from
  ExprP where;
  std::vector<ArgProc> args;
  std::vector<DefColumna> defs;
  bool unico = false;
  std::string texto;                    // source text (view)
  std::vector<ExprP> valores;           // print / raiserror / kill / return args; declare inits
  bool sinExec = false;                 // procedure call without exec
  bool entreParentesis = false;         // raiserror (msg, severity, state [, args])
  std::vector<Sentencia> hijos;         // if: then [, else]; begin ... end; while: body
  std::vector<std::pair<std::string, Tipo>> variables;  // declare
};

struct Lote {
  std::vector<Sentencia> sentencias;
};

}  // namespace servidor::dialecto
