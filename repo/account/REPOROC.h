// "Ingreso OC": the approving entity registers the OC of an entity's pending contributions or
// returns, securities or cash, and consults what is pending. Opened modeless by the repo screen.
#pragma once

#include <QWidget>

class QLineEdit;
class QRadioButton;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class REPOROC : public QWidget {
 public:
  explicit REPOROC(QWidget* padre = nullptr);

  plataforma::BarraHerramientas* Tbar2;
  QRadioButton *optValores, *optEfectivo, *optAporte, *optDevolucion;
  QLineEdit *txtDepositante, *txtNomDepositante;
  plataforma::Cuadricula* tablaDetalle;

  void SalgaDepositante();
  void LlenePendientes();
  void RegistreOC();

 private:
  void Boton(const QString& clave);
};
