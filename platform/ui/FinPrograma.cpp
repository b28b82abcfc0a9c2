#include "platform/ui/FinPrograma.h"

#include <cstdio>
#include <cstdlib>

namespace plataforma {
namespace {
class FinReal : public ServicioFin {
 public:
  [[noreturn]] void Termine(int codigo) override {
    std::fflush(nullptr);
    std::_Exit(codigo);
  }
};
ServicioFin*& Instalado() {
  static ServicioFin* servicio = nullptr;
  return servicio;
}
}  // namespace

void InstaleServicioFin(ServicioFin* servicio) { Instalado() = servicio; }

void TermineProceso(int codigo) {
  static FinReal real;
  (Instalado() ? *Instalado() : static_cast<ServicioFin&>(real)).Termine(codigo);
  std::_Exit(codigo);  // a replacement that returns still ends here
}

}  // namespace plataforma
