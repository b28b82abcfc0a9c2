// Custody operations with the annotations made on them and their annotated balance, one row
// per operation and annotation. Only the exchange sees every depositant's.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDOPAN : public FormaCodigos {
 public:
  explicit CICDOPAN(QWidget* padre = nullptr);

  Portador pOperacion;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
  void Preestablezca() override;
};
