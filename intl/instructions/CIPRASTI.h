// The tickets of the instructions about to be sent: the caller lists them in `Detalle`, the user
// types each ticket, and "Continuar" writes them into the caller's grid at the row each line
// names; "Cancelar" writes nothing.
#pragma once

#include <QDialog>

class QPushButton;
namespace plataforma {
class Cuadricula;
}

class CIPRASTI : public QDialog {
 public:
  // The columns of a detail line, as the caller fills them.
  enum Columna { kInstruccion, kDepositante, kFechaCierre, kTipo, kCustodio, kTiquete, kPosicion, kColumnas };
  // The caller's grid column that receives the ticket.
  static constexpr int kTiqueteInstrucciones = 6;

  explicit CIPRASTI(QWidget* padre = nullptr);

  plataforma::Cuadricula* INSTRUCCIONES = nullptr;
  bool Continuar = false;

  plataforma::Cuadricula* Detalle;
  QPushButton *boCancelar, *boContinuar;

  int Muestre();
  void boContinuar_Click();
  void boCancelar_Click();
};
