// Sub-custodies; a caller's custody holds the list to that custody.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDSUBCUS : public FormaCodigos {
 public:
  explicit CICDSUBCUS(QWidget* padre = nullptr);

  Portador pCustodia;
  Portador pSubCustodia;

  void conDevuelvaValores() override;

 protected:
  void Preestablezca() override;
};
