// The packing of exempt pairs into the save procedure's texts.
#include <gtest/gtest.h>

#include "registry/HilerasExentos.h"

namespace hileras_exentos_test_cpp {

// Codes run E0000, E0001 and so on, so a pair's position can be read from its code: the 32nd pair
// is E0031.
std::vector<std::pair<QString, QString>> Pares(int n) {
  std::vector<std::pair<QString, QString>> p;
  for (int i = 0; i < n; ++i) p.emplace_back(QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("01"));
  return p;
}

TEST(HilerasExentos, PairsFillTheTextsInOrderEightCharactersEach) {
  // A pair takes 8 characters and a text holds 31 of them, 31 x 8 = 248. The 32nd opens a second
  // text, and 17 x 31 = 527 fills them all. With 528 the texts stay at 248, excedido turns true
  // and pares still counts the pair that did not fit.
  const struct {
    int pares;
    std::vector<int> largos;  // of the texts in use, in order
    bool excedido;
  } casos[] = {
      {0, {}, false},
      {1, {8}, false},
      {31, {248}, false},
      {32, {248, 8}, false},
      {527, std::vector<int>(17, 248), false},
      {528, std::vector<int>(17, 248), true},
  };
  for (const auto& caso : casos) {
    const HilerasExentos::Empaque e = HilerasExentos::Empaquete(Pares(caso.pares));
    ASSERT_EQ(e.hileras.size(), 17) << caso.pares;
    EXPECT_EQ(e.pares, caso.pares);
    EXPECT_EQ(e.excedido, caso.excedido) << caso.pares;
    for (int i = 0; i < 17; ++i)
      EXPECT_EQ(e.hileras[i].size(), i < static_cast<int>(caso.largos.size()) ? caso.largos[i] : 0)
          << caso.pares << " text " << i + 1;
  }
  const HilerasExentos::Empaque e = HilerasExentos::Empaquete(Pares(32));
  EXPECT_EQ(e.hileras[1], QStringLiteral("E003101") + QLatin1Char('0'));
}

TEST(HilerasExentos, ShortCodesArePaddedAndIncompletePairsLeftOut) {
  // The code is padded to five characters and the second half to two, then a 0 closes the pair:
  // "ABC" and "1" give "ABC  1 0". A pair with either half empty takes no room and is not counted,
  // so ICEL follows ABC directly.
  const HilerasExentos::Empaque e = HilerasExentos::Empaquete({{QStringLiteral("ABC"), QStringLiteral("1")},
                                                               {QStringLiteral("MHAC"), QString()},
                                                               {QString(), QStringLiteral("02")},
                                                               {QStringLiteral("ICEL"), QStringLiteral("02")}});
  EXPECT_EQ(e.pares, 2);
  EXPECT_EQ(e.hileras[0], QStringLiteral("ABC  1 0ICEL 020"));
}

}  // namespace hileras_exentos_test_cpp
