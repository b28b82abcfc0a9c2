// Shows a form modally. The programs run the dialog's own event loop; tests install a runner
// that drives the form from a script instead of waiting for a person.
#pragma once

class QDialog;

namespace plataforma {

class EjecutorModal {
 public:
  virtual ~EjecutorModal() = default;
  // Answers QDialog::Accepted or QDialog::Rejected.
  virtual int Ejecute(QDialog& forma) = 0;
};

void InstaleEjecutorModal(EjecutorModal* ejecutor);  // null restores the real one
int MuestreModal(QDialog& forma);

}  // namespace plataforma
