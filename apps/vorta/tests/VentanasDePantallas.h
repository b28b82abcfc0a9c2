// The windows a screen opens from a key of its toolbar, and how a walk over the program opens
// them: the table the walks over every window share. A new such window joins it with one line.
#pragma once

#include <span>

class QMdiArea;
class QWidget;

namespace pruebas {

// The window `ventana` that the key `clave` of the screen of menu item `item` opens, as `usuario`
// sees it.
struct VentanaDePantalla {
  const char* item;
  const char* usuario;
  const char* clave;
  const char* ventana;
};

std::span<const VentanaDePantalla> VentanasDePantallas();

// The window, opened from `principal`'s menu into its desktop `escritorio` by the screen's key;
// null when it does not open.
QWidget* AbraDesdePantalla(const VentanaDePantalla& v, QWidget& principal, QMdiArea& escritorio);

}  // namespace pruebas
