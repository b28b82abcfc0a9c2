// The base of every lookup form: it holds the pick-list engine as its public member
// `fConsulta` and hands the chosen row back through `conDevuelvaValores`.
#pragma once

#include <QDialog>

#include "foundation/claConsulta.h"

class FormaConsulta : public QDialog {
 public:
  using QDialog::QDialog;
  claConsulta fConsulta;
  // A double click on a row chooses it, unless the caller or the list turns that off.
  bool pAcepteDblClick = true;

  // The user chose the grid's current row: write its cells to the caller's controls.
  virtual void conDevuelvaValores() = 0;
};
