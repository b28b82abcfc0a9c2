// The counterparties of international instructions.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDCONTRA : public FormaCodigos {
 public:
  explicit CICDCONTRA(QWidget* padre = nullptr);

  Portador pContraparte;

  void conDevuelvaValores() override;
};
