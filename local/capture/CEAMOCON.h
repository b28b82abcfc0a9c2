// "Inclusión de Amortizaciones": the first number, the first date and, except for the BDE
// instruments, the amount of each amortisation of a title. The screen hands it the instrument
// code directly: the shared global that once carried it is written by other screens meanwhile.
#pragma once

#include "local/capture/DialogoCalendario.h"

class QGroupBox;
class QLineEdit;

class CEAMOCON : public DialogoCalendario {
 public:
  explicit CEAMOCON(const QString& instrumento, QWidget* padre = nullptr);

  QLineEdit *primero, *Fecha, *Monto;
  QGroupBox* Frame3D2;
  QString FechaServidor;  // DD/MM/YYYY, read when the dialog opens

  bool Valide() override;

 private:
  bool SalgaDeFecha();
};
