// The denominations of a purchase of titles: which face values the operation holds and how many
// titles of each, numbered from 1 and kept ascending by value. It decides which denominations a
// client line may take and must match the lines when a distribution is confirmed.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/NumeroDecimal.h"

struct ParDenominacion {
  std::int32_t cantidad = 0;
  ModUtil::NumeroDecimal valor;
};

class MatrizDenominaciones {
 public:
  void Limpie() { pares_.clear(); }
  int Cantidad() const { return static_cast<int>(pares_.size()); }
  const ParDenominacion& Par(int i) const { return pares_.at(static_cast<std::size_t>(i - 1)); }
  // A value already held adds its titles to its pair; a new one goes at the end.
  void Acumule(std::int32_t cantidad, const ModUtil::NumeroDecimal& valor);
  void AgregueAlFinal(std::int32_t cantidad, const ModUtil::NumeroDecimal& valor);
  // Stable insertion sort by value: equal values keep their order.
  void Ordene();
  // Neighbours of equal value become one pair holding their titles.
  void FusioneIguales();
  // Scans from the start and gives up at the first greater value, so it holds only sorted.
  bool Contiene(const ModUtil::NumeroDecimal& valor) const;

 private:
  std::vector<ParDenominacion> pares_;
};
