// Local banks.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDBANLOC : public FormaCodigos {
 public:
  explicit CICDBANLOC(QWidget* padre = nullptr);

  Portador pNem_Ban;

  void conDevuelvaValores() override;
};
