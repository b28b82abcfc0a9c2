// "Consecutivo de Títulos y Cupones": the first title number of a consecutive run and, for
// titles with coupons, the first coupon number and whether the coupons exist. The screen hands
// it the operation's date-rule indicator: coupons are asked only when it is "S" or "T".
#pragma once

#include "local/capture/DialogoCalendario.h"

class QLineEdit;
class QRadioButton;

class CETITCON : public DialogoCalendario {
 public:
  explicit CETITCON(const QString& indFec, QWidget* padre = nullptr);

  QLineEdit *Titulo1, *cupon1;
  QRadioButton *Si, *No;

  bool Valide() override;
};
