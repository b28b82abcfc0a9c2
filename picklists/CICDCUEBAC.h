// Depositants' current accounts at local banks; the caller's depositant, branch and bank, when
// given, hold the list to them.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDCUEBAC : public FormaCodigos {
 public:
  explicit CICDCUEBAC(QWidget* padre = nullptr);

  Portador pDepositante;
  Portador pSucursal;
  Portador pBanco;
  Portador pCuenta;

  void conDevuelvaValores() override;

 protected:
  void Preestablezca() override;
};
