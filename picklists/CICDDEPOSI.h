// Depositants and their branches; a caller may hold the list to a fixed condition of its own
// (the clients' assignment of a pending purchase gives "tip_dep!='PTO'").
#pragma once

#include "picklists/FormaCodigos.h"

class CICDDEPOSI : public FormaCodigos {
 public:
  explicit CICDDEPOSI(QWidget* padre = nullptr);

  Portador pDepositante;
  Portador pSucursal;
  QString pCondicionFija;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
};
