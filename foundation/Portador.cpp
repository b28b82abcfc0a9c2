#include "foundation/Portador.h"

#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ObjetoGeneral.h"

QString Portador::Texto() const {
  if (esControl_) return control_ ? Funciones_Varias::TextoControl(control_) : QString();
  return objeto_ ? objeto_->Text : QString();
}

void Portador::FijeTexto(const QString& texto) const {
  if (esControl_) {
    if (control_) Funciones_Varias::FijeTextoControl(control_, texto);
  } else if (objeto_) {
    objeto_->Text = texto;
  }
}
