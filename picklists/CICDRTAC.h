// Annotation types each depositant may use. Unless the user is a supervisor of the system or
// of the exchange, the list is held to the user's own depositant and branch, also after a
// clean; the clean then shows the depositant's name in its box.
#pragma once

#include "picklists/FormaCodigos.h"

class CICDRTAC : public FormaCodigos {
 public:
  explicit CICDRTAC(QWidget* padre = nullptr);

  Portador pTipo;
  Portador pDepositante;
  Portador pSucursal;

  void conDevuelvaValores() override;

 protected:
  void Preestablezca() override;
  void Boton(const QString& clave) override;

 private:
  void Restrinja(bool conNombre);
  bool restringida_ = true;
};
