// The reversal of distributed maturities: the maturities the custody database offers for
// reversal, all selected at load, reversed one by one; each reversed line leaves the list, a
// refused one stays unselected.
#pragma once

#include <QWidget>

#include "platform/ui/BarraHerramientas.h"

namespace plataforma {
class BarraEstado;
class Cuadricula;
}  // namespace plataforma

class CIPRREVE : public QWidget {
 public:
  explicit CIPRREVE(QWidget* padre = nullptr);

  plataforma::BarraHerramientas* BarraMenu;
  plataforma::Cuadricula* Vencimientos;
  plataforma::BarraEstado* Mensajes;

  void CargueVencimientos();
  void BarraMenu_ButtonClick(const QString& clave);

 private:
  void Reverse();
  // Sends the reversal of one row; false when it was refused or not answered.
  bool ReverseFila(int fila);
};
