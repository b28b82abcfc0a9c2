// The exempt issuer-currency pairs of an account packed as the save procedure takes them: 17
// texts of at most 248 characters, 8 characters a pair (issuer padded to 5, currency padded to
// 2, then "0"), 31 pairs a text, filled in order.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace HilerasExentos {

constexpr int kMaximoHileras = 17;
constexpr int kLargoHilera = 248;
constexpr int kLargoPar = 8;
constexpr int kMaximoPares = kMaximoHileras * (kLargoHilera / kLargoPar);  // 527

struct Empaque {
  QStringList hileras;  // always 17, the unused ones empty
  int pares = 0;        // pairs counted, those that did not fit included
  bool excedido = false;
};

// Pairs with an empty issuer or currency are left out.
Empaque Empaquete(const std::vector<std::pair<QString, QString>>& pares);

}  // namespace HilerasExentos
