// "Notas por Préstamo de Valores": the debit and credit notes of the loan current in the loan
// screen, sorted by the heading the user clicks.
#pragma once

#include "lending/DetallePrestamo.h"

class ListaConOrden;

class MEPRENOT : public DetallePrestamo {
 public:
  explicit MEPRENOT(QWidget* padre = nullptr);
  void llena_grid() override;
  // The statement of the notes of the loan key.
  static QString Sentencia();

  plataforma::Cuadricula* tabla;
  ListaConOrden* orden;

 protected:
  void TrasCargar() override;
};
