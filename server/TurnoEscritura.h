// The turn of the batches that write a data folder: one at a time, whatever program or thread
// runs it, so that two batches never each hold a database the other waits for (each reads what
// the other writes, and neither could commit until the busy wait ran out). An advisory lock
// (flock) of the folder's file `turno.lock`, each connection on its own descriptor; a batch that
// only reads takes no turn.
#pragma once

#include <string>

namespace servidor {

class TurnoEscritura {
 public:
  // The turn of the folder of `rutaMaster` (master's file). When its file cannot be opened or
  // locked the turn is broken (Roto): it is never taken, and a batch that needs it writes nothing.
  explicit TurnoEscritura(const std::string& rutaMaster);
  ~TurnoEscritura();
  TurnoEscritura(const TurnoEscritura&) = delete;
  TurnoEscritura& operator=(const TurnoEscritura&) = delete;

  // Takes the turn, waiting for it at most `milisegundos`; false when another kept it all that
  // time, or when the turn is broken.
  bool Tome(int milisegundos);
  void Suelte();
  bool Tomado() const { return tomado_; }
  bool Roto() const { return roto_; }

 private:
  int fd_ = -1;
  bool tomado_ = false;
  bool roto_ = false;
};

}  // namespace servidor
