// The invariants of the books: what holds across rows and tables whatever request wrote them,
// each a select over the stored rows that answers the rows that break it. One list: each is
// checked after every request on the keys its watches recorded (ReglaInvariantes.h), run over the
// whole folder by the reconciliation (ConciliacionLibros.h), and listed in server/README.md.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

struct Invariante {
  std::string nombre;       // the rule's name: letters and '_'
  std::string descripcion;  // what holds, as server/README.md lists it
  std::string mensaje;      // the refusal, in Spanish; the rows found follow it
  // A SQLite select over the stored tables ("base.TABLA") answering, for each row that breaks the
  // invariant, its key and its name in the message. "{llave=EXPR}" stands for the condition that
  // EXPR is the key checked (?1); over the whole folder, for none. "{llave}" is the key itself, null
  // over the whole folder (a key that carries what the rows no longer hold).
  std::string filas;
  std::vector<servidor::VigiaRegla> vigias;  // their selects answer the key
  std::string alConfirmar = {};  // the mark of a key checked again as the request commits (ReglaDatos)
};

const std::vector<Invariante>& Invariantes();

// The select of `inv` on one key (?1), or over every row when `porLlave` is false.
std::string ConsultaInvariante(const Invariante& inv, bool porLlave);

}  // namespace procedimientos
