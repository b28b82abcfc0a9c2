// Currencies.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDMONEDA : public FormaCodigos {
 public:
  explicit CICDMONEDA(QWidget* padre = nullptr);

  Portador pCod_Moneda;

  void conDevuelvaValores() override;
};
