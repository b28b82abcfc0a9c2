// Pending local-market operations of a depositant, purchases ("C") or sales ("V"): the chosen
// row's depositant, branch and operation go into the caller's holders, and `pEscogio` tells
// whether a row was chosen ("SI") or not ("NO").
#pragma once

#include "foundation/Portador.h"
#include "picklists/FormaProcedimiento.h"

class ObjetoGeneral;

class CICDOPEPEN : public FormaProcedimiento {
 public:
  explicit CICDOPEPEN(QWidget* padre = nullptr);

  Portador pDepositante, pSucursal, pOperacion;
  QString pTipo;
  ObjetoGeneral* pEscogio = nullptr;

  void ProceseOpcion(const QString& clave) override;

 protected:
  void Cargue() override;

 private:
  QString Llamada() const;
  void Escoja();
};
