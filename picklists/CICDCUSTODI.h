// The international custodians.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDCUSTODI : public FormaCodigos {
 public:
  explicit CICDCUSTODI(QWidget* padre = nullptr);

  Portador Parametro;

  void conDevuelvaValores() override;
};
