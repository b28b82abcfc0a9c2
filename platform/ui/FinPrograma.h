// Ending the program at once, with no further events of any window. Tests replace the service
// so the roads that end the program can be reached and checked.
#pragma once

namespace plataforma {

class ServicioFin {
 public:
  virtual ~ServicioFin() = default;
  [[noreturn]] virtual void Termine(int codigo) = 0;
};

void InstaleServicioFin(ServicioFin* servicio);  // null restores the real one
[[noreturn]] void TermineProceso(int codigo = 0);

}  // namespace plataforma
