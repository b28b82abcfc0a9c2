// Financial events of the shareholders' assemblies, of one issuer when the caller names it.
// The type, share class and state are picked in combos whose codes go into the search boxes
// before every key.
#pragma once

#include "picklists/FormaCodigos.h"

class QComboBox;

class CICDSUFI : public FormaCodigos {
 public:
  explicit CICDSUFI(QWidget* padre = nullptr);

  QString EMISOR;
  Portador pSuceso;  // receives the event key: assembly, point, event

  QComboBox* coTipo_suceso;
  QComboBox* coTipo_accion;
  QComboBox* coEstado;

  void conDevuelvaValores() override;

 protected:
  void AjusteConsulta() override;
  void Boton(const QString& clave) override;

 private:
  QComboBox* Combo(const char* caja, const char* nombre, const QStringList& elementos);
  void CopieCodigosCombos();
};
