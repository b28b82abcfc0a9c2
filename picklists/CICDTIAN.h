// The annotation types.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDTIAN : public FormaCodigos {
 public:
  explicit CICDTIAN(QWidget* padre = nullptr);

  Portador pTipo;

  void conDevuelvaValores() override;
};
