// Accounts at the international custodians. A custodian given by the caller that exists holds
// the list to it and lists its accounts at once.
#pragma once

#include <cstdint>

#include "picklists/FormaCodigos.h"

class CICDCUECUS : public FormaCodigos {
 public:
  explicit CICDCUECUS(QWidget* padre = nullptr);

  std::int16_t Cod_custodio = 0;  // 0: none
  Portador Parametro;

  void conDevuelvaValores() override;

 protected:
  void Preestablezca() override;
};
