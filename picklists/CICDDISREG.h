// The operations a sale may be assigned from (the title-by-title source), listed at once; the
// chosen operation goes into the caller's holder.
#pragma once

#include "foundation/Portador.h"
#include "picklists/FormaProcedimiento.h"

class CICDDISREG : public FormaProcedimiento {
 public:
  explicit CICDDISREG(QWidget* padre = nullptr);

  QString pVenta, pDepositante, pSucursal;
  Portador pOperacion;

  void ProceseOpcion(const QString& clave) override;

 protected:
  void Cargue() override;
};
