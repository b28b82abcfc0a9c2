/*
 * Drives the windows that open from a toolbar key of a screen. The table gives the menu item,
 * user, key and window names, and the opener triggers the item, then the key, then looks the
 * window up by object name. Both triggers depend on the event loop running between steps.
 */
#include "apps/vorta/tests/VentanasDePantallas.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/BarraHerramientas.h"

namespace pruebas {

std::span<const VentanaDePantalla> VentanasDePantallas() {
  static const VentanaDePantalla tabla[] = {
      {"mnuCIMAACCI", "DIRECTOR", "imprimir", "CIINACCI"},
      {"mnuREPORCTA", "APROBADO", "ingresaOC", "REPOROC"},
  };
  return tabla;
}

QWidget* AbraDesdePantalla(const VentanaDePantalla& v, QWidget& principal, QMdiArea& escritorio) {
  QAction* item = principal.findChild<QAction*>(QString::fromLatin1(v.item));
  if (!item || !item->isEnabled()) return nullptr;
  item->trigger();
  QApplication::processEvents();
  QMdiSubWindow* marco = escritorio.activeSubWindow();
  QAction* tecla = nullptr;
  // Without an active subwindow the list is empty, so tecla stays null and the function returns
  // null below.
  for (auto* barra : marco ? marco->findChildren<plataforma::BarraHerramientas*>() : QList<plataforma::BarraHerramientas*>())
    if ((tecla = barra->Boton(QString::fromLatin1(v.clave)))) break;
  if (!tecla) return nullptr;
  tecla->trigger();
  QApplication::processEvents();
  return principal.findChild<QWidget*>(QString::fromLatin1(v.ventana));
}

}  // namespace pruebas
