// Variable rates, every one of them. The rate codes are texts (TBP, LIB6), so the code box
// searches as text.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDTASVAR : public FormaCodigos {
 public:
  explicit CICDTASVAR(QWidget* padre = nullptr);

  Portador Parametro;

  void conDevuelvaValores() override;
};
