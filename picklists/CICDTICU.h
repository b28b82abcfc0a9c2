// Regional custody titles summed per account and operation, those with a balance. Leaving
// without a choice marks the caller's balance with "-1".
#pragma once

#include <QVariant>

#include "picklists/FormaCodigos.h"

class CICDTICU : public FormaCodigos {
 public:
  explicit CICDTICU(QWidget* padre = nullptr);

  Portador pDepositante;
  Portador pSucursal;
  Portador pCuenta;
  Portador pCustodio;
  Portador pOperacion;
  Portador pEmisor;
  Portador pInstrumento;
  Portador pSaldo;
  QVariant pFecha_vencim;  // callers set it; the list does not use it

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
  void Preestablezca() override;
  void Boton(const QString& clave) override;

 private:
  void CopieValorInicial();
};
