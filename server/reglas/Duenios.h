// The owned tables, one declaration a table, grouped by database: who owns a row and which
// counterpart steps let another company write it (ReglaPropiedad), and beside it every column of
// the table declared once as one of
// - entered: by the row's owner, or by the counterpart whose step the owner's declaration names;
//   an amount within its domain (above zero, or at least zero);
// - derived: how it follows from other stored rows (only the server's own flows write it, and
//   whatever path writes it the figure must follow);
// - a state: its steps, each from which state to which and by which party;
// - a reference: to a row that exists and is the right party's.
// The domains, derived columns, states and references are checked after every request on the rows
// it wrote (ReglaDeclaraciones); their SQL is SQLite over the stored tables, "f" the row declared.
// The owners' SQL lives apart (SqlPropiedad.h), named here.
#pragma once

#include <string>
#include <vector>

namespace procedimientos {

// Rows a derived figure follows from: a write of `tabla` in `base` checks the figure again on the
// rows of the declared table that `filas` (a select of their rowid, "{fila}" the row written) names.
struct Fuente {
  const char* base;
  const char* tabla;
  std::string filas;
};

struct Derivada {
  const char* columna;
  const char* como;     // how it follows, as the README shows it
  std::string regla;    // holds on the stored row f when the figure follows from its rows
  const char* mensaje;  // the refusal; "{fila}" the row's name
  std::vector<Fuente> fuentes = {};
};

// Who takes a step: the depository (its logins and the administrator), the trust, or the company
// a column of the row names (the row's seller, buyer, issuer, holder), or one that `empresa` reads
// from another row (a title's operation's seller).
struct Paso {
  const char* de;                  // a state, or "*" any
  const char* a;                   // a state
  const char* quien;               // "depósito", "fideicomiso", "f.<column>", or what `empresa` reads
  const char* empresa = nullptr;   // SQL of that company on the row f, when no column of it names it
};

struct Estado {
  const char* columna;
  std::vector<Paso> pasos;
  const char* mensaje;  // the refusal; "{fila}" the row's name, "{de}" and "{a}" the states
  // What a state needs of the stored rows, whoever takes the step (an operation received only
  // with every title received): a condition on f, its README text, its refusal and the rows whose
  // write checks it again.
  std::string requisito = "";
  const char* como = "";
  const char* mensajeRequisito = "";
  std::vector<Fuente> fuentes = {};
  // The states in which the row is done (received, carried out, settled), separated by commas:
  // there only the depository deletes it or changes its entered columns and key (its openings
  // keep their own refusal), whatever path writes it; "{fila}" the row's name and "{de}" its
  // state in the refusal.
  const char* fijos = "";
  const char* mensajeFijo = "";
  bool fijoCierra = true;  // false: there the row is kept from deletion alone (its entered columns stay open)
  bool tambienAdministrador = false;  // the administrator too takes only its steps (the depository's)
  bool fijoDeTodos = false;  // the depository too: in the done states nobody deletes or changes the row
};

struct Referencia {
  const char* columnas;
  const char* a;        // what it names, as the README shows it
  std::string regla;    // holds on the stored row f when what it names exists and is the right party's
  const char* mensaje;  // the refusal; "{fila}" the row's name
  std::vector<Fuente> fuentes = {};  // rows whose write or deletion can leave it naming nothing
  // What a row inserted must name, when more than `regla`, which a row already stored still holds
  // (a position keeps a suspended account, none enters one); empty: `regla` alone.
  std::string alEntrar = "";
};

// The domain of entered amounts: what every value of them holds, whoever enters it.
struct Dominio {
  const char* columnas;  // entered columns (also in `entradas`)
  const char* como;      // what each holds, as the README shows it
  std::string regla;     // holds on the stored row f
  std::string mensaje;   // the refusal; "{fila}" the row's name
  std::vector<Fuente> fuentes = {};  // rows whose write can take a value out of its whole
};

// Entered columns typed only while their row stands in some of its states, and by one party
// where they are not the owner's: in any other state, or by any other party, only the depository
// changes them. One of no state is open only while `mientras` holds.
struct Apertura {
  const char* columnas;         // entered columns (also in `entradas`), or references
  const char* estado;           // the state column they follow; null: none
  const char* estados;          // the states in which they are typed, separated by commas
  const char* mensaje;          // the refusal; "{fila}" the row's name, "{de}" the state it stood in
  const char* quien = nullptr;  // "f.<column>" the company that types them; null: the row's writers
  // What else the stored row f must hold for them to be open (the counterpart has not yet taken
  // its step on them), and how the README shows it; empty: nothing.
  std::string mientras = "";
  const char* comoMientras = "";
  // Of no state: it binds only its columns' changes and a row inserted that does not hold `libre`
  // (SQL on the row f: its columns as the row's writers leave them, nothing chosen), as the README
  // shows it (`comoLibre`); a row deleted, or inserted holding it, stays its writers'.
  bool soloCambios = false;
  std::string libre = "";
  const char* comoLibre = "";
};

// The lines of a header (an operation's denominations, say) are done when their header is: there
// only the depository inserts, deletes or changes them, whatever path writes them.
struct Cabecera {
  std::string estado = "";  // SQL of the header's state on the line {fila}; empty: none
  const char* como = "";    // the header's state as the README shows it
  const char* fijos = "";   // the header's states in which its lines are done, separated by commas
  const char* mensaje = ""; // the refusal; "{fila}" the line's name, "{de}" the header's state
  bool deTodos = false;     // the depository too: there nobody writes them
};

struct Columnas {
  const char* entradas = "";  // entered by the owner (or its counterpart's step)
  std::vector<Dominio> dominios = {};
  std::vector<Derivada> derivadas = {};
  std::vector<Estado> estados = {};
  std::vector<Apertura> aperturas = {};
  std::vector<Referencia> referencias = {};
  Cabecera cabecera = {};
  const char* nombre = "f.rowid";  // how the messages name a row
};

// The kinds of write a counterpart's step makes.
enum Escritura : unsigned { kAlta = 1, kCambio = 2, kBaja = 4, kCualquierEscritura = kAlta | kCambio | kBaja };

// A counterpart's step: the kinds of write it makes and, of a change, the only columns it changes
// (null: any). Any other write of the row is the counterpart's no more.
struct PasoDelOtro {
  const char* columnas = nullptr;
  unsigned escrituras = kCualquierEscritura;
};

// Another counterpart's step: the company `quien` reads on the row as it stands, and what it writes.
struct OtroPaso {
  std::string quien;
  PasoDelOtro paso = {};
};

struct Duenio {
  const char* tabla;
  std::string duenio;                 // the owning company of the row
  std::string otro = "null";          // a counterpart allowed as the row stands, or null
  std::vector<OtroPaso> otrosPasos = {};  // the steps of a second counterpart (an issuer's), each read alike
  bool fideicomiso = false;           // the trust decides on every participant's rows
  const char* cambios = "";           // the columns whose update is watched; empty: any
  PasoDelOtro pasoDelOtro = {};       // what the counterpart `otro` writes
  bool antes = false;                 // the new row too read before the write: the stored row is the old one
  Columnas columnas = {};
  const char* base = "";  // set by the database's group
};

std::vector<Duenio> DueniosMarbo();
std::vector<Duenio> DueniosCustodia();
std::vector<Duenio> DueniosBursatil();
std::vector<Duenio> DueniosEstandar();
std::vector<Duenio> DueniosLiquid();
std::vector<Duenio> DueniosSeguridad();
// Every database's, in that order; made once.
const std::vector<Duenio>& TodosLosDuenios();
// The depository's tables whose rows' rules are declared all the same (who writes them is
// ReglaPropiedad's); their `duenio` is not read.
std::vector<Duenio> DeclaracionesDelDeposito();
// Every owned table's and those; made once.
const std::vector<Duenio>& TodasLasDeclaraciones();

}  // namespace procedimientos
