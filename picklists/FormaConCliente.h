// A procedure picker searched by client: the client box with its clickable label, the name box,
// and the depositant and branch of the sale held privately for the client's validator and lookup.
#pragma once

#include "picklists/FormaProcedimiento.h"

class QLineEdit;
class EtiquetaClic;

class FormaConCliente : public FormaProcedimiento {
 public:
  FormaConCliente(const char* nombre, const char* titulo, const std::vector<BotonProcedimiento>& botones,
                  const std::vector<ColumnaProcedimiento>& columnas, QWidget* padre);

  QString pDepositante, pSucursal;
  QLineEdit* txCliente;
  QLineEdit* txNombre;
  EtiquetaClic* lbCliente;

  // Leaving the client box: empty or negative clears both boxes, otherwise the form validates.
  void SalgaCliente();

 protected:
  void Cargue() override;
  virtual void ValideCliente() = 0;
  // The client's account validated into a scratch holder; true when it exists. `nombre` gets
  // what the validator wrote.
  bool ClienteExiste(QString& nombre);
  void ValideClienteEnNombre();

 private:
  QLineEdit* depositante_;
  QLineEdit* sucursal_;
};
