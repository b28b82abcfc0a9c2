// Countries.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDPAIS : public FormaCodigos {
 public:
  explicit CICDPAIS(QWidget* padre = nullptr);

  Portador pCod_Pais;

  void conDevuelvaValores() override;
};
