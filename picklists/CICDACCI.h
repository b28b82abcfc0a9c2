// Shareholders, or only those of the caller's issuer. The person type is chosen in a combo of
// the identification types; what is searched is its code, or the combo's text as typed when it
// holds a query-by-example sign.
#pragma once

#include "picklists/FormaCodigos.h"

class QComboBox;

class CICDACCI : public FormaCodigos {
 public:
  explicit CICDACCI(QWidget* padre = nullptr);

  Portador pNum_acc;
  QString pEmisor;  // empty: no issuer

  QComboBox* coTip_per;
  QLineEdit* txEmisor;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
  void AlMostrar() override;
  void Boton(const QString& clave) override;

 private:
  void CopieTipo();
};
