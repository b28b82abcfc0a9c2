#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/fin/Financiera.h"

namespace financiera_test_cpp {

struct Ausente : plataforma::BibliotecaFinanciera {
  double ValorPresente(double, double, double) const override {
    throw std::runtime_error("biblioteca no encontrada");
  }
};

struct SinNumero : plataforma::BibliotecaFinanciera {
  double ValorPresente(double, double, double) const override { return std::nan(""); }
};

TEST(BibliotecaFinanciera, ValorPresente) {
  const auto& f = plataforma::Financiera();
  EXPECT_DOUBLE_EQ(f.ValorPresente(1, 1, 1), 0.5);
  EXPECT_DOUBLE_EQ(f.ValorPresente(0.1, 2, 121), 100.0);
  EXPECT_DOUBLE_EQ(f.ValorPresente(0.05, 0, 7), 7.0);
  EXPECT_NEAR(f.ValorPresente(0.04, 0.5, 102), 102 / std::sqrt(1.04), 1e-12);
  EXPECT_THROW(f.ValorPresente(-1, 1, 1), std::domain_error);
}

TEST(BibliotecaFinanciera, SondaDeArranque) {
  EXPECT_TRUE(plataforma::SondeeBibliotecaFinanciera());
  Ausente ausente;
  plataforma::InstaleBibliotecaFinanciera(&ausente);
  EXPECT_FALSE(plataforma::SondeeBibliotecaFinanciera());
  SinNumero sinNumero;
  plataforma::InstaleBibliotecaFinanciera(&sinNumero);
  EXPECT_FALSE(plataforma::SondeeBibliotecaFinanciera());
  plataforma::InstaleBibliotecaFinanciera(nullptr);
  EXPECT_TRUE(plataforma::SondeeBibliotecaFinanciera());
}

}  // namespace financiera_test_cpp
