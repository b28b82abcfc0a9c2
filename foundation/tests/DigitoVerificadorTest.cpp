#include "foundation/DigitoVerificador.h"

#include <gtest/gtest.h>

namespace digito_verificador_test_cpp {

struct Caso {
  const char* base;
  int digito;
};

// Sums that leave 0, 1 and 10, the own account (number 000000) and the widest account.
TEST(DigitoVerificador, DigitoDeCadaBase) {
  const Caso casos[] = {
      {"02123000000045", 4}, {"02204000000016", 1}, {"02204000000019", 1},
      {"02061000530027", 0}, {"02250000000000", 1}, {"02999000999999", 5},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(DigitoVerificador::DigitoDeCuenta(caso.base), caso.digito) << caso.base;
    EXPECT_EQ(DigitoVerificador::CalculeDigitoVerificador(3, std::string(caso.base) + "0",
                                                         "1234567891234567"),
              caso.digito)
        << caso.base;
  }
  EXPECT_EQ(DigitoVerificador::CuentaCompleta("02123000000045"), "021230000000454");
}

TEST(DigitoVerificador, LetrasPesanCeroYElMarcadorNoSePesa) {
  // "2A4" weighs as "204"; the placeholder after the base never counts, whatever it holds.
  EXPECT_EQ(DigitoVerificador::DigitoDeCuenta("022A4000000019"), 1);
  EXPECT_EQ(DigitoVerificador::CalculeDigitoVerificador(3, "022040000000199", "1234567891234567"),
            1);
  EXPECT_EQ(DigitoVerificador::CalculeDigitoVerificador(3, "", "1234567891234567"), 0);
}

}  // namespace digito_verificador_test_cpp
