// The third-party assignments of a depositant that were rejected, shown beside the screen that
// opened it (not modal). Nothing is chosen: it only lists.
#pragma once

#include "foundation/Portador.h"
#include "picklists/FormaProcedimiento.h"

class QLineEdit;
class EtiquetaClic;

class CICDRECHAS : public FormaProcedimiento {
 public:
  explicit CICDRECHAS(QWidget* padre = nullptr);

  // Opens one that deletes itself when closed; the holders are read at its load.
  static CICDRECHAS* Abra(const Portador& depositante, const Portador& sucursal, QWidget* padre = nullptr);

  Portador pDepositante, pSucursal;
  QLineEdit* txDepositante;
  QLineEdit* txSucursal;
  EtiquetaClic* lbDepositante;

  void ProceseOpcion(const QString& clave) override;
  void LleneLista();

  // The boxes' own checks, when each is left.
  void SalgaDepositante();
  void SalgaSucursal();

 protected:
  void Cargue() override { LleneLista(); }

 private:
  void PrepareCaja(QLineEdit* caja);
};
