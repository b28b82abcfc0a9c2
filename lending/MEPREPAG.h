// "Derechos Económicos por el Préstamo de Valores": the coupons, amortisations and dividends
// paid because of the loan current in the loan screen.
#pragma once

#include "lending/DetallePrestamo.h"

class MEPREPAG : public DetallePrestamo {
 public:
  explicit MEPREPAG(QWidget* padre = nullptr);
  void llena_grid() override;
  static QString Sentencia();
  // The words of a payment type; a type without words shows its code.
  static QString TipoEnPalabras(const QString& tipo);

  plataforma::Cuadricula* tabla;
};
