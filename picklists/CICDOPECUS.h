// Custody operations with an available balance. Only users of the depository's own branch may
// choose an operation held at the first custodian; leaving without a choice marks the caller's
// balance with "-1".
#pragma once

#include "picklists/FormaCodigos.h"
#include "platform/ui/EjecutorModal.h"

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

  // The list over a screen whose boxes carry the custody screens' names (txDep_ent, txOperacion...).
  template <class Pantalla>
  static void MuestreSobre(Pantalla& p) {
    CICDOPECUS lista(&p);
    lista.pSerie = p.txCod_emi;
    lista.pEmisor = p.txNem_emi;
    lista.pInstrumento = p.txNem_ins;
    lista.pDepositante = p.txDep_ent;
    lista.pSucursal = p.txSuc_ent;
    lista.pCuenta = p.txCliente;
    lista.pOperacion = p.txOperacion;
    lista.pCustodio = p.txCod_custodio;
    lista.pCtaCustodio = p.txCod_cuenta;
    lista.pSaldo = p.txFacial;
    lista.pIsin = p.txIsin;
    plataforma::MuestreModal(lista);
  }

 protected:
  void AjusteConsulta() override;
  void Preestablezca() override;
  void Boton(const QString& clave) override;

 private:
  void CopieValorInicial();
  bool PuedeEscoger() const;
};
