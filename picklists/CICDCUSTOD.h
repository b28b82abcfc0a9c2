// Custodies with their sub-custodies. While the denominations screen of a pending operation is
// open only the custodies of denominations (ind_cus 'S') are listed. A caller that wants only
// the custody leaves pSubCustodia unset.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDCUSTOD : public FormaCodigos {
 public:
  explicit CICDCUSTOD(QWidget* padre = nullptr);

  Portador pCustodia;
  Portador pSubCustodia;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
};
