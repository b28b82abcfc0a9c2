// The denominations of a pending operation: lines of so many titles of such a face value, each
// with its custody, sub-custody and client account. Opened by the pending-operation screen
// right after it saved; reads that screen's controls and the hand-over globals, and answers
// "1" in the screen's Tag when the lines were stored. All lines of one accept are stored
// together or not at all.
#pragma once

#include <QDialog>

#include "foundation/NumeroDecimal.h"

class CEMODPEN;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class Cuadricula;
}

class CEDENOMI : public QDialog {
 public:
  explicit CEDENOMI(CEMODPEN& pantalla, QWidget* padre = nullptr);
  ~CEDENOMI() override;

  enum ColumnaBene { kCantidad = 0, kValor, kCustodia, kSubCustodia, kCuenta };

  plataforma::Cuadricula *oper2, *bene;
  QLabel *Label1, *digitado, *Label4, *Label2;
  QRadioButton *opKTL, *opORV, *opOtra;
  QPushButton *Cmdacepta, *CmdRefrescar, *Cmdreini, *cmdborra_lin, *Cmdsalir;
  QLineEdit *tmpCustodia, *tmpSubCustodia, *txtDep, *txtSuc, *txtCliente;  // hand-over to the lists

  bool HayDenominaciones() const { return guardadas_; }

  void CargueDenominaciones();
  void Cmdacepta_Click();
  void Cmdsalir_Click();
  void Cmdreini_Click();
  void cmdborra_lin_Click();
  void CeldaCambio(int fila, int columna);
  void TeclaCelda(int fila, int columna, int& tecla);
  void DobleClic(int fila, int columna);

 protected:
  void done(int resultado) override;
  // Every way of leaving without accepting (the exit key, the close box, Escape): refused while
  // the operation has no stored denominations, unless the user gives the operation up.
  void reject() override;

 private:
  void Construya();
  bool ModoAcciones() const;
  QString Numero() const;
  QString MontoOperacion() const;
  void AgregueLineaNueva();
  void RecalculeTotal();
  void MuestreTotal();
  bool ValideDenominaciones();
  bool GrabeDenominaciones();
  QString LlamadaDenomina(int fila, int secuencia) const;
  bool TitulosGenerados();
  bool AbandoneOperacion();

  CEMODPEN& pantalla_;
  ModUtil::NumeroDecimal total_;
  bool guardadas_ = false;
  bool enCambio_ = false;
};
