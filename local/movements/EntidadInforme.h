// The entity a report is written for: a depositant and branch or an issuer, with the code
// boxes, their checks and the company-type set-up shared by the typed-titles report and the
// delivery letter.
#pragma once

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class EntidadInforme : public QWidget {
 public:
  // `titulo`: the title of the field messages; `sucursalFijaEnPuesto`: a broker's branch is locked.
  EntidadInforme(const QString& titulo, bool sucursalFijaEnPuesto, QWidget* padre);

  QGroupBox* Frame3D2;
  QRadioButton *depositante, *emisor;
  QLabel *NOMBRE, *label;
  QLineEdit *dep_emi, *Sucursal;

  const QString& TipoEmpresa() const { return tipo_; }
  bool PorEmisor() const;
  void AjusteTipoEmpresa();
  // False after telling the user that the code is missing (the focus goes to it).
  bool RevisaCodigo();

  void ElijaDepositante();
  void ElijaEmisor();

 private:
  void Avise(const QString& texto);
  void MuestreSucursal(bool visible);
  void SalgaCodigo();
  void SalgaSucursal();

  QString titulo_;
  bool sucursalFija_;
  QString tipo_;
};
