// The openers of the main window's menu items, by item name. The screens live in libraries that
// link the shell, so the shell cannot call them: each program registers at start-up, before its
// main window loads, how an item opens its screen. The rights step enables a granted item only
// when it has an opener here; the others stay disabled whatever the rights say.
//
// A screen registers itself with one line in its program's list (apps/vorta/PantallasVorta.cpp):
//   AbridoresMenu::Registre("mnuCIMACUEN", AbridoresMenu::VentanaUnica<CIMACUEN>());
//   AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva<CIMATRADIR>());
//   AbridoresMenu::Registre("mnuClear", AbridoresMenu::Accion([] { ImporteInstrucciones(); }));
// A screen that needs members set first passes its own factory: VentanaNueva([] { ... }).
// Two items that share one window register the same opener object. A factory that answers
// nullptr opens nothing (a screen that the process schedule refuses). The rules an item keeps
// before opening (the Clearstream question, the settlement warning) stay in the main window.
#pragma once

#include <QString>
#include <functional>

class QMdiArea;
class QWidget;

namespace AbridoresMenu {

// Property of a menu item that opens nothing by design: the rights step enables it when granted.
constexpr const char* kSinAccion = "sinAccion";

using Fabrica = std::function<QWidget*()>;
using Abridor = std::function<void(QMdiArea& escritorio)>;

// The screen's one window: created on the first call, brought forward on the next ones.
Abridor VentanaUnica(Fabrica crear);
// A new window of the screen on every call.
Abridor VentanaNueva(Fabrica crear);
// Something to run instead of a window.
Abridor Accion(std::function<void()> accion);

// A screen loaded (its Cargue) before it is shown: the factory of the screens that load first.
template <class Pantalla>
QWidget* Cargada() {
  auto* pantalla = new Pantalla;
  pantalla->Cargue();
  return pantalla;
}

template <class Pantalla>
Abridor VentanaUnica() {
  return VentanaUnica([] { return static_cast<QWidget*>(new Pantalla); });
}
template <class Pantalla>
Abridor VentanaNueva() {
  return VentanaNueva([] { return static_cast<QWidget*>(new Pantalla); });
}

// Item names are compared without regard to case, as the rights step compares them.
void Registre(const QString& item, Abridor abridor);
// Null when the item has no opener.
const Abridor* Busque(const QString& item);
void OlvideTodos();

// Shows `pantalla` as a child window of `escritorio`, keeping the size it was given, and removes
// the child window when the screen closes.
void MuestreHija(QMdiArea& escritorio, QWidget* pantalla);

}  // namespace AbridoresMenu
