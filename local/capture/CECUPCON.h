// "Cupones Consecutivos": the first number of the coupons the screen generates for a title and
// whether they exist. Shown by the amortisation flow and by the consecutive-coupons button.
#pragma once

#include "local/capture/DialogoCalendario.h"

class QLineEdit;
class QRadioButton;

class CECUPCON : public DialogoCalendario {
 public:
  explicit CECUPCON(QWidget* padre = nullptr);

  QLineEdit* primero;
  QRadioButton *Si, *No;

  bool Valide() override;
};
