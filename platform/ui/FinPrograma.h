// Ending the program at once, with no further events of any window. Tests replace the service
// so the roads that end the program can be reached and checked.
#pragma once

#include <functional>

namespace plataforma {

class ServicioFin {
 public:
  virtual ~ServicioFin() = default;
  [[noreturn]] virtual void Termine(int codigo) = 0;
};

void InstaleServicioFin(ServicioFin* servicio);  // null restores the real one
[[noreturn]] void TermineProceso(int codigo = 0);

// Runs `limpieza` when the real service ends the program (which runs no destructors): what a
// program leaves for others to see, such as its windows' files, goes with it.
void AlTerminarProceso(std::function<void()> limpieza);

}  // namespace plataforma
