// The instruments registered for each issuer. The list never searches before the user asks.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDININ : public FormaCodigos {
 public:
  explicit CICDININ(QWidget* padre = nullptr);

  Portador pEmisor;
  Portador pInstrumento;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override { fConsulta.InicieConBusqueda = false; }
};
