// The beneficiaries of a cash dividend: per holder its CEB and CFB shares, its proportion of the
// event, the gross dividend, the tax and the net on each kind of share and how it is paid.
#pragma once

#include "registry/reports/SucesoRegistro.h"

class CIINPADE : public SucesoRegistro {
 public:
  explicit CIINPADE(QWidget* padre = nullptr);

  ModUtil::NumeroDecimal SaldoTotal;
  QString TiposUsados, InstruccionesUsadas;

  QString Llamada() const override;
  void infGeneraInforme() override;
  void ImprimaBeneficiario();

 private:
  void ImprimaTotales();
  void ImprimaNotas();
  // The six amounts of a line: gross, tax and net on CEB, then on CFB, from the row's columns.
  static QString Montos();
};
