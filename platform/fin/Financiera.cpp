#include "platform/fin/Financiera.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace plataforma {
namespace financiera_cpp {

const BibliotecaFinanciera* gInstalada = nullptr;

}  // namespace financiera_cpp

double BibliotecaFinanciera::ValorPresente(double tasa, double periodos, double monto) const {
  if (tasa <= -1.0) throw std::domain_error("tasa fuera de dominio");
  return monto / std::pow(1.0 + tasa, periodos);
}

void InstaleBibliotecaFinanciera(const BibliotecaFinanciera* biblioteca) {
  financiera_cpp::gInstalada = biblioteca;
}

const BibliotecaFinanciera& Financiera() {
  static const BibliotecaFinanciera real;
  return financiera_cpp::gInstalada ? *financiera_cpp::gInstalada : real;
}

bool SondeeBibliotecaFinanciera() {
  try {
    return std::isfinite(Financiera().ValorPresente(1, 1, 1));
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace plataforma
