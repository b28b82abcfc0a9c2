// "Clientes asignados al Préstamo de Valores": the clients of the borrower and of the lender of
// the loan current in the loan screen, each with the description of its account.
#pragma once

#include "lending/DetallePrestamo.h"

class MEPRECLI : public DetallePrestamo {
 public:
  explicit MEPRECLI(QWidget* padre = nullptr);
  void llena_grid() override;
  // The clients of one side: 'C' the borrower's, 'V' the lender's.
  static QString Sentencia(char lado);

  plataforma::Cuadricula* tabla;   // the borrower's
  plataforma::Cuadricula* tabla1;  // the lender's
};
