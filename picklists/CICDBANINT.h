// International banks; a double click on a row chooses it, as in the other lookups.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDBANINT : public FormaCodigos {
 public:
  explicit CICDBANINT(QWidget* padre = nullptr);

  Portador pCod_pai;
  Portador pCod_Banco;
  Portador pLocalizacion;
  Portador pBranch_code;

  void conDevuelvaValores() override;
};
