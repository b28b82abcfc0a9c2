// "Informe de asignaciones realizadas": the assignments of purchased denominations to accounts
// and depositants as the history keeps them, printed, shown in the report viewer or written as
// a comma file. The exchange chooses the depositant; anyone else is held to its own company
// code and branch.
#pragma once

#include <QWidget>

#include "foundation/CERUTINA.h"
#include "picklists/FiltroDepositante.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
}  // namespace plataforma

class CIINFASI : public QWidget, public FiltroDepositante {
 public:
  explicit CIINFASI(QWidget* padre = nullptr);

  // Opens one beside the caller that deletes itself when closed; null when it could not load.
  static CIINFASI* Abra(QWidget* padre = nullptr);
  // The server's date and the caller's depositant; false (after saying so) without the server.
  bool Cargue();
  // Keys compared exactly.
  void ProceseBoton(const QString& boton);
  // The report's statement for the filter in the boxes.
  QString Sentencia() const;

  QLineEdit* txOperacion;
  plataforma::CajaMascara* MskFec_Operacion;
  QRadioButton *optodos, *opaceptado, *opendiente, *opconfirmar, *oprechazadas;
  QCheckBox* chktodas;
  plataforma::BarraHerramientas* Tbar2;

 private:
  QLineEdit* Caja(const char* nombre);
  void HabiliteDepositante(bool habilite);
  void RelleneOperacion();
  void Corra(const DestinoInforme& destino);

  QString tipoDepositante_;
  bool todos_ = false;
};
