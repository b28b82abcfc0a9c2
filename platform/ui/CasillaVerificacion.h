// Check boxes valued the classic way: 0 unchecked, 1 checked, 2 grey (undetermined). The grey
// state is set by the program only; a click moves between unchecked and checked.
#pragma once

#include <QCheckBox>

namespace plataforma {

constexpr int vbUnchecked = 0, vbChecked = 1, vbGrayed = 2;

class CasillaVerificacion : public QCheckBox {
  Q_OBJECT
 public:
  explicit CasillaVerificacion(const QString& texto = QString(), QWidget* padre = nullptr);

 protected:
  void nextCheckState() override;
};

// The value of any check box (0, 1 or 2).
int ValorCasilla(const QCheckBox* casilla);
// Sets the value; 2 makes the box grey, any other value but 0 checks it and leaves the box with
// two states, whatever kind of check box it is.
void FijeValorCasilla(QCheckBox* casilla, int valor);

}  // namespace plataforma
