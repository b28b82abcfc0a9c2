/*
 * Converts between Qt's check states and the values 0, 1 and 2, and keeps clicks on its own box to
 * two states.
 */
#include "platform/ui/CasillaVerificacion.h"

namespace plataforma {

CasillaVerificacion::CasillaVerificacion(const QString& texto, QWidget* padre)
    : QCheckBox(texto, padre) {}

void CasillaVerificacion::nextCheckState() {
  // Grey is not Checked, so a click on a grey box checks it, and the next click clears it.
  setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

int ValorCasilla(const QCheckBox* casilla) {
  switch (casilla->checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
  }
}

void FijeValorCasilla(QCheckBox* casilla, int valor) {
  if (valor == vbGrayed) {
    casilla->setTristate(true);
    casilla->setCheckState(Qt::PartiallyChecked);
    return;
  }
  // Out of the grey state a click moves only between unchecked and checked again.
  casilla->setTristate(false);
  casilla->setCheckState(valor == vbUnchecked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace plataforma
