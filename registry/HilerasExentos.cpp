/*
 * Appends each complete pair as a fixed block of 8 characters to the current text and moves to the
 * next when that one is full.
 */
#include "registry/HilerasExentos.h"

namespace HilerasExentos {

Empaque Empaquete(const std::vector<std::pair<QString, QString>>& pares) {
  Empaque e;
  for (int i = 0; i < kMaximoHileras; ++i) e.hileras.append(QString());
  int actual = 0;
  for (const auto& [emisor, moneda] : pares) {
    if (emisor.isEmpty() || moneda.isEmpty()) continue;
    ++e.pares;
    // Blocks are 8 long and 248 = 31 x 8, so no pair is ever split: pair 32 opens the second text.
    if (e.hileras[actual].size() >= kLargoHilera) {
      if (actual + 1 >= kMaximoHileras) {
        e.excedido = true;
        continue;
      }
      ++actual;
    }
    e.hileras[actual] += emisor.leftJustified(5, QLatin1Char(' '), true) + moneda.leftJustified(2, QLatin1Char(' '), true) +
                         QLatin1Char('0');
  }
  return e;
}

}  // namespace HilerasExentos
