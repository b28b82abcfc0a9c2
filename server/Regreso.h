// What a runner of statements changes of the connection, given back however it leaves (Ejecutor,
// RevisionReglas).
#pragma once

#include <string>

#include "server/SesionEstado.h"

namespace servidor::sesion_cpp {

// What a runner of statements, of a procedure or of the rules changes of the connection (its
// current database; a procedure's or the rules' also their context and depth; `conFilas`, also
// @@rowcount and set rowcount), given back however it leaves: an answer, a refusal, a busy
// database or a stopped batch.
class Regreso {
 public:
  Regreso(Sesion::Estado& e, ContextoProc* ctx, bool conFilas = false)
      : e_(e), ctx_(e.curso.ctx), base_(e.info.base), rowcount_(e.rowcount), limiteFilas_(e.limiteFilas), conFilas_(conFilas),
        entra_(true) {
    e.curso.ctx = ctx;
    ++e.curso.profundidad;
  }
  // Statements run in `base`; those of the client's own batch keep the database a `use` left.
  Regreso(Sesion::Estado& e, const std::string& base)
      : e_(e), ctx_(e.curso.ctx), base_(e.info.base), rowcount_(e.rowcount), limiteFilas_(e.limiteFilas) {
    e.info.base = base;
  }
  ~Regreso() {
    if (entra_) e_.curso.ctx = ctx_, --e_.curso.profundidad;
    if (entra_ || e_.curso.profundidad > 0) e_.info.base = base_;
    if (conFilas_) e_.rowcount = rowcount_, e_.limiteFilas = limiteFilas_;
  }
  Regreso(const Regreso&) = delete;
  Regreso& operator=(const Regreso&) = delete;

 private:
  Sesion::Estado& e_;
  ContextoProc* ctx_;
  std::string base_;
  long rowcount_, limiteFilas_;
  bool conFilas_ = false;
  bool entra_ = false;  // a procedure's or the rules' run, one level deeper
};

}  // namespace servidor::sesion_cpp
