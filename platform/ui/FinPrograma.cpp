#include "platform/ui/FinPrograma.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace plataforma {
namespace fin_programa_cpp {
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
}  // namespace fin_programa_cpp

void InstaleServicioFin(ServicioFin* servicio) { fin_programa_cpp::Instalado() = servicio; }

void AlTerminarProceso(std::function<void()> limpieza) { fin_programa_cpp::Limpiezas().push_back(std::move(limpieza)); }

void TermineProceso(int codigo) {
  static fin_programa_cpp::FinReal real;
  (fin_programa_cpp::Instalado() ? *fin_programa_cpp::Instalado() : static_cast<ServicioFin&>(real)).Termine(codigo);
  std::_Exit(codigo);  // a replacement that returns still ends here
}

}  // namespace plataforma
