// The shareholders entitled to vote at an assembly: per holder its shares and their percentage
// of the total at the assembly's cut-off, under a totals block.
#pragma once

#include "registry/reports/SucesoRegistro.h"

class CIINASAC : public SucesoRegistro {
 public:
  explicit CIINASAC(QWidget* padre = nullptr);

  ModUtil::NumeroDecimal SaldoTotal;
  QString TiposUsados;

  QString Llamada() const override;
  void infGeneraInforme() override;
  void ImprimaAccionista();
};
