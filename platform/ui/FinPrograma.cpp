#include "platform/ui/FinPrograma.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace plataforma {
namespace {
std::vector<std::function<void()>>& Limpiezas() {
  static std::vector<std::function<void()>> limpiezas;
  return limpiezas;
}

class FinReal : public ServicioFin {
 public:
  [[noreturn]] void Termine(int codigo) override {
    for (const auto& limpieza : Limpiezas()) limpieza();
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

void AlTerminarProceso(std::function<void()> limpieza) { Limpiezas().push_back(std::move(limpieza)); }

void TermineProceso(int codigo) {
  static FinReal real;
  (Instalado() ? *Instalado() : static_cast<ServicioFin&>(real)).Termine(codigo);
  std::_Exit(codigo);  // a replacement that returns still ends here
}

}  // namespace plataforma
