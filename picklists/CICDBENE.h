// Beneficiaries of the international current accounts. The caller's bank and account go into
// the boxes, editable, after any first search; a double click on a row chooses it, as in the
// other lookups.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDBENE : public FormaCodigos {
 public:
  explicit CICDBENE(QWidget* padre = nullptr);

  Portador pCod_pai;
  Portador pCod_Banco;
  Portador pLocalizacion;
  Portador pBranch_code;
  Portador pNum_cuenta;
  Portador pCod_beneficiario;

  void conDevuelvaValores() override;

 protected:
  void AlMostrar() override;
};
