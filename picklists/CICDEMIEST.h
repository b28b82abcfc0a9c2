// Standardised issues in force. The list never searches before the user asks: a search over
// every issue is left to the user's conditions.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDEMIEST : public FormaCodigos {
 public:
  explicit CICDEMIEST(QWidget* padre = nullptr);

  Portador pIsin;
  Portador pEmisor;
  Portador pInstrumento;
  Portador pSerie;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override { fConsulta.InicieConBusqueda = false; }
};
