// The financial-function library. The main window makes sure at start-up that it answers one
// call; the bond calculations discount their flows with it. Tests replace it to see the
// program's answer to a library that is missing or broken.
#pragma once

namespace plataforma {

class BibliotecaFinanciera {
 public:
  virtual ~BibliotecaFinanciera() = default;
  // The present value of `monto` due after `periodos` periods at `tasa` per period (0.05 = 5%).
  virtual double ValorPresente(double tasa, double periodos, double monto) const;
};

void InstaleBibliotecaFinanciera(const BibliotecaFinanciera* biblioteca);  // null: the real one
const BibliotecaFinanciera& Financiera();

// The start-up probe: one call with three arguments, each 1. False when the call fails or
// answers no number.
bool SondeeBibliotecaFinanciera();

}  // namespace plataforma
