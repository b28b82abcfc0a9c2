// Instruction types of the custodians. A caller's custodian that exists holds the list to it.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDTIPINS : public FormaCodigos {
 public:
  explicit CICDTIPINS(QWidget* padre = nullptr);

  Portador pCod_custodio;
  Portador pCod_instruccion;

  void conDevuelvaValores() override;

 protected:
  void Preestablezca() override;
};
