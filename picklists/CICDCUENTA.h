// Client accounts of depositants, active ones only. Users of the exchange and of the regulator
// see every description as a restricted-access text and cannot search by it. A caller's
// depositant and branch hold the list to that branch when they exist together.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDCUENTA : public FormaCodigos {
 public:
  explicit CICDCUENTA(QWidget* padre = nullptr);

  Portador pDepositante;
  Portador pSucursal;
  Portador pCuenta;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
  void Preestablezca() override;
  void Boton(const QString& clave) override;
};
