// International current accounts. The caller's bank and account go into the boxes, editable,
// after any first search; a double click on a row chooses it, as in the other lookups.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDCUEBAN : public FormaCodigos {
 public:
  explicit CICDCUEBAN(QWidget* padre = nullptr);

  Portador pCod_pai;
  Portador pCod_Banco;
  Portador pLocalizacion;
  Portador pBranch_code;
  Portador pNum_cuenta;

  void conDevuelvaValores() override;

 protected:
  void AlMostrar() override;
};
