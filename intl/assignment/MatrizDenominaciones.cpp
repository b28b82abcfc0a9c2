#include "intl/assignment/MatrizDenominaciones.h"

void MatrizDenominaciones::Acumule(std::int32_t cantidad, const ModUtil::NumeroDecimal& valor) {
  for (ParDenominacion& p : pares_) {
    if (p.valor == valor) {
      p.cantidad += cantidad;
      return;
    }
  }
  AgregueAlFinal(cantidad, valor);
}

void MatrizDenominaciones::AgregueAlFinal(std::int32_t cantidad, const ModUtil::NumeroDecimal& valor) {
  pares_.push_back({cantidad, valor});
}

void MatrizDenominaciones::Ordene() {
  for (std::size_t i = 1; i < pares_.size(); ++i) {
    ParDenominacion aparte = pares_[i];
    std::size_t a = i;
    while (a > 0 && pares_[a - 1].valor > aparte.valor) {
      pares_[a] = pares_[a - 1];
      --a;
    }
    pares_[a] = aparte;
  }
}

void MatrizDenominaciones::FusioneIguales() {
  std::vector<ParDenominacion> unidos;
  for (const ParDenominacion& p : pares_) {
    if (!unidos.empty() && unidos.back().valor == p.valor)
      unidos.back().cantidad += p.cantidad;
    else
      unidos.push_back(p);
  }
  pares_ = std::move(unidos);
}

bool MatrizDenominaciones::Contiene(const ModUtil::NumeroDecimal& valor) const {
  for (const ParDenominacion& p : pares_) {
    if (p.valor == valor) return true;
    if (p.valor > valor) return false;
  }
  return false;
}
