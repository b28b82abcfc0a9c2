// Builds a main window's menu bar from its program's table of items. VORTA's and SELKA's main
// windows each keep their own table; the items' names are the rights' codes, their openers come
// from AbridoresMenu, and a screen item starts disabled until the rights step enables it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <span>

class QMainWindow;

namespace ConstructorMenu {

// How an item acts. Pantalla: opens what its registered opener opens; without one it stays
// disabled whatever the rights say. Nada: enabled when granted, opens nothing. Oculto: never
// shown. Sistema: always enabled, runs the window's own action.
enum class Tipo { Sistema, Pantalla, Nada, Oculto, Separador };

struct Item {
  const char* ruta;  // top menu and groups, separated by "/"
  const char* texto;
  const char* nombre;
  Tipo tipo;
  std::uint8_t previo = 0;  // what the window checks before opening; 0: nothing
};

struct Menu {
  std::span<const Item> items;
  // The window's own actions of its Sistema items, by item name.
  std::map<QString, std::function<void()>> acciones;
  // Called for a Pantalla item with its name and its previo.
  std::function<void(const QString& nombre, std::uint8_t previo)> abra;
  // Object names of the menus by their path ("&Procesos/Reportos"), where the window names them.
  std::map<QString, QString> nombresGrupos;
};

void Construya(QMainWindow& ventana, const Menu& menu);

}  // namespace ConstructorMenu
