// Custody operations with an available balance. Only users of the depository's own branch may
// choose an operation held at the first custodian; leaving without a choice marks the caller's
// balance with "-1".
#pragma once

#include "picklists/FormaCodigos.h"

class CICDOPECUS : public FormaCodigos {
 public:
  explicit CICDOPECUS(QWidget* padre = nullptr);

  Portador pDepositante;
  Portador pSucursal;
  Portador pCuenta;
  Portador pCustodio;
  Portador pCtaCustodio;
  Portador pIsin;
  Portador pOperacion;
  Portador pEmisor;
  Portador pInstrumento;
  Portador pSerie;
  Portador pSaldo;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
  void Preestablezca() override;
  void Boton(const QString& clave) override;

 private:
  void CopieValorInicial();
  bool PuedeEscoger() const;
};
